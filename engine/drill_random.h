#pragma once

#include <cstdint>

namespace drusk {

// The shuffle's pseudo-random generator: a linear congruential generator whose
// state starts at 1 and is never reseeded, so every program start draws the
// same sequence.
class DrillRandom {
public:
    // The next number, 0 to 32767: bits 16 to 30 of the advanced state.
    int Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }
    std::uint32_t State() const { return state_; }

private:
    std::uint32_t state_ = 1;
};

}  // namespace drusk
