#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Velunor and runs every test, then builds it again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test there.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
ensure_packages

build "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j2

# Optimised with debug information, and with the assertions on.
build "$root/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DVELUNOR_SANITIZE=ON
# A raster too large to allocate must fail as malloc does, with null, which
# the program reports; every other report aborts the test that caused it.
ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=1 \
    ctest --test-dir "$root/build-asan" --output-on-failure -j2

# The readers of files from anyone, fuzzed for FUZZ_SECONDS each.
bash "$root/tools/fuzz.sh"
