// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog: creation, showing, the tabs, the Options tab and Help.
#include "frmoptn.h"

#include "DialogColors.h"
#include "Fonts.h"
#include "FormTags.h"
#include "HelpKey.h"
#include "HelpTopic.h"
#include "HelpViewer.h"
#include "OptionsLayout.h"
#include "PageControl.h"
#include "Pictures.h"
#include "WholeButton.h"
#include "WindowFrame.h"

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QGuiApplication>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

namespace quillmoor {

namespace L = optionslayout;

namespace {

// Builds the options dialog from the layout tables, fills its controls from the game state and
// writes each click on the Options tab straight back into that state. The constructor makes the
// pages first, then their controls, and FormCreate last; each time the program shows the dialog,
// FormShow reloads the controls. One Help and one OK button serve all the pages and move to
// whichever is in view. The colour chooser, messages and help go through replaceable functions,
// whose defaults are the helpers at the top.
std::optional<QColor> AskColor(const QColor &start, QWidget *parent) {
    const QColor c = QColorDialog::getColor(start, parent);
    if (!c.isValid()) return std::nullopt;
    return c;
}

// A plain message under the program's title, with an OK button.
void TellUser(const QString &text, QWidget *parent) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

void OpenHelpTopic(int context) { ShowHelpTopic(context); }

template <typename Button>
Button *MakeButton(QWidget *parent, const L::Item &item) {
    // Works for any class constructed from a text and a parent, which is why group boxes can be
    // made here too. The tag set below is what handlers such as ClickLevel later read as the
    // option's value.
    auto *button = new Button(QCoreApplication::translate("TfrmOptions", item.caption), parent);
    button->setObjectName(QString::fromUtf8(item.name));
    PlaceWidget(button, item.rect);
    SetTag(button, item.tag);
    return button;
}

QGroupBox *MakeGroup(QWidget *parent, const L::Item &item) {
    return MakeButton<QGroupBox>(parent, item);
}

}  // namespace

// The members take references to state, host and output, so all three must outlive the dialog.
TfrmOptions::TfrmOptions(GameState &state, OptionsHost &host, WaveOutput &output, QWidget *parent)
    : QDialog(parent),
      state_(state), host_(host), chooseColor_(AskColor), showMessage_(TellUser),
      openHelp_(OpenHelpTopic), player_(state, output, {}) {
    setObjectName(QStringLiteral("frmOptions"));
    MakeTitleOnlyFrame(this);
    setWindowTitle(QCoreApplication::translate("TfrmOptions", "Quillmoor Options"));
    setFixedSize(L::ClientWidth, L::ClientHeight);
    setFont(PixelFont(QStringLiteral("Arial"), L::FontPixels));
    QPalette palette = DialogPalette(this->palette());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})   // disabled stays grey
        palette.setColor(group, QPalette::WindowText, Qt::black);
    setPalette(palette);

    auto *pages = new TPageControl(L::TabWidth, this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    pages->setGeometry(0, 0, L::ClientWidth, L::ClientHeight);
    PageControl1 = pages;
    pages->setAccessibleName(QCoreApplication::translate("TfrmOptions", "Options pages"));
    // TabSheet counts from 1 but TabCaptions from 0, hence the i - 1. The page index that Qt
    // reports also counts from 0, so TabSheet[1] is index 0.
    for (int i = 1; i <= 4; ++i) {
        TabSheet[i] = new QWidget;
        TabSheet[i]->setObjectName(QStringLiteral("TabSheet%1").arg(i));
        // The page shows its own face, the colour its cards' corners take.
        TabSheet[i]->setAutoFillBackground(true);
        PageControl1->addTab(TabSheet[i], QCoreApplication::translate("TfrmOptions", L::TabCaptions[i - 1]));
        TabSheet[i]->setAccessibleName(QCoreApplication::translate("TfrmOptions", L::TabCaptions[i - 1]));
    }
    // The Build methods parent their controls to the pages made above, so they cannot run earlier.
    BuildOptionsTab();
    BuildCardBacksTab();
    BuildColorTab();
    BuildSoundPage();
    BuildButtons();
    // The button is looked up through a lambda when it is needed, not captured as a pointer now.
    KeepDialogInReach(this, [this] { return btn_OK; });
    // Connected only after the pages and buttons exist: adding the first tab already emits
    // currentChanged, and the handler would then use btn_Help and btn_OK while they are still
    // null.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TfrmOptions::PageControl1Change);
    // F1 is the Help button: the topic of the page in view.
    auto *helpKey = new QAction(this);
    SetHelpAction(this, helpKey);
    connect(helpKey, &QAction::triggered, this, &TfrmOptions::btn_HelpClick);
    InstallHelpKey();
    // Comes last because it uses the sound controls, which are null until they have been built.
    FormCreate();
}

TfrmOptions::~TfrmOptions() = default;

