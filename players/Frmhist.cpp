// SPDX-License-Identifier: GPL-3.0-or-later
#include "Frmhist.h"

#include "Bevel.h"
#include "ErrorReport.h"
#include "FormKit.h"
#include "HelpTopic.h"
#include "ProfileFile.h"
#include "WindowFrame.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace quillmoor {

namespace {

// The numbers depend on one another. Four columns of 111 make 444, and the scroll bar's 16 bring
// that to the grid's 460. The heading takes 20 of the 296 in height, which leaves 276, or 13 whole
// rows of 20. The total panels start at 295, one pixel over the grid's lower edge, and sit at
// multiples of 111 to stay under their columns.
constexpr struct {
    Place form{0, 0, 460, 367};
    Place grd_History{0, 0, 460, 296};
    // A cell of 110 and the line right of it: the columns are 111 apart, as the totals.
    int columnWidth = 110 + 1;
    int rowHeight = 20;
    int scrollBarWidth = 16;   // the rest of the grid's width right of the four columns
    Place pan_Total{0, 295, 111, 25};
    Place pan_Games{111, 295, 111, 25};
    Place pan_Won{222, 295, 111, 25};
    Place pan_Avg{333, 295, 111, 25};
    Place btn_Zero{294, 330, 69, 32};
    Place btn_OK{378, 330, 69, 32};
} Layout;

constexpr int Columns = 4;
constexpr int MaxTopRow = 23;   // the row for 31 cards: no lower row is put on top

const char *const Headings[Columns] = {
    QT_TRANSLATE_NOOP("quillmoor::Tfrm_Hist", "Starting Draw Pile"),
    QT_TRANSLATE_NOOP("quillmoor::Tfrm_Hist", " Games Played"),
    QT_TRANSLATE_NOOP("quillmoor::Tfrm_Hist", "  Games Won"),
    QT_TRANSLATE_NOOP("quillmoor::Tfrm_Hist", " Avg Cards Left")};

// Rows count from 1, and the label is the row number plus 8 between the two open ends: row 2 gives
// "10" and row 32 gives "40".
QString RowLabel(int row) {
    if (row == 1) return QStringLiteral("< 10");
    if (row == HistRows) return QStringLiteral("> 40");
    return QString::number(row + 8);
}

// The grid only shows figures: no cell is ever chosen, so none is drawn as the focus's,
// though the grid has the focus (for Enter to mean OK) and a current cell with it.
class TFiguresDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyleOptionViewItem plain = option;
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
    }
};

QLabel *Panel(QWidget *parent, const Place &place, const QFont &font) {
    auto *panel = new QLabel(parent);
    panel->setGeometry(place.Rect());
    panel->setContentsMargins(1, 1, 1, 1);   // inside the bevel
    (new TBevel(panel, TBevelShape::Box, TBevelStyle::Lowered))->resize(place.width, place.height);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(font);
    return panel;
}

}  // namespace

Tfrm_Hist::Tfrm_Hist(const QString &PlayerName, Profile &profile, ProfileFile &file,
                     QWidget *parent)
    : QDialog(parent), PlayerName_(PlayerName), profile_(profile), file_(file) {
    MakeFixedDialog(this, Layout.form, QStringLiteral("System"), 13);
    SetHelpTopic(this, HelpTopics::History);

    auto *grid = new QTableWidget(HistRows, Columns, this);
    grid->setAccessibleName(tr("Game history"));
    grd_History = grid;
    grid->setGeometry(Layout.grd_History.Rect());
    grid->setFrameShape(QFrame::NoFrame);
    grid->setFont(PixelFont(QStringLiteral("Arial"), 12));
    grid->setStyleSheet(QStringLiteral("QTableWidget, QHeaderView { color: black }"
                                       "QHeaderView::section { padding: 0 0 0 2px }"
                                       "QScrollBar:vertical { width: %1px }")
                            .arg(Layout.scrollBarWidth));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setItemDelegate(new TFiguresDelegate(grid));
    grid->setFocusPolicy(Qt::StrongFocus);   // first in the tab order: Enter means OK, not Zero
    grid->setTabKeyNavigation(false);        // Tab goes on to the buttons, not cell by cell
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->verticalHeader()->hide();   // the first column holds the row labels
    QHeaderView *top = grid->horizontalHeader();
    top->setSectionResizeMode(QHeaderView::Fixed);
    top->setDefaultSectionSize(Layout.columnWidth);
    top->setFixedHeight(Layout.rowHeight);
    top->setHighlightSections(false);
    top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);   // the headings' blanks indent
    top->setFont(grid->font());
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(Layout.rowHeight);

    const QFont totals = PixelFont(QStringLiteral("Arial"), 13);
    pan_Total = Panel(this, Layout.pan_Total, font());
    pan_Total->setText(tr("Totals"));
    pan_Games = Panel(this, Layout.pan_Games, totals);
    pan_Won = Panel(this, Layout.pan_Won, totals);
    pan_Avg = Panel(this, Layout.pan_Avg, totals);
    for (QLabel *l : {pan_Games, pan_Won, pan_Avg}) {   // a palette, not a style sheet: the
        QPalette black = l->palette();                   // bevel keeps the dialog's colours
        black.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(black);
    }

    btn_Zero = PictureButton(this, tr("&Zero"), "BTN_ZERO", Layout.btn_Zero);
    btn_OK = PictureButton(this, tr("&OK"), "BTN_OK", Layout.btn_OK);
    btn_OK->setDefault(true);
    setTabOrder(grid, btn_Zero);
    setTabOrder(btn_Zero, btn_OK);
    connect(btn_Zero, &QPushButton::clicked, this, [this] { ReportErrors([this] { btn_ZeroClick(); }); });
    connect(btn_OK, &QPushButton::clicked, this, [this] { done(1); });
    KeepDialogInReach(this, [this] { return btn_OK; });

    FormCreate();
}

