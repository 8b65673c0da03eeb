// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration.h"
#include "command.h"
#include "commands.h"
#include "sheetfiles.h"
#include "sheetrequest.h"

#include <QCoreApplication>
#include <QDate>

int calibrateCommand(const QStringList &arguments)
{
    Command command(QT_TRANSLATE_NOOP("synopsis", "calibrate -o FILE [--page NAME] [--mirror] [--dpi N] [--printer-dpi N] [--lang LANG] [--force]"),
                    QCoreApplication::translate("calibratecommand", "Writes two calibration films: a grid of small pairs, a row for each pixel size and a column "
                                                                    "for each ink spread, with the registration targets, verniers and scale bar of a print sheet. "
                                                                    "Stacked, the cell that shows its digit best tells the --pixel-mm and --ink-spread to print with. "
                                                                    "PDF, SVG or PNG by the output's extension (SVG and PNG: one file a film, -1 and -2 before the "
                                                                    "extension)."));
    addSheetOptions(command, QCoreApplication::translate("calibratecommand", "film 2's page"));
    if (!command.parse(arguments, 0, 0))
        return 0;
    const SheetRequest request = sheetRequest(command);
    command.checkNewOutputs(sheetFiles(request.output, 2));
    SheetSet sheets;
    try {
        sheets = calibrationSheets(request.options, QDate::currentDate());
    } catch (const SheetError &error) {
        // Only the paper chosen can be too small for the grid.
        throw UsageError(QString::fromUtf8(error.what()));
    }
    writeSheetFiles(command, request, sheets);
    say(QCoreApplication::translate("calibratecommand", "calibration films: %1 pixel sizes × %2 ink spreads")
            .arg(CalibrationPixelsMm.size())
            .arg(CalibrationSpreadsMm.size()));
    return 0;
}
