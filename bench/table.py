#!/usr/bin/python3
"""Writes bench/RESULTS.md from one run of merivane_bench (the JSON reports of its families, one
process each), the side-by-side table of merivane_compare and the goals of bench/goals.tsv.

    table.py <reports folder> <crashed list> <compare.md> <load before> <load after> <commit>"""
import fnmatch
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
UNIT = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
KIND = {"frame": "one frame", "page": "data to first frame", "rows": "list to first rows", "keystroke": "a keystroke"}

# The screens an issue asked a benchmark of, with the benchmarks that measure them (none: missing).
ASKED = [
    ("office dashboard", ["BM_OfficeDashboardPerKeystrokeOf1000Clients", "BM_ClientSearchOf1000Clients", "BM_OfficeBoardFirstFrameOf300Clients"]),
    ("numbering", ["BM_NextDocumentNumberAmong100kInvoices", "BM_SummaryCandidatesAndLinesOf100kTillSales"]),
    ("client page", ["BM_ClientHistoryAndBooksAmong300Clients*"]),
    ("coupon", ["BM_ReceiptOf300Items", "BM_ThousandReceiptsOf10Items", "BM_SefLogPdfOfAQuarter"]),
    ("declarations page", ["BM_FilterAndSortDeclarations", "BM_PrepareFormForAllClients", "BM_VatReturnOf200000Invoices"]),
    ("invoice list", ["BM_InvoiceListFirstRowsOf100000", "BM_InvoiceListSearchKeystrokeOf100000", "BM_InvoiceListKeystroke*", "BM_InvoiceListOfKind*",
                      "BM_InvoiceListFirstRowsOf1000000", "BM_InvoiceListSearchKeystrokeOf1000000", "BM_InvoiceListFirstSearchOf1000000",
                      "BM_InvoiceListSearchAsTheListArrivesOf1000000"]),
    ("letterhead", ["BM_InvoicePaperPaint*"]),
    ("editor screen", ["BM_InvoiceEditorScreenKeystroke*"]),
    ("rent-a-car reports and customers", ["BM_ReportsPageOf200CarsAnd5000Rentals", "BM_RentReportShownTableOf200CarsAnd5000Rentals", "BM_CustomersPageOf5000Rentals"]),
    ("documents", ["BM_DocumentsFolderCards", "BM_DocumentsNewestFirst", "BM_DocumentsSearchKeystroke", "BM_DocumentsFillFileList"]),
    ("import hub", ["BM_ImportHubRecognisesA20000RowItemList", "BM_ImportHubImportsA20000RowItemListInMemory"]),
    ("photo page", ["BM_PhotoSheetWorkbookOf5000Rows"]),
    ("ink images", ["BM_InkImage*"]),
    ("client directory", ["BM_ClientDirectoryFirstFrameOf5000Companies", "BM_DirectoryKeystroke*"]),
]


