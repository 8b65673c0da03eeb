// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// `velunor-shares scan ...`: replaces this process with velunor-scan, given
// scanArguments, the arguments after "scan" up to a null, as they came,
// byte for byte. velunor-scan lies beside this program in the build, else in
// libexec/velunor where it is installed; it is found from this program's own
// file, never from the PATH. Returns only where it cannot be started, with
// the exit status 1, having said why.
int scanInItsOwnProcess(char *scanArguments[]);
