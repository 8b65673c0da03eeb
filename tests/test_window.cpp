// SPDX-License-Identifier: GPL-3.0-or-later
#include "allocation.h"
#include "dragstate.h"
#include "errorbox.h"
#include "fingerprint.h"
#include "keygenerator.h"
#include "keyshare.h"
#include "randomgrid.h"
#include "storedform.h"
#include "linebreaker.h"
#include "messageraster.h"
#include "pictures.h"
#include "placement.h"
#include "shareencoder.h"
#include "sharefile.h"
#include "stackingview.h"
#include "tform1.h"
#include "timage.h"
#include "tpaintbox.h"
#include "windowkey.h"
#include "windowscale.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <climits>
#include <memory>

namespace {

// Drives a real TForm1 with simulated mouse, key and wheel events and checks what its paint box
// shows, saves and prints. Expected pictures come from the share functions called directly or from
// stored references, so the window is measured against something outside itself. init() opens a
// window with the shipped key before a test, and tests that need another key replace it. The drag
// state, Bild2Top and Dragging, lives outside the window. Modal boxes hold up the code that opens
// them, so a test arms answerNextBox() before the action, and callbacks set on the form take the
// place of its dialogs.
const QString DefaultText = QStringLiteral("A mathematician is a machine for turning coffee into theorems.");

// title, text and icon are overwritten by each further box; only texts keeps them all. Assigning
// {} clears the record and also replaces waiting, which cancels a timer still pending on the old
// one. An answer must therefore be armed after such a reset, not before it. The object has to
// outlive the wait, since the timer writes through a pointer to it.
struct BoxSeen
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList texts; // of every box, in order
    // Ends the wait for a box with the test that waits: a test in which no
    // box shows leaves none waiting to answer the next test's.
    std::unique_ptr<QObject> waiting = std::make_unique<QObject>();
};

// Closes the next modal message boxes once they show, each with the next
// of the buttons, noting what each said and how the last one looked.
void answerNextBox(BoxSeen *seen, QList<QMessageBox::StandardButton> buttons = {QMessageBox::Ok})
{
    // The timer fires inside the box's own event loop, while the code that opened the box is still
    // blocked. With seen->waiting as its context it is dropped once that object is destroyed, so
    // the captured pointer is not used after its BoxSeen is gone.
    QTimer::singleShot(10, seen->waiting.get(), [seen, buttons] {
        // With no modal widget, or one that is not a message box, the cast gives null and the same
        // wait starts again 10 ms later, with the buttons unchanged.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return answerNextBox(seen, buttons);
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->texts << box->text();
        // The box is read before this click, because the click closes it. The button must be one
        // the box really has, since button() gives null for any other.
        box->button(buttons.first())->click();
        // With {Yes, Ok} the first box gets Yes and the remaining {Ok} waits for the second. The
        // list is never passed on empty, which first() relies on.
        if (buttons.size() > 1)
            answerNextBox(seen, buttons.mid(1));
    });
}

// Writes the key share into the folder as a share file of pixels of
// pixelMm and gives its path.
QString keyFile(const QTemporaryDir &folder, const QString &name, const MonoRaster &key, double pixelMm = DefaultPixelMm)
{
    const QString path = folder.filePath(name);
    writeShareFile(path, {key, ShareKind::Key, pixelMm});
    return path;
}

// Share 2 for the text, as the share library encodes it with the key.
MonoRaster share2For(const MonoRaster &key, const QString &text)
{
    // Breaks the text into lines, draws them as a message raster and encodes that with the key.
    // The same key and text have to give the same share, or comparing the result with the window's
    // I2 would mean nothing.
    return encodeShare(key, messageRaster(displayLines(text, messageFont(), MemoTextWidth)));
}

} // namespace

// A slot with a _data partner runs once for each row, and Qt Test calls init() and cleanup()
// around every row. So each row starts from a new window with the quotation selected and share 2
// at 310.
class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Destroying the window also drops the callbacks a test has set on it. Those capture the
    // test's locals by reference and must not run once the test has returned.
    void cleanup() { form.reset(); }

    void startsWithTheQuotationSelectedAndBild2At310();
    void windowIsFixedAt540By620();
    void windowLiesOnTheScreen();
    void fittingScale_data();
    void fittingScale();
    void fittedPosition_data();
    void fittedPosition();
    void dragOntoTheKeyShareShowsTheReference();
    void typingReplacesTheSelectionAndEncodesAtOnce();
    void anyPastedTextIsEncodedAndShown_data();
    void anyPastedTextIsEncodedAndShown();
    void repaintAndShowingAgainKeepBild2Top();
    void drags_data();
    void drags();
    void keysAndWheelMoveBild2_data();
    void keysAndWheelMoveBild2();
    void pointerShowsTheDrag();
    void failureShowsABoxAndTheNextEventDrawsAgain_data();
    void failureShowsABoxAndTheNextEventDrawsAgain();
    void corruptKeyShareGivesABoxAndNoWindow();
    void keyFileIsShown();
    void unusableKeyFileGivesABoxAndNoWindow();
    void ctrlSSavesBothSharesAsShown();
    void savedSharesKeepTheKeysPixelSize_data();
    void savedSharesKeepTheKeysPixelSize();
    void shareOfAnEarlierTextIsNeverGivenOut_data();
    void shareOfAnEarlierTextIsNeverGivenOut();
    void ctrlPAsksFirstWithTheBuiltInKey_data();
    void ctrlPAsksFirstWithTheBuiltInKey();
    void ctrlPPrintsTheCommandsSheets_data();
    void ctrlPPrintsTheCommandsSheets();
    void ctrlPToAFileThatCannotBeWrittenSaysSo();
    void errorBoxText_data();
    void errorBoxText();

