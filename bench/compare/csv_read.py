#!/usr/bin/python3
"""Python's csv module over a CSV file, every row kept."""
import csv
import sys

from measure import measure


def work():
    with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
        return list(csv.reader(f))


measure(work)
