// SPDX-License-Identifier: GPL-3.0-or-later
// Run with LANG=de_DE.UTF-8: Qt's own texts in the window follow the
// desktop's language, the program's own stay as they are.
#include "keyshare.h"
#include "tform1.h"
#include "translations.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void contextMenuIsGerman();
};

void TestLanguage::contextMenuIsGerman()
{
    installQtTranslations(*QCoreApplication::instance());
    TForm1 form(shippedKeyShare());
    auto *edit = form.findChild<QLineEdit *>(QStringLiteral("Edit0"));
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries << action->text().section('\t', 0, 0); // the text before its shortcut
    QVERIFY2(entries.contains(QStringLiteral("&Kopieren")), qPrintable(entries.join(", ")));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("L64"))->text(), QStringLiteral("Bild 2 mit der Maus verschieben"));
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