private:
    // Finds a component by both its type and its object name. A miss aborts the whole run instead
    // of giving null, so callers use the result unchecked. The form must exist: between
    // form.reset() and a new window this may not be called.
    template<class T>
    T *part(const char *name) const
    {
        T *component = form->findChild<T *>(QLatin1String(name));
        if (!component)
            qFatal("no component %s", name);
        return component;
    }
    QImage expectedView(const QString &text, int bild2Top) const;
    void openWithKey(const WindowKey &key);
    // The paint box's logical pixels: null unless each is a uniform square
    // of device pixels, as it must be at any scale factor.
    QImage shownPicture() const
    {
        // grab() renders the box anew, so tests that count paints compare the count before they
        // ask for the picture. The rounded ratio is the side, in device pixels, of the square that
        // stands for one logical pixel.
        return logicalPixels(part<TPaintBox>("PaintBox1")->grab().toImage(), qRound(form->devicePixelRatioF()));
    }

    // Null after form.reset() and whenever createForm1() could not make a window.
    std::unique_ptr<TForm1> form;
    // Paint signals of the window made by init(), counted since a test last set this to 0. A
    // window opened later by openWithKey() or createForm1() is not connected and does not count.
    int paints = 0;
    // Bild2Top as it stood at the window's first paint signal; -1 as long as there has been none.
    int topAtFirstPaint = -1;
};

void TestWindow::init()
{
    // Starting from 0, the 310 found at the first paint can only have been set by the window
    // itself, not left behind by an earlier test.
    Bild2Top = 0;
    form = std::make_unique<TForm1>(shippedKeyShare());
    paints = 0;
    topAtFirstPaint = -1;
    // Connected before show(), or the first paint would be missed. The form is the connection's
    // context, so the connection ends with the window.
    connect(part<TPaintBox>("PaintBox1"), &TPaintBox::paint, form.get(), [this] {
        if (paints++ == 0)
            topAtFirstPaint = Bild2Top;
    });
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

// Builds the picture without the window's help: share 2 is encoded afresh from the text and
// stacked at the given place. It uses the shipped key, so it only fits windows that show that key.
// 540 × 550 is the size of the paint box.
QImage TestWindow::expectedView(const QString &text, int bild2Top) const
{
    const MonoRaster key = shippedKeyShare();
    return stackingView(key, share2For(key, text), bild2Top, QSize(540, 550));
}

// Replaces the window of init() with one that shows `key`.
void TestWindow::openWithKey(const WindowKey &key)
{
    // The old window goes first, so two windows never share the one Bild2Top. Callbacks set on the
    // old form go with it, so a test has to set its own after this call.
    form.reset();
    form = createForm1([&] { return key; });
    QVERIFY(form);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestWindow::startsWithTheQuotationSelectedAndBild2At310()
{
    auto *edit = part<QLineEdit>("Edit0");
    QCOMPARE(edit->text(), DefaultText);
    QCOMPARE(edit->selectedText(), DefaultText);
    QCOMPARE(form->focusWidget(), edit);
    // Checks the position at the first paint rather than the present one: a window that drew once
    // elsewhere and then jumped to 310 would fail here.
    QCOMPARE(topAtFirstPaint, 310);
    QCOMPARE(part<TImage>("I1")->picture(), shippedKeyShare());
    QCOMPARE(difference(shownPicture(), referencePicture(QStringLiteral("view-default-text-at-310.png"))), QString());
}

void TestWindow::windowIsFixedAt540By620()
{
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Zweifolia"));
    QCOMPARE(form->size(), QSize(540, 620));
    // Equal smallest and largest sizes are what keep the user from resizing the window.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(part<TPaintBox>("PaintBox1")->geometry(), QRect(0, 0, 540, 550));
    // The panel begins where the paint box ends, and 550 + 70 gives the window's height of 620.
    QCOMPARE(part<QWidget>("Panel1")->geometry(), QRect(0, 550, 540, 70));
    auto *memo = part<QPlainTextEdit>("Memo1");
    QVERIFY(memo->isHidden());
    QCOMPARE(memo->size(), QSize(200, 89));
    QVERIFY(memo->font().bold());
    // I1 and I2 are never seen. They hold the key share and share 2, which other tests read from
    // them through picture().
    QVERIFY(part<TImage>("I1")->isHidden() && part<TImage>("I2")->isHidden());
    QCOMPARE(form->font().pixelSize(), 13);
}

void TestWindow::windowLiesOnTheScreen()
{
    const QRect available = form->screen()->availableGeometry();
    QVERIFY(available.contains(form->pos()));
    // The exact place is asked for only where the free area measures at least 971 × 660, which is
    // 431 + 540 by 40 + 620. On a smaller screen the window is moved, and only its corner has to
    // lie within the area.
    if (available.width() >= 431 + 540 && available.height() >= 40 + 620)
        QCOMPARE(form->pos(), QPoint(431, 40));
}

// The window moves left or up just far enough to fit, and where it cannot fit, the area's left or
// top edge wins.
void TestWindow::fittedPosition_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("1280 × 1024: where it asks") << QRect(0, 0, 1280, 1024) << QPoint(431, 40);
    QTest::newRow("just large enough") << QRect(0, 0, 971, 660) << QPoint(431, 40);
    QTest::newRow("1024 × 600: up to the top") << QRect(0, 0, 1024, 600) << QPoint(431, 0);
    // 640 − 540 leaves x at most 100. The height of 512 is less than 620, so y goes to the top.
    QTest::newRow("1280 × 1024 at 200 %") << QRect(0, 0, 640, 512) << QPoint(100, 0);
    QTest::newRow("narrower than the window") << QRect(0, 0, 400, 300) << QPoint(0, 0);
    // The area ends at x 60 + 900 = 960, and 960 − 540 gives 420. Vertically there is room down to
    // 1030, so the wanted 40, already below the panel's 30, stays.
    QTest::newRow("a panel on the left and top") << QRect(60, 30, 900, 1000) << QPoint(420, 40);
    // The wanted 431 lies left of this screen, so x is raised to its left edge, 1280. The 620 rows
    // do not fit into 600, so y is the top.
    QTest::newRow("a second screen to the right") << QRect(1280, 0, 800, 600) << QPoint(1280, 0);
}

void TestWindow::fittedPosition()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, position);
    // The leading :: picks the free function under test; without it the name would mean this slot.
    QCOMPARE(::fittedPosition(QRect(431, 40, 540, 620), available), position);
}

