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

// Tests the language in two places: in this process, where the window's classes use the
// translations installed at the start, and in the real command, run as a process of its own. The
// command's tests read its exit status, its output and the text of the PDFs it writes.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before all other tests, so the translations are in place before a window,
    // menu or error message is made.
    void initTestCase() { installTranslations(*QCoreApplication::instance()); }
    void contextMenuIsGerman();
    void windowMessagesAreGerman();
    void sheetsInTheLanguageAsked_data();
    void sheetsInTheLanguageAsked();
    void commandMessagesAreGerman();
    void commandFollowsTheDesktop_data();
    void commandFollowsTheDesktop();
    void unknownLanguageIsRefused();
    void countsAndNumbersAsTheLanguageWritesThem_data();
    void countsAndNumbersAsTheLanguageWritesThem();

private:
    // Shared by all tests and deleted with the test object. Files from one row are still there for
    // the next, so names must differ or the command must be allowed to overwrite.
    QTemporaryDir folder;
    QString path(const QString &name) const { return folder.filePath(name); }
};

namespace {

// The text of a PDF's pages, as pdftotext reads it.
QString pdfText(const QString &pdf)
{
    // The dash makes pdftotext write to its standard output instead of a file. A missing pdftotext
    // ends the test run here as well, since waiting for a process that never started fails.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!text.waitForFinished() || text.exitCode() != 0)
        qFatal("pdftotext failed on %s", qPrintable(pdf));
    return QString::fromUtf8(text.readAllStandardOutput());
}

// The real velunor-shares in `folder` on a desktop whose language
// variables are only those given, such as "LANG=C.UTF-8".
Run runOnDesktop(const QString &folder, const QStringList &language, const QStringList &arguments)
{
    // The rest of the environment is kept, as the command may need it to run; only the language
    // variables of whoever runs the tests are taken out, so that they cannot decide a result.
    QProcessEnvironment desktop = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        desktop.remove(QString::fromLatin1(name));
    // Split at the first equals sign: "LANG=C.UTF-8" sets LANG to "C.UTF-8", and further equals
    // signs would stay in the value.
    for (const QString &variable : language)
        desktop.insert(variable.section('=', 0, 0), variable.section('=', 1));
    QProcess command;
    command.setWorkingDirectory(folder);
    command.setProcessEnvironment(desktop);
    command.start(QStringLiteral(VELUNOR_SHARES_BINARY), arguments);
    // Two minutes replace Qt's usual 30 seconds. A crash or a timeout ends the run, but a nonzero
    // exit code is returned, because the tests of refusals check it.
    if (!command.waitForFinished(120000) || command.exitStatus() != QProcess::NormalExit)
        qFatal("velunor-shares %s did not finish", qPrintable(arguments.join(' ')));
    return {command.exitCode(), QString::fromUtf8(command.readAllStandardOutput()),
            QString::fromUtf8(command.readAllStandardError())};
}

} // namespace

void TestLanguage::contextMenuIsGerman()
{
    TForm1 form(shippedKeyShare());
    auto *edit = form.findChild<QLineEdit *>(QStringLiteral("Edit0"));
    // The caller owns the menu that Qt builds. Declared after the form, it is also destroyed
    // before it.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList entries;
    // An entry reads like "&Kopieren", a tab and its shortcut. The ampersand that marks the access
    // key stays in the text, so the comparison has to include it.
    for (const QAction *action : menu->actions())
        entries << action->text().section('\t', 0, 0); // the text before its shortcut
    QVERIFY2(entries.contains(QStringLiteral("&Kopieren")), qPrintable(entries.join(", ")));
    // These two texts are the window's own and have to be the same with translations installed.
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("L64"))->text(), QStringLiteral("Bild 2 mit der Maus verschieben"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Zweifolia"));
}

// The window's messages speak German: a key file it cannot show.
void TestLanguage::windowMessagesAreGerman()
{
    // The real command makes a valid key file, so that its size is the one thing the window can
    // object to.
    QVERIFY(runShares(folder.path(), {"key", "-o", path("small.png"), "--size", "40x20"}).status == 0);
    try {
        // This runs in the test's own process, so the message comes from the translations
        // installed in initTestCase.
        windowKeyShare(path("small.png"));
        QFAIL("a key of 40 × 20 pixels was shown");
    } catch (const FileError &error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.contains(QStringLiteral("das Fenster zeigt")), qPrintable(message));
    }
}

