// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanprocess.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// Returns the path without promising that it can be run: only the first place is tested.
std::filesystem::path scanProgram()
{
    std::error_code error;
    const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path beside = here / "velunor-scan";
    if (access(beside.c_str(), X_OK) == 0)
        return beside;
    // Folds any ".." by its text alone; a program missing here shows only when execv fails.
    return (here / VELUNOR_SCAN_FROM_BINDIR / "velunor-scan").lexically_normal();
}

} // namespace

int scanInItsOwnProcess(char *scanArguments[])
{
    const std::filesystem::path program = scanProgram();
    // execv wants pointers to non-const characters but does not change them; program must outlive
    // this list.
    std::vector<char *> arguments{const_cast<char *>(program.c_str())};
    for (char **argument = scanArguments; *argument; ++argument)
        arguments.push_back(*argument);
    arguments.push_back(nullptr);
    execv(program.c_str(), arguments.data());
    // execv returns only when it has failed.
    std::fprintf(stderr, "velunor-shares: %s cannot be started: %s\n", program.c_str(), std::strerror(errno));
    return 1;
}
