// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Where the build puts the .qm files, as velunor_LANG.qm.
const QString Folder = QStringLiteral(":/i18n");
const QString Prefix = QStringLiteral("velunor_");
const QString English = QStringLiteral("en"); // the language the texts are written in

// Answers only for the sheets' texts, in its own language, and the source
// text where that language leaves a text as it is (English): installed
// last, it is asked first, and every other text falls through to the
// desktop's language.
class SheetTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        if (qstrcmp(context, "Sheet") != 0)
            return {};
        const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        return text.isEmpty() ? QString::fromUtf8(sourceText) : text;
    }
};

// Installs `translator` once it has loaded; else drops it.
void install(QCoreApplication &application, QTranslator *translator, bool loaded)
{
    if (loaded)
        application.installTranslator(translator);
    else
        delete translator;
}

} // namespace

QStringList programLanguages()
{
    QStringList languages{English};
    for (const QString &file : QDir(Folder).entryList({Prefix + QStringLiteral("*.qm")}, QDir::Files)) {
        const QString language = file.mid(Prefix.size()).section('.', 0, 0);
        if (!languages.contains(language))
            languages << language;
    }
    languages.sort();
    return languages;
}

void installTranslations(QCoreApplication &application)
{
    auto *qt = new QTranslator(&application);
    install(application, qt,
            qt->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // A desktop in a language that Velunor does not speak, or in none (C),
    // reads English, with its plural forms.
    auto *own = new QTranslator(&application);
    install(application, own,
            own->load(QLocale(), QStringLiteral("velunor"), QStringLiteral("_"), Folder) || own->load(Folder + '/' + Prefix + English + QStringLiteral(".qm")));
}

bool useSheetLanguage(QCoreApplication &application, const QString &language)
{
    const QLocale locale(language);
    const QString name = locale.name().section('_', 0, 0);
    if (locale.language() == QLocale::C || !programLanguages().contains(name))
        return false;
    auto *sheets = new SheetTranslator(&application);
    // English needs no file: the texts are written in it.
    if (!sheets->load(Folder + '/' + Prefix + name + QStringLiteral(".qm")) && name != English) {
        delete sheets;
        return false;
    }
    application.installTranslator(sheets);
    return true;
}
