// SPDX-License-Identifier: GPL-3.0-or-later
#include "dragstate.h"
#include "keyshare.h"
#include "tform1.h"
#include "tpaintbox.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <unistd.h>

namespace {

// The second field of statm counts resident pages, so it is multiplied by the page size to give
// bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/statm");
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

} // namespace

class TestMemory : public QObject
{
    Q_OBJECT

private slots:
    void staysFlatOverLongUse();
};

// Long use: 10000 runs of the pipeline, alternately typing and dragging.
// Whatever a run allocates, it frees.
void TestMemory::staysFlatOverLongUse()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("AddressSanitizer holds freed memory in quarantine");
#endif
    TForm1 form(shippedKeyShare());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *edit = form.findChild<QLineEdit *>(QStringLiteral("Edit0"));
    auto *box = form.findChild<TPaintBox *>(QStringLiteral("PaintBox1"));
    // The button stays down until the release after the loop, so each mouseMove in between is a
    // drag.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(200, 300));

    // The baseline already includes 50 runs of each kind, so what is allocated once on first use
    // does not count as growth.
    qint64 afterFirstHundred = 0;
    for (int run = 1; run <= 10000; ++run) {
        // Odd runs type. Even runs drag to y = 300 - run % 400, from 298 at run 2 to -98 at run
        // 398, beyond the top edge.
        if (run % 2)
            edit->setText(QStringLiteral("Kaffee %1 wird zu Satz %2").arg(run).arg(run * 7));
        else
            QTest::mouseMove(box, QPoint(200, 300 - (run % 400)));
        if (run == 100)
            afterFirstHundred = residentBytes();
    }
    QTest::mouseRelease(box, Qt::LeftButton);
    const qint64 afterAll = residentBytes();
    qInfo("resident memory after 100 runs: %lld KiB, after 10000: %lld KiB", afterFirstHundred / 1024,
          afterAll / 1024);
    // Growth of up to 5 percent passes: 100 MiB may become 105 MiB.
    QVERIFY(afterAll <= afterFirstHundred * 105 / 100);
}

QTEST_MAIN(TestMemory)
#include "test_memory.moc"
