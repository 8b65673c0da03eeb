// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The start of every velunor-shares process: Qt's own warnings kept off the
// terminal, the desktop's language, an application to draw with, and the
// command's errors as its messages and exit status (2 for a wrong command
// line, 1 for anything else). `run` gets the arguments after the program's
// name. Subcommands that draw nothing start without the platform and its
// fonts, which would take as long as their work.
int commandMain(int argc, char *argv[], bool drawsNothing, int (*run)(const QStringList &arguments));
