// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessiblePlace.h"

#include "Bevel.h"
#include "Carddeck.h"
#include "GraphicControl.h"
#include "Label3d.h"

#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace quillmoor {

namespace {
constexpr char RoleKey[] = "quillmoorRole";
constexpr char FocusKey[] = "quillmoorFocus";

// No value: a reader offers Increase and Decrease for every object that has one, and a
// pile's cards are not the reader's to set. Its number is in its name.
class TAccessiblePlace : public QAccessibleWidget {
public:
    TAccessiblePlace(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.focused = widget()->property(FocusKey).toBool();
        return s;
    }
    // One object: a counter's two digits are its value, not two pictures.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    // A place the player clicks can be pressed by the reader: the click's own handlers run.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // The press goes first in the list, and only for a button that can carry it out.
        if (role() == QAccessible::Button && qobject_cast<TGraphicControl *>(widget()))
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &name) override {
        auto *control = qobject_cast<TGraphicControl *>(widget());
        // Same test as in actionNames, since a caller may send a name that was not offered; other
        // names go to Qt's handling.
        if (name == pressAction() && control && role() == QAccessible::Button)
            return control->ClickForReader();
        QAccessibleWidget::doAction(name);
    }
};

// "&&" reads as "&", a single "&" (the access key's mark) as nothing.
QString stripAmp(const QString &caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&Undo" gives "Undo" and "A&&B" gives "A&B": the character after an "&" is copied
        // untested. A trailing "&" ends the loop before an index past the end is read.
        if (caption[i] == u'&' && ++i == caption.size()) break;
        out += caption[i];
    }
    return out;
}

// A bevelled label without a name of its own reads as its caption, "&" left out; one
// with a name tells its caption as the description.
class TAccessibleLabel3d : public QAccessibleWidget {
public:
    explicit TAccessibleLabel3d(TLabel3d *l) : QAccessibleWidget(l, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        const QString caption = stripAmp(static_cast<TLabel3d *>(widget())->Caption());
        if (t == QAccessible::Name && s.isEmpty()) return caption;
        // The name is checked so that an unnamed label does not read its caption twice, as name
        // and as description.
        if (t == QAccessible::Description && s.isEmpty() && !widget()->accessibleName().isEmpty())
            return caption;
        return s;
    }
};

// A card that is no place of the game (a sample back, the joker of the game-over
// dialog) reads as what it shows.
class TAccessibleCard : public QAccessibleWidget {
public:
    explicit TAccessibleCard(TCarddeck *c) : QAccessibleWidget(c, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !s.isEmpty()) return s;
        const auto *card = static_cast<TCarddeck *>(widget());
        return card->CardNum() == 0
                   ? QCoreApplication::translate("TAccessibleCard", "Card back %1").arg(card->CardBack())
                                    : CardName(card->CardNum());
    }
};

QAccessibleInterface *factory(const QString &, QObject *object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto *w = static_cast<QWidget *>(object);
    const QVariant role = w->property(RoleKey);
    if (role.isValid()) return new TAccessiblePlace(w, QAccessible::Role(role.toInt()));
    if (auto *label = qobject_cast<TLabel3d *>(w)) return new TAccessibleLabel3d(label);
    if (auto *card = qobject_cast<TCarddeck *>(w)) return new TAccessibleCard(card);
    // A bevel's lines set controls apart and do nothing: a reader's separator, which
    // needs no name, not a frame.
    if (qobject_cast<TBevel *>(w)) return new QAccessibleWidget(w, QAccessible::Separator);
    return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
}

void SetAccessibleRole(QWidget *control, QAccessible::Role role) {
    control->setProperty(RoleKey, int(role));
}

void SetAccessibleText(QWidget *control, const QString &name) {
    control->setAccessibleName(name);   // announces a change itself
}

void SetAccessibleFocus(QWidget *control, bool focused) {
    if (control->property(FocusKey).toBool() == focused) return;
    control->setProperty(FocusKey, focused);
    QAccessible::State changed;
    // This state names what changed, not the new value, so it is true for a loss of focus too;
    // state() gives the new value.
    changed.focused = true;
    QAccessibleStateChangeEvent stateEvent(control, changed);
    QAccessible::updateAccessibility(&stateEvent);
    if (focused) AnnounceFocus(control);
}

void AnnounceFocus(QWidget *control) {
    QAccessibleEvent event(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

}  // namespace quillmoor
