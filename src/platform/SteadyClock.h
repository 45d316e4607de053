#pragma once

#include <chrono>

#include "CrownClock.h"

namespace veltrisa {

// The crown clock of a platform with a steady clock of its own: seconds
// since it was made, never going back.
class SteadyClock final : public CrownClock {
public:
    double seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace veltrisa