// The result is the largest scale, going down from the wanted one in whole steps, at which 540 ×
// 620 times the scale fits the area. It never drops below 1, even if the window then does not fit.
void TestWindow::fittingScale_data()
{
    // The window is 540 × 620 logical pixels; the screen's free area is in device pixels.
    QTest::addColumn<double>("wanted");
    QTest::addColumn<double>("step"); // 1 for the desktop's scale, a quarter for --zoom
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("scale");
    QTest::newRow("1920 × 1080 at 150 %: 2 is 1240 high") << 2.0 << 1.0 << QSize(1920, 1080) << 1.0;
    QTest::newRow("2560 × 1600 at 200 %") << 2.0 << 1.0 << QSize(2560, 1600) << 2.0;
    // The height decides: 1.5 would need 930 rows, 1.25 needs 775 of the 800.
    QTest::newRow("1280 × 800, --zoom 3") << 3.0 << 0.25 << QSize(1280, 800) << 1.25;
    QTest::newRow("1920 × 1080, --zoom 2: 1.75 is 1085 high") << 2.0 << 0.25 << QSize(1920, 1080) << 1.5;
    QTest::newRow("1920 × 1080, --zoom 1.5") << 1.5 << 0.25 << QSize(1920, 1080) << 1.5;
    QTest::newRow("3840 × 2160, --zoom 4: 3.5 is 2170 high") << 4.0 << 0.25 << QSize(3840, 2160) << 3.25;
    // The wanted scale is an upper limit, so a large screen does not enlarge the window beyond it.
    QTest::newRow("3840 × 2160, --zoom 1") << 1.0 << 0.25 << QSize(3840, 2160) << 1.0;
    QTest::newRow("exactly 1080 × 1240 holds 2") << 2.0 << 1.0 << QSize(1080, 1240) << 2.0;
    QTest::newRow("a pixel too narrow for 2") << 2.0 << 1.0 << QSize(1079, 1240) << 1.0;
    QTest::newRow("a pixel too low for 2") << 2.0 << 1.0 << QSize(1080, 1239) << 1.0;
    // At 1.75 the window is 945 × 1085. With a step of 1 the same screen, in the row before, falls
    // all the way to 1.
    QTest::newRow("a pixel too low for 2: 1.75") << 2.0 << 0.25 << QSize(1080, 1239) << 1.75;
    QTest::newRow("smaller than the window: still 1") << 3.0 << 0.25 << QSize(800, 600) << 1.0;
    // A default QSize is −1 × −1, in which nothing fits, so the lower limit of 1 applies.
    QTest::newRow("no screen size known: 1") << 2.0 << 1.0 << QSize() << 1.0;
}

void TestWindow::fittingScale()
{
    QFETCH(double, wanted);
    QFETCH(double, step);
    QFETCH(QSize, available);
    QFETCH(double, scale);
    QCOMPARE(::fittingScale(wanted, available, step), scale);
}

void TestWindow::dragOntoTheKeyShareShowsTheReference()
{
    auto *box = part<TPaintBox>("PaintBox1");
    // The drag goes up by 300, which would put share 2 at 10. It is held at 50, exactly on the key
    // share, so the user need not hit the spot.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(200, 400));
    QTest::mouseMove(box, QPoint(200, 100));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(200, 100));
    QCOMPARE(difference(shownPicture(), referencePicture(QStringLiteral("view-default-text-at-50.png"))), QString());
}

void TestWindow::typingReplacesTheSelectionAndEncodesAtOnce()
{
    auto *edit = part<QLineEdit>("Edit0");
    const MonoRaster before = part<TImage>("I2")->picture();
    // Forgets the paints made while the window opened, so that the count below belongs to the one
    // key press.
    paints = 0;
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(edit->text(), QStringLiteral("x"));
    QCOMPARE(paints, 1); // drawn at once, and once
    QVERIFY(part<TImage>("I2")->picture() != before);
    QCOMPARE(part<TImage>("I1")->picture(), shippedKeyShare());
    QCOMPARE(shownPicture(),
             expectedView(QStringLiteral("x"), 310));

    // Back to the quotation, back to its share.
    edit->setText(DefaultText);
    // The same text has to bring the same picture back, so share 2 may depend on nothing but the
    // key and the text.
    QCOMPARE(shownPicture(),
             expectedView(DefaultText, 310));
}

void TestWindow::anyPastedTextIsEncodedAndShown_data()
{
    QTest::addColumn<QString>("pasted");
    // Counted in UTF-16 units, as QString::size() does, not in visible characters.
    QTest::addColumn<int>("length"); // of the field's text afterwards
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("a single space") << " " << 1;
    QTest::newRow("the most the field holds") << QString(32767, 'w') << 32767;
    // A line edit holds 32767 units unless told otherwise, and the rest of a longer paste is cut
    // off.
    QTest::newRow("more than the field holds") << QString(40000, 'w') << 32767;
    QTest::newRow("one 500-letter word") << QString(500, 'm') << 500;
    // 4 + 1 + 4 + 2 + 4 + 1 + 4 = 20: the tab and the line breaks each keep their place in the
    // text, and \r\n counts as two.
    QTest::newRow("tabs and line breaks") << "eins\tzwei\r\ndrei\nvier" << 20;
    QTest::newRow("combining marks") << "Cafe\u0301 n\u0303 a\u0308\u0308\u0308" << 13;
    QTest::newRow("right-to-left") << "שלום עולם" << 9;
    // "Kaffee " is 7 units, the next sign 1, the space 1 and U+1F600 a surrogate pair of 2, which
    // makes 11.
    QTest::newRow("emoji") << "Kaffee \u2615 \U0001F600" << 11;
    QTest::newRow("CJK") << "数学家是把咖啡变成定理的机器" << 14;
}

// Pasted over the selected quotation, any text replaces it, is encoded at
// once and shown; the long ones cost no more than a line's worth.
void TestWindow::anyPastedTextIsEncodedAndShown()
{
    QFETCH(QString, pasted);
    QFETCH(int, length);
    auto *edit = part<QLineEdit>("Edit0");
    // Pasting by Ctrl+V takes the field's own path for input, limit included, which setText() from
    // the test would not show.
    QApplication::clipboard()->setText(pasted);
    paints = 0;
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text().size(), length);
    QCOMPARE(paints, 1);
    // The expected picture is made from the field's text, not from the pasted one, as the field
    // may have shortened it.
    QCOMPARE(shownPicture(),
             expectedView(edit->text(), 310));
}

