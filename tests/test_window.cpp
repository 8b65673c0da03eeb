#include "dragstate.h"
#include "errorbox.h"
#include "keyshare.h"
#include "linebreaker.h"
#include "messageraster.h"
#include "shareencoder.h"
#include "stackingview.h"
#include "tform1.h"
#include "timage.h"
#include "tpaintbox.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

const QString DefaultText = QStringLiteral("A mathematician is a machine for turning coffee into theorems.");

struct BoxSeen
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Closes the next modal message box with OK once it shows, noting what it said.
void answerNextBox(BoxSeen *seen)
{
    QTimer::singleShot(10, [seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return answerNextBox(seen);
        *seen = {box->windowTitle(), box->text(), box->icon()};
        box->button(QMessageBox::Ok)->click();
    });
}

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { form.reset(); }

    void startsWithTheQuotationSelectedAndBild2At310();
    void windowIsFixedAt540By620();
    void typingReplacesTheSelectionAndEncodesAtOnce();
    void repaintAndShowingAgainKeepBild2Top();
    void drags_data();
    void drags();
    void failureShowsABoxAndTheNextEventDrawsAgain();
    void errorBoxText_data();
    void errorBoxText();

private:
    template<class T>
    T *part(const char *name) const
    {
        T *component = form->findChild<T *>(QLatin1String(name));
        if (!component)
            qFatal("no component %s", name);
        return component;
    }
    QImage expectedView(const QString &text, int bild2Top) const;

    std::unique_ptr<TForm1> form;
    int paints = 0;
    int topAtFirstPaint = -1;
};

void TestWindow::init()
{
    Bild2Top = 0;
    form = std::make_unique<TForm1>();
    paints = 0;
    topAtFirstPaint = -1;
    connect(part<TPaintBox>("PaintBox1"), &TPaintBox::paint, form.get(), [this] {
        if (paints++ == 0)
            topAtFirstPaint = Bild2Top;
    });
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

QImage TestWindow::expectedView(const QString &text, int bild2Top) const
{
    const MonoRaster key = shippedKeyShare();
    const int dpi = form->logicalDpiY();
    const MonoRaster share2 = encodeShare(key, messageRaster(displayLines(text, messageFont(dpi), MemoTextWidth)));
    return stackingView(key, share2, bild2Top, QSize(540, 550), dpi);
}

void TestWindow::startsWithTheQuotationSelectedAndBild2At310()
{
    auto *edit = part<QLineEdit>("Edit0");
    QCOMPARE(edit->text(), DefaultText);
    QCOMPARE(edit->selectedText(), DefaultText);
    QCOMPARE(form->focusWidget(), edit);
    QCOMPARE(topAtFirstPaint, 310);
    QCOMPARE(part<TImage>("I1")->picture(), shippedKeyShare());
    QCOMPARE(part<TPaintBox>("PaintBox1")->grab().toImage().convertToFormat(QImage::Format_RGB32),
             expectedView(DefaultText, 310));
}

void TestWindow::windowIsFixedAt540By620()
{
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Zweifolia"));
    QCOMPARE(form->size(), QSize(540, 620));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(part<TPaintBox>("PaintBox1")->geometry(), QRect(0, 0, 540, 550));
    QCOMPARE(part<QWidget>("Panel1")->geometry(), QRect(0, 550, 540, 70));
    auto *memo = part<QPlainTextEdit>("Memo1");
    QVERIFY(memo->isHidden());
    QCOMPARE(memo->size(), QSize(200, 89));
    QVERIFY(memo->font().bold());
    QVERIFY(part<TImage>("I1")->isHidden() && part<TImage>("I2")->isHidden());
    QCOMPARE(form->font().pixelSize(), 13);
}

void TestWindow::typingReplacesTheSelectionAndEncodesAtOnce()
{
    auto *edit = part<QLineEdit>("Edit0");
    const MonoRaster before = part<TImage>("I2")->picture();
    paints = 0;
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(edit->text(), QStringLiteral("x"));
    QCOMPARE(paints, 1); // drawn at once, and once
    QVERIFY(part<TImage>("I2")->picture() != before);
    QCOMPARE(part<TImage>("I1")->picture(), shippedKeyShare());
    QCOMPARE(part<TPaintBox>("PaintBox1")->grab().toImage().convertToFormat(QImage::Format_RGB32),
             expectedView(QStringLiteral("x"), 310));

    // Back to the quotation, back to its share.
    edit->setText(DefaultText);
    QCOMPARE(part<TPaintBox>("PaintBox1")->grab().toImage().convertToFormat(QImage::Format_RGB32),
             expectedView(DefaultText, 310));
}

void TestWindow::repaintAndShowingAgainKeepBild2Top()
{
    auto *box = part<TPaintBox>("PaintBox1");
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(200, 300));
    QTest::mouseMove(box, QPoint(200, 250));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(200, 250));
    QCOMPARE(Bild2Top, 260);
    box->repaint();
    form->hide();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(Bild2Top, 260);
    QCOMPARE(box->grab().toImage().convertToFormat(QImage::Format_RGB32), expectedView(DefaultText, 260));
}

