// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"
#include "linebreaker.h"
#include "messageraster.h"
#include "pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRandomGenerator>
#include <QRawFont>
#include <QTextLayout>
#include <QTest>

namespace {


// Takes the whole path from text to pixels at the default size: displayLines breaks the text at
// MemoTextWidth, and messageRaster draws the resulting lines.
MonoRaster rasterOf(const QString &text)
{
    return messageRaster(displayLines(text, messageFont(), MemoTextWidth));
}

// Drops the glyph runs and keeps the text, so that line breaks can be compared as plain string
// lists.
QStringList textsOf(const QList<DisplayLine> &lines)
{
    QStringList texts;
    for (const DisplayLine &line : lines)
        texts << line.text;
    return texts;
}

// The rows of the raster from `from` up to `to` that hold any black pixel.
bool inkInRows(const MonoRaster &raster, int from, int to)
{
    for (int y = from; y < to; ++y)
        for (int x = 0; x < raster.width(); ++x)
            if (raster.isBlack(x, y))
                return true;
    return false;
}

// The range is half open, as in inkInRows: from 199 to 200 looks at column 199 alone.
bool inkInColumns(const MonoRaster &raster, int from, int to)
{
    for (int y = 0; y < raster.height(); ++y)
        for (int x = from; x < to; ++x)
            if (raster.isBlack(x, y))
                return true;
    return false;
}

const QString DefaultText = QStringLiteral("A mathematician is a machine for turning coffee into theorems.");

// The visible lines of the whole text laid out at once.
QStringList wholeTextLines(const QString &text)
{
    QString whole = text;
    // The pair \r\n must go first. Replaced one by one, its two characters would give two
    // separators and so an empty line between.
    whole.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    whole.replace(QLatin1Char('\r'), QChar::LineSeparator).replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(whole, messageFont());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // Stops after VisibleLines, as displayLines does, or earlier when the text runs out and
    // createLine returns an invalid line.
    for (int k = 0; k < VisibleLines; ++k) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(MemoTextWidth);
        // A line ended by a break includes the separator in its length. It is removed because
        // displayLines gives its lines without one.
        lines << whole.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator);
    }
    layout.endLayout();
    return lines;
}

// A text of `length` pieces drawn from words, line breaks, emoji (with skin
// tones and joiners), combining marks and CJK.
QString randomText(QRandomGenerator &random, int length)
{
    // A piece listed several times is drawn more often: the single space fills 4 of the 26 places,
    // which gives the text chances to wrap between the longer pieces.
    static const QStringList pieces = {
        "coffee", "theorem", "W", "mmmm", "i", "Zeile", "turning", "into", " ", " ", " ", " ", "  ", "\n",
        "\U0001F600", "\U0001F44D\U0001F3FD", "\U0001F469\u200D\U0001F4BB", "\u2615",
        "e\u0301", "a\u0308\u0308", "n\u0303", "数学家", "咖啡", "定理", "-", ".",
    };
    QString text;
    for (int k = 0; k < length; ++k)
        text += pieces[random.bounded(int(pieces.size()))];
    return text;
}

} // namespace

// Most tests compare the raster or the line breaks with what Qt itself gives for the same text,
// through QPainter or QTextLayout. A slot ending in _data fills the table for the slot of the same
// name, which then runs once per row and reads it with QFETCH.
class TestMessageRaster : public QObject
{
    Q_OBJECT

private slots:
    void fontIsBoldVerdanaElevenPoints();
    void emptyTextIsWhite();
    void drawsEachLineAtItsCell_data();
    void drawsEachLineAtItsCell();
    void drawsGlyphsAsThePainterDoes_data();
    void drawsGlyphsAsThePainterDoes();
    void shortTextLiesInTheFirstLinesBand();
    void onlySixLinesReachTheRaster();
    void linesFitTheMemoAndLoseNoText_data();
    void linesFitTheMemoAndLoseNoText();
    void pastedLineBreaksStartNewLines();
    void longTextBreaksLikeTheWholeText_data();
    void longTextBreaksLikeTheWholeText();
    void randomTextsBreakLikeTheWholeText();
    void sameTextSameRasterWhateverRanBefore();
    void equalsTheReferencePicture();
    void layoutForAnySize_data();
    void layoutForAnySize();
    void anyTextIsDrawn_data();
    void anyTextIsDrawn();
};

