// SPDX-License-Identifier: GPL-3.0-or-later
// The hint mark: a solid orange frame just outside the control a hint (or the next move
// of a winning line) names, with a small "Hint" tag. It lies over the whole client area,
// takes no mouse input and is hidden, so costs nothing, while there is nothing to mark.
#pragma once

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
    void Mark(const QRect &target, const QString &what);
    // A tag alone, in the middle of the table, when there is no control to mark.
    void Note(const QString &text);
    void Clear();
    bool Marking() const { return isVisible(); }
    QRect Target() const { return target_; }
    QString Tag() const { return tag_; }

    static constexpr int Outset = 4;    // the frame's outer edge, outside the control
    static constexpr int Pen = 3;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QRect TagRect() const;
    QRect target_;
    QString tag_;
};

}  // namespace quillmoor
