#pragma once

#include "platform/ScreenText.h"

namespace veltrisa::web {

// The page's text twin of the game (page.js keeps it beside the canvas for
// screen readers): after each frame shown, what changed in the game's words
// since the last is handed to the page, and nothing when nothing changed.
class PageTwin {
public:
    void show(const ScreenText& text);

private:
    // What the page shows now.
    ScreenText shown_;
    bool first_ = true;
};

}  // namespace veltrisa::web
