// SPDX-License-Identifier: GPL-3.0-or-later
// A class at a time through the real velunor-shares: rosters read as CSV
// has them or refused naming the line and column, a PDF of every student's
// pair whose stacks show their secret and no other, and the matching
// activity whose teacher's page pairs the codes that stack.
#include "matchactivity.h"
#include "sharefile.h"
#include "sharescommand.h"
#include "sheet.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <numeric>

namespace {

constexpr double DotsPerMm = 10; // pdftoppm at 254 dpi

// The pages of a PDF as pdftotext reads them, ligatures such as "ﬁ" and
// "ﬀ" (in a fingerprint) written out.
QStringList pageTexts(const QString &pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        qFatal("pdftotext failed on %s", qPrintable(pdf));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    QStringList pages = text.split(QLatin1Char('\f'));
    pages.removeLast(); // after the last page's form feed
    return pages;
}

// Whether a share read from a page is one: black in every row and column,
// as no share sampled off its place is.
bool wholeShare(const MonoRaster &pixels)
{
    QList<bool> rows(pixels.height()), columns(pixels.width());
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (pixels.isBlack(x, y))
                rows[y] = columns[x] = true;
    return !rows.contains(false) && !columns.contains(false);
}

// The films of a PDF of 160 × 80 mm shares, 400 × 200 pixels at 0.4 mm
// unless `size` says otherwise, two a page one below the other, read at
// every pixel's centre from the page as pdftoppm rasterises it; a film laid
// on another lies higher in its place.
QList<MonoRaster> sharesOnPages(const QString &pdf, QSize size = QSize(400, 200))
{
    const double pixelMm = 160.0 / size.width();
    const QString prefix = pdf + QStringLiteral("-raster");
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {"-r", "254", "-gray", "-png", pdf, prefix});
    if (!pdftoppm.waitForFinished(120000) || pdftoppm.exitCode() != 0)
        qFatal("pdftoppm failed on %s", qPrintable(pdf));
    const SheetLayout layout = sheetLayout(400, 200, SheetOptions());
    QList<MonoRaster> shares;
    const QStringList files = QDir(QFileInfo(pdf).path()).entryList({QFileInfo(prefix).fileName() + "-*.png"}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QImage page(QFileInfo(pdf).path() + '/' + file);
        for (int place = 0; place < 2; ++place)
            for (const double raised : {0.0, layout.overlayRaiseMm}) {
                const QPointF origin = layout.share.topLeft() + QPointF(0, place * layout.filmPitchMm - raised);
                MonoRaster pixels(size.width(), size.height());
                for (int y = 0; y < size.height(); ++y)
                    for (int x = 0; x < size.width(); ++x) {
                        const QPointF mm = origin + QPointF(x + 0.5, y + 0.5) * pixelMm;
                        const bool black = qGray(page.pixel(int(mm.x() * DotsPerMm), int(mm.y() * DotsPerMm))) < 128;
                        pixels.setPixel(x, y, black ? MonoRaster::Black : MonoRaster::White);
                    }
                if (wholeShare(pixels)) {
                    shares << pixels;
                    break;
                }
            }
    }
    return shares;
}

// Of the 2 × 2 blocks of two shares laid on each other, the share wholly
// black. A key share and its own share 2 stack to a wholly black block only
// under the secret's black; two unrelated shares do so at every other
// block, by chance: even grey.
double wholeBlackBlocks(const MonoRaster &a, const MonoRaster &b)
{
    int black = 0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2) {
            bool whole = true;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    whole = whole && (a.isBlack(x + dx, y + dy) || b.isBlack(x + dx, y + dy));
            black += whole;
        }
    return black / (a.width() * a.height() / 4.0);
}

bool showsASecret(double wholeBlack)
{
    return wholeBlack > 0.002 && wholeBlack < 0.3;
}

bool evenGrey(double wholeBlack)
{
    return wholeBlack > 0.42 && wholeBlack < 0.58;
}

} // namespace

