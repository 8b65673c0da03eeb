// SPDX-License-Identifier: GPL-3.0-or-later
#include "blocks.h"
#include "command.h"
#include "commands.h"
#include "decimals.h"
#include "inputs.h"
#include "keyreuse.h"
#include "pagerole.h"
#include "photo.h"
#include "printmeasure.h"
#include "randomgrid.h"
#include "scan.h"
#include "scanerror.h"
#include "sharefile.h"
#include "sharestack.h"
#include "sheet.h"
#include "showthrough.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace {

// The kind of the share printed on the page, from the other one's.
ShareKind printedKind(ShareKind other)
{
    // A share whose file does not tell its kind leaves the printed one unknown too. A film would
    // as well, but scanCommand refuses films before this is called.
    return other == ShareKind::Key ? ShareKind::Share2 : other == ShareKind::Share2 ? ShareKind::Key : ShareKind::Unknown;
}

// The layout the page was printed in: the other share's size at the pixel
// size, on the default A4 sheet. A pixel size that does not fit is the
// command line's fault where it gave it, else the file's.
SheetLayout printedLayout(const Command &command, const QString &file, const ShareFile &other, double pixelMm)
{
    // Only the pixel size is set; the other options keep their defaults, so the layout does not
    // follow a print made with other paper or margins.
    SheetOptions options;
    options.pixelMm = pixelMm;
    try {
        return sheetLayout(other.pixels.width(), other.pixels.height(), options);
    } catch (const SheetError &error) {
        if (command.isSet(QStringLiteral("pixel-mm")))
            throw UsageError(QString::fromUtf8(error.what()));
        throw FileError(file, QCoreApplication::translate("scancommand", "its pixels of %1 mm do not fit the paper: %2").arg(pixelMm).arg(QString::fromUtf8(error.what())));
    }
}

// "turned 90° clockwise", "turned 12° anticlockwise, mirrored", "upright".
QString lie(const ScanResult &result)
{
    // The angle is rounded before it is named, so a turn of 0.4° reads as upright. The sign picks
    // the direction and is then taken off: -12.3 becomes -12 and reads as 12° anticlockwise.
    const long degrees = std::lround(result.turnDegrees);
    QString text = degrees == 0  ? QCoreApplication::translate("scancommand", "upright")
                   : degrees > 0 ? QCoreApplication::translate("scancommand", "turned %1° clockwise").arg(degrees)
                                 : QCoreApplication::translate("scancommand", "turned %1° anticlockwise").arg(-degrees);
    if (result.mirrored)
        text = QCoreApplication::translate("scancommand", "%1, mirrored (seen from the back)").arg(text);
    return text;
}

// A printer prints no more than this far off true size; a photo whose
// stated resolution puts the print further off states no scanner's
// resolution, such as the 72 dpi that phones write, or shows a page that was
// shrunk to fit the paper.
constexpr double MostScalePercent = 10;
// Within this the page was printed at 100 %.
constexpr double TrueScalePercent = 1;

