#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Velunor and prints the benchmark with each case's ratio to the floor.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
ensure_packages
build "$root/build"
[ $# -eq 0 ] && set -- --benchmark_repetitions=9
"$root/build/bench/velunor_bench" "$@"
