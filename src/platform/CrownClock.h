#pragma once

#include <chrono>

namespace veltrisa {

// Seconds since the game started, for the crowns' bob. It cannot be
// restarted: every crown bobs in one phase, across new worlds too.
class CrownClock {
public:
    virtual ~CrownClock() = default;
    virtual float seconds() const = 0;
};

// The real clock, started when it is made: before the window opens.
class SteadyCrownClock final : public CrownClock {
public:
    float seconds() const override {
        return std::chrono::duration<float>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace veltrisa