void TestMessageRaster::fontIsBoldVerdanaElevenPoints()
{
    // A point is 1/72 inch, and the result is rounded to the nearest pixel: 11 · 96 / 72 = 14.67
    // gives 15, 10 · 96 / 72 = 13.33 gives 13, 11 · 120 / 72 = 18.33 gives 18.
    QCOMPARE(pixelHeight(11, 96), 15);
    QCOMPARE(pixelHeight(10, 96), 13);
    QCOMPARE(pixelHeight(11, 120), 18);
    const QFont font = messageFont();
    QCOMPARE(font.family(), QStringLiteral("Verdana"));
    QCOMPARE(font.pixelSize(), 15);
    QVERIFY(font.bold());
    QCOMPARE(font.styleStrategy(), QFont::NoAntialias);
}

void TestMessageRaster::emptyTextIsWhite()
{
    QCOMPARE(rasterOf(QString()).blackCount(), 0);
    QCOMPARE(rasterOf(QStringLiteral(" ")).blackCount(), 0);
}

void TestMessageRaster::drawsEachLineAtItsCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("textPixels");
    QTest::newRow("default text") << DefaultText << 15;
    QTest::newRow("six lines and more") << QStringLiteral("Wg1\nWg2\nWg3\nWg4\nWg5\nWg6\nWg7") << 15;
    QTest::newRow("umlauts and descenders") << QStringLiteral("Übergröße: jqpy ÄÖÜ") << 15;
    QTest::newRow("CJK") << QStringLiteral("数学家是把咖啡变成定理的机器") << 15;
    // The same letters at other sizes, after those at 15 pixels were drawn.
    QTest::newRow("default text twice as large") << DefaultText << 30;
    QTest::newRow("umlauts and descenders at 9 pixels") << QStringLiteral("Übergröße: jqpy ÄÖÜ") << 9;
    QTest::newRow("CJK at 23 pixels") << QStringLiteral("数学家是把咖啡变成定理的机器") << 23;
}

// Line k, drawn on its own in the message font, has the top-left of its
// character cell at (5, 5 + pitch·k): its baseline one ascent lower.
void TestMessageRaster::drawsEachLineAtItsCell()
{
    QFETCH(QString, text);
    QFETCH(int, textPixels);
    const TextLayout layout = textLayout(QSize(200, 100), textPixels);
    const QList<DisplayLine> lines = displayLines(text, layout.font, layout.wrapWidth);
    QImage canvas(200, 100, QImage::Format_Grayscale8);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(layout.font);
    for (int k = 0; k < lines.size(); ++k)
        painter.drawText(5, 5 + layout.pitch * k + QFontMetrics(layout.font).ascent(), lines[k].text);
    painter.end();

    const MonoRaster raster = messageRaster(lines, layout.size, layout.pitch);
    // Every pixel is compared, so stray ink outside the text fails as well as missing ink. Any
    // canvas colour other than white counts as black.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (raster.isBlack(x, y) != (canvas.pixelColor(x, y) != Qt::white))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
}

void TestMessageRaster::drawsGlyphsAsThePainterDoes_data()
{
    QTest::addColumn<int>("textPixels");
    QTest::addColumn<QPointF>("origin"); // of the first glyph, from line 0's cell
    QTest::newRow("15 pixels at whole pixels") << 15 << QPointF(0, 14);
    QTest::newRow("30 pixels at the same places") << 30 << QPointF(0, 14);
    QTest::newRow("15 pixels a quarter pixel right") << 15 << QPointF(0.25, 14);
    QTest::newRow("15 pixels half a pixel lower") << 15 << QPointF(0, 14.5);
    QTest::newRow("15 pixels cut by the left and top edges") << 15 << QPointF(-9, 2);
    // The baseline is at y = 105, below the last row 99, and the third glyph starts at x = 130 + 5
    // + 40 = 175.
    QTest::newRow("30 pixels cut by the right and bottom edges") << 30 << QPointF(130, 100);
}

