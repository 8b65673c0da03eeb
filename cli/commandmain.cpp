// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandmain.h"

#include "command.h"
#include "language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

namespace {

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

int commandMain(int argc, char *argv[], bool drawsNothing, int (*run)(const QStringList &arguments))
{
    qInstallMessageHandler(qtMessage);
    // The command draws text and pictures off screen and needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is given only the program's name: it would take options such as
    // -reverse out of the command line, even from another option's value.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    int qtArgc = 1;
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
