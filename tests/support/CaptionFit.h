// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the captions of a window that its controls cut off, at the scale the program
// runs at (text at a higher scale is drawn unhinted, and a little wider): in buttons,
// labels, group boxes, bevelled labels, tabs, grid headings and the menu bar, and any of
// these that reaches past the edge of the control it lies on.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <algorithm>

#include "Label3d.h"

namespace quillmoor::testing {

// The caption as drawn: "&" marks the access letter, "&&" draws one "&".
inline QString DrawnText(const QString &caption) {
    QString s = caption;
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return s;
}

// The width of the ink of `text` at `scale`, in pixels of the layout.
inline qreal InkWidth(const QString &text, const QFont &font, qreal scale) {
    const QFontMetrics fm(font);
    const int w = fm.horizontalAdvance(text) * 2 + 20, h = fm.height() + 4;
    QImage image(int(w * scale), int(h * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(10, fm.ascent() + 2), text);
    }
    int left = image.width(), right = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = x;
            }
    return right < left ? 0 : (right + 1 - left) / scale;
}

// Whether `rows` of a control whose caption starts at its left look the same when the
// control is given room to spare on the right: then nothing of the caption was cut.
inline bool SameWhenWidened(QWidget *w, QRect rows) {
    const QImage before = w->grab(rows).toImage();
    const QSize size = w->size();
    w->resize(size.width() + 100, size.height());
    const QImage after = w->grab(rows).toImage();
    w->resize(size);
    return before == after;
}

// "name "caption"" for every cut-off caption of a button, check box, radio button, group
// box or label (with text) inside `top`.
inline QStringList CutCaptions(QWidget &top) {
    QStringList cut;
    const qreal scale = top.devicePixelRatioF();
    auto report = [&](const QWidget *w, const QString &caption) {
        cut << QStringLiteral("%1 \"%2\"").arg(w->objectName(), caption);
    };
    for (QWidget *w : top.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&top)) continue;
        // A caption that runs past its parent's edge is cut there, whatever its own size.
        QString caption;
        if (auto *l = qobject_cast<QLabel *>(w)) caption = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w)) caption = b->text();
        else if (auto *l3 = qobject_cast<TLabel3d *>(w)) caption = l3->Caption();
        if (!caption.isEmpty() && w->parentWidget() && !w->isWindow() &&
            !w->parentWidget()->rect().contains(w->geometry()))
            report(w, caption + QStringLiteral("\" past its parent's edge \""));
        if (auto *label3d = qobject_cast<TLabel3d *>(w)) {
            // One line: the caption breaks at blanks into lines the control may not have.
            const QString text = label3d->ShowAccelChar() ? DrawnText(label3d->Caption()) : label3d->Caption();
            if (!text.isEmpty() && QFontMetrics(label3d->font()).horizontalAdvance(text) >
                                       label3d->CaptionRect().width())
                report(w, label3d->Caption());
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            const int room = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            for (int i = 0; i < tabs->count(); ++i)
                if (InkWidth(DrawnText(tabs->tabText(i)), tabs->font(), scale) + room / 2 >
                    tabs->tabRect(i).width())
                    report(w, tabs->tabText(i));
        } else if (auto *grid = qobject_cast<QTableWidget *>(w)) {
            const QFontMetrics fm(grid->horizontalHeader()->font());
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QTableWidgetItem *head = grid->horizontalHeaderItem(c);
                if (head && fm.horizontalAdvance(head->text()) + 6 > grid->columnWidth(c))
                    report(w, head->text());
            }
        } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            // Every entry on the bar itself, none moved behind the bar's overflow button.
            for (QAction *a : bar->actions()) {
                const QRect r = bar->actionGeometry(a);
                if (a->isVisible() && (r.isEmpty() || r.right() >= bar->width())) report(w, a->text());
            }
        } else if (auto *push = qobject_cast<QPushButton *>(w)) {
            // Centred with its picture: both must fit between the frame's margins.
            if (push->text().isEmpty()) continue;
            const int margin = push->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push);
            const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
            if (InkWidth(DrawnText(push->text()), push->font(), scale) + icon + margin > push->width())
                report(w, push->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->text().isEmpty()) continue;
            // A check box or radio button clips its caption at its edge: the caption,
            // from where the style starts it, must end inside.
            bool fits = SameWhenWidened(w, w->rect());
            const bool radio = qobject_cast<QRadioButton *>(w), check = qobject_cast<QCheckBox *>(w);
            if (radio || check) {
                QStyleOptionButton opt;
                opt.initFrom(button);
                opt.text = button->text();
                const QRect contents = button->style()->subElementRect(
                    radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, button);
                fits = fits && contents.left() + InkWidth(DrawnText(button->text()), button->font(), scale) <=
                                   button->width();
            }
            if (!fits) report(w, button->text());
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
                continue;
            // A label clips its text at its edge, wherever the text starts: every line
            // must fit in the room inside the label's margins (and a wrapped text in its
            // height). The access letter's "&" is drawn only for a label with a buddy.
            const QRect contents = label->contentsRect();
            const int room = contents.width() - 2 * label->margin() - std::max(label->indent(), 0);
            bool cutOff = false;
            if (label->wordWrap()) {
                cutOff = label->heightForWidth(label->width()) > label->height();
            } else {
                const QString text = label->buddy() ? DrawnText(label->text()) : label->text();
                for (const QString &line : text.split(u'\n'))
                    cutOff = cutOff || InkWidth(line, label->font(), scale) > room;
            }
            if (cutOff) report(w, label->text());
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            QStyleOptionGroupBox opt;
            opt.initFrom(group);
            opt.text = group->title();
            opt.subControls = QStyle::SC_GroupBoxLabel;
            const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                               QStyle::SC_GroupBoxLabel, group);
            const QRect rows(0, title.top(), group->width() - 2, title.height());
            if (!SameWhenWidened(w, rows)) report(w, group->title());
        }
    }
    return cut;
}

}  // namespace quillmoor::testing
