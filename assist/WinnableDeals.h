// SPDX-License-Identifier: GPL-3.0-or-later
// "Deal Winnable Games Only": while the player plays, a worker looks for the next deal
// number whose deal the solver wins with the order known, under the player's level,
// drawn-card rule and minimum draw pile. It tries deal numbers drawn at random, each for
// a short search, and stops at the first one won; New Game takes it and, once it is
// dealt, the search for the one after starts, so that New Game seldom waits.
#pragma once

#include "DealInput.h"
#include "SolverTask.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace quillmoor {

class SolverEngine;

class TWinnableDeals : public QObject {
    Q_OBJECT
public:
    // How long one deal number is searched before the next is tried. Most deals the
    // solver wins at all it wins within a second; beyond that a fresh number pays more.
    static constexpr double TrySeconds = 1.0;

    explicit TWinnableDeals(std::shared_ptr<SolverEngine> engine, QObject *parent = nullptr);
    ~TWinnableDeals() override;

    // Whether winnable deals are wanted, and with which options: a search starts when
    // none is found or under way for them; off, or with other options, what was found
    // goes.
    void Want(bool on, const solver::DealOptions &options);
    // A deal number found for the options last wanted, or 0; the next Want starts the
    // search for the one after.
    std::uint32_t Take();
    bool Ready() const { return found_ != 0; }
    bool Searching() const { return task_.Running(); }
    // The program ends: the search stops, its worker joined, and nothing starts again.
    void Stop();
    bool Stopped() const { return stopped_; }
    // The deal numbers tried so far (for the bench).
    std::uint64_t Tried() const { return tried_; }

signals:
    // A deal was found, or the search stopped for good.
    void Changed();

private:
    void Search();

    std::shared_ptr<SolverEngine> engine_;
    SolverTask task_;
    bool wanted_ = false;
    bool stopped_ = false;
    solver::DealOptions options_{};
    std::uint32_t found_ = 0;
    std::uint64_t tried_ = 0;
};

}  // namespace quillmoor
