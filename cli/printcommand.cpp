// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "commands.h"
#include "fingerprint.h"
#include "inputs.h"
#include "shareencoder.h"
#include "sharefile.h"
#include "sheetfiles.h"

#include <QDate>
#include <QFileInfo>
#include <QSize>
#include <cstdio>

namespace {

constexpr int MinDpi = 72;
constexpr int MaxDpi = 2400;

QPageSize pageNamed(const QString &name)
{
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const QPageSize page(static_cast<QPageSize::PageSizeId>(id));
        if (page.isValid() && (page.key().compare(name, Qt::CaseInsensitive) == 0 || page.name().compare(name, Qt::CaseInsensitive) == 0))
            return page;
    }
    throw UsageError(QStringLiteral("--page takes a paper size such as A4, A3 or Letter, not '%1'").arg(name));
}

// The pages of the pair that --only keeps, by their index: the key share's 0, share 2's 1.
QList<int> pagesFor(const QString &only)
{
    if (only.isEmpty())
        return {0, 1};
    if (only == QLatin1String("key"))
        return {0};
    if (only == QLatin1String("share2"))
        return {1};
    throw UsageError(QStringLiteral("--only takes key or share2, not '%1'").arg(only));
}

// Share 2 read from --share2 FILE, which must be a share 2 of the key, or encoded now.
MonoRaster share2For(const Command &command, const ShareFile &key)
{
    if (!command.isSet(QStringLiteral("share2")))
        return encodeShare(key.pixels, secretMessage(command, QSize(key.pixels.width(), key.pixels.height())));
    const QString file = command.value(QStringLiteral("share2"));
    const ShareFile share2 = readShareFile(file);
    if (share2.kind == ShareKind::Key)
        throw FileError(file, QStringLiteral("it is a key share, not a share 2"));
    if (share2.pixels.width() != key.pixels.width() || share2.pixels.height() != key.pixels.height())
        throw FileError(file, QStringLiteral("it is %1 × %2 pixels, but the key share is %3 × %4")
                                  .arg(share2.pixels.width()).arg(share2.pixels.height())
                                  .arg(key.pixels.width()).arg(key.pixels.height()));
    if (fingerprint(share2.pixels) != fingerprint(key.pixels))
        throw FileError(file, QStringLiteral("it belongs to the key %1, not to the key %2").arg(fingerprint(share2.pixels), fingerprint(key.pixels)));
    if (share2.pixels == key.pixels)
        throw FileError(file, QStringLiteral("it equals the key share: its secret is empty, and the stack would show nothing"));
    return share2.pixels;
}

// The sheets of the pair. A sheet that cannot be laid out is the command
// line's fault where it chose the pixel size, the ink spread or the paper,
// else the key file's, whose pixel size does not fit A4.
SheetSet pairFor(const Command &command, const ShareFile &key, const SheetOptions &options)
{
    try {
        return pairSheets(key.pixels, share2For(command, key), options, QDate::currentDate());
    } catch (const SheetError &error) {
        const QString why = QString::fromUtf8(error.what());
        const bool chosen = command.isSet(QStringLiteral("pixel-mm")) || command.isSet(QStringLiteral("ink-spread"))
                         || command.isSet(QStringLiteral("page"));
        if (chosen || !command.isSet(QStringLiteral("key")))
            throw UsageError(why);
        throw FileError(command.value(QStringLiteral("key")),
                        QStringLiteral("its pixels of %1 mm do not fit the paper: %2").arg(options.pixelMm).arg(why));
    }
}

} // namespace