def goals():
    found = []
    with open(os.path.join(HERE, "goals.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, ms, kind = line.rstrip("\n").split("\t")
            found.append((name, float(ms), kind))
    return found


def goal_of(name, known):
    for pattern, ms, kind in known:
        if fnmatch.fnmatchcase(name, pattern) or fnmatch.fnmatchcase(name.split("/")[0], pattern):
            return ms, kind
    return None


def figure(ms):
    return f"{ms:.3f} ms" if ms < 1 else f"{ms:.1f} ms" if ms < 100 else f"{ms:.0f} ms"


def main():
    folder, crashed_path, compare_path, load_before, load_after, commit = sys.argv[1:7]
    speed_ms = sys.argv[7] if len(sys.argv) > 7 else ""
    given = f" (the run was given {sys.argv[8]})" if len(sys.argv) > 8 else ""
    known = goals()
    runs = {}
    context = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        try:
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                report = json.load(f)
        except (OSError, ValueError):
            continue
        context = context or report.get("context", {})
        for b in report.get("benchmarks", []):
            # Of the repetitions of one benchmark, the last (the first warms the process up).
            if b.get("run_type", "iteration") == "iteration" and not b.get("error_occurred"):
                runs[b["name"]] = b
    with open(crashed_path, encoding="utf-8") as f:
        crashed = [line.strip() for line in f if line.strip()]
    out = ["# Benchmark figures", "",
           f"One run of every benchmark and of the side-by-side table, made by scripts/bench-table on commit {commit}, "
           f"{context.get('date', '')}, {context.get('num_cpus', '?')} CPUs{given}.",
           f"Load average (1, 5, 15 min) before the run: {load_before}; after it: {load_after}. The machine is shared: absolute times "
           "are noisy, the ratios of the side-by-side table are measured in one run. Each benchmark ran twice in one process, "
           "each time for at least a tenth of a second; its figure is the second run's (the first pays what a started "
           "application has already paid: the first window, fonts and styles, the allocator's first pages).", "",
           *([f"The machine's speed: a fixed loop of Python (ten million additions) took {speed_ms} ms, the best of three, before "
              "the run. Absolute times of runs on different days compare only where this figure is alike; the ratios of the "
              "side-by-side table hardly move with it.", ""] if speed_ms else []),
           "Goals: \"one frame\" is the work between a key or a click and the next painted frame (16 ms, one frame at 60 Hz); "
           "\"data to first frame\" runs from the lists in memory to the page's first painted frame; \"list to first rows\" from "
           "the list handed to the page to its first rows painted. The goals of the large-office lists and of the side-by-side "
           "rows were set with them; for the earlier benchmarks no figure was recorded with them, so the same budgets apply.", "",
           "## Screens whose benchmarks were asked for", "",
           "| screen | benchmark | figure | goal | met |", "|---|---|---|---|---|"]
    for screen, patterns in ASKED:
        if not patterns:
            out.append(f"| {screen} | no benchmark yet | – | – | – |")
            continue
        for pattern in patterns:
            names = [n for n in runs if fnmatch.fnmatchcase(n, pattern) or fnmatch.fnmatchcase(n.split("/")[0], pattern)]
            if not names:
                why = "crashed" if pattern.split("/")[0].rstrip("*") in crashed else "not run"
                out.append(f"| {screen} | {pattern} | {why} | – | – |")
            for name in names:
                b = runs[name]
                ms = b["real_time"] * UNIT[b["time_unit"]]
                g = goal_of(name, known)
                goal = f"≤ {g[0]:.0f} ms ({KIND[g[1]]})" if g else "–"
                met = ("met" if ms <= g[0] else "**not met**") if g else "–"
                out.append(f"| {screen} | {name} | {figure(ms)} | {goal} | {met} |")
    out += ["", "## Side by side (merivane_compare)", ""]
    with open(compare_path, encoding="utf-8") as f:
        out += [line.rstrip("\n") for line in f]
    out += ["", "## Every benchmark", "", "| benchmark | figure | goal | met | counters |", "|---|---|---|---|---|"]
    skip = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions", "repetition_index",
            "threads", "iterations", "real_time", "cpu_time", "time_unit", "items_per_second", "bytes_per_second", "label"}
    for name, b in runs.items():
        ms = b["real_time"] * UNIT[b["time_unit"]]
        g = goal_of(name, known)
        goal = f"≤ {g[0]:.0f} ms ({KIND[g[1]]})" if g else "–"
        met = ("met" if ms <= g[0] else "**not met**") if g else "–"
        counters = ", ".join(f"{k} {v:.4g}" for k, v in b.items() if k not in skip and isinstance(v, (int, float)))
        out.append(f"| {name} | {figure(ms)} | {goal} | {met} | {counters} |")
    for family in crashed:
        out.append(f"| {family} | **crashed** (no figure) | – | – | – |")
    print("\n".join(out))


if __name__ == "__main__":
    main()