void TestWindow::drags_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("pressAt"); // -1: no press
    QTest::addColumn<bool>("releaseFirst");
    QTest::addColumn<QList<int>>("movesTo");
    QTest::addColumn<int>("bild2Top");

    QTest::newRow("up past the bound holds at 50") << Qt::LeftButton << 400 << false << QList<int>{100} << 50;
    QTest::newRow("no dead zone: back down by 10") << Qt::LeftButton << 400 << false << QList<int>{100, 110} << 60;
    QTest::newRow("exactly onto the key share") << Qt::LeftButton << 300 << false << QList<int>{40} << 50;
    QTest::newRow("down by 300 to 610") << Qt::LeftButton << 100 << false << QList<int>{400} << 610;
    QTest::newRow("over the panel, below the box") << Qt::LeftButton << 500 << false << QList<int>{600} << 410;
    QTest::newRow("above the window") << Qt::LeftButton << 300 << false << QList<int>{-100, 200} << 350;
    QTest::newRow("right button drags too") << Qt::RightButton << 300 << false << QList<int>{350} << 360;
    QTest::newRow("middle button drags too") << Qt::MiddleButton << 300 << false << QList<int>{290} << 300;
    QTest::newRow("a move without a press") << Qt::NoButton << -1 << false << QList<int>{100} << 310;
    QTest::newRow("after the release nothing moves") << Qt::LeftButton << 400 << true << QList<int>{100} << 310;
}

void TestWindow::drags()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, pressAt);
    QFETCH(bool, releaseFirst);
    QFETCH(QList<int>, movesTo);
    QFETCH(int, bild2Top);

    auto *box = part<TPaintBox>("PaintBox1");
    if (pressAt >= 0)
        QTest::mousePress(box, button, {}, QPoint(200, pressAt));
    if (releaseFirst)
        QTest::mouseRelease(box, button, {}, QPoint(200, pressAt));
    paints = 0;
    for (int y : movesTo)
        QTest::mouseMove(box, QPoint(200, y));
    QCOMPARE(Bild2Top, bild2Top);
    QCOMPARE(paints, Dragging ? movesTo.size() : 0);
    QCOMPARE(box->grab().toImage().convertToFormat(QImage::Format_RGB32), expectedView(DefaultText, bild2Top));
    if (!releaseFirst && pressAt >= 0)
        QTest::mouseRelease(box, button, {}, QPoint(200, movesTo.last()));
    QVERIFY(!Dragging);
}

void TestWindow::failureShowsABoxAndTheNextEventDrawsAgain()
{
    auto *box = part<TPaintBox>("PaintBox1");
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(200, 300));
    // A view too large to allocate makes the next run of the pipeline fail.
    box->resize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    BoxSeen seen;
    answerNextBox(&seen);
    QTest::mouseMove(box, QPoint(200, 290));
    QVERIFY(!Dragging);
    QTRY_COMPARE(seen.title, QStringLiteral("Velunor"));
    QCOMPARE(seen.text, QStringLiteral("Not enough memory for the view of 16777215 × 16777215 pixels."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QVERIFY(form->isVisible());

    box->resize(540, 550);
    QTest::keyClick(part<QLineEdit>("Edit0"), Qt::Key_Q);
    QCOMPARE(box->grab().toImage().convertToFormat(QImage::Format_RGB32), expectedView(QStringLiteral("q"), 300));
}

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

QTEST_MAIN(TestWindow)
#include "test_window.moc"
