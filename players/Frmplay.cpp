// SPDX-License-Identifier: GPL-3.0-or-later
#include "Frmplay.h"

#include "ErrorReport.h"
#include "FormKit.h"
#include "HelpTopic.h"
#include "Pictures.h"
#include "PlayerSettings.h"
#include "ProfileFile.h"
#include "SettingsPlace.h"
#include "WindowFrame.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QScreen>

namespace quillmoor {

namespace {

// The form in pixels; the name box is an edit field with its list below it.
constexpr struct {
    Place form{0, 0, 331, 249};
    Place lbl_Desc{99, 20, 149, 24};
    Place Image1{60, 16, 32, 32};
    Place cmb_Player{27, 68, 277, 125};
    int editHeight = 21;
    int listLineHeight = 15;
    Place btn_Exit{67, 207, 69, 32};
    Place btn_Delete{151, 207, 69, 32};
    Place btn_OK{235, 207, 69, 32};
    Place btn_Keep{67, 207, 69, 32};   // where Exit stands before start-up moves it
} Layout;

constexpr int MaxRecentPlayers = 4;

QString PreviousKey(int n) { return QStringLiteral("Previous%1").arg(n); }

}  // namespace

Tfrm_Player::Tfrm_Player(QString &PlayerName, ProfileFile &file, QWidget *parent)
    : QDialog(parent), PlayerName_(PlayerName), file_(file) {
    MakeFixedDialog(this, Layout.form, QStringLiteral("System"), 13);
    setWindowTitle(tr("Enter Player Name"));
    SetHelpTopic(this, HelpTopics::Players);

    lbl_Desc = new QLabel(QStringLiteral("Quillmoor"), this);
    lbl_Desc->setGeometry(Layout.lbl_Desc.Rect());
    lbl_Desc->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbl_Desc->setFont(PixelFont(QStringLiteral("Arial"), 21));
    lbl_Desc->setStyleSheet(QStringLiteral("color: black"));

    Image1 = new QLabel(this);
    Image1->setGeometry(Layout.Image1.Rect());
    Image1->setPixmap(LoadGlyph(QStringLiteral("PLAYERICON")));
    Image1->setAccessibleName(tr("Player"));

    auto *cmb = new QWidget(this);
    cmb->setGeometry(Layout.cmb_Player.Rect());
    cmb->setFont(PixelFont(QStringLiteral("Arial"), 12));
    cmb->setStyleSheet(QStringLiteral("color: black"));
    cmb_PlayerEdit = new QLineEdit(cmb);
    cmb_PlayerEdit->setGeometry(0, 0, Layout.cmb_Player.width, Layout.editHeight);
    cmb_PlayerList = new QListWidget(cmb);
    cmb_PlayerList->setGeometry(0, Layout.editHeight, Layout.cmb_Player.width,
                                Layout.cmb_Player.height - Layout.editHeight);
    cmb_PlayerList->setFocusPolicy(Qt::NoFocus);   // one control: the keys go to the edit
    cmb_PlayerList->setUniformItemSizes(true);
    cmb_PlayerList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cmb_PlayerEdit->installEventFilter(this);
    cmb->setAccessibleName(tr("Player"));
    cmb_PlayerEdit->setAccessibleName(tr("Player name"));
    cmb_PlayerList->setAccessibleName(tr("Recent players"));

    btn_Exit = PictureButton(this, tr("E&xit"), "BTN_EXIT", Layout.btn_Exit);
    btn_Keep = PictureButton(this, tr("&Cancel"), "BTN_EXIT", Layout.btn_Keep);
    btn_Keep->setToolTip(tr("Keep the current player"));
    btn_Keep->hide();
    btn_Delete = PictureButton(this, tr("&Delete"), "BTN_DELETE", Layout.btn_Delete);
    btn_Delete->setEnabled(false);
    btn_OK = PictureButton(this, tr("&OK"), "BTN_OK", Layout.btn_OK);
    btn_OK->setDefault(true);
    setTabOrder(cmb_PlayerEdit, btn_Exit);
    setTabOrder(btn_Exit, btn_Keep);
    setTabOrder(btn_Keep, btn_Delete);
    setTabOrder(btn_Delete, btn_OK);

    connect(btn_OK, &QPushButton::clicked, this, &Tfrm_Player::btn_OKClick);
    // Exit while it is offered (at start-up), otherwise OK.
    KeepDialogInReach(this, [this] { return btn_Exit->isHidden() ? btn_OK : btn_Exit; });
    connect(btn_Exit, &QPushButton::clicked, this, &Tfrm_Player::btn_ExitClick);
    connect(btn_Keep, &QPushButton::clicked, this, &Tfrm_Player::btn_KeepClick);
    connect(btn_Delete, &QPushButton::clicked, this, [this] { ReportErrors([this] { btn_DeleteClick(); }); });
    connect(cmb_PlayerList, &QListWidget::currentRowChanged, this, &Tfrm_Player::cmb_PlayerClick);
    connect(cmb_PlayerList, &QListWidget::itemDoubleClicked, this, &Tfrm_Player::cmb_PlayerDblClick);
    // Typing makes the name box's text its own: no entry of the list is selected then.
    connect(cmb_PlayerEdit, &QLineEdit::textEdited, this, [this] {
        const QSignalBlocker quiet(cmb_PlayerList);
        cmb_PlayerList->setCurrentRow(-1);
    });
}

void Tfrm_Player::PrepareStartUp() {
    btn_Delete->hide();
    btn_Exit->move(Layout.btn_Delete.left, Layout.btn_Exit.top);
    btn_Exit->show();
}

void Tfrm_Player::PrepareNewPlayer() {
    btn_Exit->hide();
    btn_Delete->show();
}

void Tfrm_Player::setVisible(bool visible) {
    // Centred on the screen the first time, unless the caller has placed it.
    if (visible && !shownBefore_ && !testAttribute(Qt::WA_Moved)) {
        const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s) move(s->geometry().center() - QPoint(width() / 2, height() / 2));
    }
    if (visible) shownBefore_ = true;
    QDialog::setVisible(visible);
}