// What --report says: the printer's pixel size, scale and ink spread, where
// the photo's file states a scanner's resolution; else why nothing was measured.
QString printReport(const Photo &photo, const ScanResult &result, const SheetLayout &layout)
{
    // Must come first, because the measuring below turns photo pixels into millimetres with this
    // number, and 0 or less means that the file states none.
    if (photo.dotsPerMm <= 0)
        return QCoreApplication::translate("scancommand", "report: the photo's file does not state its resolution, so the print cannot be measured; "
                                                          "scan the page to PNG or JPEG, which state it");
    const PrintMeasure measure = measurePrint(photo.grey, result, layout, photo.dotsPerMm);
    // A wrong resolution shows up as an impossible scale: a photo that really has 300 pixels an
    // inch but states 72 makes the print look 300 / 72, about 4.2 times its size, which is far
    // beyond 10 %. The figures would mean nothing then, so none is reported.
    if (std::abs(measure.scalePercent) > MostScalePercent)
        return QCoreApplication::translate("scancommand", "report: at the %1 dpi that the photo's file states, the print would be %2 % off the size "
                                                          "it was printed at, further than a printer strays: the file states no scanner's resolution "
                                                          "(a phone writes 72 dpi), or the page was printed to fit the paper. Nothing was measured: "
                                                          "print at 100 % and scan the page to measure it")
            .arg(std::lround(photo.dotsPerMm * MmPerInch))
            .arg(messageDecimal(std::abs(measure.scalePercent), 0));
    // The sign of the scale is told by "smaller" or "larger", so the number itself is given
    // without it: -1.6 reads as 1.6 % smaller. The ink spread measured may be negative and is
    // shown so, while the value suggested for --ink-spread stops at 0.
    QString report = QCoreApplication::translate("scancommand", "report: printed pixel %1 mm, %2 % %3 than the %4 mm it was printed at; ink spread %5 mm a side: "
                                                                "print with --ink-spread %6")
        .arg(messageDecimal(measure.pixelMm, 4), messageDecimal(std::abs(measure.scalePercent), 2))
        .arg(measure.scalePercent < 0 ? QCoreApplication::translate("scancommand", "smaller") : QCoreApplication::translate("scancommand", "larger"))
        .arg(messageDecimal(layout.pixelMm, 4), messageDecimal(measure.inkSpreadMm, 3))
        // A printer that thins black needs none.
        .arg(std::max(0.0, measure.inkSpreadMm), 0, 'f', 2);
    // Reached with at most 10 % of error: a scale off by 1.6 % is reported with this advice, one
    // off by 0.5 % without it.
    if (std::abs(measure.scalePercent) > TrueScalePercent)
        report += QCoreApplication::translate("scancommand", "; the page was not printed at true size: print at 100 % (actual size), without \"fit to page\"");
    return report;
}

// What the picture written is where it is no secret: nothing, where the
// photo shows the other share itself, or where two shares 2 of one key
// differ; laid on a share 2, only the key's page shows the secret.
QString whatThePictureIs(const Photo &photo, const ScanResult &result, const SheetLayout &layout, const MonoRaster &secret,
                         const ShareFile &other, const QString &otherFile, const QString &output)
{
    // A secret pixel is black where the two shares differ, so no black at all means that they are
    // the same share.
    if (secret.blackCount() == 0)
        return QCoreApplication::translate("scancommand", "The photo shows the share that %1 holds: the two hide nothing together, and %2 is blank.")
            .arg(otherFile, output);
    // The role is looked for on the page only where the other share is a share 2, since two shares
    // 2 are the case told apart here. The check needs the place that the scan found for the share
    // in the photo.
    if (other.kind == ShareKind::Share2 && printedRole(photo.grey, result.shareToPhoto, layout) == SheetRole::Overlay)
        return QCoreApplication::translate("scancommand", "The photo shows a share 2, and %1 is another share 2 of the same key: %2 shows where their "
                                                          "two secrets differ, not a secret.")
                   .arg(otherFile, output)
            + keyReuseLeak();
    // An empty text stands for an ordinary secret, and the caller then says nothing.
    return QString();
}

} // namespace

