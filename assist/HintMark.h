// SPDX-License-Identifier: GPL-3.0-or-later
// The hint mark: a solid orange frame just outside the control a hint (or the next move
// of a winning line) names, with a small "Hint" tag. It lies over the whole client area,
// takes no mouse input and is hidden, so costs nothing, while there is nothing to mark.
// It never covers what it is told to leave in view (ranks and suits, captions,
// counters): the frame leaves a gap there, and the tag goes where it covers none of it,
// or is left out.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

namespace quillmoor {

class THintMark : public QWidget {
    Q_OBJECT
public:
    explicit THintMark(QWidget *client);

    // Marks `target` (client coordinates); `what` says the move in words, for the
    // accessibility tree.
    void Mark(const QRect &target, const QString &what, const QList<QRect> &keepInView);
    // A tag alone, as near the middle of the window as it finds room, when there is no
    // control to mark.
    void Note(const QString &text, const QList<QRect> &keepInView);
    void Clear();
    bool Marking() const { return isVisible(); }
    QRect Target() const { return target_; }
    QString Tag() const { return tag_; }
    // Where the tag is drawn; empty when every place for it would cover something.
    QRect TagPlace() const { return tagPlace_; }

    static constexpr int Outset = 4;    // the frame's outer edge, outside the control
    static constexpr int Pen = 3;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void Show(const QList<QRect> &keepInView);
    QSize TagSize() const;
    QRect PlaceTag() const;
    bool Free(const QRect &r) const;
    QRect target_;
    QString tag_;
    QList<QRect> keep_;
    QRect tagPlace_;
};

}  // namespace quillmoor
