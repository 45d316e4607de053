#pragma once

#include "BoardDraws.h"
#include "PanelDraws.h"
#include "platform/Rgba.h"
#include "view/notice/ImageNotice.h"
#include "view/text/StatusLine.h"

namespace veltrisa {

// What one frame shows, as plain data to replay in order: the board, the
// panel with its bars, the portrait, the panel's focus ring, the status line in its colour, on the
// title screen the title picture, and over everything the notice of the
// pictures that could not be loaded, if any.
struct FrameScene {
    BoardDrawList board;
    PanelDrawList panel;
    PortraitDrawList portrait;
    // The keyboard's ring around the panel's focused button.
    FocusMarkDrawList panelFocus;
    StatusLineDrawList statusLine;
    Rgba statusColour{255, 255, 255, 255};
    bool titleShown = false;
    NoticeDraws notice;
    // The crown clock's time the board was drawn at: the crowns' bob phase.
    double crownSeconds = 0.0;
};

}  // namespace veltrisa
