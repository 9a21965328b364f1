// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClearPlace.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace quillmoor {

namespace {

qint64 Area(const QRect &r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

int Clamp(int v, int low, int high) { return std::max(low, std::min(v, high)); }

// The corners to try, in the order of preference: to the right of the game and to its
// left, from the game's top down and from either side of each other window; below it and
// above, from the game's left, from either side of each other window and level with the
// game's right.
// Each slides along its side to stay on the screen.
QList<QPoint> Candidates(QSize size, const QRect &game, const QList<QRect> &others, const QRect &screen,
                         int gap) {
    QList<int> downs{game.top()};
    QList<int> acrosses{game.left()};
    for (const QRect &o : others) {
        downs << o.bottom() + 1 + gap << o.top() - gap - size.height();
        acrosses << o.right() + 1 + gap << o.left() - gap - size.width();
    }
    acrosses << game.right() + 1 - size.width();
    const int lowest = screen.bottom() + 1 - size.height(), rightmost = screen.right() + 1 - size.width();
    QList<QPoint> out;
    for (int x : {game.right() + 1 + gap, game.left() - gap - size.width()})
        for (int y : downs) out << QPoint(x, Clamp(y, screen.top(), lowest));
    for (int y : {game.bottom() + 1 + gap, game.top() - gap - size.height()})
        for (int x : acrosses) out << QPoint(Clamp(x, screen.left(), rightmost), y);
    return out;
}

}  // namespace

QPoint ClearPlace(QSize size, const QRect &game, int titleBand, const QList<QRect> &others,
                  const QRect &screen, int gap) {
    const QList<QPoint> candidates = Candidates(size, game, others, screen, gap);
    const QRect band(game.topLeft(), QSize(game.width(), titleBand));
    // What a place costs: covering another of the windows, then the game's title bar and
    // menus, then the rest of the game, then the others.
    auto cost = [&](QPoint at) {
        const QRect r(at, size);
        qint64 onOthers = 0;
        for (const QRect &o : others) onOthers += Area(r & o);
        return std::tuple{onOthers > 0, r.intersects(band), Area(r & game), onOthers};
    };
    for (QPoint at : candidates)
        if (screen.contains(QRect(at, size)) && !QRect(at, size).intersects(game) &&
            std::none_of(others.begin(), others.end(), [&](const QRect &o) { return o.intersects(QRect(at, size)); }))
            return at;
    // No room: the place on the screen, its corners included, that costs the least.
    QList<QPoint> edges;
    for (QPoint at : candidates) edges << at;
    for (QPoint corner : {screen.bottomRight(), screen.topRight(), screen.bottomLeft(), screen.topLeft()})
        edges << corner;
    const int lowest = screen.bottom() + 1 - size.height(), rightmost = screen.right() + 1 - size.width();
    QPoint best;
    auto least = std::tuple{true, true, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    for (QPoint at : edges) {
        // Pulled wholly onto the screen; the top left kept on it when it cannot be.
        const QPoint on(std::max(screen.left(), std::min(at.x(), rightmost)),
                        std::max(screen.top(), std::min(at.y(), lowest)));
        if (const auto c = cost(on); c < least) {
            least = c;
            best = on;
        }
    }
    return best;
}

}  // namespace quillmoor