void Tfrm_Hist::FormCreate() {
    for (int c = 0; c < Columns; ++c)
        grd_History->setHorizontalHeaderItem(c, new QTableWidgetItem(tr(Headings[c])));
    for (int row = 1; row <= HistRows; ++row) {
        auto *label = new QTableWidgetItem(RowLabel(row));
        label->setBackground(palette().button());
        grd_History->setItem(row - 1, 0, label);
        for (int c = 1; c < Columns; ++c) grd_History->setItem(row - 1, c, new QTableWidgetItem);
    }
}

// QDialog sends both Escape and a request to close the window through reject. Left empty, it keeps
// the dialog open until OK is pressed.
void Tfrm_Hist::reject() {}

// The figures are read at each showing and not in the constructor, so games played while the
// dialog was closed are included.
void Tfrm_Hist::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    FormShow();
}

void Tfrm_Hist::FormShow() {
    setWindowTitle(tr("Game History for %1").arg(PlayerName_));
    grd_History->setFocus();
    UpdateStats();
}

void Tfrm_Hist::UpdateStats() {
    std::int64_t games = 0, won = 0, left = 0;   // wide: an edited file may hold anything
    int first = 0;
    for (int n = 1; n <= HistRows; ++n) {
        // A row without a positive number of games is left blank and out of the totals, whatever
        // its other two values hold. The same test keeps the average below from dividing by zero.
        const bool played = profile_.HistGames[n] > 0;
        if (played) {
            games += profile_.HistGames[n];
            won += profile_.HistWon[n];
            left += profile_.HistLeft[n];
            if (first == 0) first = n;
        }
        grd_History->item(n - 1, 1)->setText(played ? QString::number(profile_.HistGames[n]) : QString());
        grd_History->item(n - 1, 2)->setText(played ? QString::number(profile_.HistWon[n]) : QString());
        // Whole-number division drops the fraction: 17 cards left over 5 games show as 3.
        grd_History->item(n - 1, 3)->setText(
            played ? QString::number(profile_.HistLeft[n] / profile_.HistGames[n]) : QString());
    }
    // The view opens at the first row with games: row 12 goes on top as it is, row 30 is held at
    // 23, and an empty history starts at row 1.
    SetTopRow(std::min(first == 0 ? 1 : first, MaxTopRow));
    pan_Games->setText(QString::number(games));
    pan_Won->setText(QString::number(won));
    // The average is taken over all games, not over the rows' averages. One game with 10 cards
    // left and four in another row with none give 10 / 5 = 2, where averaging 10 and 0 would give
    // 5.
    pan_Avg->setText(QString::number(games == 0 ? 0 : left / games));
}

// 13 of the 33 rows fit, so a row below 21 on top is reached only as far as the grid's
// end: then the last rows fill the view.
void Tfrm_Hist::SetTopRow(int row) {
    grd_History->scrollToTop();
    grd_History->scrollTo(grd_History->model()->index(row - 1, 0),
                          QAbstractItemView::PositionAtTop);
}

// rowAt counts from 0 and gives -1 where there is no row, so 0 here means none. Near the end the
// answer can differ from the row asked for: after SetTopRow(23) it is 21, the last row that can
// stand on top.
int Tfrm_Hist::TopRow() const { return grd_History->rowAt(0) + 1; }

// Columns count from 0, while row 0 is the heading and the history starts at row 1, so Cell(0, 3)
// is "11". A cell that does not exist gives an empty text.
QString Tfrm_Hist::Cell(int col, int row) const {
    const QTableWidgetItem *item =
        row == 0 ? grd_History->horizontalHeaderItem(col) : grd_History->item(row - 1, col);
    return item ? item->text() : QString();
}

void Tfrm_Hist::btn_ZeroClick() {
    // The zeros reach the file as one replacement; only then is the history wiped.
    file_.Update([this] {
        for (int n = 1; n <= HistRows; ++n) {
            // Rows shown as blank are not written. A row 4 with games sets HGame4, HWon4 and
            // HLeft4 to 0.
            if (profile_.HistGames[n] <= 0) continue;
            for (const char *key : {"HGame", "HWon", "HLeft"})
                file_.WriteInteger(PlayerName_, QLatin1String(key) + QString::number(n), 0);
        }
    });
    for (int n = 1; n <= HistRows; ++n)
        profile_.HistGames[n] = profile_.HistWon[n] = profile_.HistLeft[n] = 0;
    // The grid holds texts of its own, so it must be filled again: all rows turn blank, the totals
    // show 0 and the view returns to row 1.
    UpdateStats();
}

}  // namespace quillmoor
