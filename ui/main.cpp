// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimals.h"
#include "errorbox.h"
#include "language.h"
#include "screenprobe.h"
#include "tform1.h"
#include "windowkey.h"
#include "windowscale.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cmath>
#include <cstdio>

namespace {

// The options of the command line. --help, --version and a wrong command
// line end the program when they are read, as in every Qt program: a wrong
// one with status 2.
struct Options
{
    double zoom = 0; // 0: the desktop's own scale
    bool zoomToFit = false; // --zoom fit: the largest zoom at which the window fits
    QString keyFile; // empty: the built-in key share
};

[[noreturn]] void wrongCommandLine(const QString &why)
{
    std::fprintf(stderr, "velunor: %s\n%s\n", qPrintable(why), qPrintable(QCoreApplication::translate("main", "Try 'velunor --help'.")));
    std::exit(2);
}

// A factor from 1 to 4 in quarters, with a decimal point or comma.
double readZoom(const QString &text)
{
    bool number = false;
    const double zoom = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
    const double quarters = zoom / ZoomStep;
    if (!number || zoom < 1 || zoom > MaxZoom || quarters != std::floor(quarters))
        wrongCommandLine(QCoreApplication::translate("main", "--zoom takes a factor from 1 to %1 in steps of %2, or 'fit', not '%3'")
                             .arg(MaxZoom)
                             .arg(messageDecimal(ZoomStep))
                             .arg(text));
    return zoom;
}

// Reads the options; `strict` once Qt has taken its own (such as
// -platform) out of the arguments, else passing over what it does not know.
Options readOptions(const QStringList &arguments, bool strict)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("main", "Hides a text in two shares of visual cryptography: drag \"Bild 2\" onto \"Bild 1\" to read it."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption zoom(QStringLiteral("zoom"),
                                  QCoreApplication::translate("main", "Shows the window N times as large, N from 1 to 4 in steps of 0.25, "
                                                                      "every pixel of the shares sharp; less where the screen is too small "
                                                                      "for it. 'fit' takes the largest that fits. F11 shows the picture on "
                                                                      "the whole screen."),
                                  QStringLiteral("N"));
    parser.addOption(zoom);
    const QCommandLineOption key(QStringLiteral("key"),
                                 QCoreApplication::translate("main", "Shows the key share in FILE (400 × 200 pixels, PNG or BMP) instead of the built-in one."),
                                 QStringLiteral("FILE"));
    parser.addOption(key);
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (strict && !parsed)
        wrongCommandLine(parser.errorText());
    if (strict && !parser.positionalArguments().isEmpty())
        wrongCommandLine(QCoreApplication::translate("main", "unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));

    Options options;
    if (parser.isSet(zoom)) {
        options.zoomToFit = parser.value(zoom) == QStringLiteral("fit");
        options.zoom = options.zoomToFit ? MaxZoom : readZoom(parser.value(zoom));
    }
    options.keyFile = parser.value(key);
    return options;
}

// Reads the command line before the window's application exists: the zoom
// must be known when Qt sets up the screens, and --help needs no display.
Options readCommandLineEarly(int argc, char *argv[])
{
    QCoreApplication reading(argc, argv);
    QCoreApplication::setApplicationName(ApplicationTitle);
    QCoreApplication::setApplicationVersion(QStringLiteral(VELUNOR_VERSION));
    installTranslations(reading); // for --help
    return readOptions(QCoreApplication::arguments(), false);
}

// Sets the scale before the window's application exists, since Qt fixes it
// then: the desktop's whole scale, lowered by whole factors, or the zoom
// asked for, lowered by quarters, until the window fits the screen's free
// area. A zoom always holds exactly, even where the desktop's dpi asks for
// more. Where Qt's own scale is the one chosen, it stays, since it also
// sizes the dialogs' text as the desktop does.
void chooseScale(const Options &options, const ScreenInfo &screen)
{
    const double zoom = options.zoom;
    const double scale = zoom ? fittingScale(zoom, screen.available, ZoomStep) : fittingScale(qRound(screen.scale), screen.available, 1);
    if (zoom && scale < zoom && !options.zoomToFit)
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate("main", "velunor: --zoom %1 lowered to %2: at %1 the window would be %3 × %4 pixels, "
                                                                    "more than the screen's free %5 × %6")
                                    .arg(messageDecimal(zoom))
                                    .arg(messageDecimal(scale))
                                    .arg(qRound(Form1ClientSize.width() * zoom))
                                    .arg(qRound(Form1ClientSize.height() * zoom))
                                    .arg(screen.available.width())
                                    .arg(screen.available.height())));
    if (scale != screen.scale)
        forceScale(scale);
}

} // namespace

int main(int argc, char *argv[])
{
    const Options early = readCommandLineEarly(argc, argv);
    // The window is laid out in logical pixels at 96 dpi; a high-dpi desktop
    // enlarges it by a whole factor, so that every pixel stays a sharp square.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    chooseScale(early, readScreen(argc, argv));
    QApplication app(argc, argv);
    installTranslations(app);
    // The display name stays unset: Qt would append it to the window's caption.
    QApplication::setApplicationName(ApplicationTitle);
    QApplication::setApplicationVersion(QStringLiteral(VELUNOR_VERSION));
    const Options options = readOptions(QApplication::arguments(), true);
    const std::unique_ptr<TForm1> Form1 = createForm1([&] { return windowKeyShare(options.keyFile); });
    if (!Form1)
        return 1;
    Form1->show();
    return app.exec();
}