void TestWindow::repaintAndShowingAgainKeepBild2Top()
{
    auto *box = part<TPaintBox>("PaintBox1");
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(200, 300));
    QTest::mouseMove(box, QPoint(200, 250));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(200, 250));
    // 310 and 50 up. The checks after this show that neither a repaint nor hiding and showing puts
    // share 2 back to its start.
    QCOMPARE(Bild2Top, 260);
    box->repaint();
    form->hide();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(Bild2Top, 260);
    QCOMPARE(shownPicture(), expectedView(DefaultText, 260));
}

void TestWindow::drags_data()
{
    // Steps: "press B y", "release B y", "double B y" (the second press of a
    // double click) with B one of L, R, M; "move y". All at x 200 of the box.
    QTest::addColumn<QStringList>("steps");
    // A drag moves share 2 by the pointer's way since the last event, starting from 310, and the
    // result is held between 50 and INT_MAX.
    QTest::addColumn<int>("bild2Top");

    QTest::newRow("up past the bound holds at 50") << QStringList{"press L 400", "move 100"} << 50;
    // The first move would lead to 10 and is held at 50. The next 10 down count from there and
    // give 60. Measured from the press, 310 − 290 = 20 would still be held at 50.
    QTest::newRow("no dead zone: back down by 10") << QStringList{"press L 400", "move 100", "move 110"} << 60;
    QTest::newRow("exactly onto the key share") << QStringList{"press L 300", "move 40"} << 50;
    QTest::newRow("down by 300 to 610") << QStringList{"press L 100", "move 400"} << 610;
    QTest::newRow("100000 down and back") << QStringList{"press L 0", "move 100000", "move 0"} << 310;
    // The pointer travels 4,000,000,000, more than an int can hold, so neither the distance nor
    // the sum may wrap around. The second move, over no distance, shows that the limit is kept.
    QTest::newRow("no further down than an int goes")
        << QStringList{"press L -2000000000", "move 2000000000", "move 2000000000"} << INT_MAX;
    QTest::newRow("over the panel, below the box") << QStringList{"press L 500", "move 600"} << 410;
    // 400 up is held at 50, then 300 down gives 350. Positions above the box are negative and
    // count like any others.
    QTest::newRow("above the window and back") << QStringList{"press L 300", "move -100", "move 200"} << 350;
    QTest::newRow("right button drags too") << QStringList{"press R 300", "move 350"} << 360;
    QTest::newRow("middle button drags too") << QStringList{"press M 300", "move 290"} << 300;
    QTest::newRow("second press of a double click") << QStringList{"double L 300", "move 280"} << 290;
    // The second press sets a new starting point: from 200 to 150 is 50 up, so 260. Counted from
    // the first press it would have been 160.
    QTest::newRow("a press during a drag restarts from it") << QStringList{"press L 300", "press R 200", "move 150"} << 260;
    QTest::newRow("a move without a press") << QStringList{"move 100"} << 310;
    QTest::newRow("after the release nothing moves") << QStringList{"press L 400", "release L 400", "move 100"} << 310;
    QTest::newRow("a release outside the window ends it") << QStringList{"press R 300", "move 700", "release R 700", "move 100"} << 710;
    // The left button is still down when the right one is released, yet the drag is over and the
    // move changes nothing.
    QTest::newRow("any button's release ends it") << QStringList{"press L 300", "press R 300", "release R 300", "move 100"} << 310;
}

// Plays the steps on the paint box through Qt's event delivery: after a
// press, moves and the release reach the box wherever the pointer is.
void TestWindow::drags()
{
    QFETCH(QStringList, steps);
    QFETCH(int, bild2Top);

    auto *box = part<TPaintBox>("PaintBox1");
    const QMap<QString, Qt::MouseButton> buttons{{"L", Qt::LeftButton}, {"R", Qt::RightButton}, {"M", Qt::MiddleButton}};
    paints = 0;
    int expectedPaints = 0;
    for (const QString &step : steps) {
        const QStringList words = step.split(' ');
        // The y is the last word in every kind of step, whether or not a button stands before it.
        const QPoint at(200, words.last().toInt());
        if (words[0] == "press")
            QTest::mousePress(box, buttons[words[1]], {}, at);
        else if (words[0] == "release")
            QTest::mouseRelease(box, buttons[words[1]], {}, at);
        else if (words[0] == "double")
            QTest::mouseDClick(box, buttons[words[1]], {}, at);
        else if (words[0] == "move") {
            // Read before the move, Dragging tells whether this move is a drag step, and adds 1 or
            // 0. A step that is held at the bound, or covers no distance, is still expected to
            // draw once.
            expectedPaints += Dragging;
            QTest::mouseMove(box, at);
        }
    }
    QCOMPARE(Bild2Top, bild2Top);
    QCOMPARE(paints, expectedPaints); // each drag step draws at once; other moves draw nothing
    QCOMPARE(shownPicture(), expectedView(DefaultText, bild2Top));
}