// The checks run from cheap to costly: options and output names first, then the other share, and
// the photo last. Nothing is written before writeShareFiles near the end, so any error thrown
// earlier leaves the outputs as they were. The report and the count of broken blocks are said
// before the scan is judged, so they appear even where the secret is refused.
int scanCommand(const QStringList &arguments)
{
    Command command(QT_TRANSLATE_NOOP("synopsis", "scan --with FILE PHOTO -o SECRET [--film-out FILE] [--pixel-mm MM] [--report] [--force]"),
                    QCoreApplication::translate("scancommand", "Reads a share back from a photo or scan of its page printed by print, in any orientation, "
                                                               "and writes the secret that it and the other share of its pair, --with FILE, hide, as reveal "
                                                               "does. Each share pixel is read on its own; a block that is neither pattern, or a random grid's pixel "
                                                               "that is neither black nor clear, is broken."));
    QCommandLineParser &parser = command.parser();
    parser.addOption({QStringLiteral("with"), QCoreApplication::translate("scancommand", "The other share of the pair: the key share for a printed share 2, or the share 2 for a printed key share."),
                      QCoreApplication::translate("placeholder", "FILE")});
    command.addOutputOption();
    parser.addOption({QStringLiteral("film-out"), QCoreApplication::translate("scancommand", "Writes the share read to FILE as a share file, as it was printed whatever the photo's orientation."),
                      QCoreApplication::translate("placeholder", "FILE")});
    command.addPixelMmOption();
    parser.addOption({QStringLiteral("allow-broken"), QCoreApplication::translate("scancommand", "Writes the secret even where up to PERCENT of the "
                                                                                                  "share's blocks (a random grid's pixels) are broken, "
                                                                                                  "their secret pixels guessed (default 0: none)."),
                      QCoreApplication::translate("placeholder", "PERCENT"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("report"), QCoreApplication::translate("scancommand", "Also measures the print, where the photo's file states its resolution: the "
                                                                                           "pixel size printed, the printer's scale error and the ink spread to print with.")});
    if (!command.parse(arguments, 1, 1))
        return 0;
    const QString output = command.output(ShareExtensions);
    const QString photoFile = command.positional().constFirst();
    const QString otherFile = command.value(QStringLiteral("with"));
    // The parser knows --with only as an option, so its absence has to be caught here. An empty
    // value counts as missing.
    if (otherFile.isEmpty())
        throw UsageError(QCoreApplication::translate("scancommand", "scan needs the other share of the pair: --with FILE"));
    QStringList outputs = {output};
    const QString filmOut = command.value(QStringLiteral("film-out"));
    if (command.isSet(QStringLiteral("film-out"))) {
        // The extension is compared in lower case, so film.PNG is accepted. command.output was
        // given the extensions for -o; this is the matching check for the second output.
        if (!ShareExtensions.contains(QFileInfo(filmOut).suffix().toLower()))
            throw UsageError(QCoreApplication::translate("scancommand", "the film output %1 must end in .png or .bmp").arg(filmOut));
        // Compares full paths, so that a bare name and the same file given with its directory
        // count as one.
        if (QFileInfo(filmOut).absoluteFilePath() == QFileInfo(output).absoluteFilePath())
            throw UsageError(QCoreApplication::translate("scancommand", "the secret and the film cannot both be written to %1").arg(output));
        outputs << filmOut;
    }
    // Both files read are protected from both outputs, and --force is not asked here.
    for (const QString &file : outputs)
        checkNotAnInput(file, {photoFile, otherFile});
    // Done before the photo is read, so that an output that exists already is refused before the
    // long work and not after it.
    command.checkNewOutputs(outputs);

    const ShareFile other = readShareFile(otherFile);
    // Can be checked only now, because it depends on the grid of the other share, which has just
    // been read.
    if (other.randomGrid && !filmOut.isEmpty())
        requirePng(filmOut);
    if (other.kind == ShareKind::Film)
        throw FileError(otherFile, QCoreApplication::translate("scancommand", "it is a film of a set; scan reads a key share or a share 2, with the other one of its pair"));
    // A size on the command line wins over the one in the file. The choice also decides below how
    // strictly the scan holds to this size.
    const double pixelMm = command.isSet(QStringLiteral("pixel-mm")) ? command.pixelMm() : pixelMmOf(other);
    const SheetLayout layout = printedLayout(command, otherFile, other, pixelMm);
    // MostBrokenShare is a fraction and the option a percentage, hence the 100: a limit of 0.05
    // would let the option go up to 5.
    const double allowedBroken = command.number(QStringLiteral("allow-broken"), 0, 100 * MostBrokenShare);
    // The slow part starts here, once the options, the outputs and the other share have been found
    // usable.
    const Photo photo = readPhoto(photoFile);
    ScanResult result;
    try {
        // The film wanted is the other one of the pair: share 2's for a key, the key's for a share 2.
        const std::optional<SheetRole> printedAs = other.kind == ShareKind::Key      ? std::optional(SheetRole::Overlay)
                                                 : other.kind == ShareKind::Share2 ? std::optional(SheetRole::Base)
                                                                                   : std::nullopt;
        // A size given on the command line is the size printed; a file's is the size it was made for.
        SheetOptions options;
        // scanAtPrintedSize is given options and not a finished layout, since the size on the
        // paper may turn out to differ from the file's. That is why the code after the scan uses
        // result.layout for sizes, and layout only to tell whether the size changed.
        options.pixelMm = layout.pixelMm;
        const FilmGrid grid = other.randomGrid ? FilmGrid::Random : FilmGrid::Blocks;
        // With --pixel-mm the scan is tied to the layout of that size. Without it the file's size
        // is where the scan starts from. A share of unknown kind leaves printedAs empty, so the
        // scan is not told which page of the pair to expect.
        result = command.isSet(QStringLiteral("pixel-mm")) ? scanShare(photo.grey, other.pixels, grid, layout, printedAs)
                                                           : scanAtPrintedSize(photo.grey, other.pixels, grid, options, printedAs);
    } catch (const ScanError &error) {
        // The other share and its layout have already been accepted, so a failure to find or read
        // the share is put down to the photo.
        throw FileError(photoFile, QString::fromUtf8(error.what()));
    }
    // The grid is taken from the result, and the messages, the revealing and the film written all
    // follow this one flag.
    const bool randomGrid = result.grid == FilmGrid::Random;
    // The percentage divides by result.blocks, so a scan that returns must have read at least one
    // block. With 12 broken out of 4800 it gives 0.25 %. The numbered places let a translation put
    // the values in another order.
    say((randomGrid ? QCoreApplication::translate("scancommand", "read %1 pixels of a random grid, %2 broken (%3 %); the share lies %4 in the "
                                                                 "photo, %5 photo pixels a share pixel")
                    : QCoreApplication::translate("scancommand", "read %1 blocks, %2 broken (%3 %); the share lies %4 in the photo, %5 photo "
                                                                 "pixels a share pixel"))
            .arg(result.blocks)
            .arg(result.brokenBlocks)
            .arg(messageDecimal(100.0 * result.brokenBlocks / result.blocks, 2))
            .arg(lie(result))
            .arg(messageDecimal(result.photoPixels, 1)));
    // The two sizes are compared exactly, which works only as long as the scan hands back the very
    // number it was given where it finds no other size.
    if (result.layout.pixelMm != layout.pixelMm)
        say(QCoreApplication::translate("scancommand", "the film was printed at %1 mm a pixel, not at the %2 mm that %3 records")
                .arg(messageDecimal(result.layout.pixelMm, 2), messageDecimal(layout.pixelMm), otherFile));
    // Measured against the layout the scan settled on, so that a film printed at another size than
    // its file records is not reported as a scale error.
    if (command.isSet(QStringLiteral("report")))
        say(printReport(photo, result, result.layout));
    // Kept unrounded for the comparison with the limit; only the messages round it.
    const double brokenPercent = 100.0 * result.brokenBlocks / result.blocks;
    // Where the table shows through the film, a block beside one that cannot
    // be told may read as sure and still be wrong: no guess is safe there.
    if (result.brokenBlocks > 0 && result.showingThrough > MostShowingThrough)
        throw FileError(photoFile, (randomGrid ? QCoreApplication::translate("scancommand", "%n pixel(s) of the share, %1 %, could not be read for "
                                                                                            "sure, most of them in %2 of the share: what lies under "
                                                                                            "the film shows through it, and there no secret pixel can "
                                                                                            "be guessed safely; nothing was written. Lay the film on "
                                                                                            "plain white paper and take the photo again",
                                                                             nullptr, result.brokenBlocks)
                                               : QCoreApplication::translate("scancommand", "%n block(s) of the share, %1 %, could not be read for "
                                                                                            "sure, most of them in %2 of the share: what lies under "
                                                                                            "the film shows through it, and there no secret pixel can "
                                                                                            "be guessed safely; nothing was written. Lay the film on "
                                                                                            "plain white paper and take the photo again",
                                                                             nullptr, result.brokenBlocks))
                                       .arg(messageDecimal(brokenPercent, 2), result.brokenWhere));
    // With the default limit of 0 a single broken block is enough to refuse. The percentage
    // suggested is rounded up to two decimals, so that following it works: 1.234 gives ceil(123.4)
    // / 100 = 1.24, which lets the same photo through, while rounding to the nearest would suggest
    // 1.23 and refuse it again.
    if (brokenPercent > allowedBroken)
        throw FileError(photoFile, (randomGrid ? QCoreApplication::translate("scancommand", "%n pixel(s) of the share, %1 %, could not be read for sure, "
                                                                                            "most of them in %2 of the share; nothing was written. Take "
                                                                                            "the photo again, sharp, without glare or shadow, or let "
                                                                                            "--allow-broken %3 guess their secret pixels",
                                                                             nullptr, result.brokenBlocks)
                                               : QCoreApplication::translate("scancommand", "%n block(s) of the share, %1 %, could not be read for sure, "
                                                                                            "most of them in %2 of the share; nothing was written. Take "
                                                                                            "the photo again, sharp, without glare or shadow, or let "
                                                                                            "--allow-broken %3 guess their secret pixels",
                                                                             nullptr, result.brokenBlocks))
                                       .arg(messageDecimal(brokenPercent, 2), result.brokenWhere,
                                            messageDecimal(std::ceil(brokenPercent * 100) / 100)));
    // Reached only where --allow-broken covers the broken blocks. The secret is written, so the
    // user is told how many of its pixels are guesses and where most of them lie.
    if (result.brokenBlocks > 0)
        warn((randomGrid ? QCoreApplication::translate("scancommand", "%n secret pixel(s) are guessed, most of them in %1 of the secret: their "
                                                                      "film pixels could not be read for sure", nullptr, result.brokenBlocks)
                         : QCoreApplication::translate("scancommand", "%n secret pixel(s) are guessed, most of them in %1 of the secret: their "
                                                                      "blocks could not be read for sure", nullptr, result.brokenBlocks))
                 .arg(result.brokenWhere));

    // A broken block holds the pattern its light fits better, so that the
    // film read is a share; the secret is revealed from it.
    const MonoRaster &read = result.share;
    // The two revealing functions are not interchangeable: one compares pixel with pixel, the
    // other 2 × 2 block with block, and so gives half the width and height.
    const MonoRaster secret = randomGrid ? revealRandomGrid(read, other.pixels) : revealSecret(read, other.pixels);
    // A secret pixel covers a whole block, so its size is doubled for blocks: a film printed at
    // 0.5 mm gives a secret of 1 mm pixels, and a random grid one of 0.5 mm. The size is the one
    // found by the scan and not the one the other file records.
    QList<QPair<QString, ShareFile>> files = {{output, ShareFile(secret, ShareKind::Unknown, (randomGrid ? 1 : 2) * result.layout.pixelMm)}};
    if (!filmOut.isEmpty()) {
        // The film gets the kind that completes the pair: a page scanned with the key share is
        // stored as a share 2, and one scanned with a share 2 as a key.
        ShareFile film(read, printedKind(other.kind), result.layout.pixelMm);
        // The constructor is not given the grid, so it has to be set afterwards. reveal compares
        // this mark between its two shares and refuses a pair in which it differs.
        film.randomGrid = randomGrid;
        files.append({filmOut, film});
    }
    // A share of no kind is stored as the plain one-bit picture that reveal
    // writes, so that the secret and the film are written together or not at all.
    writeShareFiles(files, command.existing());
    // Said last, since the text speaks of the output as a file that is already there. It explains
    // the picture but does not fail the command: a blank picture, or the difference of two
    // secrets, still ends with 0.
    const QString picture = whatThePictureIs(photo, result, result.layout, secret, other, otherFile, output);
    if (!picture.isEmpty())
        say(picture);
    return 0;
}
