#!/usr/bin/python3
"""openpyxl's read-only reader over a workbook, every value as text (as our reader gives them)."""
import sys

import openpyxl
from measure import measure


def work():
    workbook = openpyxl.load_workbook(sys.argv[1], read_only=True)
    rows = [[("" if v is None else str(v)) for v in row] for row in workbook.worksheets[0].iter_rows(values_only=True)]
    workbook.close()
    return rows


measure(work)
