// SPDX-License-Identifier: GPL-3.0-or-later
// The real velunor-shares on a disk too small for its output, as a USB
// stick or a share with a quota is: it says that the disk is full and that
// nothing was written, and leaves every file as it was. And names as long
// as a file system allows are written.
#include "sharescommand.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray OldBytes = "the sheet printed last week\n";

// Runs the command in a folder that is a tmpfs of `kilobytes`, holding a
// copy of `seed`, then copies what the tmpfs holds to `after`. The tmpfs is
// mounted in a user and mount namespace of its own, which needs no rights
// beyond the caller's; 99 where none can be mounted.
Run runOnSmallDisk(const QString &seed, const QString &disk, const QString &after, int kilobytes, const QStringList &arguments)
{
    const QString script = QStringLiteral(R"(disk=$1 seed=$2 after=$3 size=$4; shift 4
mount -t tmpfs -o size=${size}k velunor-test "$disk" || exit 99
cp -a "$seed"/. "$disk" && cd "$disk" || exit 99
"$@"; status=$?
cp -a "$disk"/. "$after" || exit 99
exit $status)");
    QProcess process;
    process.start(QStringLiteral("unshare"), QStringList{"--map-root-user", "--mount", "sh", "-c", script, "sh", disk, seed, after,
                                                         QString::number(kilobytes), QStringLiteral(VELUNOR_SHARES_BINARY)}
                                                 + arguments);
    if (!process.waitForFinished(120000))
        qFatal("velunor-shares %s did not finish", qPrintable(arguments.join(' ')));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Every file below `folder`, hidden ones too, by its path within it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

class TestDiskFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aFullDiskKeepsEveryFile_data();
    void aFullDiskKeepsEveryFile();
    void theLongestNamesAreWritten();

private:
    QString path(const QString &name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

void TestDiskFaults::initTestCase()
{
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkpath("seed"));
    const Run key = runShares(path("seed"), {"key", "-o", "key.png"});
    QCOMPARE(key.status, 0);
    writeBytes(path("seed/roster.csv"), "name,secret\nAnna,Hallo\nBen,Welt\n");
}

void TestDiskFaults::aFullDiskKeepsEveryFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("old"); // files there before, each replaced by the command
    const QStringList print{"print", "--key", "key.png", "--text", "Hallo", "--force", "-o"};
    QTest::newRow("print, PDF") << print + QStringList{"sheet.pdf"} << QStringList{"sheet.pdf"};
    QTest::newRow("print, SVG pages") << print + QStringList{"sheet.svg"} << QStringList{"sheet-1.svg", "sheet-2.svg"};
    QTest::newRow("print, PNG pages") << print + QStringList{"sheet.png"} << QStringList{"sheet-2.png"};
    QTest::newRow("calibrate") << QStringList{"calibrate", "--force", "-o", "films.pdf"} << QStringList{"films.pdf"};
    QTest::newRow("class with its keys") << QStringList{"class", "roster.csv", "--keys", "keys", "-o", "class.pdf", "--force"}
                                         << QStringList{"class.pdf"};
    QTest::newRow("match") << QStringList{"match", "roster.csv", "--force", "-o", "match.pdf"} << QStringList{"match.pdf"};
}

void TestDiskFaults::aFullDiskKeepsEveryFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, old);
    const QTemporaryDir scratch;
    const QDir at(scratch.path());
    QVERIFY(at.mkpath("seed") && at.mkpath("disk") && at.mkpath("after"));
    QVERIFY(QFile::copy(path("seed/key.png"), at.filePath("seed/key.png")));
    QVERIFY(QFile::copy(path("seed/roster.csv"), at.filePath("seed/roster.csv")));
    for (const QString &file : old)
        writeBytes(at.filePath("seed/" + file), OldBytes);

    // The inputs take 8 KB; every output takes far more than the 64 KB left.
    const Run run = runOnSmallDisk(at.filePath("seed"), at.filePath("disk"), at.filePath("after"), 72, arguments);
    if (run.status == 99)
        QSKIP(qPrintable("no tmpfs can be mounted here: " + run.err));
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("No space left on device"), qPrintable(run.err));
    QVERIFY2(run.err.contains(QRegularExpression("nothing was written|none of the \\d+ files was written")), qPrintable(run.err));
    QCOMPARE(run.err.count('\n'), 1); // the command's one line, and no library's
    QCOMPARE(run.out, QString());
    QCOMPARE(filesBelow(at.filePath("after")), filesBelow(at.filePath("seed")));
    for (const QString &file : old)
        QCOMPARE(bytesOf(at.filePath("after/" + file)), OldBytes);
}

// Linux takes names of up to 255 bytes: 80 Chinese characters and ".png"
// are 244. A student's key file holds as much of a longer name as fits.
void TestDiskFaults::theLongestNamesAreWritten()
{
    const QString chinese = QString(80, QChar(0x5B66)); // 学, three bytes in UTF-8
    const Run key = runShares(folder.path(), {"key", "-o", chinese + ".png"});
    QCOMPARE(key.status, 0);
    QVERIFY(QFileInfo::exists(path(chinese + ".png")));

    // 198 bytes of name, then a letter and its accent that would end at
    // byte 201: the name is cut before the letter, not between the two.
    const QString name = QString(66, QChar(0x5B66)) + QStringLiteral("e\u0301") + QString(30, QChar(0x5B66));
    writeBytes(path("long.csv"), ("name,secret\n" + name + ",Hallo\n").toUtf8());
    const Run run = runShares(folder.path(), {"class", "long.csv", "--keys", "long", "-o", "long.pdf"});
    QCOMPARE(run.status, 0);
    QCOMPARE(QDir(path("long")).entryList(QDir::Files), QStringList{"001-" + QString(66, QChar(0x5B66)) + ".png"});
}

QTEST_GUILESS_MAIN(TestDiskFaults)
#include "test_diskfaults.moc"
