#!/usr/bin/env bash
# Builds Velunor and runs every test.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
ensure_packages
build "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j2
