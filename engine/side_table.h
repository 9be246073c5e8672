#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace drusk {

// A 64-bit hash of `text`, eight bytes a step, each step mixed as
// SplitMix64 mixes: sides are short, and this is several times quicker on
// them than std::hash while spreading them as well.
inline std::uint64_t HashText(std::string_view text) {
    constexpr std::uint64_t kMul1 = 0xBF58476D1CE4E5B9ull;
    constexpr std::uint64_t kMul2 = 0x94D049BB133111EBull;
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ (text.size() * kMul2);
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        hash = (hash ^ word) * kMul1;
        hash ^= hash >> 29;
    }
    // The last bytes: a whole word ending with the text when there is one
    // (a copy of a fixed size, which compiles to a load), else byte by byte.
    std::uint64_t last = 0;
    if (at < text.size() && text.size() >= 8) {
        std::memcpy(&last, text.data() + text.size() - 8, 8);
    } else {
        for (std::size_t i = text.size(); i > at; --i) {
            last = (last << 8) | static_cast<unsigned char>(text[i - 1]);
        }
    }
    hash = (hash ^ last) * kMul2;
    hash ^= hash >> 31;
    hash *= kMul1;
    return hash ^ (hash >> 32);
}

// The sides seen so far, by hash, each with the hash of its answer and the
// line it was first met on. Open addressing in one table that doubles while
// it is at most half full: a lookup is a probe or two, and the table's size is
// set by kMaxRemembered alone, however long the file. Once full, most sides
// looked up are new ones; a filter of a few bits a side, small enough to stay
// in the processor's cache, turns nearly all of them away before the table,
// whose slots are spread over megabytes, is touched. Defined here, inline:
// the checker looks up every side of every line.
class SideTable {
public:
    // Repeated sides are looked for among this many; past them the table
    // stops remembering, so memory stays bounded on a huge file.
    static constexpr std::size_t kMaxRemembered = 100000;

    struct Entry {
        std::uint64_t side = 0;  // 0: a free slot
        std::uint64_t answer = 0;
        std::int64_t line = 0;
    };

    // The entry for `side`, or nullptr; remembers it (with `answer` and
    // `line`) when it is new and there is room.
    const Entry* FindOrAdd(std::uint64_t side, std::uint64_t answer, std::int64_t line) {
        side = side == 0 ? 1 : side;
        if (slots_.empty()) {
            slots_.resize(kFirstSlots);
            filter_.resize(kFilterWords);
        }
        std::uint64_t& word = filter_[(side >> 38) & (kFilterWords - 1)];
        const std::uint64_t bits = FilterBits(side);
        if (used_ >= kMaxRemembered && (word & bits) != bits) {
            return nullptr;  // surely never seen, and there is no room for it
        }
        word |= bits;
        Entry& entry = Slot(side);
        if (entry.side == side) {
            return &entry;
        }
        if (used_ < kMaxRemembered) {
            entry = Entry{side, answer, line};
            ++used_;
            if (used_ * 2 > slots_.size()) {
                Grow();
            }
        }
        return nullptr;
    }

private:
    static constexpr std::size_t kFirstSlots = 1024;
    // 2^21 bits: about twenty a remembered side, in 256 KiB.
    static constexpr std::size_t kFilterWords = std::size_t{1} << 15;

    // Four bits of one filter word, from bits of the hash the word's index
    // and the table's slot do not use.
    static std::uint64_t FilterBits(std::uint64_t side) {
        return (std::uint64_t{1} << ((side >> 20) & 63)) |
               (std::uint64_t{1} << ((side >> 26) & 63)) |
               (std::uint64_t{1} << ((side >> 32) & 63)) |
               (std::uint64_t{1} << ((side >> 54) & 63));
    }

    // The slot holding `side`, or the free one where it would go.
    Entry& Slot(std::uint64_t side) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = side & mask;
        while (slots_[at].side != 0 && slots_[at].side != side) {
            at = (at + 1) & mask;
        }
        return slots_[at];
    }

    void Grow() {
        std::vector<Entry> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Entry& entry : old) {
            if (entry.side != 0) {
                Slot(entry.side) = entry;
            }
        }
    }

    std::vector<Entry> slots_;  // a power of two in size
    std::vector<std::uint64_t> filter_;
    std::size_t used_ = 0;
};

}  // namespace drusk
