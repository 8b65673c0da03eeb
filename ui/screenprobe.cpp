// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenprobe.h"

#include <QGuiApplication>
#include <QList>
#include <QPair>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Qt's messages while it connects to the display, held back: where it
// cannot connect, it reports in several lines and then aborts.
QList<QPair<QtMsgType, QString>> heldMessages;

void holdMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, message});
        return;
    }
    // The first message says why, such as "could not connect to display :1".
    const QString why = heldMessages.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0) : heldMessages.constFirst().second;
    std::fprintf(stderr, "velunor: no display: %s\n", qPrintable(why.trimmed()));
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

ScreenInfo readScreen(int argc, char *argv[])
{
    std::vector<char *> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    ScreenInfo info;
    {
        const QGuiApplication probe(count, arguments.data());
        qInstallMessageHandler(previous);
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            info.scale = screen->devicePixelRatio();
            info.available = (QSizeF(screen->availableGeometry().size()) * info.scale).toSize();
        }
    }
    for (const auto &[type, message] : std::as_const(heldMessages))
        previous(type, QMessageLogContext(), message);
    heldMessages.clear();
    return info;
}