// Arrow keys move by 1, Page keys and a wheel notch by 10, with 50 as the upper bound. Escape
// returns to 310.
void TestWindow::keysAndWheelMoveBild2_data()
{
    // Steps: a key's name, or "wheel N" for N notches away from the user
    // (negative: towards), or "press y" for a mouse press at y.
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("end");
    QTest::newRow("Up") << 310 << QStringList{"Up"} << 309;
    QTest::newRow("Down") << 310 << QStringList{"Down"} << 311;
    QTest::newRow("Page Up") << 310 << QStringList{"PageUp"} << 300;
    QTest::newRow("Page Down") << 310 << QStringList{"PageDown"} << 320;
    QTest::newRow("Up at the bound") << 50 << QStringList{"Up"} << 50;
    QTest::newRow("Page Up stops at the bound") << 55 << QStringList{"PageUp"} << 50;
    QTest::newRow("Escape from far below") << 100000 << QStringList{"Escape"} << 310;
    // Escape sets 310 and ends the drag, so the later move to 100 leaves share 2 where it is.
    QTest::newRow("Escape ends a drag") << 200 << QStringList{"press 300", "Escape", "move 100"} << 310;
    QTest::newRow("wheel away, a notch") << 310 << QStringList{"wheel 1"} << 300;
    QTest::newRow("wheel towards, three") << 310 << QStringList{"wheel -3"} << 340;
    QTest::newRow("wheel stops at the bound") << 60 << QStringList{"wheel 5"} << 50;
    // Fine wheels send parts of a notch. Two halves have to move share 2 by the same 10 as a whole
    // one, so no half may be lost.
    QTest::newRow("half notches add up") << 310 << QStringList{"wheel 0.5", "wheel 0.5"} << 300;
}

// Keys go to the text field, which has the focus and keeps it; the wheel
// turns over the picture.
void TestWindow::keysAndWheelMoveBild2()
{
    QFETCH(int, start);
    QFETCH(QStringList, steps);
    QFETCH(int, end);
    auto *edit = part<QLineEdit>("Edit0");
    auto *box = part<TPaintBox>("PaintBox1");
    const QMap<QString, Qt::Key> keys{{"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}, {"PageUp", Qt::Key_PageUp},
                                      {"PageDown", Qt::Key_PageDown}, {"Escape", Qt::Key_Escape}};
    // Sets the global directly, without going through the window; the steps then work from this
    // place.
    Bild2Top = start;
    for (const QString &step : steps) {
        const QStringList words = step.split(' ');
        if (words[0] == "wheel") {
            const QPointF at(200, 200);
            // Qt counts 120 units of angle for a notch, positive when turned away from the user,
            // so "wheel 0.5" sends 60 and "wheel -3" sends -360.
            QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, int(words[1].toDouble() * 120)), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &wheel);
        } else if (words[0] == "press") {
            QTest::mousePress(box, Qt::LeftButton, {}, QPoint(200, words[1].toInt()));
        } else if (words[0] == "move") {
            QTest::mouseMove(box, QPoint(200, words[1].toInt()));
        } else {
            // The key goes to the text field, not to the picture. The checks below need it to move
            // share 2 and yet leave the field's focus and text as they were.
            QTest::keyClick(edit, keys[words[0]]);
        }
    }
    QCOMPARE(Bild2Top, end);
    QCOMPARE(form->focusWidget(), edit);
    QCOMPARE(edit->text(), DefaultText);
    QCOMPARE(shownPicture(), expectedView(DefaultText, end));
}

void TestWindow::pointerShowsTheDrag()
{
    auto *box = part<TPaintBox>("PaintBox1");
    QCOMPARE(box->cursor().shape(), Qt::OpenHandCursor);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(200, 300));
    // The press alone changes the pointer, before any move.
    QCOMPARE(box->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(200, 300));
    QCOMPARE(box->cursor().shape(), Qt::OpenHandCursor);

    // Alt+T, the label's mnemonic, is the field's.
    auto *label = part<QLabel>("Label1");
    QCOMPARE(label->buddy(), part<QLineEdit>("Edit0"));
    QCOMPARE(label->text(), QStringLiteral("&Text"));
}

void TestWindow::failureShowsABoxAndTheNextEventDrawsAgain_data()
{
    QTest::addColumn<QString>("raster"); // whose allocation fails
    QTest::addColumn<QString>("message");
    QTest::newRow("message raster") << "message raster" << "Not enough memory for the message raster of 200 × 100 pixels.";
    QTest::newRow("share 2") << "share 2" << "Not enough memory for the share 2 of 400 × 200 pixels.";
    QTest::newRow("view") << "view" << "Not enough memory for the view of 540 × 550 pixels.";
}

void TestWindow::failureShowsABoxAndTheNextEventDrawsAgain()
{
    QFETCH(QString, raster);
    QFETCH(QString, message);
    auto *box = part<TPaintBox>("PaintBox1");
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(200, 300));
    // Held in a variable, so that the characters outlive the call below, whether or not it keeps
    // the pointer.
    const QByteArray name = raster.toLatin1();
    // Armed after the press, so that the failure falls to the drawing of the following move. A
    // drag step makes the message raster, share 2 and the view anew, which is why a mere move can
    // meet any of the three failures.
    failNextAllocation(name.constData());
    BoxSeen seen;
    answerNextBox(&seen);
    QTest::mouseMove(box, QPoint(200, 290));
    // Checked before the box is waited for: the drag has to be over as soon as the event is done.
    // Otherwise the pointer would go on dragging share 2 once the box is closed.
    QVERIFY(!Dragging);
    // The box may come up only after the move has returned, so the test keeps the event loop
    // running until it has been seen.
    QTRY_COMPARE(seen.title, QStringLiteral("Velunor"));
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QVERIFY(form->isVisible());

    QTest::keyClick(part<QLineEdit>("Edit0"), Qt::Key_Q);
    // Share 2 stands at 300, since the failed step had already moved it by 10. The new text shows
    // that the pipeline works again after the failure.
    QCOMPARE(shownPicture(), expectedView(QStringLiteral("q"), 300));
    QTest::mouseMove(box, QPoint(200, 100));
    QCOMPARE(Bild2Top, 300); // the drag ended with the failure
}

