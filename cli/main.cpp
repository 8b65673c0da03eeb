// SPDX-License-Identifier: GPL-3.0-or-later
// velunor-shares: share files from the command line. Makes key shares,
// encodes secrets into shares 2, stacks shares, reveals their secret and
// writes print sheets.
#include "command.h"
#include "commandmain.h"
#include "commands.h"
#include "scanprocess.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

using Subcommand = int (*)(const QStringList &);

// Maps each subcommand's name to the function that runs it. main passes run to commandMain, and
// run handles the global options, looks up the first word here and hands over only the words after
// it, so a function sees neither the program's name nor its own. "scan" has no entry because main
// takes it out beforehand. A new subcommand needs an entry here and its name in the help and error
// texts of run, which are written out by hand.
const std::map<QString, Subcommand> Subcommands = {
    {QStringLiteral("key"), keyCommand},
    {QStringLiteral("encode"), encodeCommand},
    {QStringLiteral("stack"), stackCommand},
    {QStringLiteral("reveal"), revealCommand},
    {QStringLiteral("print"), printCommand},
    {QStringLiteral("deal"), dealCommand},
    {QStringLiteral("calibrate"), calibrateCommand},
    {QStringLiteral("class"), classCommand},
    {QStringLiteral("match"), matchCommand},
};

int run(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main",
        "Share files for visual cryptography: a key share and a share 2 that, laid on each other, show a secret, "
        "and sets of films, any k of which do.\n\n"
        "Subcommands (each has --help):\n"
        "  key        makes a new key share\n"
        "  encode     encodes a secret text or picture into share 2\n"
        "  stack      lays shares or films over each other\n"
        "  reveal     writes the secret that shares or films hide\n"
        "  print      writes print sheets at true size for film\n"
        "  deal       deals a secret onto a set of films, any k of which show it\n"
        "  calibrate  writes calibration films: which pixel size and ink spread print best\n"
        "  scan       reads a printed share back from a photo and writes the secret\n"
        "  class      writes a pair of films for every student of a roster, each with a key of its own\n"
        "  match      writes the matching-films activity for a roster, with the teacher's answer page"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QCoreApplication::translate("placeholder", "subcommand"), QCoreApplication::translate("main", "key, encode, stack, reveal, print, deal, calibrate, scan, class or match"));
    // Parsing of options ends at the first plain word: in "encode --help" the --help is left for
    // encodeCommand. Otherwise this parser would refuse options such as --key, which it does not
    // know.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // parse() takes the first entry for the program's name and skips it, so one is put in front of
    // the arguments.
    if (!parser.parse(QStringList{QStringLiteral("velunor-shares")} + arguments))
        throw UsageError(parser.errorText());
    // showVersion() and showHelp() print and end the process, so a subcommand given after either
    // option is not run.
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    const QStringList rest = parser.positionalArguments();
    if (rest.isEmpty())
        throw UsageError(QCoreApplication::translate("main", "a subcommand is needed: key, encode, stack, reveal, print, deal, calibrate, scan, class or match"));
    const auto subcommand = Subcommands.find(rest.first());
    if (subcommand == Subcommands.end())
        throw UsageError(QCoreApplication::translate("main", "unknown subcommand '%1'").arg(rest.first()));
    return subcommand->second(rest.mid(1));
}

} // namespace

int main(int argc, char *argv[])
{
    // Reading a photo loads OpenCV, which takes longer to start than the
    // other subcommands take for their work: it runs in a program of its own.
    // "--" may come before the subcommand, as before any file names.
    const int at = argc > 1 && std::strcmp(argv[1], "--") == 0 ? 2 : 1;
    // argv + at + 1 points just past "scan": for "velunor-shares -- scan photo.jpg", at is 2 and
    // the list starts at argv[3]. With nothing after "scan" it points to the null that ends argv.
    if (argc > at && std::strcmp(argv[at], "scan") == 0)
        return scanInItsOwnProcess(argv + at + 1);
    // Decided from the raw word, since commandMain needs the flag before run has parsed anything.
    // No subcommand, or one outside this set, gives false.
    const bool drawsNothing = argc > at && std::set<std::string>{"key", "stack", "reveal"}.count(argv[at]) > 0;
    return commandMain(argc, argv, drawsNothing, run);
}
