// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog: display switches, difficulty, draw rules, card back, colours and,
// on its fourth tab, the sounds of the twelve game events. Every click changes the
// current player's option at once and what the main window shows with it; the dialog
// closes only through OK and saves nothing.
#pragma once

#include "GameState.h"
#include "OptionsHost.h"
#include "SoundEvents.h"

#include <QColor>
#include <QDialog>
#include <functional>
#include <optional>

class QAbstractButton;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace quillmoor {

class TBevel;

class TCarddeck;
class TGraphicControl;
class TLabel3d;
class TDriveCombo;
class TFolderList;
class TFileList;
class TPageDrag;

class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    // The colour chooser: opened modally at start; no value when it was cancelled.
    using ColorChooser = std::function<std::optional<QColor>(const QColor &start, QWidget *parent)>;
    using MessageShower = std::function<void(const QString &text, QWidget *parent)>;
    using HelpOpener = std::function<void(int context)>;

    // Help contexts of the four tabs.
    static constexpr std::array<int, 4> HelpContexts{3, 12, 14, 15};

    // state: the current player's profile and the game's counters, edited in place;
    // output: where the Sound page's test playbacks go.
    TfrmOptions(GameState &state, OptionsHost &host, WaveOutput &output, QWidget *parent = nullptr);
    ~TfrmOptions() override;

    void SetColorChooser(ColorChooser chooser) { chooseColor_ = std::move(chooser); }
    void SetMessageShower(MessageShower shower) { showMessage_ = std::move(shower); }
    void SetHelpOpener(HelpOpener opener) { openHelp_ = std::move(opener); }

    // Handlers of the form.
    void FormCreate();
    void FormShow();
    void PageControl1Change(int index);
    void boxPlaysClick();
    void boxPeekClick();
    void ClickLevel(QAbstractButton *sender);
    void radPlaceTopClick();
    void radPlaceBottomClick();
    void ClickMinDraw(QAbstractButton *sender);
    void ClickCardBack(TGraphicControl *sender);
    void MarkCardBack();
    void ClickAll();
    void ClickStacks();
    void ClickTable();
    void ClickPlayPile();
    void ClickStackCard();
    void ClickBackGround();
    void ClickForeGround();
    void btn_HelpClick();

    // Handlers of the Sound page.
    void rad_OnClick();
    void rad_OffClick();
    void ListMouseDown(Qt::MouseButton button, QPoint globalPos);
    void LabelMouseDown(TLabel3d *sender, Qt::MouseButton button, QPoint globalPos);
    bool LabelDragOver(TLabel3d *target, QObject *source) const;
    void LabelDragDrop(TLabel3d *target, QObject *source);
    bool SpeakerDragOver(QObject *source) const;
    void SpeakerDragDrop(QObject *source);
    bool TrashDragOver(QObject *source) const;
    void TrashDragDrop(QObject *source);
    void popDeleteClick();
    void popPlayClick();
    void PlaySoundFile(const QString &fileName);

    // Controls, named as in the form.
    QTabWidget *PageControl1 = nullptr;
    Array1<QWidget *, 4> TabSheet{};
    QPushButton *btn_Help = nullptr;
    QPushButton *btn_OK = nullptr;

    QGroupBox *boxMisc = nullptr, *boxDifficulty = nullptr, *boxDrawCard = nullptr, *boxDrawPile = nullptr;
    QCheckBox *boxPlays = nullptr, *boxPeek = nullptr;
    QRadioButton *radEasy = nullptr, *radHard = nullptr;
    QRadioButton *radPlaceTop = nullptr, *radPlaceBottom = nullptr;
    QRadioButton *radNone = nullptr, *rad20 = nullptr, *rad25 = nullptr, *rad30 = nullptr;

    Array1<TCarddeck *, 12> card_Select{};
    TBevel *bvlCard = nullptr;

    TBevel *Bevel1 = nullptr, *bevStackCard = nullptr, *bevDigital = nullptr;
    TLabel3d *lblDigitalDisplay = nullptr;
    QPushButton *btnAll = nullptr, *btnStacks = nullptr, *btnTable = nullptr, *btnPlayPile = nullptr;
    QPushButton *btnStackCards = nullptr, *btnDigitalBack = nullptr, *btnDigitalFore = nullptr;
    TLabel3d *lblStacks = nullptr, *lblTable = nullptr, *lblPlayPile = nullptr;
    TLabel3d *lblStackCards = nullptr, *lblDigitalBack = nullptr, *lblDigitalFore = nullptr;

    TDriveCombo *drvSound = nullptr;
    TFolderList *dirSound = nullptr;
    TFileList *lst_Sound = nullptr;
    Array1<TLabel3d *, SoundEvents> lbl_desc{};
    Array1<TLabel3d *, SoundEvents> lbl_Sound{};
    QLabel *imgSound = nullptr;
    QLabel *img_Trash = nullptr;
    QGroupBox *grp_sound = nullptr;
    QRadioButton *rad_On = nullptr, *rad_Off = nullptr;
    QMenu *popSound = nullptr;
    QAction *popDelete = nullptr, *popPlay = nullptr;
    std::uint8_t MenuSoundEvent = 0;
    TPageDrag *PageDrag = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;   // no Cancel: Escape does nothing, a close acts as OK
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildOptionsTab();
    void BuildCardBacksTab();
    void BuildColorTab();
    void BuildSoundPage();
    void BuildButtons();
    void InstallDragCursors();
    void PrepareSoundPage();
    void ShowSwatches();
    // Opens the chooser at start, or where it was left when there is none; the chosen
    // colour, or nothing when cancelled.
    std::optional<TColor> ChooseColor(std::optional<TColor> start);
    void SetColor(TColor &option, TColor c, TLabel3d *swatch, void (OptionsHost::*apply)());
    void SetDigitalColor(TColor &colour, TColor other, TLabel3d *swatch);
    void ClearSoundEvent(int event);
    int SoundEventOf(QObject *label) const;
    bool Accepts(QObject *source, QWidget *target) const;
    void Drop(QObject *source, QWidget *target);

    GameState &state_;
    OptionsHost &host_;
    ColorChooser chooseColor_;
    MessageShower showMessage_;
    HelpOpener openHelp_;
    SoundEventPlayer player_;
    TColor chooserColor_ = clBlack;   // black the first time in a run
};

}  // namespace quillmoor
