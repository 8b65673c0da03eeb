// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheetrequest.h"

#include "command.h"
#include "language.h"
#include "sheetfiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <cmath>

namespace {

// The resolutions of PNG pages and of printers.
constexpr int MinDpi = 72;
constexpr int MaxDpi = 2400;
// The upper bound of --per-page. Its lower bound is 1, since 0 means inside the program that no
// limit was asked for.
constexpr int MaxFilmsPerPage = 100;

// Tries Qt's paper sizes in the order of their ids and returns the first whose key or display name
// matches, whatever the case: "a4" finds A4. A name that matches none ends in the UsageError after
// the loop.
QPageSize pageNamed(const QString &name)
{
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const QPageSize page(static_cast<QPageSize::PageSizeId>(id));
        // isValid passes over ids that stand for no usable size. The key is the short name, such
        // as "Letter"; the display name can be longer and follow the language, so either is
        // accepted.
        if (page.isValid() && (page.key().compare(name, Qt::CaseInsensitive) == 0 || page.name().compare(name, Qt::CaseInsensitive) == 0))
            return page;
    }
    throw UsageError(QCoreApplication::translate("sheetrequest", "--page takes a paper size such as A4, A3 or Letter, not '%1'").arg(name));
}

// --printer-dpi N, a whole number of dots per inch; 0 where it is not given.
int printerDpi(const Command &command)
{
    const QString option = QStringLiteral("printer-dpi");
    // The option has no default value, so there is nothing to read as a number unless it was
    // given.
    if (!command.isSet(option))
        return 0;
    const double dpi = command.number(option, MinDpi, MaxDpi);
    // number gives a double, so fractions are caught here: 300.5 differs from its floor, 300, and
    // is refused, while 600 passes and converts to int exactly.
    if (dpi != std::floor(dpi))
        throw UsageError(QCoreApplication::translate("sheetrequest", "--printer-dpi takes a whole number of dots per inch, not '%1'")
                             .arg(command.value(option)));
    return int(dpi);
}

// --per-page N, a whole number from 1; 0 where it is not given.
int perPage(const Command &command)
{
    const QString option = QStringLiteral("per-page");
    // This test must come first: the option's default is "0", which lies below the minimum of 1
    // asked for below.
    if (!command.isSet(option))
        return 0;
    const double films = command.number(option, 1, MaxFilmsPerPage);
    if (films != std::floor(films))
        throw UsageError(QCoreApplication::translate("sheetrequest", "--per-page takes a whole number of films, not '%1'").arg(command.value(option)));
    return int(films);
}

// --lang: the sheets in that language from here on, instead of the desktop's.
void useLanguageAsked(const Command &command)
{
    const QString language = command.value(QStringLiteral("lang"));
    // useSheetLanguage runs only when --lang was given, because && stops at the first false. It
    // both switches the language and tells whether it could, so calling it merely to test a name
    // would change the sheets.
    if (command.isSet(QStringLiteral("lang")) && !useSheetLanguage(*QCoreApplication::instance(), language))
        throw UsageError(QCoreApplication::translate("sheetrequest", "--lang takes one of the languages Velunor has, %1, not '%2'")
                             .arg(programLanguages().join(QStringLiteral(", ")), language));
}

} // namespace

// Declares the options that sheetRequest and its helpers later look up by the same names, so a
// renamed option must be renamed in both places. It has to run before the command line is parsed.
// `mirrored` goes into the help text and nowhere else.
void addSheetOptions(Command &command, const QString &mirrored)
{
    command.addOutputOption();
    QCommandLineParser &parser = command.parser();
    parser.addOption({QStringLiteral("page"), QCoreApplication::translate("sheetrequest", "The paper: A4 (default), A3, Letter, ..."),
                      QCoreApplication::translate("placeholder", "NAME"), QStringLiteral("A4")});
    // Without a placeholder for a value this is a plain switch, which sheetRequest reads with
    // isSet.
    parser.addOption({QStringLiteral("mirror"),
                      QCoreApplication::translate("sheetrequest", "Mirrors %1, for film that is turned over so that the printed sides touch.")
                          .arg(mirrored)});
    parser.addOption({QStringLiteral("per-page"),
                      QCoreApplication::translate("sheetrequest", "Puts at most N films on a page, one below the other with a cut line between "
                                                                  "them (default: as many as fit, two 160 × 80 mm films on A4). 1 gives every "
                                                                  "film a page of its own, all in the same place."),
                      QCoreApplication::translate("placeholder", "N"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("dpi"), QCoreApplication::translate("sheetrequest", "The resolution of PNG pages (default 600)."),
                      QCoreApplication::translate("placeholder", "N"), QStringLiteral("600")});
    // No default here, unlike --dpi: left out, it becomes 0 in printerDpi, and the pixel size is
    // not fitted to a printer.
    parser.addOption({QStringLiteral("printer-dpi"),
                      QCoreApplication::translate("sheetrequest", "Makes every share pixel a whole number of dots of a printer of N dots per inch, "
                                                                  "starting on a dot; the label says the pixel size used."),
                      QCoreApplication::translate("placeholder", "N")});
    parser.addOption({QStringLiteral("lang"),
                      QCoreApplication::translate("sheetrequest", "Prints the sheets in LANG (%1) instead of the desktop's language.")
                          .arg(programLanguages().join(QStringLiteral(", "))),
                      QCoreApplication::translate("placeholder", "LANG")});
}

// Needs a command that has been parsed with the options of addSheetOptions. The language is
// switched first, so it stays switched even where a later option is refused.
SheetRequest sheetRequest(const Command &command)
{
    useLanguageAsked(command);
    SheetRequest request;
    request.output = command.output(SheetExtensions);
    // Lower case, because writeSheetFiles compares with lower-case names: "Sheets.PDF" gives
    // "pdf". Only what follows the last dot counts, so "a.b.svg" gives "svg".
    request.kind = QFileInfo(request.output).suffix().toLower();
    // Read for every kind of output, though only the PNG writer is given it.
    request.dpi = int(command.number(QStringLiteral("dpi"), MinDpi, MaxDpi));
    request.options.page = pageNamed(command.value(QStringLiteral("page")));
    request.options.mirror = command.isSet(QStringLiteral("mirror"));
    request.options.printerDpi = printerDpi(command);
    request.options.perPage = perPage(command);
    return request;
}

// Expects a request from sheetRequest, whose kind is in lower case. Each kind that is neither pdf
// nor svg is written as PNG, so an extension added to SheetExtensions needs a branch of its own
// here.
void writeSheetFiles(const Command &command, const SheetRequest &request, const SheetSet &sheets)
{
    if (request.kind == QLatin1String("pdf"))
        writeSheetsPdf(request.output, sheets, command.existing());
    else if (request.kind == QLatin1String("svg"))
        writeSheetsSvg(request.output, sheets, command.existing());
    else
        writeSheetsPng(request.output, sheets, request.dpi, command.existing());
}
