// SPDX-License-Identifier: GPL-3.0-or-later
// velunor-scan: `velunor-shares scan` in a process of its own, started by
// velunor-shares, so that only reading a photo loads OpenCV, which takes
// longer to start than the other subcommands take for their work.
#include "commandmain.h"
#include "commands.h"

int main(int argc, char *argv[])
{
    return commandMain(argc, argv, false, scanCommand);
}
