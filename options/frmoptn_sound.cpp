// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's "Sound" tab: sound on or off, and a wave file for each of the
// twelve game events, assigned, listened to and removed by dragging.
#include "frmoptn.h"

#include "DriveCombo.h"
#include "FileList.h"
#include "FolderList.h"
#include "FormTags.h"
#include "Label3d.h"
#include "OptionsLayout.h"
#include "PageDrag.h"
#include "Pictures.h"
#include "SoundNames.h"
#include "WholeButton.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>

namespace quillmoor {

namespace L = optionslayout;

namespace {

QLabel *MakePicture(QWidget *parent, const L::Item &item, const QString &resource) {
    auto *picture = new QLabel(parent);
    picture->setObjectName(QString::fromUtf8(item.name));
    picture->setPixmap(LoadGlyph(resource));
    picture->setToolTip(QCoreApplication::translate("TfrmOptions", item.caption));
    picture->setAccessibleName(QCoreApplication::translate("TfrmOptions", item.caption));
    PlaceWidget(picture, item.rect);
    return picture;
}

TLabel3d *MakeEventLabel(QWidget *parent, const QString &name, int left, int top, int width) {
    auto *label = new TLabel3d(parent);
    label->setObjectName(name);
    label->setTransparent(true);
    PlaceWidget(label, {left, top, width, L::SoundRowHeight});
    return label;
}

// The form's own names: lbl_Sound1 and lbl_desc1.., the others in lower case.
QString SoundLabelName(int event) {
    return event == 1 ? QStringLiteral("lbl_Sound1") : QStringLiteral("lbl_sound%1").arg(event);
}

}  // namespace

void TfrmOptions::BuildSoundPage() {
    QWidget *page = TabSheet[4];
    drvSound = new TDriveCombo(page);
    drvSound->setObjectName(QStringLiteral("drvSound"));
    PlaceWidget(drvSound, L::DriveChooser);
    dirSound = new TFolderList(page);
    dirSound->setObjectName(QStringLiteral("dirSound"));
    PlaceWidget(dirSound, L::FolderListRect);
    dirSound->setAccessibleName(QCoreApplication::translate("TfrmOptions", "Folders"));
    lst_Sound = new TFileList(page);
    lst_Sound->setObjectName(QStringLiteral("lst_Sound"));
    PlaceWidget(lst_Sound, L::FileListRect);
    lst_Sound->setAccessibleName(QCoreApplication::translate("TfrmOptions", "Sound files"));

    for (const L::SoundColumn &column : {L::SoundLeft, L::SoundRight}) {
        for (std::size_t row = 0; row < column.events.size(); ++row) {
            const int e = column.events[row];
            const int top = L::SoundRowTops[row];
            lbl_desc[e] = MakeEventLabel(page, QStringLiteral("lbl_desc%1").arg(e), column.descLeft,
                                         top, column.descWidth);
            lbl_desc[e]->setCaption(
                QCoreApplication::translate("TfrmOptions", L::EventCaptions[std::size_t(e)]));
            TLabel3d *label = MakeEventLabel(page, SoundLabelName(e), column.labelLeft, top,
                                             column.labelWidth);
            label->setTag(e);
            label->setBevelInner(TLabelBevel::bvLowered);
            label->setCaptionIndent(1);
            // Read as the event, its caption (the sound's name) as the description.
            label->setAccessibleName(
                QCoreApplication::translate("TfrmOptions", "Sound for %1").arg(lbl_desc[e]->Caption()));
            label->installEventFilter(this);
            lbl_Sound[e] = label;
        }
    }

    imgSound = MakePicture(page, L::Speakers, QStringLiteral("SPEAKERS"));
    img_Trash = MakePicture(page, L::Trash, QStringLiteral("TRASH"));

    grp_sound = new QGroupBox(QCoreApplication::translate("TfrmOptions", L::SoundGroup.caption), page);
    grp_sound->setObjectName(QString::fromUtf8(L::SoundGroup.name));
    PlaceWidget(grp_sound, L::SoundGroup.rect);
    QFont radioFont = font();
    radioFont.setPixelSize(L::SoundRadioFontPixels);
    rad_On = new TRadioButton(QCoreApplication::translate("TfrmOptions", L::RadOn.caption), grp_sound);
    rad_Off = new TRadioButton(QCoreApplication::translate("TfrmOptions", L::RadOff.caption), grp_sound);
    for (auto [radio, item] : {std::pair{rad_On, L::RadOn}, std::pair{rad_Off, L::RadOff}}) {
        radio->setObjectName(QString::fromUtf8(item.name));
        radio->setFont(radioFont);
        PlaceWidget(radio, item.rect);
    }
    connect(rad_On, &QRadioButton::clicked, this, &TfrmOptions::rad_OnClick);
    connect(rad_Off, &QRadioButton::clicked, this, &TfrmOptions::rad_OffClick);

    popSound = new QMenu(this);
    popSound->setObjectName(QStringLiteral("popSound"));
    popDelete = popSound->addAction(
        QCoreApplication::translate("TfrmOptions", "&Delete"), this, &TfrmOptions::popDeleteClick);
    popDelete->setObjectName(QStringLiteral("popDelete"));
    popPlay = popSound->addAction(
        QCoreApplication::translate("TfrmOptions", "&Play"), this, &TfrmOptions::popPlayClick);
    popPlay->setObjectName(QStringLiteral("popPlay"));

    PageDrag = new TPageDrag([this](QObject *s, QWidget *t) { return Accepts(s, t); },
                             [this](QObject *s, QWidget *t) { Drop(s, t); }, this);

    connect(drvSound, &TDriveCombo::DriveChosen, dirSound, &TFolderList::SetFolder);
    connect(dirSound, &TFolderList::FolderChanged, this, [this](const QString &folder) {
        lst_Sound->SetFolder(folder);
        drvSound->ShowDriveOf(folder);
    });
    connect(lst_Sound, &TFileList::MouseDown, this, &TfrmOptions::ListMouseDown);
    // The drives and folders are listed when the dialog first shows (PrepareSoundPage),
    // not at start-up, where reading them and their icons would hold up the program.
}

void TfrmOptions::InstallDragCursors() {
    PageDrag->SetCursors(LoadCursor(QStringLiteral("PAGEDRAG")), LoadCursor(QStringLiteral("PAGEDROP")));
}

// The Sound page's part of each showing. Only events 1 to 10 lose an extension here,
// so a name stored for 11 or 12 with an inner dot keeps it.
void TfrmOptions::PrepareSoundPage() {
    for (int e = 1; e <= 10; ++e)
        if (!state_.SoundName[e].isEmpty())
            state_.SoundName[e] = CutText(RemoveExtension(state_.SoundName[e]), SoundNameMax);
    for (int e = 1; e <= SoundEvents; ++e) lbl_Sound[e]->setCaption(state_.SoundName[e]);
    (state_.SoundOn ? rad_On : rad_Off)->setChecked(true);
    // The drives are listed at the first showing; the folder list starts at home then,
    // and its folder may have changed while the dialog was closed.
    if (drvSound->count() == 0) drvSound->SetDrives(TDriveCombo::Drives());
    const QString folder = dirSound->Folder();
    dirSound->SetFolder(!folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath());
}

void TfrmOptions::rad_OnClick() { state_.SoundOn = true; }

void TfrmOptions::rad_OffClick() { state_.SoundOn = false; }

void TfrmOptions::ListMouseDown(Qt::MouseButton button, QPoint globalPos) {
    if (button == Qt::LeftButton && !lst_Sound->SelectedName().isEmpty())
        PageDrag->Begin(lst_Sound, lst_Sound->viewport(), globalPos);
}

// An unassigned event can be neither dragged nor given the menu.
void TfrmOptions::LabelMouseDown(TLabel3d *sender, Qt::MouseButton button, QPoint globalPos) {
    if (sender->Caption().isEmpty()) return;
    if (button == Qt::LeftButton) {
        PageDrag->Begin(sender, sender, globalPos);
    } else if (button == Qt::RightButton) {
        MenuSoundEvent = std::uint8_t(sender->Tag());
        popSound->popup(globalPos);
    }
}

bool TfrmOptions::eventFilter(QObject *watched, QEvent *event) {
    // The second press of a double click is a press too.
    const bool press = event->type() == QEvent::MouseButtonPress ||
                       event->type() == QEvent::MouseButtonDblClick;
    if (press && SoundEventOf(watched) > 0) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        LabelMouseDown(static_cast<TLabel3d *>(watched), mouse->button(),
                       mouse->globalPosition().toPoint());
    }
    return QDialog::eventFilter(watched, event);
}

