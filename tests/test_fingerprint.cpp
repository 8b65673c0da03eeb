// SPDX-License-Identifier: GPL-3.0-or-later
#include "fingerprint.h"
#include "keygenerator.h"
#include "messageraster.h"
#include "shareencoder.h"
#include "sharefile.h"

#include <QCryptographicHash>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

MonoRaster secretOf(const QString &text)
{
    const TextLayout layout = textLayout(QSize(MessageWidth, MessageHeight));
    return textMessage(fitText(text, layout), layout);
}

// A hash of every pixel of a share: what a fingerprint of the key's pixels,
// kept with share 2, would give away.
QString hashOfAllPixels(const MonoRaster &share)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < share.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(share.row(y)), share.wordsPerRow() * 8));
    return QString::fromLatin1(hash.result().toHex());
}

// The guesses of a two-digit secret whose key, made by flipping share 2's
// blocks back under the guess, gives one of the clues.
QStringList guessesThatMatch(const MonoRaster &share2, const QStringList &clues)
{
    QStringList matches;
    for (int n = 0; n < 100; ++n) {
        const QString guess = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        const MonoRaster key = encodeShare(share2, secretOf(guess));
        if (clues.contains(hashOfAllPixels(key)) || clues.contains(fingerprint(key)))
            matches << guess;
    }
    return matches;
}

MonoRaster flipped(MonoRaster share, int x, int y)
{
    share.setPixel(x, y, share.isBlack(x, y) ? MonoRaster::White : MonoRaster::Black);
    return share;
}

} // namespace

class TestFingerprint : public QObject
{
    Q_OBJECT

private slots:
    void aKeyAndItsShare2HaveOneFingerprint();
    void theBorderMakesTheFingerprint_data();
    void theBorderMakesTheFingerprint();
    void share2AloneConfirmsNoGuess();
};

void TestFingerprint::aKeyAndItsShare2HaveOneFingerprint()
{
    const MonoRaster key = newKeyShare(400, 200);
    const MonoRaster share2 = encodeShare(key, secretOf(QStringLiteral("Treffen um 9")));
    QVERIFY(share2 != key);
    QCOMPARE(fingerprint(share2), fingerprint(key));
    QVERIFY(QRegularExpression("^[0-9a-f]{4}( [0-9a-f]{4}){3}$").match(fingerprint(key)).hasMatch());
    QVERIFY(fingerprint(newKeyShare(400, 200)) != fingerprint(key));
    // The same pixels in another shape are another pair.
    QVERIFY(fingerprint(MonoRaster(64, 8)) != fingerprint(MonoRaster(8, 64)));
}

void TestFingerprint::theBorderMakesTheFingerprint_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("changes");
    // The border: the top six rows and the left six columns, which no secret changes.
    QTest::newRow("top-left corner") << QPoint(0, 0) << true;
    QTest::newRow("top rows, far right") << QPoint(399, 5) << true;
    QTest::newRow("left columns, bottom") << QPoint(5, 199) << true;
    QTest::newRow("first encoded block") << QPoint(6, 6) << false;
    QTest::newRow("below the top rows") << QPoint(200, 6) << false;
    QTest::newRow("bottom-right corner") << QPoint(399, 199) << false;
}

void TestFingerprint::theBorderMakesTheFingerprint()
{
    QFETCH(QPoint, pixel);
    QFETCH(bool, changes);
    const MonoRaster key = newKeyShare(400, 200);
    QCOMPARE(fingerprint(flipped(key, pixel.x(), pixel.y())) != fingerprint(key), changes);
}

// Share 2 is its key with the secret's blocks flipped: a fingerprint of the
// key's pixels would let whoever holds share 2 alone try every short secret.
void TestFingerprint::share2AloneConfirmsNoGuess()
{
    const MonoRaster key = newKeyShare(400, 200);
    const MonoRaster share2 = encodeShare(key, secretOf(QStringLiteral("42")));
    QCOMPARE(guessesThatMatch(share2, {hashOfAllPixels(key)}), QStringList{QStringLiteral("42")}); // the route works

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("share2.png"));
    writeShareFile(file, {share2, ShareKind::Share2, DefaultPixelMm});
    const QImage written(file);
    QStringList clues{fingerprint(share2)};
    for (const QString &key : written.textKeys())
        clues << written.text(key);
    const QStringList matches = guessesThatMatch(share2, clues);
    QVERIFY2(matches.size() != 1, qPrintable(matches.join(' ')));
}

QTEST_MAIN(TestFingerprint)
#include "test_fingerprint.moc"
