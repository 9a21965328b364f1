// SPDX-License-Identifier: GPL-3.0-or-later
// The welcome window at start-up and the About window afterwards.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace quillmoor {

class TCarddeck;
class TPanel;

class Tfrm_About : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_About(QWidget *parent = nullptr);

    // The start-up is over: caption "About" and the OK button offered.
    void BecomeAbout();

    TPanel *pan_About = nullptr;
    QLabel *lbl_Desc1 = nullptr;
    QLabel *lbl_Desc2 = nullptr;
    TCarddeck *Carddeck1 = nullptr;
    QPushButton *btn_OK = nullptr;
};

}  // namespace quillmoor