// Glyphs placed anywhere, in whole pixels or not, of one size after another.
void TestMessageRaster::drawsGlyphsAsThePainterDoes()
{
    QFETCH(int, textPixels);
    QFETCH(QPointF, origin);
    QGlyphRun run;
    run.setRawFont(QRawFont::fromFont(textLayout(QSize(200, 100), textPixels).font));
    run.setGlyphIndexes(run.rawFont().glyphIndexesForString(QStringLiteral("Wg@")));
    QList<QPointF> positions;
    // The glyphs stand 20 pixels apart whatever their own advance, so the raster has to follow the
    // given positions and not a layout of its own.
    for (int k = 0; k < run.glyphIndexes().size(); ++k)
        positions << origin + QPointF(20 * k, 0);
    run.setPositions(positions);
    QImage canvas(200, 100, QImage::Format_Grayscale8);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setPen(Qt::black);
    // The painter is given the offset (5, 5) here, while messageRaster adds it by itself. The run
    // must therefore hold positions relative to the cell.
    painter.drawGlyphRun(QPointF(5, 5), run);
    painter.end();

    // The line is built by hand with an empty text and one glyph run: the pixels must come from
    // the run, not from the text.
    const MonoRaster raster = messageRaster({{QString(), {run}}});
    // Without this check, two blank pictures would pass as equal.
    QVERIFY(raster.blackCount() > 0);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (raster.isBlack(x, y) != (canvas.pixelColor(x, y) != Qt::white))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
}

void TestMessageRaster::shortTextLiesInTheFirstLinesBand()
{
    const MonoRaster raster = rasterOf(QStringLiteral("Bild"));
    const int cellHeight = QFontMetrics(messageFont()).height();
    // The ink must lie within the cell, which starts at row 5 and is as high as the font. The
    // checks after it allow none above, below or in the left margin of 5 columns.
    QVERIFY(inkInRows(raster, 5, 5 + cellHeight));
    QVERIFY(!inkInRows(raster, 0, 5));
    QVERIFY(!inkInRows(raster, 5 + cellHeight, 100));
    QVERIFY(!inkInColumns(raster, 0, 5));
}

void TestMessageRaster::onlySixLinesReachTheRaster()
{
    const MonoRaster eight = rasterOf(QStringLiteral("Wg1\nWg2\nWg3\nWg4\nWg5\nWg6\nWg7\nWg8"));
    const MonoRaster five = rasterOf(QStringLiteral("Wg1\nWg2\nWg3\nWg4\nWg5"));
    // Line 5's cell starts at y 90: above it only lines 0 to 4 show, whole.
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 200; ++x)
            QCOMPARE(eight.isBlack(x, y), five.isBlack(x, y));
    QVERIFY(inkInRows(eight, 90, 100));
    QCOMPARE(eight, rasterOf(QStringLiteral("Wg1\nWg2\nWg3\nWg4\nWg5\nWg6")));
}

void TestMessageRaster::linesFitTheMemoAndLoseNoText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("default text") << DefaultText;
    // A word with no place to break must still be split, at any letter, once it is wider than the
    // memo.
    QTest::newRow("one 500-letter word") << QString(500, QLatin1Char('m'));
    QTest::newRow("many short words") << QStringLiteral("ab cd ef gh ij kl mn op qr st uv wx yz ").repeated(20);
}

void TestMessageRaster::linesFitTheMemoAndLoseNoText()
{
    QFETCH(QString, text);
    const QFont font = messageFont();
    const QStringList lines = textsOf(displayLines(text, font, MemoTextWidth));
    // More than one line shows that the text did wrap; otherwise the checks below would say
    // nothing about breaks.
    QVERIFY(lines.size() > 1 && lines.size() <= VisibleLines);
    // The width is taken without the spaces at the ends, since a space at a wrap may hang over the
    // edge.
    for (const QString &line : lines)
        QVERIFY2(QFontMetrics(font).horizontalAdvance(line.trimmed()) <= MemoTextWidth, qPrintable(line));
    // Joined without a separator, the lines must be a prefix of the text: a character lost or
    // doubled at a break fails here. It is only a prefix because the text goes on after the last
    // visible line.
    QVERIFY(text.startsWith(lines.join(QString())));
}

