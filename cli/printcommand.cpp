// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "commands.h"
#include "decimals.h"
#include "films.h"
#include "fingerprint.h"
#include "inputs.h"
#include "shareencoder.h"
#include "sharefile.h"
#include "sheetfiles.h"
#include "sheetrequest.h"

#include <QCoreApplication>
#include <QDate>
#include <QSize>
#include <functional>

namespace {

// The pages of the pair that --only keeps, by their index: the key share's 0, share 2's 1.
QList<int> pagesFor(const QString &only)
{
    // No --only, or an empty value, keeps both pages. The numbers index the pages that pairSheets
    // returns, so they must change with its order.
    if (only.isEmpty())
        return {0, 1};
    if (only == QLatin1String("key"))
        return {0};
    if (only == QLatin1String("share2"))
        return {1};
    // printPair calls this before it reads the key, so a misspelt value fails before any real
    // work.
    throw UsageError(QCoreApplication::translate("printcommand", "--only takes key or share2, not '%1'").arg(only));
}

// Share 2 read from --share2 FILE, which must be a share 2 of the key, or encoded now.
MonoRaster share2For(const Command &command, const ShareFile &key)
{
    // Without the option the secret is encoded with the key here, so the checks below are for a
    // share 2 that comes from a file.
    if (!command.isSet(QStringLiteral("share2")))
        return share2Of(command, key);
    const QString file = command.value(QStringLiteral("share2"));
    const ShareFile share2 = readShareFile(file);
    // Only a share marked as a key is refused for its kind; a file of another kind, or of none,
    // goes on to the checks of its pixels.
    if (share2.kind == ShareKind::Key)
        throw FileError(file, QCoreApplication::translate("printcommand", "it is a key share, not a share 2"));
    if (share2.pixels.width() != key.pixels.width() || share2.pixels.height() != key.pixels.height())
        throw FileError(file, QCoreApplication::translate("printcommand", "it is %1 × %2 pixels, but the key share is %3 × %4")
                                  .arg(share2.pixels.width()).arg(share2.pixels.height())
                                  .arg(key.pixels.width()).arg(key.pixels.height()));
    // A key share and a share 2 made with it must give the same fingerprint, which is how the pair
    // is recognised without knowing the secret. The size was compared first, so that a wrong size
    // gets the plainer message.
    if (fingerprint(share2.pixels) != fingerprint(key.pixels))
        throw FileError(file, QCoreApplication::translate("printcommand", "it belongs to the key %1, not to the key %2").arg(fingerprint(share2.pixels), fingerprint(key.pixels)));
    // Equal pixels have equal fingerprints and so pass the check above; this catches a copy of the
    // key share whose file does not say that it is a key.
    if (share2.pixels == key.pixels)
        throw FileError(file, QCoreApplication::translate("printcommand", "it equals the key share: its secret is empty, and the stack would show nothing"));
    if (share2.randomGrid != key.randomGrid)
        throw FileError(file, share2.randomGrid ? QCoreApplication::translate("printcommand", "it is a random-grid share, and the key share is of 2 × 2 blocks")
                                                : QCoreApplication::translate("printcommand", "it is a share of 2 × 2 blocks, and the key share is a random grid"));
    return share2.pixels;
}

// The sheets that `make` lays out. A sheet that cannot be laid out is the
// command line's fault where it chose the pixel size, the ink spread, the
// printer's dots or the paper, else that of the file whose pixel size does
// not fit A4.
SheetSet laidOut(const Command &command, const QString &file, double pixelMm, const std::function<SheetSet()> &make)
{
    // make() must run inside the try, which is why callers pass a function and not finished
    // sheets. Only a SheetError is reworded here; other errors thrown while make() runs, such as
    // those of share2For, pass through as they are.
    try {
        return make();
    } catch (const SheetError &error) {
        const QString why = QString::fromUtf8(error.what());
        // Any one of the four options is enough to blame the command line, even where the pixel
        // size came from the file: a file's 2 mm pixels with --page given end as a UsageError, and
        // without any of the options as a FileError naming the file.
        const bool chosen = command.isSet(QStringLiteral("pixel-mm")) || command.isSet(QStringLiteral("ink-spread"))
                         || command.isSet(QStringLiteral("printer-dpi")) || command.isSet(QStringLiteral("page"));
        // The file name is empty where the key share did not come from a file, and then there is
        // no file to blame.
        if (chosen || file.isEmpty())
            throw UsageError(why);
        throw FileError(file, QCoreApplication::translate("printcommand", "its pixels of %1 mm do not fit the paper: %2").arg(pixelMm).arg(why));
    }
}

// The sheet request with print's own ink spread.
SheetRequest printRequest(const Command &command)
{
    SheetRequest request = sheetRequest(command);
    // The range runs below zero as well: since a positive spread draws black pixels smaller, a
    // negative one draws them larger.
    request.options.inkSpreadMm = command.number(QStringLiteral("ink-spread"), -MaxPixelMm, MaxPixelMm);
    return request;
}

// The pixel size: --pixel-mm, else the file's own, else the default.
double pixelMmFor(const Command &command, const ShareFile &share)
{
    // The whole "or" is the condition of the choice. A size of 0 or less means that the file
    // records none. A file with 0.4 mm and no option gives 0.4; with --pixel-mm 0.5 it gives 0.5;
    // a file with 0 and no option gives the command's default.
    return command.isSet(QStringLiteral("pixel-mm")) || share.pixelMm <= 0 ? command.pixelMm() : share.pixelMm;
}

// Refuses, before anything is written, outputs that would replace an input or, without --force, any file.
void checkOutputs(const Command &command, const SheetRequest &request, const SheetSet &sheets, const QStringList &inputs)
{
    // The names depend on the number of printed pages, since SVG and PNG take one file a page, so
    // this can run only after the layout, and after printPair has dropped the page that --only
    // leaves out.
    const QStringList outputs = sheetFiles(request.output, int(printedPages(sheets).size()));
    for (const QString &file : outputs)
        checkNotAnInput(file, inputs);
    command.checkNewOutputs(outputs);
}

// Warns about small pixels but writes all the same. Callers run checkOutputs first, so that a
// refused output is not preceded by this warning.
void writeSheets(const Command &command, const SheetRequest &request, const SheetSet &sheets)
{
    // At 600 dpi a dot is 25.4 / 600, about 0.042 mm, so four dots are about 0.17 mm.
    if (sheets.layout.pixelMm < SmallestCrispPixelMm)
        warn(QCoreApplication::translate("printcommand", "at %1 mm a pixel is fewer than four printer dots at 600 dpi, and "
                                                         "toner spread will fill the white pixels; %2 mm or more prints well.")
                 .arg(messageDecimal(sheets.layout.pixelMm), messageDecimal(SmallestCrispPixelMm)));
    writeSheetFiles(command, request, sheets);
}

// Prints a key share with its share 2. The options are checked first, then the key is obtained,
// both pages are laid out, and only then is the page that --only leaves out taken away.
int printPair(const Command &command)
{
    if (!command.positional().isEmpty())
        throw UsageError(QCoreApplication::translate("printcommand", "print takes file names only with --films"));
    SheetRequest request = printRequest(command);
    const QList<int> pages = pagesFor(command.value(QStringLiteral("only")));
    // The value is dropped: asking for it now brings out an error in --pixel-mm before the key
    // share is obtained. The size used is set further down, once the key's own size is known.
    command.pixelMm();
    // Collects the files read, so that checkOutputs can refuse to write over one of them.
    QStringList inputs = keyFile(command) + secretFiles(command);
    // A share 2 from a file already holds its secret, so an option that gives or shapes a secret
    // would have no effect and is refused. Without --share2 the secret options are needed and are
    // checked instead.
    if (command.isSet(QStringLiteral("share2"))) {
        const QString secretOption = secretOptionGiven(command);
        if (!secretOption.isEmpty())
            throw UsageError(QCoreApplication::translate("printcommand", "--%1 means nothing with --share2, which is printed as it is").arg(secretOption));
        inputs << command.value(QStringLiteral("share2"));
    } else {
        checkSecretOptions(command);
    }

    const ShareFile key = keyShare(command);
    checkGridOfKey(command, key, keyName(command));
    // Must be set before the layout, since the function passed to laidOut reads request.options
    // when it runs.
    request.options.pixelMm = pixelMmFor(command, key);
    // share2For runs within the layout, so a share 2 that does not fit the key is refused at this
    // point, before any output is checked or written. value(0) gives an empty name where there is
    // no key file.
    SheetSet sheets = laidOut(command, keyFile(command).value(0), request.options.pixelMm, [&] {
        return pairSheets(key.pixels, share2For(command, key), request.options, QDate::currentDate());
    });
    // Both pages are laid out even with --only, so the page kept is the same as in a full print.
    // The copy is needed because sheets.pages is emptied before it is filled again: --only share2
    // gives the list {1} and keeps both[1] alone.
    const QList<SheetPage> both = sheets.pages;
    sheets.pages.clear();
    for (const int page : pages)
        sheets.pages << both[page];
    checkOutputs(command, request, sheets, inputs);
    writeSheets(command, request, sheets);
    say(QCoreApplication::translate("printcommand", "sheets of key share %1").arg(fingerprint(key.pixels)));
    return 0;
}

// Prints films that exist already. The first file named gives the default pixel size and is the
// film that the others are laid on, so the order of the names matters throughout.
int printFilms(const Command &command)
{
    // These belong to the key and share 2 pair. The paper, mirroring and ink spread options are
    // not listed, because they apply to films as well.
    for (const QString &option : {QStringLiteral("key"), QStringLiteral("share2"), QStringLiteral("only"), QStringLiteral("grid")})
        if (command.isSet(option))
            throw UsageError(QCoreApplication::translate("printcommand", "--%1 means nothing with --films").arg(option));
    const QString secretOption = secretOptionGiven(command);
    if (!secretOption.isEmpty())
        throw UsageError(QCoreApplication::translate("printcommand", "--%1 means nothing with --films, which are printed as they are").arg(secretOption));
    // The calls of constFirst() below rely on this check: at least one file is named from here on.
    if (command.positional().isEmpty())
        throw UsageError(QCoreApplication::translate("printcommand", "--films prints the films named after the options, and none is named"));
    SheetRequest request = printRequest(command);
    command.pixelMm();

    QList<ShareFile> shares;
    for (const QString &file : command.positional())
        shares << readShareFile(file);
    // Refuses only where no file at all is a film. A mixture goes on to filmsOfOneSet, which gets
    // the file names in the same order as the shares.
    if (!anyFilm(shares))
        throw FileError(command.positional().constFirst(), QCoreApplication::translate("printcommand", "it is no film of a set; --films prints films"));
    // The result is used only for the closing message, but the call has to stay ahead of the
    // layout, so that files that make no set are refused before anything is written.
    const Films films = filmsOfOneSet(shares, command.positional());
    request.options.pixelMm = pixelMmFor(command, shares.constFirst());
    const SheetSet sheets = laidOut(command, command.positional().constFirst(), request.options.pixelMm,
                                    [&] { return filmSheets(shares, request.options, QDate::currentDate()); });
    checkOutputs(command, request, sheets, command.positional());
    writeSheets(command, request, sheets);
    say(QCoreApplication::translate("printcommand", "sheets of %1").arg(filmsNamed(films)));
    return 0;
}

} // namespace

