// SPDX-License-Identifier: GPL-3.0-or-later
// Closes every message box that comes up while it lives and remembers what it said.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

class MessageCatcher {
public:
    QString caption, text;
    int seen = 0;

    MessageCatcher() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                caption = box->windowTitle();
                text = box->text();
                ++seen;
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};