void Tfrm_Player::reject() {}

void Tfrm_Player::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A window manager's own show event (the dialog restored or mapped again) is no new
    // showing: what the player typed stays.
    if (!event->spontaneous()) FormShow();
}

void Tfrm_Player::FormShow() {
    shownPlayer_ = PlayerName_;
    btn_Keep->hide();
    {
        const QSignalBlocker quiet(cmb_PlayerList);
        cmb_PlayerList->clear();
    }
    cmb_PlayerEdit->setText(PlayerName_);
    cmb_PlayerEdit->selectAll();
    cmb_PlayerEdit->setFocus();
    for (int n = 1; n <= MaxRecentPlayers; ++n) {
        const QString name = file_.ReadString(SettingsSection, PreviousKey(n), QString());
        if (name.isEmpty()) continue;
        auto *item = new QListWidgetItem(name, cmb_PlayerList);
        item->setSizeHint(QSize(0, Layout.listLineHeight));
    }
}

void Tfrm_Player::AcceptPlayer() {
    const QString name = cmb_PlayerEdit->text();
    if (name.isEmpty()) return;
    if (!IsUsablePlayerName(name)) {
        QMessageBox::warning(this, ApplicationTitle(), UnusableNameMessage(name));
        cmb_PlayerEdit->selectAll();
        cmb_PlayerEdit->setFocus();
        return;
    }
    if (name != PlayerName_) {
        PlayerName_ = name;
        int found = -1;
        for (int i = 0; i < cmb_PlayerList->count(); ++i)
            if (cmb_PlayerList->item(i)->text() == name) found = i;   // the last one counts
        const QSignalBlocker quiet(cmb_PlayerList);
        QListWidgetItem *item = nullptr;
        if (found >= 0) {
            item = cmb_PlayerList->takeItem(found);
        } else {
            if (cmb_PlayerList->count() == MaxRecentPlayers)
                delete cmb_PlayerList->takeItem(MaxRecentPlayers - 1);
            item = new QListWidgetItem(name);
            item->setSizeHint(QSize(0, Layout.listLineHeight));
        }
        cmb_PlayerList->insertItem(0, item);
    }
    WriteRecentPlayers();
    done(mrOK);
}

