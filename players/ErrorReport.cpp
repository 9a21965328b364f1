// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorReport.h"

#include <QMessageBox>

namespace quillmoor {

namespace {

// The string is built at the first call, so it can be used even during static initialisation.
// Getter and setter share it.
QString &Title() {
    static QString title = QStringLiteral("Quillmoor");
    return title;
}

}  // namespace

QString ApplicationTitle() { return Title(); }

void SetApplicationTitle(const QString &title) { Title() = title; }

void ShowErrorReport(const QString &message) {
    // An open modal dialog comes first, as the box must lie over it. With no active window the box
    // has no parent.
    QWidget *over = QApplication::activeModalWidget();
    if (!over) over = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), message + u'.', QMessageBox::Ok,
                    over);
    box.exec();
}

QuillmoorApplication::QuillmoorApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool QuillmoorApplication::notify(QObject *receiver, QEvent *event) {
    bool handled = false;
    // An exception leaves `handled` false.
    ReportErrors([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace quillmoor