void TfrmOptions::BuildButtons() {
    // Both buttons start on the first page; PageControl1Change moves them from there.
    btn_Help = MakeButton<QPushButton>(TabSheet[1], L::HelpButton);
    btn_Help->setIcon(QIcon(LoadGlyph(QStringLiteral("BTN_HELP"))));
    btn_OK = MakeButton<QPushButton>(TabSheet[1], L::OkButton);
    btn_OK->setIcon(QIcon(LoadGlyph(QStringLiteral("BTN_OK"))));
    btn_OK->setDefault(true);
    connect(btn_Help, &QPushButton::clicked, this, &TfrmOptions::btn_HelpClick);
    connect(btn_OK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmOptions::BuildOptionsTab() {
    QWidget *page = TabSheet[1];
    boxMisc = MakeGroup(page, L::GroupMisc);
    boxDifficulty = MakeGroup(page, L::GroupDifficulty);
    boxDrawCard = MakeGroup(page, L::GroupDrawCard);
    boxDrawPile = MakeGroup(page, L::GroupDrawPile);

    // Controls are children of their group box, so their rectangles are relative to it. For radio
    // buttons the parent also sets the exclusive group: choosing a difficulty leaves the draw
    // rules alone.
    boxPlays = MakeButton<TCheckBox>(boxMisc, L::BoxPlays);
    boxPeek = MakeButton<TCheckBox>(boxMisc, L::BoxPeek);
    connect(boxPlays, &QCheckBox::clicked, this, &TfrmOptions::boxPlaysClick);
    connect(boxPeek, &QCheckBox::clicked, this, &TfrmOptions::boxPeekClick);

    radEasy = MakeButton<TRadioButton>(boxDifficulty, L::RadEasy);
    radHard = MakeButton<TRadioButton>(boxDifficulty, L::RadHard);
    for (QRadioButton *b : {radEasy, radHard})
        connect(b, &QRadioButton::clicked, this, [this, b] { ClickLevel(b); });

    radPlaceTop = MakeButton<TRadioButton>(boxDrawCard, L::RadPlaceTop);
    radPlaceBottom = MakeButton<TRadioButton>(boxDrawCard, L::RadPlaceBottom);
    connect(radPlaceTop, &QRadioButton::clicked, this, &TfrmOptions::radPlaceTopClick);
    connect(radPlaceBottom, &QRadioButton::clicked, this, &TfrmOptions::radPlaceBottomClick);

    // Addresses of the four fields, in the order of L::MinDrawButtons. The table must not grow
    // past four entries without a field added here, as the loop runs to the table's size.
    QRadioButton **minDraw[] = {&radNone, &rad20, &rad25, &rad30};
    for (std::size_t i = 0; i < L::MinDrawButtons.size(); ++i) {
        QRadioButton *b = MakeButton<TRadioButton>(boxDrawPile, L::MinDrawButtons[i]);
        *minDraw[i] = b;
        connect(b, &QRadioButton::clicked, this, [this, b] { ClickMinDraw(b); });
    }
}

void TfrmOptions::FormCreate() {
    InstallDragCursors();
    if (!state_.WavCapable) {
        rad_Off->setChecked(true);
        rad_On->setEnabled(false);
        popPlay->setEnabled(false);
        grp_sound->setToolTip(
            QCoreApplication::translate("TfrmOptions", "This System is Incapable of Playing WAV Files"));
    }
}

void TfrmOptions::showEvent(QShowEvent *event) {
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Running FormShow for those would throw the user back to the first tab.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

// Setting the controls from the options runs no handler (they listen to clicks only),
// so showing the dialog changes no option.
void TfrmOptions::FormShow() {
    PrepareSoundPage();
    PageControl1->setCurrentIndex(0);
    // setCurrentIndex emits nothing when the first tab is already current, so the handler is
    // called directly to make sure the buttons are on that page.
    PageControl1Change(0);
    MarkCardBack();
    ShowSwatches();
    // A MinDrawPile that matches no tag checks nothing here, and the group keeps the selection it
    // had. The same holds for a Level other than 1 or 2 below.
    for (QRadioButton *b : {radNone, rad20, rad25, rad30})
        if (TagOf(b) == state_.MinDrawPile) b->setChecked(true);
    if (state_.Level == 1) radEasy->setChecked(true);
    if (state_.Level == 2) radHard->setChecked(true);
    boxPeek->setChecked(state_.PeekAll);
    (state_.DrawTop ? radPlaceTop : radPlaceBottom)->setChecked(true);
    boxPlays->setChecked(state_.ShowPlays);
    (state_.SoundOn ? rad_On : rad_Off)->setChecked(true);
}

void TfrmOptions::PageControl1Change(int index) {
    QWidget *page = PageControl1->widget(index);
    if (!page) return;
    for (QPushButton *b : {btn_Help, btn_OK}) {
        // setParent hides a widget and moves it to (0, 0) of its new parent, so the position is
        // saved first, then restored, and the button shown again.
        const QPoint at = b->pos();
        b->setParent(page);
        b->move(at);
        b->show();
    }
}

// QDialog turns Escape into a call to this method, so the empty body keeps the dialog open. The OK
// button goes through accept instead.
void TfrmOptions::reject() {}

void TfrmOptions::boxPlaysClick() {
    state_.ShowPlays = boxPlays->isChecked();
    host_.ShowPlaysPanel(state_.ShowPlays);
}

void TfrmOptions::boxPeekClick() { state_.PeekAll = boxPeek->isChecked(); }

// The tag is narrowed to 8 bits, so the values in the layout table must lie within 0..255.
void TfrmOptions::ClickLevel(QAbstractButton *sender) { state_.Level = std::uint8_t(TagOf(sender)); }

void TfrmOptions::radPlaceTopClick() { state_.DrawTop = true; }

void TfrmOptions::radPlaceBottomClick() { state_.DrawTop = false; }

void TfrmOptions::ClickMinDraw(QAbstractButton *sender) {
    state_.MinDrawPile = std::uint8_t(TagOf(sender));
}

void TfrmOptions::btn_HelpClick() {
    const int tab = PageControl1->currentIndex();
    // Tab 0 opens context 3 and tab 3 opens context 15. The index is -1 when there is no current
    // page, so it is checked before the cast to an unsigned type.
    if (tab >= 0 && tab < int(HelpContexts.size())) openHelp_(HelpContexts[std::size_t(tab)]);
}

}  // namespace quillmoor
