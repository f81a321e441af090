"""Shared by the Python reference readers: best time of three runs and the growth of the peak
resident memory during the first, measured the way merivane_compare measures its own children."""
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
    best = time.perf_counter() - start
    peak = _status("VmHWM") - base
    del kept
    for _ in range(2):
        start = time.perf_counter()
        kept = work()
        best = min(best, time.perf_counter() - start)
        del kept
    print(f"{best * 1000:.1f} {peak}")