void TestMessageRaster::pastedLineBreaksStartNewLines()
{
    const QStringList lines = textsOf(displayLines(QStringLiteral("one\r\ntwo\nthree\rfour"), messageFont(), MemoTextWidth));
    QCOMPARE(lines, QStringList({"one", "two", "three", "four"}));
}

void TestMessageRaster::longTextBreaksLikeTheWholeText_data()
{
    QTest::addColumn<QString>("text");
    // The sentence and its space are 63 characters, so 600 copies make 37800, cut to 32767.
    const QString words = (DefaultText + ' ').repeated(600).left(32767);
    QTest::newRow("32767 characters of words") << words;
    // \r is code unit 127 and \n is 128, so a cut between them would leave two breaks where the
    // text has one.
    QTest::newRow("a line break across the first head") << QString(127, 'i') + "\r\n" + words;
    QTest::newRow("a surrogate pair across the first head") << QString(127, 'i') + "\U0001F600" + words;
    QString fiveLines;
    // Each line has 7 + 15 + 1 = 23 code units, 115 for all five. The 12 units of "mmmmmmmm WWW"
    // then bring the emoji to unit 127.
    for (int k = 0; k < 5; ++k)
        fiveLines += QStringLiteral("Zeile %1").arg(k) + QString(15, ' ') + '\n';
    // The emoji's two halves are code units 127 and 128.
    QTest::newRow("a surrogate pair across the head of line 5")
        << fiveLines + QStringLiteral("mmmmmmmm WWW\U0001F600 und mehr Text danach");
    // The letter e is code unit 127 and its 40 marks follow from 128 on, so a cut there would part
    // the letter from its marks.
    QTest::newRow("combining marks across the first head") << "Wort " + QString(122, 'i') + "e" + QString(40, QChar(0x0301)) + ' ' + words;
    // The sequence starts at unit 123, and its second joiner is unit 128: a cut before it would
    // leave a shorter sequence that is complete in itself.
    QTest::newRow("an emoji sequence across the first head")
        << QString(120, 'i') + " WW\U0001F469\u200D\U0001F469\u200D\U0001F467 " + words;
    QTest::newRow("a long word across the first head") << "in " + QString(300, 'l') + ' ' + words;
    QTest::newRow("narrow letters") << QString(5000, 'i');
}

// The lines are those of the whole text laid out at once, though only its
// head is read.
void TestMessageRaster::longTextBreaksLikeTheWholeText()
{
    QFETCH(QString, text);
    QCOMPARE(textsOf(displayLines(text, messageFont(), MemoTextWidth)), wholeTextLines(text));
}

// Seeded, so that a failing text can be made again from its number.
void TestMessageRaster::randomTextsBreakLikeTheWholeText()
{
    const QFont font = messageFont();
    for (quint32 seed = 0; seed < 3000; ++seed) {
        QRandomGenerator random(seed);
        // The length is drawn first, 20 to 139 pieces, and the pieces after it from the same
        // generator. Changing the order of draws or the list of pieces changes the text that
        // belongs to each seed.
        const QString text = randomText(random, 20 + random.bounded(120));
        const QStringList lines = textsOf(displayLines(text, font, MemoTextWidth));
        const QStringList whole = wholeTextLines(text);
        QVERIFY2(lines == whole, qPrintable(QStringLiteral("the text of seed %1 breaks as \"%2\", not \"%3\"")
                                                .arg(seed).arg(lines.join('|'), whole.join('|'))));
    }
}

void TestMessageRaster::sameTextSameRasterWhateverRanBefore()
{
    const MonoRaster first = rasterOf(DefaultText);
    // These rasters are thrown away. They are drawn only so that anything kept from one call to
    // the next would show in the comparison below.
    rasterOf(QStringLiteral("Übermorgen ist auch ein Tag"));
    rasterOf(QString(3000, QLatin1Char('x')));
    QCOMPARE(rasterOf(DefaultText), first);
}

