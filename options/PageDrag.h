// SPDX-License-Identifier: GPL-3.0-or-later
// Drag and drop between the Sound page's controls, done by hand so that the program's
// own drag cursors keep their hot spot (0, 31): once the pointer has moved past the
// start distance with the button held, "PAGEDROP" shows over a place that accepts the
// drag and "PAGEDRAG" over any other; on release the drop goes to the place under the
// pointer if it accepts.
#pragma once

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QWidget;

namespace quillmoor {

class TPageDrag : public QObject {
    Q_OBJECT
public:
    // accepts(source, target): may target take a drop from source?
    using Accepts = std::function<bool(QObject *source, QWidget *target)>;
    using Drop = std::function<void(QObject *source, QWidget *target)>;

    TPageDrag(Accepts accepts, Drop drop, QObject *parent = nullptr);

    void SetCursors(const QCursor &drag, const QCursor &drop);
    const QCursor &DragCursor() const { return dragCursor_; }
    const QCursor &DropCursor() const { return dropCursor_; }

    // Arms a drag of source; grabber is the widget that receives the pointer's moves
    // and release while the button is held.
    void Begin(QObject *source, QWidget *grabber, QPoint globalPos);
    bool Dragging() const { return active_; }
    // Ends a drag without a drop (the page is hidden, say).
    void Cancel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Move(QPoint globalPos);
    void Release(QPoint globalPos);
    QWidget *TargetAt(QPoint globalPos) const;
    void Finish();

    Accepts accepts_;
    Drop drop_;
    QCursor dragCursor_;
    QCursor dropCursor_;
    QPointer<QObject> source_;
    QPointer<QWidget> grabber_;
    QPoint start_;
    bool active_ = false;
};

}  // namespace quillmoor
