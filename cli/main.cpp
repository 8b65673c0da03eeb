// SPDX-License-Identifier: GPL-3.0-or-later
// velunor-shares: share files from the command line. Makes key shares,
// encodes secrets into shares 2, stacks shares, reveals their secret and
// writes print sheets.
#include "command.h"
#include "commands.h"
#include "sharefile.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <map>

namespace {

using Subcommand = int (*)(const QStringList &);

const std::map<QString, Subcommand> Subcommands = {
    {QStringLiteral("key"), keyCommand},
    {QStringLiteral("encode"), encodeCommand},
    {QStringLiteral("stack"), stackCommand},
    {QStringLiteral("reveal"), revealCommand},
    {QStringLiteral("print"), printCommand},
    {QStringLiteral("deal"), dealCommand},
    {QStringLiteral("calibrate"), calibrateCommand},
    {QStringLiteral("scan"), scanCommand},
};

int run(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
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
        "  scan       reads a printed share back from a photo and writes the secret"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("subcommand"), QStringLiteral("key, encode, stack, reveal, print, deal, calibrate or scan"));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    const QStringList rest = parser.positionalArguments();
    if (rest.isEmpty())
        throw UsageError(QStringLiteral("a subcommand is needed: key, encode, stack, reveal, print, deal, calibrate or scan"));
    const auto subcommand = Subcommands.find(rest.first());
    if (subcommand == Subcommands.end())
        throw UsageError(QStringLiteral("unknown subcommand '%1'").arg(rest.first()));
    return subcommand->second(rest.mid(1));
}

} // namespace

int main(int argc, char *argv[])
{
    // The command draws text and pictures off screen and needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is given only the program's name: it would take options such as
    // -reverse out of the command line, even from another option's value.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velunor-shares"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELUNOR_VERSION));
    try {
        return run(arguments);
    } catch (const UsageError &error) {
        std::fprintf(stderr, "velunor-shares: %s\nTry 'velunor-shares --help'.\n", error.what());
        return 2;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "velunor-shares: %s\n", error.what());
        return 1;
    }
}