class TestClass : public QObject
{
    Q_OBJECT

private slots:
    // Without it Qt would warn on every run; the command says only its own words.
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        qunsetenv("XDG_RUNTIME_DIR");
    }
    void rostersAsCsvHasThem_data();
    void rostersAsCsvHasThem();
    void badRostersAreRefusedBeforeAnythingIsWritten_data();
    void badRostersAreRefusedBeforeAnythingIsWritten();
    void everyPairStacksItsSecretAndNoOtherPairDoes();
    void keysAreWrittenWholeOrNotAtAll();
    void matchGivesEveryStudentAFilmOfTheirGroup_data();
    void matchGivesEveryStudentAFilmOfTheirGroup();
    void matchGroupsHoldEveryStudentOnce();
    void aRandomGridClassStacksEachSecret();
    void aRandomGridMatchShowsEachGroupWhole_data();
    void aRandomGridMatchShowsEachGroupWhole();
    void aClassOfThirtyPrintsOnThirtyTransparencies_data();
    void aClassOfThirtyPrintsOnThirtyTransparencies();
    void filmsLieInEveryOrderAlike();

private:
    QString path(const QString &name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

// A roster in UTF-16 with its byte order mark, little-endian, as Excel's
// "Unicode text" saves it.
QByteArray utf16(const QString &text)
{
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text)
        bytes += char(c.unicode() & 0xFF) + QByteArray(1, char(c.unicode() >> 8));
    return bytes;
}

