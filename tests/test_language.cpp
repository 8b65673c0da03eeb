// SPDX-License-Identifier: GPL-3.0-or-later
// Run with LANG=de_DE.UTF-8: Qt's texts and the program's messages and
// sheets follow the desktop's language, the window's own texts stay as
// they are, and print --lang chooses the sheets' language.
#include "fileerror.h"
#include "keyshare.h"
#include "language.h"
#include "sharescommand.h"
#include "tform1.h"
#include "windowkey.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void contextMenuIsGerman();
    void windowMessagesAreGerman();
    void sheetsInTheLanguageAsked_data();
    void sheetsInTheLanguageAsked();
    void commandMessagesAreGerman();
    void unknownLanguageIsRefused();

private:
    QTemporaryDir folder;
    QString path(const QString &name) const { return folder.filePath(name); }
};

namespace {

// The text of a PDF's pages, as pdftotext reads it.
QString pdfText(const QString &pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!text.waitForFinished() || text.exitCode() != 0)
        qFatal("pdftotext failed on %s", qPrintable(pdf));
    return QString::fromUtf8(text.readAllStandardOutput());
}

} // namespace

void TestLanguage::contextMenuIsGerman()
{
    installTranslations(*QCoreApplication::instance());
    TForm1 form(shippedKeyShare());
    auto *edit = form.findChild<QLineEdit *>(QStringLiteral("Edit0"));
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries << action->text().section('\t', 0, 0); // the text before its shortcut
    QVERIFY2(entries.contains(QStringLiteral("&Kopieren")), qPrintable(entries.join(", ")));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("L64"))->text(), QStringLiteral("Bild 2 mit der Maus verschieben"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Zweifolia"));
}

// The window's messages speak German: a key file it cannot show.
void TestLanguage::windowMessagesAreGerman()
{
    installTranslations(*QCoreApplication::instance());
    QVERIFY(runShares(folder.path(), {"key", "-o", path("small.png"), "--size", "40x20"}).status == 0);
    try {
        windowKeyShare(path("small.png"));
        QFAIL("a key of 40 × 20 pixels was shown");
    } catch (const FileError &error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(QStringLiteral("das Fenster zeigt")), qPrintable(message));
    }
}

// Under a German desktop: the sheet's German instruction, and "Bild 1"
// kept before its German explanation; English where --lang en asks for it.
void TestLanguage::sheetsInTheLanguageAsked_data()
{
    QTest::addColumn<QStringList>("lang");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("absent");
    const QStringList german = {QStringLiteral("Drucken Sie bei 100 %"), QStringLiteral("Bild 1 (Schlüsselfolie)"),
                                QStringLiteral("Fingerabdruck des Schlüssels")};
    const QStringList english = {QStringLiteral("Print at 100 %"), QStringLiteral("Bild 1 (key share)"),
                                 QStringLiteral("Where a vernier's tick pair lines up")};
    QTest::newRow("the desktop's German") << QStringList() << german << english.first();
    QTest::newRow("--lang de") << QStringList{"--lang", "de"} << german << english.first();
    QTest::newRow("--lang de_AT") << QStringList{"--lang", "de_AT"} << german << english.first();
    QTest::newRow("--lang en") << QStringList{"--lang", "en"} << english << german.first();
}

void TestLanguage::sheetsInTheLanguageAsked()
{
    QFETCH(QStringList, lang);
    QFETCH(QStringList, expected);
    QFETCH(QString, absent);
    const QString pdf = path(QStringLiteral("sheet%1.pdf").arg(lang.join(QString())));
    const Run run = runShares(folder.path(), QStringList{"print", "--text", "HALLO", "-o", pdf} + lang);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QString text = pdfText(pdf);
    for (const QString &line : expected)
        QVERIFY2(text.contains(line), qPrintable(line + " not in:\n" + text));
    QVERIFY2(!text.contains(absent), qPrintable(text));
}

// The command's own messages follow the desktop; --lang changes only the sheets.
void TestLanguage::commandMessagesAreGerman()
{
    const Run missing = runShares(folder.path(), {"print", "--key", "missing.png", "--text", "HALLO", "-o", path("m.pdf"), "--lang", "en"});
    QCOMPARE(missing.status, 1);
    QVERIFY2(missing.err.startsWith(QStringLiteral("velunor-shares: missing.png: ")), qPrintable(missing.err));
    QVERIFY2(missing.err.contains(QStringLiteral("kann nicht gelesen werden")), qPrintable(missing.err));
    const Run wrong = runShares(folder.path(), {"print", "--text", "HALLO", "-o", path("w.pdf"), "--pixel-mm", "20"});
    QCOMPARE(wrong.status, 2);
    QVERIFY2(wrong.err.contains(QStringLiteral("--pixel-mm erwartet eine Zahl von 0.05 bis 10, nicht '20'")), qPrintable(wrong.err));
    QVERIFY2(wrong.err.contains(QStringLiteral("Mehr dazu: 'velunor-shares --help'.")), qPrintable(wrong.err));
}

void TestLanguage::unknownLanguageIsRefused()
{
    const Run run = runShares(folder.path(), {"calibrate", "-o", path("c.pdf"), "--lang", "xx"});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(QStringLiteral("de, en")), qPrintable(run.err));
    QVERIFY(!QFile::exists(path("c.pdf")));
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