// The reference was drawn once by the message raster and checked by eye:
// three lines of text and a line of 20 coffee cups joined into one
// character too wide to break, whose last cup is cut at column 199.
void TestMessageRaster::equalsTheReferencePicture()
{
    const QString text = "Kaffee wird zu Satz\n" + QStringList(20, QString(QChar(0x2615))).join(QChar(0x200D)) + '\n' + DefaultText;
    const MonoRaster raster = rasterOf(text);
    const QImage reference = referencePicture(QStringLiteral("message-to-column-199.png"));
    QCOMPARE(reference.size(), QSize(200, 100));
    // Only opaque black in the reference counts as ink; any other colour has to be white in the
    // raster.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            QVERIFY2(raster.isBlack(x, y) == (reference.pixel(x, y) == 0xFF000000),
                     qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
    // Wrapped text ends at 5 + 190 = 195, so ink in column 199 shows that the unbreakable line is
    // cut by the raster's edge and not by the wrap width.
    QVERIFY(inkInColumns(raster, 199, 200));
}

void TestMessageRaster::layoutForAnySize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("textPixels");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<int>("wrapWidth");
    QTest::addColumn<int>("lines"); // those whose cell starts inside the raster: 5 + pitch·k < height
    QTest::newRow("the window's 200 × 100") << QSize(200, 100) << 15 << 17 << 190 << 6;
    QTest::newRow("one line's cell starts") << QSize(40, 22) << 15 << 17 << 30 << 1;
    QTest::newRow("a second starts at 22") << QSize(40, 23) << 15 << 17 << 30 << 2;
    QTest::newRow("2000 × 2000") << QSize(2000, 2000) << 15 << 17 << 1990 << 118;
    QTest::newRow("text twice as large") << QSize(200, 100) << 30 << 34 << 190 << 3;
    // Here the wrap width is negative and no line fits, yet a raster of 4 × 4 must still come out.
    QTest::newRow("4 × 4: no line") << QSize(4, 4) << 15 << 17 << -6 << 0;
}

void TestMessageRaster::layoutForAnySize()
{
    QFETCH(QSize, size);
    QFETCH(int, textPixels);
    QFETCH(int, pitch);
    QFETCH(int, wrapWidth);
    QFETCH(int, lines);
    const TextLayout layout = textLayout(size, textPixels);
    QCOMPARE(layout.pitch, pitch);
    QCOMPARE(layout.wrapWidth, wrapWidth);
    QCOMPARE(layout.lines, lines);
    QCOMPARE(layout.font.pixelSize(), textPixels);
    QVERIFY(layout.font.bold());
    const MonoRaster raster = textMessage(fitText(QStringLiteral("Wg ").repeated(400), layout), layout);
    QCOMPARE(raster.width(), size.width());
    QCOMPARE(raster.height(), size.height());
}

void TestMessageRaster::anyTextIsDrawn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inked");
    QTest::newRow("32767 characters") << QString(32767, QLatin1Char('a')) << true;
    QTest::newRow("tabs and line breaks") << QStringLiteral("one\ttwo\r\nthree\nfour\rfive") << true;
    QTest::newRow("only line breaks") << QStringLiteral("\n\n\r\n") << false;
    // All 2000 marks belong to the one letter e, so the text has no place inside it to break.
    QTest::newRow("combining marks") << QStringLiteral("e") + QString(2000, QChar(0x0301)) << true;
    QTest::newRow("right-to-left") << QStringLiteral("שלום עולם مرحبا بالعالم") << true;
    QTest::newRow("emoji") << QStringLiteral("\U0001F600\U0001F44D\U0001F3FD") << true;
    QTest::newRow("CJK") << QStringLiteral("数学家是把咖啡变成定理的机器") << true;
    // The x alone gives ink, so this row shows that an unpaired surrogate does not stop the rest
    // from being drawn.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "x" << true;
}

void TestMessageRaster::anyTextIsDrawn()
{
    QFETCH(QString, text);
    QFETCH(bool, inked);
    QCOMPARE(rasterOf(text).blackCount() > 0, inked);
}

QTEST_MAIN(TestMessageRaster)
#include "test_messageraster.moc"