void TestClass::rostersAsCsvHasThem_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("names"); // in the PDF, a pair of pages each
    QTest::addColumn<QString>("warning");   // what the command says of the encoding it guessed
    QTest::newRow("plain") << QByteArray("name,secret\nAnna,Hallo\nBen,Welt\n") << QStringList{"Anna", "Ben"} << QString();
    QTest::newRow("columns reordered, more columns, capitals")
        << QByteArray("class,Secret, Name \n7b,Hallo,Anna\n7b,Welt,Ben\n") << QStringList{"Anna", "Ben"} << QString();
    QTest::newRow("byte order mark, CRLF, no last line break")
        << QByteArray("\xEF\xBB\xBFname,secret\r\nAnna,Hallo\r\nBen,Welt") << QStringList{"Anna", "Ben"} << QString();
    QTest::newRow("quotes with commas, quotes and line breaks")
        << QByteArray("name,secret\n\"Brien, Pat \"\"Paddy\"\"\",\"a, b\nc\"\n\"Ben\",\"Er sagte \"\"ja\"\"\"\n")
        << QStringList{"Brien, Pat \"Paddy\"", "Ben"} << QString();
    QTest::newRow("umlauts and CJK, the same secret twice")
        << QByteArray("name,secret\nJürgen Ölmann,Geheim\n张伟,Geheim\n佐藤 花子,Geheim\n") << QStringList{"Jürgen Ölmann", "张伟", "佐藤 花子"} << QString();
    QTest::newRow("blank lines between rows") << QByteArray("name,secret\n\nAnna,Hallo\n\n\nBen,Welt\n") << QStringList{"Anna", "Ben"} << QString();
    // As each program saves a German teacher's list. German Excel's "CSV
    // (Trennzeichen-getrennt)": Windows-1252, semicolons, CRLF, quotes only
    // around a field with a semicolon, a quote or a line break in it.
    QTest::newRow("German Excel, CSV")
        << QByteArray("Name;Geheimnis\r\nJ\xFCrgen M\xFCller;Stra\xDF" "e 7\r\n\"Brien; Zo\xEB\";Caf\xE9 f\xFCr 5 \x80\r\n")
        << QStringList{"Jürgen Müller", "Brien; Zoë"} << "roster.csv: read as Windows-1252, not UTF-8: line 2 is 'Jürgen Müller'";
    // Its "CSV UTF-8 (durch Trennzeichen getrennt)": a byte order mark, and semicolons still.
    QTest::newRow("German Excel, CSV UTF-8")
        << QByteArray("\xEF\xBB\xBFName;Geheimnis\r\nJürgen Müller;Straße 7\r\nZoë Brien;Café für 5 €\r\n")
        << QStringList{"Jürgen Müller", "Zoë Brien"} << QString();
    // Its "Unicode-Text": UTF-16 little-endian with its byte order mark, tabs, CRLF.
    QTest::newRow("Excel, Unicode text") << utf16("Name\tGeheimnis\r\nJürgen Müller\tStraße 7\r\n张伟\t\"Tee\tbitte\"\r\n")
                                         << QStringList{"Jürgen Müller", "张伟"} << QString();
    // LibreOffice Calc with "Quote all text cells": UTF-8, commas, LF.
    QTest::newRow("LibreOffice, every text quoted")
        << QByteArray("\"Vorname\",\"Nachname\",\"Geheimnis\"\n\"Zoë\",\"Brien\",\"Tee, bitte\"\n\"Jürgen\",\"Müller\",\"Tor 37\"\n")
        << QStringList{"Zoë Brien", "Jürgen Müller"} << QString();
    // Google Sheets' "Comma-separated values": UTF-8, CRLF, no last line break.
    QTest::newRow("Google Sheets") << QByteArray("First name,Last name,Secret\r\nPat,O'Brien,\"Hello, world\"\r\nAnna,Lee,Tea")
                                   << QStringList{"Pat O'Brien", "Anna Lee"} << QString();
    // Numbers on a German Mac: UTF-8 without a byte order mark, semicolons, LF.
    QTest::newRow("Numbers, German") << QByteArray("Name;Geheimnis;Notiz\nÖzlem Yıldız;Mond 12;\nJürgen Müller;Tor 37;fehlt oft\n")
                                     << QStringList{"Özlem Yıldız", "Jürgen Müller"} << QString();
    // A school's own export: last name first, a class column, Windows-1252.
    QTest::newRow("school export") << QByteArray("Nachname;Vorname;Klasse;Geheimnis\r\nM\xFCller;J\xFCrgen;7b;Tor 37\r\nBrien;Zo\xEB;7b;Mond 12\r\n")
                                   << QStringList{"Jürgen Müller", "Zoë Brien"} << "roster.csv: read as Windows-1252, not UTF-8: line 2 is 'Jürgen Müller'";
    // "/" as two bytes is no UTF-8: the file is Windows-1252, where they are "À¯".
    QTest::newRow("an overlong slash") << QByteArray("name,secret\nAnna,a\xC0\xAF\n") << QStringList{"Anna"}
                                       << "roster.csv: read as Windows-1252, not UTF-8: line 2 is 'Anna'";
}

// The PDF holds, in the roster's order, a page for each student with
// their key film and then their share 2's film, each naming the student,
// and no page the secret.
void TestClass::rostersAsCsvHasThem()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, names);
    QFETCH(QString, warning);
    writeBytes(path("roster.csv"), csv);
    const QString pdf = QStringLiteral("class %1.pdf").arg(QTest::currentDataTag());
    const Run run = runShares(folder.path(), {"class", "roster.csv", "-o", pdf});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(run.err, warning.isEmpty() ? QString() : "velunor-shares: warning: " + warning + "; if that is wrong, save the roster as 'CSV UTF-8'\n");
    const QStringList pages = pageTexts(path(pdf));
    QCOMPARE(pages.size(), names.size());
    for (int page = 0; page < pages.size(); ++page) {
        const QString film = "Student: " + QRegularExpression::escape(names[page]) + ".*Key fingerprint: ([0-9a-f]{4} [0-9a-f]{4} [0-9a-f]{4} [0-9a-f]{4})";
        const QRegularExpression pair("Bild 1 \\(key share\\).*" + film + ".*Bild 2.*" + film, QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = pair.match(pages[page]);
        QVERIFY2(match.hasMatch(), qPrintable(pages[page]));
        QCOMPARE(match.captured(1), match.captured(2));
        for (const QString secret : {"Hallo", "Welt", "Geheim", "Er sagte", "Tor 37", "Straße", "Mond"})
            QVERIFY2(!pages[page].contains(secret), qPrintable(pages[page]));
    }
}

