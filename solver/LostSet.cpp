// SPDX-License-Identifier: GPL-3.0-or-later
#include "LostSet.h"

#include <algorithm>

namespace quillmoor::solver {

namespace {
constexpr std::size_t FirstSlots = std::size_t(1) << 12;
// The empty slot; a digest that comes out as it is nudged.
Digest Stored(Digest d) {
    if (d.a == 0 && d.b == 0) d.b = 1;
    return d;
}
}  // namespace

// Growing copies the table, so the old and the new one live side by side for a moment.
LostSet::LostSet(std::size_t memoryBytes) {
    // Growing to N slots briefly holds N / 2 + N, so the final table may take only two thirds of
    // the budget: 3 MiB gives 131072 slots of 16 bytes, 2 MiB beside the old 1 MiB.
    const std::size_t usable = memoryBytes / 3 * 2 / sizeof(Digest);
    maxSlots_ = FirstSlots;
    while (maxSlots_ * 2 <= usable) maxSlots_ *= 2;
    slots_.assign(std::min(FirstSlots, maxSlots_), Digest{});
    peak_ = Bytes();
}

bool LostSet::Contains(const Digest &key) const {
    const Digest d = Stored(key);
    const std::size_t mask = slots_.size() - 1;
    // The size stays a power of two, so the mask wraps the probe; it ends because a quarter of the
    // slots stay empty.
    for (std::size_t i = d.a & mask;; i = (i + 1) & mask) {
        const Digest &slot = slots_[i];
        if (slot == d) return true;
        if (slot.a == 0 && slot.b == 0) return false;
    }
}

void LostSet::Insert(const Digest &key) {
    if (full_) return;
    // At 4096 slots the 3072nd digest still fits and the next call grows the table, even for a
    // digest already held.
    if ((size_ + 1) * 4 > slots_.size() * 3) {
        if (slots_.size() >= maxSlots_) {
            // Later inserts are dropped until Clear, while lookups still find what is held.
            full_ = true;
            return;
        }
        Grow();
    }
    const Digest d = Stored(key);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = d.a & mask;; i = (i + 1) & mask) {
        Digest &slot = slots_[i];
        if (slot == d) return;
        if (slot.a == 0 && slot.b == 0) {
            slot = d;
            ++size_;
            return;
        }
    }
}

void LostSet::Clear() {
    std::fill(slots_.begin(), slots_.end(), Digest{});
    size_ = 0;
    full_ = false;
}

void LostSet::Grow() {
    std::vector<Digest> old(slots_.size() * 2, Digest{});
    old.swap(slots_);
    peak_ = std::max(peak_, (old.size() + slots_.size()) * sizeof(Digest));
    size_ = 0;
    const std::size_t mask = slots_.size() - 1;
    for (const Digest &d : old) {
        if (d.a == 0 && d.b == 0) continue;
        // These digests are distinct and already nudged, so finding an empty slot is enough.
        std::size_t i = d.a & mask;
        while (!(slots_[i].a == 0 && slots_[i].b == 0)) i = (i + 1) & mask;
        slots_[i] = d;
        ++size_;
    }
}

namespace {
constexpr std::size_t Shards = 64;
}

SharedLostSet::SharedLostSet(std::size_t memoryBytes) {
    // Each shard has at least 4096 slots, so the 64 take 4 MiB even on a smaller budget.
    for (std::size_t i = 0; i < Shards; ++i) shards_.push_back(std::make_unique<Shard>(memoryBytes / Shards));
}

bool SharedLostSet::Contains(const Digest &d) {
    Shard &shard = Of(d);
    const std::lock_guard<std::mutex> hold(shard.lock);
    return shard.set.Contains(d);
}

void SharedLostSet::Insert(const Digest &d) {
    Shard &shard = Of(d);
    const std::lock_guard<std::mutex> hold(shard.lock);
    shard.set.Insert(d);
}

// Shards may peak at different times, so the sum can exceed what was ever held at once.
std::size_t SharedLostSet::PeakBytes() {
    std::size_t bytes = 0;
    for (auto &shard : shards_) {
        const std::lock_guard<std::mutex> hold(shard->lock);
        bytes += shard->set.PeakBytes();
    }
    return bytes;
}

}  // namespace quillmoor::solver