void Tfrm_Player::WriteRecentPlayers() {
    // Erased and written again as one replacement of the file: the list is never lost.
    file_.Update([this] {
        file_.EraseSection(SettingsSection);
        file_.WriteString(SettingsSection, PreviousKey(0), PlayerName_);
        for (int i = 1; i <= cmb_PlayerList->count(); ++i)
            file_.WriteString(SettingsSection, PreviousKey(i), cmb_PlayerList->item(i - 1)->text());
    });
}

void Tfrm_Player::OfferWayOut() {
    // At New Player there is no Exit; after a refused write the player may keep playing
    // as before.
    if (btn_Exit->isHidden()) btn_Keep->show();
}

void Tfrm_Player::btn_OKClick() {
    if (!ReportErrors([this] { AcceptOrPlayInMemory(); })) OfferWayOut();
}

// A settings file that cannot be written would keep the player here for ever: the player
// is told once that nothing will be kept, and plays on with the file held in memory.
void Tfrm_Player::AcceptOrPlayInMemory() {
    try {
        AcceptPlayer();
    } catch (const ProfileError &refused) {
        file_.KeepInMemory();
        QMessageBox::warning(this, ApplicationTitle(), NothingKeptAfter(refused.Message()));
        AcceptPlayer();   // PlayerName and the list are already the new ones
    }
}

void Tfrm_Player::cmb_PlayerDblClick() { btn_OKClick(); }

void Tfrm_Player::cmb_PlayerClick(int row) {
    if (row < 0) return;
    cmb_PlayerEdit->setText(cmb_PlayerList->item(row)->text());
    cmb_PlayerEdit->selectAll();
    btn_Delete->setEnabled(true);
}

void Tfrm_Player::btn_DeleteClick() {
    const int row = cmb_PlayerList->currentRow();
    if (row >= 0) {
        const QString name = cmb_PlayerList->item(row)->text();
        // A name that cannot be a section (an edited list) has no profile of its own;
        // "Settings" would be the list itself.
        if (IsUsablePlayerName(name)) file_.EraseSection(name);
        const QSignalBlocker quiet(cmb_PlayerList);
        delete cmb_PlayerList->takeItem(row);
        cmb_PlayerList->setCurrentRow(-1);
        if (cmb_PlayerList->count() > 0) {
            cmb_PlayerEdit->setText(cmb_PlayerList->item(0)->text());
            cmb_PlayerEdit->selectAll();
        }
        cmb_PlayerEdit->setFocus();
    }
    btn_Delete->setEnabled(false);
}

void Tfrm_Player::btn_ExitClick() { done(mrCancel); }

void Tfrm_Player::LeaveAsClosed() {
    if (!btn_Exit->isHidden()) btn_ExitClick();
    else if (isVisible()) btn_KeepClick();
}

void Tfrm_Player::btn_KeepClick() {
    PlayerName_ = shownPlayer_;
    done(mrOK);
}

bool Tfrm_Player::eventFilter(QObject *watched, QEvent *event) {
    if (watched != cmb_PlayerEdit) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonDblClick) {
        cmb_PlayerDblClick();
        return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {   // cmb_PlayerKeyDown
        if (!cmb_PlayerEdit->text().isEmpty()) btn_OKClick();
        return true;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && cmb_PlayerList->count() > 0) {
        const int row = cmb_PlayerList->currentRow();
        const int next = key == Qt::Key_Down ? std::min(row + 1, cmb_PlayerList->count() - 1)
                                             : std::max(row - 1, 0);
        cmb_PlayerList->setCurrentRow(next);
        return true;
    }
    return false;
}

}  // namespace quillmoor
