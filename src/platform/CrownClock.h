#pragma once

namespace veltrisa {

// Seconds since the game started, for the crowns' bob. It cannot be
// restarted: every crown bobs in one phase, across new worlds too. In double
// precision: the game runs until its window is closed, and a float would
// count a week's seconds in sixteenths.
class CrownClock {
public:
    virtual ~CrownClock() = default;
    virtual double seconds() const = 0;

protected:
    CrownClock() = default;
    CrownClock(const CrownClock&) = default;
    CrownClock& operator=(const CrownClock&) = default;
};

}  // namespace veltrisa
