"""Shared by the Python references: the time and the growth of the peak resident memory of the first
run in a fresh process (cold, as a user meets it: a statement or a sheet is read once), then the best
time of three runs, measured the way merivane_compare measures its own children. Prints
"<cold ms> <best ms> <cold peak growth KiB>"."""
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


def measure(work):
    _reset_peak()
    base = _status("VmRSS")
    start = time.perf_counter()
    kept = work()
    cold = time.perf_counter() - start
    peak = _status("VmHWM") - base
    del kept
    best = cold
    for _ in range(2):
        start = time.perf_counter()
        kept = work()
        best = min(best, time.perf_counter() - start)
        del kept
    print(f"{cold * 1000:.1f} {best * 1000:.1f} {peak}")