void TestClass::badRostersAreRefusedBeforeAnythingIsWritten_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("message"); // on stderr after "roster.csv: "
    QByteArray tooMany("name,secret\n");
    for (int row = 1; row <= 501; ++row)
        tooMany += "Student " + QByteArray::number(row) + ",Hallo\n";
    QTest::newRow("no name column") << QByteArray("\n\r\nKlasse;Geheimnis\n7b;Hallo\n")
                                    << "line 3: the first line does not name the roster's columns: it has the columns 'Klasse', 'Geheimnis', "
                                         "separated by semicolons. Name them in the first line: name (or first name and last name) and "
                                         "secret, in German Name (or Vorname and Nachname) and Geheimnis";
    QTest::newRow("a first name without a last") << QByteArray("Vorname\tGeheimnis\nAnna\tHallo\n")
                                                 << "line 1: the first line does not name the roster's columns: it has the columns 'Vorname', "
                                                    "'Geheimnis', separated by tabs.";
    QTest::newRow("a column twice") << QByteArray("name,secret,Name\nAnna,Hallo,Ben\n") << "line 1: the header names the column Name twice";
    QTest::newRow("an empty name, after a quoted line break")
        << QByteArray("name,secret\nAnna,\"Hal\nlo\"\n  ,Welt\n") << "line 4, column name: the name is empty";
    QTest::newRow("an empty secret after a name over two lines")
        << QByteArray("name,secret\n\"Anna\nMaria\",\n") << "line 2, column secret: the secret is empty";
    QTest::newRow("an empty secret") << QByteArray("name,secret\nAnna,\"\"\n") << "line 2, column secret: the secret is empty";
    QTest::newRow("a secret of blanks only") << QByteArray("name,secret\nAnna,\"\xC2\xA0\xE2\x80\x83\"\n")
                                             << "line 2, column secret: the secret is empty";
    QTest::newRow("a secret that draws nothing") << QByteArray("name,secret\nAnna,\xE2\x80\x8B\n")
                                                 << "line 2, column secret: the secret is empty: it draws nothing black";
    QTest::newRow("a row short of its secret") << QByteArray("name,secret\nAnna\n") << "line 2, column secret: the row ends before this column";
    QTest::newRow("a secret too long")
        << QByteArray("name,secret\nAnna,Hallo\nBen,") + QByteArray("Kaffee wird zu Satz ").repeated(10) + "\n"
        << "line 3, column secret: the secret does not fit: a share shows only its first ";
    QTest::newRow("a quote inside a field") << QByteArray("name,secret\nAnna,Hal\"lo\n")
                                            << "line 2: the quotes are not as CSV has them";
    QTest::newRow("a quote never closed") << QByteArray("name,secret\nAnna,Hallo\nBen,\"Welt\n") << "line 3: a quoted field is never closed";
    QTest::newRow("501 students") << tooMany << "line 502: the roster names more than 500 students";
    QTest::newRow("a header and no row") << QByteArray("name,secret\n") << "line 1: the roster names no student";
    QTest::newRow("an empty file") << QByteArray() << "line 1: the roster is empty";
}

void TestClass::badRostersAreRefusedBeforeAnythingIsWritten()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, message);
    writeBytes(path("bad.csv"), csv);
    for (const QString command : {"class", "match"}) {
        const Run run = runShares(folder.path(), {command, "bad.csv", "-o", "refused.pdf", "--keys", "refused keys"});
        QCOMPARE(run.status, command == QLatin1String("match") ? 2 : 1); // match has no --keys
        if (command == QLatin1String("class"))
            QVERIFY2(run.err.startsWith("velunor-shares: bad.csv: " + message), qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(path("refused.pdf")));
        QVERIFY(!QFileInfo::exists(path("refused keys")));
    }
    const Run run = runShares(folder.path(), {"match", "bad.csv", "-o", "refused.pdf"});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith("velunor-shares: bad.csv: " + message), qPrintable(run.err));
}

