#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each for FUZZ_SECONDS
# (default 30) from the seed corpus in fuzz/corpus. Any finding (a crash, a
# leak, undefined behaviour, an uncaught exception) fails the run; the input
# that caused it is left in build-fuzz/.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
ensure_packages
seconds=${FUZZ_SECONDS:-30}

# Optimised, with the assertions on.
CXX=clang++ build "$root/build-fuzz" -DVELUNOR_FUZZ=ON -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g"
for target in keyshare sharefile roster; do
    corpus="$root/build-fuzz/corpus-$target"
    log="$root/build-fuzz/fuzz_$target.log"
    mkdir -p "$corpus"
    if ! (cd "$root/build-fuzz" && "./fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=20000 \
            -print_final_stats=1 "$corpus" "$root/fuzz/corpus/$target" >"$log" 2>&1); then
        tail -n 40 "$log" >&2
        echo "fuzz_$target found a fault; its log is $log" >&2
        exit 1
    fi
    echo "fuzz_$target, $seconds s: $(grep -E '^stat::(number_of_executed_units|new_units_added)' "$log" | tr '\n' ' ')"
done
