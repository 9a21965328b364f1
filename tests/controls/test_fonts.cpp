// SPDX-License-Identifier: GPL-3.0-or-later
// The forms' font names stand for the installed family the toolkit itself would take for
// them, so that naming that family directly changes nothing on screen.
#include "Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

#include <thread>

using namespace quillmoor;

class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void standsForWhatTheToolkitWouldTake_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Arial 11") << "Arial" << 11 << false;
        QTest::newRow("Arial 32 bold") << "Arial" << 32 << true;
        QTest::newRow("System 13") << "System" << 13 << false;
        QTest::newRow("unknown name") << "No Such Family Here" << 12 << false;
    }
    void standsForWhatTheToolkitWouldTake() {
        QFETCH(QString, name);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        const QString family = FormFamily(name);
        QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
        QFont asNamed(name);
        asNamed.setPixelSize(pixels);
        asNamed.setBold(bold);
        const QFontInfo ours(PixelFont(name, pixels, bold)), toolkit(asNamed);
        QCOMPARE(ours.family(), toolkit.family());
        QCOMPARE(ours.styleName(), toolkit.styleName());
        QCOMPARE(ours.pixelSize(), pixels);
        QCOMPARE(ours.bold(), bold);
    }
    // Looked up on another thread, as the start-up does, the answer is the same one.
    void sameAnswerOnAnyThread() {
        QString there;
        std::thread([&there] { there = FormFamily(QStringLiteral("Arial")); }).join();
        QCOMPARE(there, FormFamily(QStringLiteral("Arial")));
        WarmFormFamilies();
        QCOMPARE(FormFamily(QStringLiteral("Arial")), there);
    }
};

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
