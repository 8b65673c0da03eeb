#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the benchmark's ratio table from its JSON output: each case's
fastest repetition as a ratio to BM_Floor's, and the time per pixel at
4000 x 4000 as a ratio to 400 x 200. Reads the file named, or stdin:

    build/bench/velunor_bench --benchmark_format=json | tools/bench_ratios.py
"""
import json
import sys

SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def fastest(benchmarks):
    times = {}
    for run in benchmarks:
        if run.get("run_type", "iteration") != "iteration":
            continue
        time = run["real_time"] * SECONDS[run.get("time_unit", "ns")]
        name = run.get("run_name", run["name"])
        times[name] = min(time, times.get(name, time))
    return times


def main():
    source = open(sys.argv[1]) if len(sys.argv) > 1 else sys.stdin
    times = fastest(json.load(source)["benchmarks"])
    floor = times.get("BM_Floor")
    if floor is None:
        sys.exit("bench_ratios: the output has no BM_Floor")
    print(f"ratio to BM_Floor ({floor * 1e6:.1f} us):")
    for name, time in sorted(times.items()):
        if name != "BM_Floor":
            print(f"  {name:<40} {time / floor:6.2f}x")
    growth = [(name[: -len("/400/200")], time) for name, time in sorted(times.items()) if name.endswith("/400/200")]
    growth = [(base, time, times[base + "/4000/4000"]) for base, time in growth if base + "/4000/4000" in times]
    if growth:
        print("\ntime per pixel at 4000 x 4000, as a ratio to 400 x 200:")
        for base, small, large in growth:
            print(f"  {base:<40} {(large / 16e6) / (small / 80e3):6.2f}x")


if __name__ == "__main__":
    main()
