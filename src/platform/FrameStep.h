#pragma once

#include "platform/FramePacer.h"
#include "platform/Port.h"

namespace veltrisa {

// How a backend shows the frame last drawn on its canvas.
class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    virtual void present() = 0;

protected:
    FramePresenter() = default;
    FramePresenter(const FramePresenter&) = default;
    FramePresenter& operator=(const FramePresenter&) = default;
};

// One pass of a backend's frame loop, the same on every backend: the frames
// the pacer says are due at `seconds` run and draw on the canvas, one after
// another until the game is over, and when any ran, the last of them is
// presented. A pass that runs none draws and presents nothing: the window
// keeps showing the frame it showed. False once the game is over.
bool runFramesDue(FramePacer& pacer, double seconds, FrameClient& client, Canvas& canvas, FramePresenter& presenter);

}  // namespace veltrisa