int TfrmOptions::SoundEventOf(QObject *label) const {
    for (int e = 1; e <= SoundEvents; ++e)
        if (lbl_Sound[e] == label) return e;
    return 0;
}

bool TfrmOptions::LabelDragOver(TLabel3d *, QObject *source) const { return source == lst_Sound; }

bool TfrmOptions::SpeakerDragOver(QObject *source) const {
    return source == lst_Sound || SoundEventOf(source) > 0;
}

bool TfrmOptions::TrashDragOver(QObject *source) const { return SoundEventOf(source) > 0; }

bool TfrmOptions::Accepts(QObject *source, QWidget *target) const {
    if (target == imgSound) return SpeakerDragOver(source);
    if (target == img_Trash) return TrashDragOver(source);
    if (SoundEventOf(target) > 0) return LabelDragOver(static_cast<TLabel3d *>(target), source);
    return false;
}

void TfrmOptions::Drop(QObject *source, QWidget *target) {
    if (target == imgSound)
        SpeakerDragDrop(source);
    else if (target == img_Trash)
        TrashDragDrop(source);
    else if (SoundEventOf(target) > 0)
        LabelDragDrop(static_cast<TLabel3d *>(target), source);
}

// The label shows the whole name at once; the profile keeps 20 characters of it, and the
// folder with its separator.
void TfrmOptions::LabelDragDrop(TLabel3d *target, QObject *source) {
    if (source != lst_Sound) return;
    const int e = target->Tag();
    const QString name = RemoveExtension(lst_Sound->SelectedName());
    target->setCaption(name);
    state_.SoundName[e] = CutText(name, SoundNameMax);
    state_.SoundPath[e] = StoredSoundFolder(lst_Sound->Folder());
}

