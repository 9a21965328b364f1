// SPDX-License-Identifier: GPL-3.0-or-later
// The top-level error report: what an event handler throws is shown and the program
// goes on with the next event.
#include "ErrorReport.h"
#include "MessageCatcher.h"
#include "ProfileFile.h"

#include <QTest>
#include <QWidget>

using namespace quillmoor;

namespace {

// Throws from a widget's event handler and from an action wrapped in ReportErrors, and checks that
// the error becomes one message and that work goes on. MessageCatcher must exist before the
// failing step, because it records the count, caption and text. The main function builds the
// application object first, since widgets and event delivery depend on it.
class Thrower : public QWidget {
public:
    int handled = 0;

protected:
    bool event(QEvent *e) override {
        if (e->type() == QEvent::User) throw ProfileError("Unable to write to /x/Q.INI");
        if (e->type() == QEvent::User + 1) ++handled;
        return QWidget::event(e);
    }
};

}  // namespace

class TestErrorReport : public QObject {
    Q_OBJECT
private slots:
    void EventHandlerErrorIsReportedWithTitleAndFullStop() {
        SetApplicationTitle("Quillmoor - Rowan");
        Thrower w;
        MessageCatcher catcher;
        QEvent fail(QEvent::User), next(QEvent::Type(QEvent::User + 1));
        // The exception stops at the application: sendEvent returns false, and the report adds the
        // full stop that the thrown message lacks.
        QVERIFY(!QCoreApplication::sendEvent(&w, &fail));
        QCOMPARE(catcher.seen, 1);
        QCOMPARE(catcher.caption, QString("Quillmoor - Rowan"));
        QCOMPARE(catcher.text, QString("Unable to write to /x/Q.INI."));
        QCoreApplication::sendEvent(&w, &next);
        QCOMPARE(w.handled, 1);
    }

    void ReportErrorsStopsTheActionAndCarriesOn() {
        MessageCatcher catcher;
        int steps = 0;
        const bool done = ReportErrors([&] {
            ++steps;
            ProfileFile("/no/such/dir/Q.INI").WriteString("S", "k", "v");
            ++steps;
        });
        QVERIFY(!done);
        // The refused write throws, so the second increment is skipped and steps stays at 1.
        QCOMPARE(steps, 1);
        QCOMPARE(catcher.text, QString("Unable to write to /no/such/dir/Q.INI."));
        QVERIFY(ReportErrors([] {}));
    }
};

int main(int argc, char **argv) {
    QuillmoorApplication app(argc, argv);
    TestErrorReport test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_errorreport.moc"