int printCommand(const QStringList &arguments)
{
    Command command(QT_TRANSLATE_NOOP("synopsis", "print ([--key FILE] [--grid blocks|random] (--text TEXT | --text-file FILE | --picture FILE | --share2 FILE) | --films FILM ...) -o FILE "
                                   "[--text-size PX] [--cut] [--dither KIND] [--no-levels] [--invert] [--pixel-mm MM] [--page NAME] [--mirror] [--ink-spread MM] [--dpi N] "
                                   "[--printer-dpi N] [--lang LANG] "
                                   "[--only key|share2] [--force]"),
                    QCoreApplication::translate("printcommand", "Writes print sheets at true size for a key share and its share 2, each film with "
                                                                "registration targets, verniers, a scale bar and labels, both on one page where they fit: "
                                                                "PDF, SVG or PNG by the output's extension (SVG and PNG: one file a page, -1, -2, ... before "
                                                                "the extension)."));
    addKeyOption(command);
    addGridOption(command);
    addSecretOptions(command);
    QCommandLineParser &parser = command.parser();
    parser.addOption({QStringLiteral("share2"), QCoreApplication::translate("printcommand", "Prints the share 2 in FILE instead of encoding a secret."), QCoreApplication::translate("placeholder", "FILE")});
    command.addPixelMmOption();
    addSheetOptions(command, QCoreApplication::translate("printcommand", "share 2's page"));
    parser.addOption({QStringLiteral("ink-spread"), QCoreApplication::translate("printcommand", "Draws each black pixel MM smaller on every side, against toner spread (default 0)."),
                      QCoreApplication::translate("placeholder", "MM"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("only"), QCoreApplication::translate("printcommand", "Writes only the key share's page or share 2's."), QStringLiteral("key|share2")});
    parser.addOption({QStringLiteral("films"), QCoreApplication::translate("printcommand", "Prints the films of a set named after the options instead, in their "
                                                                                           "order, the first the one the others are laid on.")});
    // The number of file names cannot be checked here, since it depends on the mode: printPair
    // refuses any, and printFilms needs at least one.
    if (!command.parse(arguments, 0, -1))
        return 0;
    return command.isSet(QStringLiteral("films")) ? printFilms(command) : printPair(command);
}
