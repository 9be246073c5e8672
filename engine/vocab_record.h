#pragma once

#include <cstddef>
#include <string_view>

namespace drusk {

// Fixed capacities of the drill's data; every buffer holds a zero-terminated text.
inline constexpr std::size_t kPieceBytes = 199;  // a line piece takes at most 199 bytes of the file
// A line piece as the engine holds it. A piece decoded from a legacy code page
// grows: each of its bytes becomes at most three bytes of UTF-8.
inline constexpr std::size_t kLineCapacity = 3 * kPieceBytes + 1;
inline constexpr std::size_t kSideCapacity = 100;  // a side field: at most 99 bytes
// The longest answer anyone can type, in bytes of UTF-8: the longest side a
// line piece can hold (all of it but the plus sign), so that every side that
// can be asked can also be typed. The answer field, the terminal and the
// checker all hold answers to it.
inline constexpr std::size_t kMaxAnswerBytes = kLineCapacity - 2;
inline constexpr std::size_t kAnswerCapacity = kMaxAnswerBytes + 1;  // the typed answer's copy
inline constexpr int kMaxQuestionsPerLevel = 30;  // line slots, one per question of a level
inline constexpr int kQueueSlots = 32;            // records of a level's queue
inline constexpr int kHoldingSlot = kQueueSlots;  // records[32] carries the head while it moves
inline constexpr int kRecordSlots = kQueueSlots + 1;
inline constexpr int kShuffleSlots = 32;

// One question: the line as read and its two sides, split at the line's first plus sign.
struct VocabRecord {
    char line[kLineCapacity] = {};
    char side1[kSideCapacity] = {};
    char side2[kSideCapacity] = {};
};

// Stores as much of `text` as fits into `dest` (capacity bytes, capacity >= 1),
// cut at a character boundary, and zero-terminates it. Returns the bytes stored.
std::size_t CopyText(char* dest, std::size_t capacity, std::string_view text);

}  // namespace drusk
