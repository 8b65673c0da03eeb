#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Velunor's window and velunor-shares, the command that prints, and
# starts the window.
set -euo pipefail
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "velunor shows a window, but there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    exit 1
fi
source "$(dirname "$0")/setup.sh"
ensure_packages
configure "$root/build"
cmake --build "$root/build" --target velunor velunor-shares velunor-scan
exec "$root/build/velunor" "$@"
