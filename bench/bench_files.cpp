// SPDX-License-Identifier: GPL-3.0-or-later
// velunor-shares on share files of 4000 × 4000 pixels, as a user waits for
// it: the real command as a child process, its CPU time (user and system,
// start-up included). Its floors are measured alike, as whole processes of
// files_floor, which reads and writes the files with libpng directly at
// the level and filter that share files are written with. Each case names
// its floor in its label, and the ratios are to it:
//   stack and reveal of two files, encode of a text with a --key file:
//     reading two files and writing one, BM_FilesFloor;
//   key: making a key share's rows and writing them, BM_WriteFloor.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

const char *const Shares = VELUNOR_SHARES_BINARY;
const char *const Floor = VELUNOR_FILES_FLOOR_BINARY;

double seconds(const timeval &time)
{
    return double(time.tv_sec) + double(time.tv_usec) * 1e-6;
}

double cpuSeconds(const rusage &usage)
{
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The CPU time of the program run with the arguments, its output dropped.
double runProgram(const char *program, const std::vector<std::string> &arguments)
{
    std::vector<char *> argv{const_cast<char *>(program)};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (failed != 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " " + arguments.front() + " failed");
    return cpuSeconds(usage);
}

double runShares(const std::vector<std::string> &arguments)
{
    return runProgram(Shares, arguments);
}

// The input files, made once by the command itself: a key share and its
// share 2 hiding a line of text.
struct Inputs
{
    QTemporaryDir folder;
    std::string key = file("key.png");
    std::string share2 = file("share2.png");
    std::string output = file("out.png");

    Inputs()
    {
        runShares({"key", "--size", "4000x4000", "-o", key});
        runShares({"encode", "--key", key, "--text", "Meet at noon by the old mill", "-o", share2});
    }

    std::string file(const char *name) const { return folder.filePath(QString::fromLatin1(name)).toStdString(); }
};

const Inputs &inputs()
{
    static const Inputs made;
    return made;
}

// Runs the program with the arguments as one case, its ratio to `floor`
// where it has one.
void runCase(benchmark::State &state, const char *program, const std::vector<std::string> &arguments, const char *floor)
{
    try {
        for (auto _ : state)
            state.SetIterationTime(runProgram(program, arguments));
    } catch (const std::runtime_error &error) {
        state.SkipWithError(error.what());
    }
    if (floor)
        state.SetLabel(std::string("floor ") + floor + "/4000");
}

void BM_FilesFloor(benchmark::State &state)
{
    const Inputs &files = inputs();
    runCase(state, Floor, {"union", files.key, files.share2, files.output}, nullptr);
}
BENCHMARK(BM_FilesFloor)->Arg(4000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_WriteFloor(benchmark::State &state)
{
    runCase(state, Floor, {"noise", "4000", inputs().output}, nullptr);
}
BENCHMARK(BM_WriteFloor)->Arg(4000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_StackFiles(benchmark::State &state)
{
    const Inputs &files = inputs();
    runCase(state, Shares, {"stack", files.key, files.share2, "-o", files.output, "--force"}, "BM_FilesFloor");
}
BENCHMARK(BM_StackFiles)->Arg(4000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_RevealFiles(benchmark::State &state)
{
    const Inputs &files = inputs();
    runCase(state, Shares, {"reveal", files.key, files.share2, "-o", files.output, "--force"}, "BM_FilesFloor");
}
BENCHMARK(BM_RevealFiles)->Arg(4000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_EncodeFiles(benchmark::State &state)
{
    const Inputs &files = inputs();
    runCase(state, Shares, {"encode", "--key", files.key, "--text", "Meet at noon by the old mill", "-o", files.output, "--force"},
            "BM_FilesFloor");
}
BENCHMARK(BM_EncodeFiles)->Arg(4000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_KeyFiles(benchmark::State &state)
{
    runCase(state, Shares, {"key", "--size", "4000x4000", "-o", inputs().output, "--force"}, "BM_WriteFloor");
}
BENCHMARK(BM_KeyFiles)->Arg(4000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
