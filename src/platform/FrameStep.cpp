/*
 * Lets the pacer decide how many frames the client draws before a single present.
 */
#include "platform/FrameStep.h"

namespace veltrisa {

bool runFramesDue(FramePacer& pacer, double seconds, FrameClient& client, Canvas& canvas, FramePresenter& presenter) {
    const int due = pacer.framesDue(seconds);
    bool going = true;
    for (int frame = 0; frame < due && going; ++frame) {
        going = client.runAndDrawFrame(canvas);
    }
    // Tests due, not going, so the game's last frame is still presented.
    if (due > 0) {
        presenter.present();
    }
    return going;
}

}  // namespace veltrisa
