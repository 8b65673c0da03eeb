// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration.h"
#include "command.h"
#include "commands.h"
#include "sheetfiles.h"
#include "sheetrequest.h"

#include <QCoreApplication>
#include <QDate>

// Turns a share size and the sheet options into calibration films on disk. The options are parsed
// first, then the sheets are laid out in memory, the names of the files they need are checked, and
// only then is anything written. The layout has to come before the check because the number of
// pages decides how many files there are. Faults leave as exceptions, so 0 is returned both after
// writing and after --help.
int calibrateCommand(const QStringList &arguments)
{
    Command command(QT_TRANSLATE_NOOP("synopsis", "calibrate -o FILE [--size WxH] [--page NAME] [--mirror] [--dpi N] [--printer-dpi N] [--lang LANG] [--force]"),
                    QCoreApplication::translate("calibratecommand", "Writes two calibration films: a grid of small pairs, a row for each pixel size and a column "
                                                                    "for each ink spread, with the registration targets, verniers and scale bar of a print sheet. "
                                                                    "Stacked, the cell that shows its digit best tells the --pixel-mm and --ink-spread to print with; "
                                                                    "the rows hold only pixel sizes at which a share of --size prints on the paper. "
                                                                    "PDF, SVG or PNG by the output's extension (SVG and PNG: one file a page, -1 and -2 before the "
                                                                    "extension where the films take two)."));
    addSheetOptions(command, QCoreApplication::translate("calibratecommand", "film 2's page"));
    command.parser().addOption({QStringLiteral("size"), QCoreApplication::translate("calibratecommand", "The size in pixels of the shares you will print "
                                                                                                        "(default 400x200)."),
                                QCoreApplication::translate("placeholder", "WxH"), QStringLiteral("400x200")});
    if (!command.parse(arguments, 0, 0))
        return 0;
    const SheetRequest request = sheetRequest(command);
    // Left out, --size yields its declared default of 400x200, so both cases go through the same
    // parser; a size it refuses stops the command before any layout.
    const QSize share = parseShareSize(command.value(QStringLiteral("size")), QStringLiteral("--size"));
    SheetSet sheets;
    try {
        sheets = calibrationSheets(share, request.options, QDate::currentDate());
    } catch (const SheetError &error) {
        // Only the paper and the share chosen can be too large for each other.
        throw UsageError(QString::fromUtf8(error.what()));
    }
    // The same page count that decides the file names is used here, so a clash with any of the
    // files is found before the first one is written.
    command.checkNewOutputs(sheetFiles(request.output, int(printedPages(sheets).size())));
    writeSheetFiles(command, request, sheets);
    // The row count goes to translate as %n and picks the plural form; the arg calls then fill %1
    // to %4 in order, so their sequence must follow the numbers in the text.
    const int rows = int(printablePixelsMm(share, request.options).size());
    say(QCoreApplication::translate("calibratecommand", "calibration films: %n pixel size(s) × %1 ink spreads, each one at which a share of "
                                                        "%2 × %3 pixels prints on %4", nullptr, rows)
            .arg(CalibrationSpreadsMm.size())
            .arg(share.width()).arg(share.height()).arg(paperName(request.options.page)));
    return 0;
}
