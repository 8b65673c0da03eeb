#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the benchmark's ratio table from its JSON output: each case's
fastest repetition as a ratio to its floor's (BM_Floor, or the floor that
the case's label names, as "floor BM_FilesFloor/4000"), and the time per
pixel at 4000 x 4000 as a ratio to 400 x 200. Reads the file named, or stdin:

    build/bench/velunor_bench --benchmark_format=json | tools/bench_ratios.py
    build/bench/velunor_bench --benchmark_filter='Files|WriteFloor' \
        --benchmark_enable_random_interleaving=true --benchmark_repetitions=5 \
        --benchmark_format=json | tools/bench_ratios.py
"""
import json
import sys

SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


FLOOR_LABEL = "floor "
# Parts of a run's name that say how it was run, not what it measures.
HOW_RUN = ("manual_time", "real_time", "process_time")


def case_name(name):
    return "/".join(part for part in name.split("/") if part not in HOW_RUN and ":" not in part)


def fastest(benchmarks):
    times = {}
    floors = {}
    for run in benchmarks:
        if run.get("run_type", "iteration") != "iteration":
            continue
        time = run["real_time"] * SECONDS[run.get("time_unit", "ns")]
        name = case_name(run.get("run_name", run["name"]))
        times[name] = min(time, times.get(name, time))
        label = run.get("label", "")
        if label.startswith(FLOOR_LABEL):
            floors[name] = label[len(FLOOR_LABEL):]
    return times, floors


def main():
    source = open(sys.argv[1]) if len(sys.argv) > 1 else sys.stdin
    times, floors = fastest(json.load(source)["benchmarks"])
    groups = {}
    for name in sorted(times):
        if name != "BM_Floor" and name not in floors.values():
            groups.setdefault(floors.get(name, "BM_Floor"), []).append(name)
    if not any(floor in times for floor in groups):
        sys.exit("bench_ratios: the output has no floor")
    for floor, names in sorted(groups.items()):
        if floor not in times:
            continue
        print(f"ratio to {floor} ({times[floor] * 1e6:.1f} us):")
        for name in names:
            print(f"  {name:<40} {times[name] / times[floor]:6.2f}x")
    growth = [(name[: -len("/400/200")], time) for name, time in sorted(times.items()) if name.endswith("/400/200")]
    growth = [(base, time, times[base + "/4000/4000"]) for base, time in growth if base + "/4000/4000" in times]
    if growth:
        print("\ntime per pixel at 4000 x 4000, as a ratio to 400 x 200:")
        for base, small, large in growth:
            print(f"  {base:<40} {(large / 16e6) / (small / 80e3):6.2f}x")


if __name__ == "__main__":
    main()
