#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds velunor_VERSION_ARCH.deb from the repository's files with Debian's
# own tools (dpkg-buildpackage, debhelper), has lintian check it, installs
# it into a scratch root to test what it holds, and prints the path of the
# .deb, which it leaves in dist/.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
ensure_packages
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of the files the repository tracks, as they are: the package is
# built from them alone, and the repository is left as it was.
mkdir "$work/velunor"
(cd "$root" && git ls-files -z | xargs -0 tar -cf -) | tar -xf - -C "$work/velunor"
(cd "$work/velunor" && dpkg-buildpackage -us -uc -b)
deb=$(ls "$work"/velunor_*.deb)
lintian --fail-on error,warning --info "$work"/velunor_*.changes
bash "$root/tests/test_package.sh" "$deb"
mkdir -p "$root/dist"
cp "$deb" "$root/dist/"
echo "$root/dist/$(basename "$deb")"
