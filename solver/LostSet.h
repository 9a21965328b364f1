// SPDX-License-Identifier: GPL-3.0-or-later
// The positions a search has proved lost, by a 128-bit digest of their content: open
// addressing that doubles while its memory budget allows and then stops taking more.
// Two positions share a digest only by a 128-bit collision, so a proof is not mistaken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace quillmoor::solver {

struct Digest {
    std::uint64_t a = 0, b = 0;
    bool operator==(const Digest &) const = default;
};

class LostSet {
public:
    explicit LostSet(std::size_t memoryBytes);
    bool Contains(const Digest &d) const;
    void Insert(const Digest &d);
    void Clear();
    std::size_t Size() const { return size_; }
    std::size_t Bytes() const { return slots_.size() * sizeof(Digest); }
    // The most held at once, growth's moment of two tables included.
    std::size_t PeakBytes() const { return peak_; }

private:
    void Grow();
    std::vector<Digest> slots_;
    std::size_t size_ = 0;
    std::size_t maxSlots_ = 0;
    bool full_ = false;
    std::size_t peak_ = 0;
};

// A lost set that searches on several threads share: one search's proof of a position
// spares the others its subtree. The digests are spread over shards, each with its lock.
class SharedLostSet {
public:
    explicit SharedLostSet(std::size_t memoryBytes);
    bool Contains(const Digest &d);
    void Insert(const Digest &d);
    std::size_t PeakBytes();

private:
    struct Shard {
        explicit Shard(std::size_t bytes) : set(bytes) {}
        std::mutex lock;
        LostSet set;
    };
    Shard &Of(const Digest &d) { return *shards_[(d.b >> 58) % shards_.size()]; }
    std::vector<std::unique_ptr<Shard>> shards_;
};

}  // namespace quillmoor::solver