// The sheet's German instruction, and "Bild 1" kept before its German
// explanation, under a German desktop or where --lang de asks for them;
// English where --lang en does. --lang changes the sheets alone: the
// command still speaks the desktop's language.
void TestLanguage::sheetsInTheLanguageAsked_data()
{
    // A row gives the desktop's language setting and the extra --lang arguments, then what must
    // follow: all of `expected` and nothing of `absent` in the PDF, and `said` at the start of the
    // command's output.
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QStringList>("lang");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("absent");
    QTest::addColumn<QString>("said");
    const QString germanDesktop = QStringLiteral("LANG=de_DE.UTF-8");
    const QString englishDesktop = QStringLiteral("LANG=C.UTF-8");
    // The label's numbers with the language's decimal sign.
    const QStringList german = {QStringLiteral("Drucken Sie bei 100 %"), QStringLiteral("Bild 1 (Schlüsselfolie)"),
                                QStringLiteral("Fingerabdruck des Schlüssels"), QStringLiteral("Pixel 0,40 mm"), QStringLiteral("160,0 × 80,0 mm")};
    // Not a line-by-line translation of the German list: the vernier's sentence stands here where
    // that one has the fingerprint. The size follows from the pixel: 400 × 0.40 mm = 160.0 mm and
    // 200 × 0.40 mm = 80.0 mm.
    const QStringList english = {QStringLiteral("Print at 100 %"), QStringLiteral("Bild 1 (key share)"),
                                 QStringLiteral("Where a vernier's tick pair lines up"), QStringLiteral("Pixel 0.40 mm"),
                                 QStringLiteral("160.0 × 80.0 mm")};
    const QString saidInGerman = QStringLiteral("Druckbögen der Schlüsselfolie");
    const QString saidInEnglish = QStringLiteral("sheets of key share");
    // The absent line is the first one of the other language, so a sheet that mixed both would
    // fail.
    QTest::newRow("German desktop") << germanDesktop << QStringList() << german << english.first() << saidInGerman;
    QTest::newRow("English desktop") << englishDesktop << QStringList() << english << german.first() << saidInEnglish;
    QTest::newRow("--lang de on an English desktop") << englishDesktop << QStringList{"--lang", "de"} << german << english.first()
                                                     << saidInEnglish;
    // A language with a region has to find the plain German texts.
    QTest::newRow("--lang de_AT on an English desktop") << englishDesktop << QStringList{"--lang", "de_AT"} << german
                                                        << english.first() << saidInEnglish;
    // Sheets and command differ here: the PDF is English while the command reports in German.
    QTest::newRow("--lang en on a German desktop") << germanDesktop << QStringList{"--lang", "en"} << english << german.first()
                                                   << saidInGerman;
}

void TestLanguage::sheetsInTheLanguageAsked()
{
    QFETCH(QString, desktop);
    QFETCH(QStringList, lang);
    QFETCH(QStringList, expected);
    QFETCH(QString, absent);
    QFETCH(QString, said);
    // Each row writes a PDF named after it, so no row can read another's sheets. The full path
    // also keeps a name such as "--lang de on an English desktop" from being taken for an option.
    const QString pdf = path(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    const Run run = runOnDesktop(folder.path(), {desktop}, QStringList{"print", "--text", "HALLO", "-o", pdf} + lang);
    // The status comes first, so that a failed run shows the command's own error and not a missing
    // PDF.
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(run.out.startsWith(said), qPrintable(run.out));
    const QString text = pdfText(pdf);
    for (const QString &line : expected)
        QVERIFY2(text.contains(line), qPrintable(line + " not in:\n" + text));
    QVERIFY2(!text.contains(absent), qPrintable(text));
}

// The command's own messages follow the desktop; --lang changes only the sheets.
void TestLanguage::commandMessagesAreGerman()
{
    // --lang en is given on purpose: the error must be German all the same. The file is named
    // without a folder, and the message has to begin with the name as it was given.
    const Run missing = runShares(folder.path(), {"print", "--key", "missing.png", "--text", "HALLO", "-o", path("m.pdf"), "--lang", "en"});
    QCOMPARE(missing.status, 1);
    QVERIFY2(missing.err.startsWith(QStringLiteral("velunor-shares: missing.png: ")), qPrintable(missing.err));
    QVERIFY2(missing.err.contains(QStringLiteral("kann nicht gelesen werden")), qPrintable(missing.err));
    const Run wrong = runShares(folder.path(), {"print", "--text", "HALLO", "-o", path("w.pdf"), "--pixel-mm", "20"});
    // Status 2 answers arguments the command cannot accept, here 20 where 10 is the most; the
    // unreadable file above gave status 1.
    QCOMPARE(wrong.status, 2);
    // The limits keep their decimal point even in German, as the option itself is typed with a
    // point.
    QVERIFY2(wrong.err.contains(QStringLiteral("--pixel-mm erwartet eine Zahl von 0.05 bis 10 (mit Punkt statt Komma), nicht „20“")), qPrintable(wrong.err));
    QVERIFY2(wrong.err.contains(QStringLiteral("Mehr dazu: 'velunor-shares --help'.")), qPrintable(wrong.err));
}

// The desktop's language as every program reads it: LANGUAGE, a list, before
// LC_ALL, LC_MESSAGES and LANG.
void TestLanguage::commandFollowsTheDesktop_data()
{
    // Each row sets only the variables it lists; runOnDesktop removes the others, so a row shows
    // which of its variables wins.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("expected");
    // The two messages differ in their quotation marks as well as their words.
    const QString german = QStringLiteral("unbekannter Unterbefehl „frob“");
    const QString english = QStringLiteral("unknown subcommand 'frob'");
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << german;
    // There is no need for Austrian texts: the region is dropped and German is found.
    QTest::newRow("LANG of Austria") << QStringList{"LANG=de_AT.UTF-8"} << german;
    QTest::newRow("LANG C") << QStringList{"LANG=C.UTF-8"} << english;
    QTest::newRow("LANGUAGE before LANG") << QStringList{"LANGUAGE=de", "LANG=C.UTF-8"} << german;
    QTest::newRow("English LANGUAGE before German LANG") << QStringList{"LANGUAGE=en", "LANG=de_DE.UTF-8"} << english;
    // The list is tried in order: French is passed over and German taken, although LANG names
    // French too.
    QTest::newRow("LANGUAGE past a language Velunor lacks") << QStringList{"LANGUAGE=fr:de", "LANG=fr_FR.UTF-8"} << german;
    QTest::newRow("LC_ALL before LANG") << QStringList{"LC_ALL=de_DE.UTF-8", "LANG=C.UTF-8"} << german;
    QTest::newRow("LC_MESSAGES before LANG") << QStringList{"LC_MESSAGES=de_DE.UTF-8", "LANG=C.UTF-8"} << german;
}

void TestLanguage::commandFollowsTheDesktop()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, expected);
    // An unknown subcommand is refused whatever files there are, so this needs no input and shows
    // just the language of the message.
    const Run run = runOnDesktop(folder.path(), environment, {"frob"});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.startsWith(QStringLiteral("velunor-shares: ") + expected), qPrintable(run.err));
}

