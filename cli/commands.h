// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The subcommands of velunor-shares. Each takes the arguments after its
// name, returns 0 when done, and throws UsageError for a wrong command line
// and FileError for a file or data that is wrong.
int keyCommand(const QStringList &arguments);
int encodeCommand(const QStringList &arguments);
int stackCommand(const QStringList &arguments);
int revealCommand(const QStringList &arguments);
int printCommand(const QStringList &arguments);
int dealCommand(const QStringList &arguments);
int calibrateCommand(const QStringList &arguments);
int scanCommand(const QStringList &arguments);
int classCommand(const QStringList &arguments);
int matchCommand(const QStringList &arguments);
