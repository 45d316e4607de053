#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include "FrameLogic.h"
#include "view/GameImages.h"
#include "view/SpriteBatch.h"
#include "view/StatusTextView.h"

namespace veltrisa {

struct StatusText;

// Paints one frame onto a render target, window or off-screen texture alike:
// black, the board, the panel with its bars, the portrait, the status line
// and, on the title screen, the title picture over everything.
class SceneRenderer {
public:
    void draw(sf::RenderTarget& target, const GameImages& images, const FrameScene& scene, const StatusText& status);

private:
    SpriteBatch batch_;
    StatusTextView statusText_;
};

}  // namespace veltrisa