void TestLanguage::countsAndNumbersAsTheLanguageWritesThem_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said"); // on stdout or stderr
    // Qt Test runs this function before the first row, so the input files are in the folder by the
    // time the commands look for them.
    writeBytes(path("one.csv"), "name,secret\nAnna,Hallo\n");
    writeBytes(path("two.csv"), "name,secret\nAnna,Hallo\nBen,Welt\n");
    // A wholly black picture brings a percentage of exactly 100 into the output, which shows the
    // language's decimal sign.
    QImage black(40, 20, QImage::Format_RGB32);
    black.fill(Qt::black);
    QVERIFY(black.save(path("black.png")));
    const QString german = QStringLiteral("LANG=de_DE.UTF-8");
    const QString english = QStringLiteral("LANG=C.UTF-8");
    // The German and the English row both write one.pdf, and dark.png is likewise written twice,
    // hence --force.
    const QStringList one{"class", "one.csv", "-o", "one.pdf", "--force"};
    const QStringList two{"class", "two.csv", "-o", "two.pdf", "--force"};
    const QStringList dark{"encode", "--picture", "black.png", "-o", "dark.png", "--force"};
    // One and two pairs need different wording, not just another number: "1 Folienpaar mit eigenem
    // Schlüssel" but "2 Folienpaare, jedes mit eigenem Schlüssel".
    QTest::newRow("one pair, German") << german << one << "Druckbögen für 1 Folienpaar mit eigenem Schlüssel";
    QTest::newRow("two pairs, German") << german << two << "Druckbögen für 2 Folienpaare, jedes mit eigenem Schlüssel";
    QTest::newRow("one pair, English") << english << one << "sheets of 1 pair of films, with a key of its own";
    QTest::newRow("a decimal comma, German") << german << dark << "100,0 %";
    QTest::newRow("a decimal point, English") << english << dark << "100.0 %";
}

void TestLanguage::countsAndNumbersAsTheLanguageWritesThem()
{
    QFETCH(QString, desktop);
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const Run run = runOnDesktop(folder.path(), {desktop}, arguments);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2((run.out + run.err).contains(said), qPrintable(run.out + run.err));
}

void TestLanguage::unknownLanguageIsRefused()
{
    // "xx" has no texts here, and the command must say so instead of quietly falling back to
    // another language.
    const Run run = runShares(folder.path(), {"calibrate", "-o", path("c.pdf"), "--lang", "xx"});
    QCOMPARE(run.status, 2);
    // The refusal names the languages that can be asked for.
    QVERIFY2(run.err.contains(QStringLiteral("de, en")), qPrintable(run.err));
    // The language has to be checked before the output is written, so a refused call leaves no PDF
    // behind.
    QVERIFY(!QFile::exists(path("c.pdf")));
}

// The form and its menu are widgets, so this test needs the full application object; it exists
// before initTestCase asks for the instance.
QTEST_MAIN(TestLanguage)
#include "test_language.moc"