void TestWindow::corruptKeyShareGivesABoxAndNoWindow()
{
    // Without this the window of init() would be found by the search for a TForm1 at the end.
    form.reset();
    QByteArray stored = shippedKeyShareData();
    // A BMP keeps its width from byte 18 on, low byte first. 400 is 0x190, so 0x91 in place of
    // 0x90 makes 0x191, which is 401.
    stored[12 + 18] = char(0x91); // width 401
    BoxSeen seen;
    answerNextBox(&seen);
    // The key is loaded inside createForm1(), which turns the failure into a box and a null
    // result. It returns only after the box is closed, so what the box said can be compared at
    // once.
    QVERIFY(!createForm1([&] { return loadKeyShare(stored); }));
    QCOMPARE(seen.title, QStringLiteral("Velunor"));
    QCOMPARE(seen.text, QStringLiteral("The key share cannot be loaded: its bitmap's width is 401, not 400."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<TForm1 *>(window));
}

void TestWindow::keyFileIsShown()
{
    form.reset();
    QTemporaryDir folder;
    // A new random key, so that a window which fell back on the built-in one would not pass.
    const MonoRaster key = newKeyShare(400, 200);
    const QString path = keyFile(folder, QStringLiteral("mine.png"), key);
    form = createForm1([&] { return windowKeyShare(path); });
    QVERIFY(form);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(part<TImage>("I1")->picture(), key);
    // The title tells windows of different keys apart.
    QCOMPARE(form->windowTitle(), QStringLiteral("Zweifolia — key ") + fingerprint(key));
    // Checks the form of the title apart from fingerprint(), which the line above uses on both
    // sides: four groups of four lower-case hex digits.
    QVERIFY(QRegularExpression(QStringLiteral("^Zweifolia — key [0-9a-f]{4} [0-9a-f]{4} [0-9a-f]{4} [0-9a-f]{4}$"))
                .match(form->windowTitle()).hasMatch());
    const QImage shown = shownPicture();
    // The key share covers rows 50 to 249, and share 2 starts at 310. So in this area only the
    // key's own pixels are black, and each can be compared with the file's key.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x)
            QCOMPARE(shown.pixel(70 + x, 50 + y) == 0xFF000000, key.isBlack(x, y));
}

void TestWindow::unusableKeyFileGivesABoxAndNoWindow()
{
    form.reset();
    QTemporaryDir folder;
    // A share file that can be read and is refused only for its size, which the message has to
    // give beside the size the window needs.
    const QString path = keyFile(folder, QStringLiteral("small.png"), newKeyShare(200, 200));
    BoxSeen seen;
    answerNextBox(&seen);
    QVERIFY(!createForm1([&] { return windowKeyShare(path); }));
    QCOMPARE(seen.text, path + ": it is 200 × 200 pixels, but the window shows a key share of 400 × 200.");
    answerNextBox(&seen);
    QVERIFY(!createForm1([&] { return windowKeyShare(folder.filePath("missing.png")); }));
    QVERIFY(seen.text.startsWith(folder.filePath("missing.png") + ": it cannot be read"));
    // A random grid of the window's size is no key of blocks: shown, it would be encoded as one.
    ShareFile grid{newRandomGridKey(400, 200), ShareKind::Key, DefaultPixelMm};
    grid.randomGrid = true;
    writeShareFile(folder.filePath("grid.png"), grid);
    answerNextBox(&seen);
    QVERIFY(!createForm1([&] { return windowKeyShare(folder.filePath("grid.png")); }));
    QCOMPARE(seen.text, folder.filePath("grid.png") + ": it is a random-grid key, and the window shows shares of 2 × 2 blocks.");
}

// Ctrl+S writes the shares as they are on screen and says where; writing
// over earlier ones waits for the user's yes.
void TestWindow::ctrlSSavesBothSharesAsShown()
{
    QTemporaryDir folder;
    // Takes the place of the folder dialog. The lambda looks the path up at each save, and a later
    // assignment sends the saves elsewhere.
    form->chooseFolder = [&] { return folder.path(); };
    auto *edit = part<QLineEdit>("Edit0");
    const auto saved = [&](const char *name) { return readShareFile(folder.filePath(name)); };

    BoxSeen seen;
    answerNextBox(&seen);
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(seen.text, QStringLiteral("Saved bild1.png and bild2.png in %1.").arg(QDir::toNativeSeparators(folder.path())));
    QCOMPARE(seen.icon, QMessageBox::Information);
    const ShareFile bild1 = saved("bild1.png");
    const ShareFile bild2 = saved("bild2.png");
    QCOMPARE(bild1.pixels, shippedKeyShare());
    QCOMPARE(bild2.pixels, part<TImage>("I2")->picture());
    QCOMPARE(bild1.kind, ShareKind::Key);
    QCOMPARE(bild2.kind, ShareKind::Share2);
    // The two pictures differ, yet their fingerprints agree. A share 2 block has either the key
    // block's pattern or its complement, and the fingerprint must not depend on which, so that
    // shares belonging together can be told by it.
    QCOMPARE(fingerprint(bild2.pixels), fingerprint(bild1.pixels));
    QCOMPARE(edit->text(), DefaultText); // the field kept its text

    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClicks(edit, QStringLiteral("neu"));
    // One answer is enough: after No nothing is written, and no second box reports a save.
    answerNextBox(&seen, {QMessageBox::No});
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(seen.text.contains("Replace"));
    QCOMPARE(saved("bild2.png").pixels, bild2.pixels);

    // The box took the activation with it; Ctrl+S works in the active window.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // Empties texts, so that the two boxes counted below are those of this save alone.
    seen = {};
    answerNextBox(&seen, {QMessageBox::Yes, QMessageBox::Ok});
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(seen.texts.size(), 2);
    QVERIFY(seen.texts[0].contains("Replace"));
    QVERIFY(seen.texts[1].startsWith("Saved"));
    QCOMPARE(saved("bild2.png").pixels, part<TImage>("I2")->picture());
    // Shows that the file really was replaced: its share is now that of the changed text, no
    // longer the first one.
    QVERIFY(saved("bild2.png").pixels != bild2.pixels);

    // Where bild2.png cannot be written, bild1.png is not written either.
    QTemporaryDir blocked;
    // A folder of that name counts as an existing file, so the window first asks whether to
    // replace it and fails only when it writes.
    QVERIFY(QDir(blocked.path()).mkdir(QStringLiteral("bild2.png")));
    form->chooseFolder = [&] { return blocked.path(); };
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    seen = {};
    answerNextBox(&seen, {QMessageBox::Yes, QMessageBox::Ok}); // bild2.png "exists"; then the failure
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(seen.text.contains("bild2.png: it is a folder; none of the 2 files was written"), qPrintable(seen.text));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    // The two files are written together or not at all. A new bild1.png beside an unwritten
    // bild2.png would leave a pair that does not match.
    QVERIFY(!QFileInfo::exists(QDir(blocked.path()).filePath(QStringLiteral("bild1.png"))));
}

void TestWindow::savedSharesKeepTheKeysPixelSize_data()
{
    QTest::addColumn<double>("fileMm"); // the key file's pixel size; 0: the built-in key
    QTest::addColumn<double>("savedMm");
    QTest::newRow("built-in key: 0.4 mm") << 0.0 << 0.4;
    QTest::newRow("key file of 0.25 mm pixels") << 0.25 << 0.25;
    QTest::newRow("key file of 1 mm pixels") << 1.0 << 1.0;
}

void TestWindow::savedSharesKeepTheKeysPixelSize()
{
    QFETCH(double, fileMm);
    QFETCH(double, savedMm);
    QTemporaryDir folder;
    if (fileMm > 0)
        openWithKey(windowKeyShare(keyFile(folder, QStringLiteral("key.png"), newKeyShare(400, 200), fileMm)));
    // Set only now, because openWithKey() may have replaced the form, and the callback belongs to
    // the form it was set on.
    form->chooseFolder = [&] { return folder.path(); };
    BoxSeen seen;
    answerNextBox(&seen);
    QTest::keyClick(part<QLineEdit>("Edit0"), Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(seen.text.startsWith("Saved"), qPrintable(seen.text));
    QCOMPARE(readShareFile(folder.filePath("bild1.png")).pixelMm, savedMm);
    QCOMPARE(readShareFile(folder.filePath("bild2.png")).pixelMm, savedMm);
    // The key share is its owner's alone.
    QCOMPARE(QFile::permissions(folder.filePath("bild1.png")) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner);
}

void TestWindow::shareOfAnEarlierTextIsNeverGivenOut_data()
{
    QTest::addColumn<QString>("action"); // "save" or "print"
    QTest::addColumn<bool>("failsAgain"); // share 2 cannot be made at Ctrl+S or Ctrl+P either
    QTest::newRow("Ctrl+S after a failed run saves the text's share") << "save" << false;
    QTest::newRow("Ctrl+P after a failed run prints the text's share") << "print" << false;
    QTest::newRow("Ctrl+S refuses when share 2 cannot be made") << "save" << true;
    QTest::newRow("Ctrl+P refuses when share 2 cannot be made") << "print" << true;
}

// A run of the pipeline that fails leaves the share of the earlier text in
// I2 while the field shows the new one. What Ctrl+S and Ctrl+P give out is
// share 2 of the field's text, or nothing.
void TestWindow::shareOfAnEarlierTextIsNeverGivenOut()
{
    QFETCH(QString, action);
    QFETCH(bool, failsAgain);
    QTemporaryDir folder;
    // Stays a default MonoRaster as long as nothing is given out, which is what the refusing rows
    // check.
    MonoRaster givenOut;
    form->chooseFolder = [&] { return folder.path(); };
    form->confirmPrintingPublicKey = [] { return true; };
    // Notes the share held in I2 at the moment the printer is set up, then returns false, which
    // stops before anything is printed. I2 must already hold the share of the new text by then.
    form->setUpPrinter = [&](QPrinter &) {
        givenOut = part<TImage>("I2")->picture();
        return false;
    };
    auto *edit = part<QLineEdit>("Edit0");

    BoxSeen seen;
    answerNextBox(&seen);
    failNextAllocation("share 2");
    QTest::keyClick(edit, Qt::Key_Q);
    QTRY_COMPARE(seen.text, QStringLiteral("Not enough memory for the share 2 of 400 × 200 pixels."));
    QCOMPARE(edit->text(), QStringLiteral("q"));
    // Proves the starting point of the test: the field says "q" while I2 still holds another
    // text's share.
    QVERIFY(part<TImage>("I2")->picture() != share2For(shippedKeyShare(), QStringLiteral("q")));

    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // The failure armed above was used up by the key press. Ctrl+S or Ctrl+P tries to make the
    // share again and needs one of its own to fail.
    if (failsAgain)
        failNextAllocation("share 2");
    seen = {};
    // When the print goes well no box comes, as the callback stops it. The wait then ends with
    // seen.
    answerNextBox(&seen);
    QTest::keyClick(edit, action == "save" ? Qt::Key_S : Qt::Key_P, Qt::ControlModifier);
    if (action == "save" && !failsAgain)
        givenOut = readShareFile(folder.filePath("bild2.png")).pixels;
    if (failsAgain) {
        // The refusal names the action that was stopped and then repeats the reason the failed
        // drawing gave.
        QCOMPARE(seen.text, QStringLiteral("Bild 2 cannot be made for the text, so nothing is %1: "
                                           "Not enough memory for the share 2 of 400 × 200 pixels.")
                                .arg(action == "save" ? "saved" : "printed"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(givenOut, MonoRaster()); // the printer was never set up
        QVERIFY(QDir(folder.path()).isEmpty());
    } else {
        QCOMPARE(givenOut, share2For(shippedKeyShare(), QStringLiteral("q")));
    }
}

void TestWindow::ctrlPAsksFirstWithTheBuiltInKey_data()
{
    QTest::addColumn<QString>("key"); // "built-in", "file", "file of the built-in key"
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("printerSetUp");
    QTest::newRow("built-in key, no: nothing printed") << "built-in" << false << true << false;
    QTest::newRow("built-in key, yes: the printer next") << "built-in" << true << true << true;
    QTest::newRow("a key file: no question") << "file" << false << false << true;
    // The question depends on the key's pixels, not on where they came from: the public key read
    // from a file is still public.
    QTest::newRow("a key file of the built-in key: asked") << "file of the built-in key" << false << true << false;
}

// The built-in key is public: its shares hide nothing from anyone who has
// Velunor, so printing them waits for the user's yes.
void TestWindow::ctrlPAsksFirstWithTheBuiltInKey()
{
    QFETCH(QString, key);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, printerSetUp);
    QTemporaryDir folder;
    if (key != "built-in")
        openWithKey(windowKeyShare(keyFile(folder, QStringLiteral("key.png"),
                                           key == "file" ? newKeyShare(400, 200) : shippedKeyShare())));
    bool questionAsked = false;
    bool printerAsked = false;
    // Both callbacks only note that they were called. They are set after the window may have been
    // replaced, and false from the second one ends the printing without any output.
    form->confirmPrintingPublicKey = [&] {
        questionAsked = true;
        return answer;
    };
    form->setUpPrinter = [&](QPrinter &) {
        printerAsked = true;
        return false;
    };
    QTest::keyClick(part<QLineEdit>("Edit0"), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(questionAsked, asked);
    QCOMPARE(printerAsked, printerSetUp);
}

void TestWindow::ctrlPPrintsTheCommandsSheets_data()
{
    QTest::addColumn<double>("fileMm"); // the key file's pixel size; 0: the built-in key
    QTest::addColumn<QString>("pixelMm"); // what the command is told
    QTest::newRow("built-in key at 0.4 mm") << 0.0 << "0.4";
    QTest::newRow("key file of 0.25 mm pixels") << 0.25 << "0.25";
}

// The window prints through Qt's printer into a PDF file: page for page
// what velunor-shares prints for the same key share and share 2 at the
// key's pixel size, as pdftoppm rasterises both.
void TestWindow::ctrlPPrintsTheCommandsSheets()
{
    QFETCH(double, fileMm);
    QFETCH(QString, pixelMm);
    QTemporaryDir folder;
    if (fileMm > 0)
        openWithKey(windowKeyShare(keyFile(folder, QStringLiteral("mine.png"), newKeyShare(400, 200), fileMm)));
    form->confirmPrintingPublicKey = [] { return true; };
    form->setUpPrinter = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath("window.pdf"));
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    };
    QTest::keyClicks(part<QLineEdit>("Edit0"), QStringLiteral("Gedruckt"));
    QTest::keyClick(part<QLineEdit>("Edit0"), Qt::Key_P, Qt::ControlModifier);
    // Taken from the window, so that both rows go the same way, whether the key is built in or
    // came from a file.
    const MonoRaster key = part<TImage>("I1")->picture();
    // Both files for the command are written with the default pixel size, even when the window's
    // key has another. The size to print at reaches the command through --pixel-mm.
    keyFile(folder, QStringLiteral("key.png"), key);
    writeShareFile(folder.filePath("share2.png"), {share2For(key, QStringLiteral("Gedruckt")), ShareKind::Share2, DefaultPixelMm});

    QProcess command;
    command.setWorkingDirectory(folder.path());
    // The program's path is a string literal that the build passes in as a macro. One share to a
    // page gives two pages, as the window prints.
    command.start(QStringLiteral(VELUNOR_SHARES_BINARY),
                  {"print", "--key", "key.png", "--share2", "share2.png", "--pixel-mm", pixelMm, "--per-page", "1", "-o", "command.pdf"});
    QVERIFY(command.waitForFinished(60000) && command.exitCode() == 0);
    const auto pages = [&](const QString &pdf) {
        QProcess pdftoppm;
        // Both PDFs go through the same rasteriser at 100 dpi. Comparing pictures leaves aside
        // differences in how the files themselves are written.
        pdftoppm.start(QStringLiteral("pdftoppm"), {"-r", "100", "-gray", "-png", folder.filePath(pdf), folder.filePath(pdf + "-page")});
        pdftoppm.waitForFinished(60000);
        QList<QImage> images;
        // pdftoppm numbers its pages from 1 and adds no zeros while there are fewer than ten. The
        // first number without a file ends the list, which is empty if the tool did not run.
        for (int page = 1; QFileInfo::exists(folder.filePath(pdf + QStringLiteral("-page-%1.png").arg(page))); ++page)
            images << QImage(folder.filePath(pdf + QStringLiteral("-page-%1.png").arg(page)));
        return images;
    };
    const QList<QImage> printed = pages("window.pdf");
    const QList<QImage> commanded = pages("command.pdf");
    // The counts are checked before the loop, which indexes both lists up to page 1.
    QCOMPARE(printed.size(), 2);
    QCOMPARE(commanded.size(), 2);
    for (int page = 0; page < 2; ++page)
        QCOMPARE(difference(printed[page].convertToFormat(QImage::Format_RGB32), commanded[page].convertToFormat(QImage::Format_RGB32)),
                 QString());
}

// Qt's printer says nothing when its file cannot be written.
void TestWindow::ctrlPToAFileThatCannotBeWrittenSaysSo()
{
    QTemporaryDir folder;
    // The folder "missing" is never made, so the file cannot be opened for writing.
    const QString pdf = folder.filePath("missing/window.pdf");
    form->confirmPrintingPublicKey = [] { return true; };
    form->setUpPrinter = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // true lets the printing go on, so that it reaches the file and fails there rather than
        // counting as cancelled.
        return true;
    };
    BoxSeen seen;
    answerNextBox(&seen);
    QTest::keyClick(part<QLineEdit>("Edit0"), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QVERIFY2(seen.text.contains(pdf + ": it cannot be written: No such file or directory; nothing was written"), qPrintable(seen.text));
}

// A full stop is added only if the last character's code is greater than that of '.', which is 46.
// Letters and '?' (63) lie above it; '!' (33) and ')' (41) lie below, and '.' itself is not
// greater. An empty text has no last character and stays empty.
void TestWindow::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("a letter gets a full stop") << "Out of memory" << "Out of memory.";
    QTest::newRow("a full stop stays single") << "Out of memory." << "Out of memory.";
    QTest::newRow("a question mark comes after '.'") << "Why?" << "Why?.";
    QTest::newRow("an exclamation mark comes before '.'") << "Stop!" << "Stop!";
    QTest::newRow("a closing parenthesis comes before '.'") << "(none)" << "(none)";
    QTest::newRow("empty stays empty") << "" << "";
}

void TestWindow::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(::errorBoxText(message), text);
}

// Makes the QApplication that widgets need and runs the slots. The class is declared in a source
// file, so its meta-object code has to be included below it.
QTEST_MAIN(TestWindow)
#include "test_window.moc"
