#!/usr/bin/python3
"""Times openpyxl's read-only reader on the sheet that BM_XlsxRead100k reads.

Run the benchmark with MERIVANE_BENCH_XLSX_OUT=/tmp/big.xlsx, then: openpyxl_read.py /tmp/big.xlsx
"""
import sys
import time

import openpyxl

best = None
for _ in range(3):
    start = time.perf_counter()
    workbook = openpyxl.load_workbook(sys.argv[1], read_only=True)
    rows = [[("" if v is None else str(v)) for v in row] for row in workbook.worksheets[0].iter_rows(values_only=True)]
    workbook.close()
    elapsed = time.perf_counter() - start
    best = elapsed if best is None else min(best, elapsed)
print(f"openpyxl read-only: {len(rows)} rows, best of 3: {best * 1000:.0f} ms")
