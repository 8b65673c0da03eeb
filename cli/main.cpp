// SPDX-License-Identifier: GPL-3.0-or-later
// velunor-shares: share files from the command line. Makes key shares,
// encodes secrets into shares 2, stacks shares, reveals their secret and
// writes print sheets.
#include "command.h"
#include "commands.h"
#include "language.h"
#include "sharefile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>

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
    parser.addPositionalArgument(QStringLiteral("subcommand"), QCoreApplication::translate("main", "key, encode, stack, reveal, print, deal, calibrate, scan, class or match"));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());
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

// Qt's own warnings, such as that XDG_RUNTIME_DIR is not set, mean nothing
// to whoever runs the command: what goes wrong in Qt reaches them as the
// command's own words, where the command finds it. Only Qt's critical and
// fatal messages are told.
void qtMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "velunor-shares: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(qtMessage);
    // The command draws text and pictures off screen and needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is given only the program's name: it would take options such as
    // -reverse out of the command line, even from another option's value.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    int qtArgc = 1;
    // Subcommands that only read and write share files start without the
    // platform and its fonts, which would take as long as their work.
    const bool drawsNothing = argc > 1 && std::set<std::string>{"key", "stack", "reveal"}.count(argv[1]) > 0;
    const std::unique_ptr<QCoreApplication> app = drawsNothing ? std::make_unique<QCoreApplication>(qtArgc, argv)
                                                               : std::make_unique<QGuiApplication>(qtArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velunor-shares"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELUNOR_VERSION));
    installTranslations(*app);
    try {
        return run(arguments);
    } catch (const UsageError &error) {
        std::fprintf(stderr, "velunor-shares: %s\n%s\n", error.what(),
                     qPrintable(QCoreApplication::translate("main", "Try 'velunor-shares --help'.")));
        return 2;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "velunor-shares: %s\n", error.what());
        return 1;
    }
}