// The speaker plays whether sound is on or off.
void TfrmOptions::SpeakerDragDrop(QObject *source) {
    if (source == lst_Sound) {
        const QString entry = CutText(lst_Sound->SelectedName(), TestPlayMax);
        if (!entry.isEmpty()) PlaySoundFile(QDir(lst_Sound->Folder()).filePath(entry));
        return;
    }
    const int e = SoundEventOf(source);
    if (e > 0) PlaySoundFile(TestPlayName(state_.SoundPath[e], state_.SoundName[e]));
}

void TfrmOptions::ClearSoundEvent(int event) {
    if (event < 1 || event > SoundEvents) return;
    lbl_Sound[event]->setCaption(QString());
    state_.SoundName[event].clear();
    state_.SoundPath[event].clear();
}

void TfrmOptions::TrashDragDrop(QObject *source) { ClearSoundEvent(SoundEventOf(source)); }

void TfrmOptions::popDeleteClick() { ClearSoundEvent(MenuSoundEvent); }

void TfrmOptions::popPlayClick() {
    const int e = MenuSoundEvent;
    if (e >= 1 && e <= SoundEvents) PlaySoundFile(TestPlayName(state_.SoundPath[e], state_.SoundName[e]));
}

// No SoundOn check, no default sound, the hourglass while it plays.
void TfrmOptions::PlaySoundFile(const QString &fileName) { player_.PlaySoundFile(fileName); }

}  // namespace quillmoor
