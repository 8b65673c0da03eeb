// SPDX-License-Identifier: GPL-3.0-or-later
// Files written whole or not at all, as a group.
#include "fileerror.h"
#include "outputfiles.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened reads as empty, so a comparison with non-empty bytes also shows
// that the file exists.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // The file closes at the end of the function, which flushes the bytes before the caller goes
    // on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

// Writes "new 0", "new 1", ... to the paths as one group.
void writeGroup(const QStringList &paths, Existing existing, const std::function<void()> &beforeCommit = {})
{
    OutputFiles files(paths, existing);
    for (int index = 0; index < paths.size(); ++index)
        files[index].write("new " + QByteArray::number(index));
    // The hook runs when the contents have been handed over but not committed, the moment at which
    // another program can still get in between.
    if (beforeCommit)
        beforeCommit();
    files.commit();
}

} // namespace

class TestOutputFiles : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(folder.isValid()); }
    // The old folder goes and a new one takes its place, so each test starts with an empty folder
    // and none sees another's files.
    void cleanup() { QVERIFY(QDir(folder.path()).removeRecursively()); folder = {}; }
    void newFilesAreWritten();
    void aFileMadeMeanwhileIsKept();
    void aFailedGroupLeavesEveryOldFile_data();
    void aFailedGroupLeavesEveryOldFile();
    void replacingKeepsThePermissions();

private:
    QString path(const QString &name) const { return folder.filePath(name); }
    // Hidden entries are listed too, so a temporary file left beside the outputs would show up in
    // the comparisons.
    QStringList everyFile() const { return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

    QTemporaryDir folder;
};

void TestOutputFiles::newFilesAreWritten()
{
    writeGroup({path("a"), path("b")}, Existing::Keep);
    QCOMPARE(bytesOf(path("a")), "new 0");
    QCOMPARE(bytesOf(path("b")), "new 1");
    QCOMPARE(everyFile(), QStringList({"a", "b"}));
    // The same paths again, now taken: Replace must accept what Keep would refuse.
    writeGroup({path("a"), path("b")}, Existing::Replace);
    QCOMPARE(bytesOf(path("b")), "new 1");
}

// Another program makes the file after the command has looked for it: the
// command must not replace what that program wrote.
void TestOutputFiles::aFileMadeMeanwhileIsKept()
{
    bool refused = false;
    try {
        writeGroup({path("key.png")}, Existing::Keep, [&] { writeBytes(path("key.png"), "theirs"); });
    } catch (const FileError &error) {
        // The message must name the file and the reason, and a run that throws nothing leaves
        // refused false.
        refused = QString::fromUtf8(error.what()).contains("key.png: it exists");
    }
    QVERIFY(refused);
    QCOMPARE(bytesOf(path("key.png")), "theirs");
    QCOMPARE(everyFile(), QStringList{"key.png"});
}

void TestOutputFiles::aFailedGroupLeavesEveryOldFile_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<QString>("why");
    // The Existing value travels as an int and is cast back in the test.
    QTest::newRow("the second exists") << int(Existing::Keep) << "bild2.png: it exists";
    QTest::newRow("the second is a folder") << int(Existing::Replace) << "bild2.png: it is a folder; none of the 2 files was written";
}

// bild1.png is put in place first; when bild2.png then fails, bild1.png
// must be as it was, absent or with its old bytes, so that the pair on disk
// still matches.
void TestOutputFiles::aFailedGroupLeavesEveryOldFile()
{
    QFETCH(int, existing);
    QFETCH(QString, why);
    // With Replace, bild1.png has old bytes to get back and a folder blocks bild2.png. With Keep,
    // bild1.png is absent and bild2.png is in the way.
    if (Existing(existing) == Existing::Replace) {
        writeBytes(path("bild1.png"), "old 1");
        QVERIFY(QDir(folder.path()).mkdir("bild2.png"));
    } else {
        writeBytes(path("bild2.png"), "old 2");
    }
    const QStringList before = everyFile();
    QString error;
    try {
        writeGroup({path("bild1.png"), path("bild2.png")}, Existing(existing));
    } catch (const FileError &failure) {
        error = QString::fromUtf8(failure.what());
    }
    QVERIFY2(error.contains(why), qPrintable(error));
    // In the Keep case this comparison also proves that bild1.png is gone again, since it was not
    // in the list before.
    QCOMPARE(everyFile(), before);
    if (Existing(existing) == Existing::Replace)
        QCOMPARE(bytesOf(path("bild1.png")), "old 1");
}

void TestOutputFiles::replacingKeepsThePermissions()
{
    writeBytes(path("key.png"), "old");
    // Only the owner may read and write, which is often narrower than what a newly made file gets,
    // so lost permissions would show.
    QVERIFY(QFile::setPermissions(path("key.png"), QFile::ReadOwner | QFile::WriteOwner));
    writeGroup({path("key.png")}, Existing::Replace);
    QCOMPARE(bytesOf(path("key.png")), "new 0");
    // QFile::permissions also reports the current user's rights in the User bits. They were not
    // set above, so they are masked out before comparing.
    QCOMPARE(QFile::permissions(path("key.png")) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner);
}

QTEST_GUILESS_MAIN(TestOutputFiles)
#include "test_outputfiles.moc"
