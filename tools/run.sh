#!/usr/bin/env bash
# Builds Velunor and starts it.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
ensure_packages
build "$root/build"
exec "$root/build/velunor"