int printCommand(const QStringList &arguments)
{
    Command command(QStringLiteral("print [--key FILE] (--text TEXT | --text-file FILE | --picture FILE | --share2 FILE) -o FILE "
                                   "[--text-size PX] [--cut] [--dither KIND] [--no-levels] [--invert] [--pixel-mm MM] [--page NAME] [--mirror] [--ink-spread MM] [--dpi N] "
                                   "[--only key|share2] [--force]"),
                    QStringLiteral("Writes print sheets at true size for a key share and its share 2, one page each, with "
                                   "registration targets, verniers and a scale bar: PDF, SVG or PNG by the output's extension "
                                   "(SVG and PNG: one file a page, -1 and -2 before the extension)."));
    addKeyOption(command);
    addSecretOptions(command);
    QCommandLineParser &parser = command.parser();
    parser.addOption({QStringLiteral("share2"), QStringLiteral("Prints the share 2 in FILE instead of encoding a secret."), QStringLiteral("FILE")});
    command.addOutputOption();
    command.addPixelMmOption();
    parser.addOption({QStringLiteral("page"), QStringLiteral("The paper: A4 (default), A3, Letter, ..."), QStringLiteral("NAME"), QStringLiteral("A4")});
    parser.addOption({QStringLiteral("mirror"), QStringLiteral("Mirrors share 2's page, for film that is turned over so that the printed sides touch.")});
    parser.addOption({QStringLiteral("ink-spread"), QStringLiteral("Draws each black pixel MM smaller on every side, against toner spread (default 0)."),
                      QStringLiteral("MM"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("dpi"), QStringLiteral("The resolution of PNG pages (default 600)."), QStringLiteral("N"), QStringLiteral("600")});
    parser.addOption({QStringLiteral("only"), QStringLiteral("Writes only the key share's page or share 2's."), QStringLiteral("key|share2")});
    if (!command.parse(arguments, 0))
        return 0;

    const QString output = command.output(SheetExtensions);
    const QString kind = QFileInfo(output).suffix().toLower();
    const QList<int> pages = pagesFor(command.value(QStringLiteral("only")));
    const int dpi = int(command.number(QStringLiteral("dpi"), MinDpi, MaxDpi));
    SheetOptions options;
    options.page = pageNamed(command.value(QStringLiteral("page")));
    options.mirror = command.isSet(QStringLiteral("mirror"));
    options.inkSpreadMm = command.number(QStringLiteral("ink-spread"), -MaxPixelMm, MaxPixelMm);
    const double pixelMm = command.pixelMm();
    QStringList inputs = secretFiles(command);
    if (command.isSet(QStringLiteral("share2"))) {
        const QString secretOption = secretOptionGiven(command);
        if (!secretOption.isEmpty())
            throw UsageError(QStringLiteral("--%1 means nothing with --share2, which is printed as it is").arg(secretOption));
        inputs << command.value(QStringLiteral("share2"));
    } else {
        checkSecretOptions(command);
    }
    const QStringList outputs = sheetFiles(output, int(pages.size()));
    for (const QString &file : outputs)
        checkNotAnInput(file, inputs);
    command.checkNewOutputs(outputs);

    const ShareFile key = keyShare(command);
    options.pixelMm = command.isSet(QStringLiteral("pixel-mm")) || key.pixelMm <= 0 ? pixelMm : key.pixelMm;
    SheetSet sheets = pairFor(command, key, options);
    const QList<SheetPage> both = sheets.pages;
    sheets.pages.clear();
    for (const int page : pages)
        sheets.pages << both[page];
    if (options.pixelMm < SmallestCrispPixelMm)
        std::fprintf(stderr, "velunor-shares: warning: at %g mm a pixel is fewer than four printer dots at 600 dpi, and "
                             "toner spread will fill the white pixels; %g mm or more prints well.\n",
                     options.pixelMm, SmallestCrispPixelMm);
    if (kind == QLatin1String("pdf"))
        writeSheetsPdf(output, sheets, command.existing());
    else if (kind == QLatin1String("svg"))
        writeSheetsSvg(output, sheets, command.existing());
    else
        writeSheetsPng(output, sheets, dpi, command.existing());
    say(QStringLiteral("sheets of key share %1").arg(fingerprint(key.pixels)));
    return 0;
}
