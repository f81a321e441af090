"""Shared by the Python references, measured the way merivane_compare measures its own children: the
work done MERIVANE_COMPARE_RUNS times (once unless set) in this fresh process. Prints
"<first ms> <best ms> <first run's peak growth KiB>": the first run is cold, as a user meets it (a
statement or a sheet is read once); the best of several reuses what the first left behind."""
import os
import time


def _status(field):
    with open("/proc/self/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def _reset_peak():
    try:
        with open("/proc/self/clear_refs", "w") as f:
            f.write("5")
    except OSError:
        pass


def _runs():
    try:
        return max(1, int(os.environ.get("MERIVANE_COMPARE_RUNS", "1")))
    except ValueError:
        return 1


def measure(work):
    _reset_peak()
    base = _status("VmRSS")
    start = time.perf_counter()
    kept = work()
    cold = time.perf_counter() - start
    peak = _status("VmHWM") - base
    del kept
    best = cold
    for _ in range(_runs() - 1):
        start = time.perf_counter()
        kept = work()
        best = min(best, time.perf_counter() - start)
        del kept
    print(f"{cold * 1000:.1f} {best * 1000:.1f} {peak}")
