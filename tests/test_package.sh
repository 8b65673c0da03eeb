#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The .deb that tools/package.sh builds, unpacked into a scratch root as
# dpkg would install it: the programs run from where Debian puts them, and
# the desktop entry, the AppStream file, the icons, the manual pages and the
# copyright lie where Debian wants them and pass their checkers.
#     bash tests/test_package.sh dist/velunor_1.0_amd64.deb
set -euo pipefail
deb=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
failed=0
check() { # what, then the command that must succeed
    local what=$1
    shift
    if "$@" >/dev/null 2>&1; then echo "ok: $what"; else echo "FAIL: $what"; failed=1; fi
}
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
shares="$root/usr/bin/velunor-shares"
check "velunor-shares --version" bash -c "'$shares' --version | grep -q '^velunor-shares 1.0'"
check "velunor-shares key" "$shares" key -o "$root/key.png"
check "velunor-shares scan --help runs velunor-scan from /usr/libexec/velunor" bash -c "'$shares' scan --help | grep -q 'Usage: velunor-shares scan'"
check "velunor-scan in /usr/libexec/velunor" test -x "$root/usr/libexec/velunor/velunor-scan"
check "the window in /usr/bin" test -x "$root/usr/bin/velunor"
check "the desktop entry" desktop-file-validate "$root/usr/share/applications/org.velunor.Velunor.desktop"
check "the AppStream file" appstreamcli validate --no-net "$root/usr/share/metainfo/org.velunor.Velunor.metainfo.xml"
for size in 16 22 24 32 48 64 128 256; do
    check "the ${size} × ${size} icon" test -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/org.velunor.Velunor.png"
done
check "the scalable icon" test -f "$root/usr/share/icons/hicolor/scalable/apps/org.velunor.Velunor.svg"
check "velunor(1)" test -f "$root/usr/share/man/man1/velunor.1.gz"
check "velunor-shares(1)" test -f "$root/usr/share/man/man1/velunor-shares.1.gz"
check "the copyright" test -f "$root/usr/share/doc/velunor/copyright"
check "the changelog" test -f "$root/usr/share/doc/velunor/changelog.gz"
exit $failed