// Each student's key film and share 2 film stack to their secret; a key
// with anyone else's share 2 stacks to even grey. The keys written with
// --keys are the keys printed.
void TestClass::everyPairStacksItsSecretAndNoOtherPairDoes()
{
    writeBytes(path("three.csv"), "name,secret\nAnna,Hallo\nBen,Hallo\nCem,Kaffee wird zu Satz\n");
    const Run run = runShares(folder.path(), {"class", "three.csv", "-o", "three.pdf", "--keys", "keys of three"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(QDir(path("keys of three")).entryList(QDir::Files), QStringList({"001-Anna.png", "002-Ben.png", "003-Cem.png"}));
    const QList<MonoRaster> shares = sharesOnPages(path("three.pdf"));
    QCOMPARE(shares.size(), 6);
    const QStringList keys = QDir(path("keys of three")).entryList(QDir::Files);
    for (int key = 0; key < 3; ++key) {
        QVERIFY(readShareFile(path("keys of three/" + keys[key])).pixels == shares[2 * key]);
        for (int share2 = 0; share2 < 3; ++share2) {
            const double black = wholeBlackBlocks(shares[2 * key], shares[2 * share2 + 1]);
            QVERIFY2(key == share2 ? showsASecret(black) : evenGrey(black),
                     qPrintable(QStringLiteral("key %1, share 2 %2: %3 of the blocks wholly black").arg(key).arg(share2).arg(black)));
        }
    }
}

// Names that a file name cannot hold on Linux or Windows are written with
// those characters replaced, inside the folder; a key file that exists
// stops the command before anything is written.
void TestClass::keysAreWrittenWholeOrNotAtAll()
{
    writeBytes(path("odd names.csv"), "name,secret\n../../escape,Hallo\n\"a:b*c?d\"\"e<f>g|h\\\\i\",Welt\n");
    Run run = runShares(folder.path(), {"class", "odd names.csv", "-o", "odd.pdf", "--keys", "odd/keys"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(QDir(path("odd/keys")).entryList(QDir::Files), QStringList({"001-.._.._escape.png", "002-a_b_c_d_e_f_g_h__i.png"}));

    QVERIFY(QFile::remove(path("odd/keys/001-.._.._escape.png")));
    QVERIFY(QFile::remove(path("odd.pdf")));
    run = runShares(folder.path(), {"class", "odd names.csv", "-o", "odd.pdf", "--keys", "odd/keys"});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("002-a_b_c_d_e_f_g_h__i.png: it exists; give --force to replace it"), qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(path("odd.pdf")));
    QCOMPARE(QDir(path("odd/keys")).entryList(QDir::Files).size(), 1);
}

// Every film's page names its code and nothing else that differs from page
// to page; the teacher's page pairs each key's code with the share 2 that
// stacks with it to a secret, and the codes it does not pair stack to grey.
// Whether films stacked show a secret: their 2 × 2 blocks take two numbers
// of black pixels, the darker for the secret's few black pixels. Films of
// different groups stack to blocks of which half are the darker, or to
// more than two numbers.
bool stackShowsASecret(const MonoRaster &a, const MonoRaster &b)
{
    QMap<int, int> blocksOfWeight;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2) {
            int black = 0;
            for (int d = 0; d < 4; ++d)
                black += a.isBlack(x + d % 2, y + d / 2) || b.isBlack(x + d % 2, y + d / 2);
            ++blocksOfWeight[black];
        }
    const double darker = double(blocksOfWeight.last()) / (a.width() * a.height() / 4);
    return blocksOfWeight.size() == 2 && darker > 0.002 && darker < 0.4;
}

// A roster of `students` named "Student 1", ..., with or without secrets.
QByteArray numberedRoster(int students, bool secrets)
{
    QByteArray csv = secrets ? "name,secret\n" : "name\n";
    for (int student = 1; student <= students; ++student)
        csv += "Student " + QByteArray::number(student) + (secrets ? ",Geheimnis " + QByteArray::number(student) : QByteArray()) + "\n";
    return csv;
}

// Every student in exactly one group, of two or, once in an odd class, of
// three; the films of a group show a secret stacked two at a time, those of
// different groups do not.
void checkGroups(const QList<QList<int>> &groups, const QList<MonoRaster> &filmOf, int students)
{
    QList<int> seen;
    int ofThree = 0;
    for (const QList<int> &group : groups) {
        QVERIFY(group.size() == 2 || group.size() == 3);
        ofThree += group.size() == 3;
        seen << group;
        for (const int a : group)
            for (const int b : group)
                if (a < b)
                    QVERIFY2(stackShowsASecret(filmOf[a], filmOf[b]), qPrintable(QStringLiteral("students %1 and %2").arg(a).arg(b)));
    }
    QCOMPARE(ofThree, students % 2);
    std::sort(seen.begin(), seen.end());
    QList<int> everyone(students);
    std::iota(everyone.begin(), everyone.end(), 0);
    QCOMPARE(seen, everyone);
    for (int group = 0; group < groups.size(); ++group) {
        const QList<int> &next = groups[(group + 1) % groups.size()];
        if (groups.size() > 1)
            QVERIFY(!stackShowsASecret(filmOf[groups[group].first()], filmOf[next.last()]));
    }
}

void TestClass::matchGivesEveryStudentAFilmOfTheirGroup_data()
{
    QTest::addColumn<int>("students");
    QTest::addColumn<bool>("secrets"); // in the roster, else drawn
    QTest::newRow("2, with secrets") << 2 << true;
    QTest::newRow("3, drawn") << 3 << false;
    QTest::newRow("7, drawn") << 7 << false;
}

// The real command: a film for every student, two a page, each labelled
// with a code alone, then the teacher's pages, which give every student in
// the roster's order their code and the codes their film stacks with.
void TestClass::matchGivesEveryStudentAFilmOfTheirGroup()
{
    QFETCH(int, students);
    QFETCH(bool, secrets);
    writeBytes(path("match.csv"), numberedRoster(students, secrets));
    const Run run = runShares(folder.path(), {"match", "match.csv", "-o", "match.pdf", "--force"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QStringList texts = pageTexts(path("match.pdf"));
    const int filmPages = (students + 1) / 2;
    const QString filmsOn = filmPages == 1 ? QStringLiteral("page 1") : QStringLiteral("pages 1–%1").arg(filmPages);
    const QString teacherOn = texts.size() == filmPages + 1 ? QStringLiteral("page %1").arg(texts.size())
                                                            : QStringLiteral("pages %1–%2").arg(filmPages + 1).arg(texts.size());
    QCOMPARE(run.out, QStringLiteral("the matching activity: films for %1 students on %2, the teacher's %3\n").arg(students).arg(filmsOn, teacherOn));
    const QList<MonoRaster> shares = sharesOnPages(path("match.pdf"));
    QCOMPARE(shares.size(), students);
    const QRegularExpression code(QStringLiteral("Code: ([A-Z0-9]{6})\\b"));
    QMap<QString, MonoRaster> filmOfCode;
    for (int page = 0; page < filmPages; ++page) {
        QVERIFY2(!texts[page].contains("Student") && !texts[page].contains("fingerprint"), qPrintable(texts[page]));
        for (auto match = code.globalMatch(texts[page]); match.hasNext();) {
            const QString found = match.next().captured(1);
            QVERIFY2(!filmOfCode.contains(found), qPrintable(texts[page]));
            const int film = int(filmOfCode.size()); // codes read top to bottom, as the films lie
            filmOfCode[found] = shares[film];
        }
    }
    QCOMPARE(filmOfCode.size(), students);

    const QString answers = texts.mid(filmPages).join(QLatin1Char('\n'));
    QVERIFY2(answers.startsWith("FOR THE TEACHER"), qPrintable(answers));
    QCOMPARE(answers.contains("One group has three films"), students % 2 == 1);
    const QRegularExpression entry(QStringLiteral("([A-Z0-9]{6})\\s+Student (\\d+) · with ([A-Z0-9, ]+)\\n\\s*(.+)\\n"));
    QList<MonoRaster> filmOf(students);
    QMap<QString, int> studentOfCode;
    QList<QPair<int, QStringList>> partners;
    int row = 0;
    for (auto match = entry.globalMatch(answers); match.hasNext(); ++row) {
        const QRegularExpressionMatch m = match.next();
        QCOMPARE(m.captured(2).toInt(), row + 1); // in the roster's order
        QVERIFY(filmOfCode.contains(m.captured(1)));
        filmOf[row] = filmOfCode[m.captured(1)];
        studentOfCode[m.captured(1)] = row;
        partners.append({row, m.captured(3).split(QStringLiteral(", "))});
        if (secrets)
            QVERIFY2(m.captured(4).startsWith("Geheimnis "), qPrintable(m.captured(0)));
    }
    QCOMPARE(row, students);
    QList<QList<int>> groups;
    for (const auto &[student, codes] : partners) {
        QList<int> group{student};
        for (const QString &other : codes)
            group << studentOfCode.value(other, -1);
        std::sort(group.begin(), group.end());
        if (!groups.contains(group))
            groups << group;
    }
    checkGroups(groups, filmOf, students);
}

// Classes of 30 and of a school year's 500, in memory.
// With --grid random each student's pair is a random grid of 200 × 100
// pixels at 0.8 mm: the keys written say so and are the keys printed, and
// each key stacks to its own secret alone.
void TestClass::aRandomGridClassStacksEachSecret()
{
    writeBytes(path("grid.csv"), "name,secret\nAnna,Hallo\nBen,Kaffee wird zu Satz\n");
    const Run run = runShares(folder.path(), {"class", "grid.csv", "-o", "grid.pdf", "--grid", "random", "--keys", "grid keys", "--force"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QStringList keys = QDir(path("grid keys")).entryList(QDir::Files);
    QCOMPARE(keys, QStringList({"001-Anna.png", "002-Ben.png"}));
    const QList<MonoRaster> films = sharesOnPages(path("grid.pdf"), QSize(200, 100));
    QCOMPARE(films.size(), 4);
    for (int student = 0; student < 2; ++student) {
        const ShareFile key = readShareFile(path("grid keys/" + keys[student]));
        QVERIFY(key.randomGrid);
        QCOMPARE(key.pixelMm, 0.8);
        QVERIFY(key.pixels == films[2 * student]);
        for (int other = 0; other < 2; ++other) {
            int differing = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 200; ++x)
                    differing += films[2 * student].isBlack(x, y) != films[2 * other + 1].isBlack(x, y);
            // A secret of a few words differs in a few hundred pixels; another pair's share 2 in about half.
            QVERIFY2(student == other ? differing > 100 && differing < 3000 : differing > 8000,
                     qPrintable(QStringLiteral("key %1, share 2 %2: %3 pixels differ").arg(student).arg(other).arg(differing)));
        }
    }
}

void TestClass::aRandomGridMatchShowsEachGroupWhole_data()
{
    QTest::addColumn<int>("students");
    QTest::newRow("4: two pairs") << 4;
    QTest::newRow("3: one group of three") << 3;
}

// As random grids, the films of a group differ, all of them together, in
// the few pixels of its secret's text, where any fewer, or films of
// different groups, differ in about half of them: only whole groups show
// a secret. The teacher's page says so of a group of three.
void TestClass::aRandomGridMatchShowsEachGroupWhole()
{
    QFETCH(int, students);
    writeBytes(path("grid-match.csv"), numberedRoster(students, true));
    const Run run = runShares(folder.path(), {"match", "grid-match.csv", "-o", "grid-match.pdf", "--grid", "random", "--force"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QList<MonoRaster> films = sharesOnPages(path("grid-match.pdf"), QSize(200, 100));
    QCOMPARE(films.size(), students);
    QCOMPARE(pageTexts(path("grid-match.pdf")).join(QString()).contains("only all three together show its secret"), students == 3);
    // The share of pixels where an odd number of the chosen films is black.
    const auto odd = [&](const QList<int> &chosen) {
        int black = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                bool parity = false;
                for (const int film : chosen)
                    parity ^= films[film].isBlack(x, y);
                black += parity;
            }
        return black / 20000.0;
    };
    int secrets = 0;
    for (int a = 0; a < students; ++a)
        for (int b = a + 1; b < students; ++b) {
            const double pair = odd({a, b});
            QVERIFY2(pair < 0.2 || qAbs(pair - 0.5) < 0.03, qPrintable(QString::number(pair)));
            secrets += pair < 0.2;
        }
    if (students == 3) {
        QCOMPARE(secrets, 0);
        QVERIFY(odd({0, 1, 2}) < 0.2);
    } else {
        QCOMPARE(secrets, 2);
    }
}

void TestClass::aClassOfThirtyPrintsOnThirtyTransparencies_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<int>("filmPages");
    // Two films of 160 × 80 mm to an A4 page: a pair a page, or two students' films.
    QTest::newRow("class") << QStringList{"class"} << 30;
    QTest::newRow("match") << QStringList{"match"} << 15;
    QTest::newRow("class, a film a page") << QStringList{"class", "--per-page", "1"} << 60;
}

// The films take as many pages as the paper holds two of; the teacher's
// pages follow.
void TestClass::aClassOfThirtyPrintsOnThirtyTransparencies()
{
    QFETCH(QStringList, command);
    QFETCH(int, filmPages);
    writeBytes(path("thirty.csv"), numberedRoster(30, true));
    const Run run = runShares(folder.path(), command + QStringList{"thirty.csv", "-o", "thirty.pdf", "--force"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QStringList pages = pageTexts(path("thirty.pdf"));
    QVERIFY(pages.size() >= filmPages);
    for (int page = 0; page < pages.size(); ++page)
        QCOMPARE(pages[page].contains("Print at 100 %"), page < filmPages);
}

void TestClass::matchGroupsHoldEveryStudentOnce()
{
    for (const int students : {30, 500}) {
        QList<Student> roster;
        for (int student = 0; student < students; ++student)
            roster.append({QStringLiteral("Student %1").arg(student + 1), QString(), student + 2});
        const MatchActivity activity = newMatchActivity(roster, drawnSecrets(matchGroupCount(students)));
        QList<QList<int>> groups;
        QList<MonoRaster> filmOf(students);
        for (const MatchGroup &group : activity.groups) {
            groups << group.students;
            for (int member = 0; member < group.students.size(); ++member)
                filmOf[group.students[member]] = group.films[member];
        }
        checkGroups(groups, filmOf, students);
        QCOMPARE(int(activity.codes.size()), students);
    }
}

// Four films lie in each of their 24 orders equally often: a
// χ² test of 2 400 activities at a significance of one in a million. A
// shuffle that draws from all places at every step favours some orders by
// up to half again.
void TestClass::filmsLieInEveryOrderAlike()
{
    constexpr int Films = 4, Orders = 24, Activities = 2400;
    QMap<std::vector<int>, int> seen;
    for (int i = 0; i < Activities; ++i)
        ++seen[newMatchCodes(Films).order];
    QCOMPARE(seen.size(), Orders);
    constexpr double expected = double(Activities) / Orders;
    double chiSquare = 0;
    for (const int count : std::as_const(seen))
        chiSquare += (count - expected) * (count - expected) / expected;
    constexpr double Critical = 71.2; // χ² of 23 degrees of freedom exceeded with probability 10⁻⁶
    QVERIFY2(chiSquare < Critical, qPrintable(QString::number(chiSquare)));
}

QTEST_MAIN(TestClass)
#include "test_class.moc"
