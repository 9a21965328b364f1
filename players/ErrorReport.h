// SPDX-License-Identifier: GPL-3.0-or-later
// The program's top-level error report. An error raised while an event is handled (a
// refused write of the settings file) ends the action under way and is shown in a message
// box captioned with the application's title: the message followed by a full stop.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>

namespace quillmoor {

// The application's title: "Quillmoor", then "Quillmoor - " and the player's name.
QString ApplicationTitle();
void SetApplicationTitle(const QString &title);

// Shows the report of an error (modal; returns when the player has closed it).
void ShowErrorReport(const QString &message);

// Runs `action`; an exception it throws is reported and ends the action there. Returns
// true when the action ran to its end. Slots use this, since no exception may leave a
// slot that Qt's signals called; EndProgram uses it around its save so that the program
// still ends after a refused write.
template <typename F> bool ReportErrors(F &&action) {
    try {
        action();
        return true;
    } catch (const std::exception &e) {
        ShowErrorReport(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowErrorReport(QCoreApplication::translate("ErrorReport", "Unexpected error"));
    }
    return false;
}

// The application object of the program: catches what an event handler throws where Qt
// dispatches the event, reports it, and carries on with the next event.
class QuillmoorApplication : public QApplication {
public:
    QuillmoorApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

}  // namespace quillmoor
