#pragma once

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>

#include "FrameLogic.h"
#include "SceneRenderer.h"
#include "view/GameImages.h"

namespace veltrisa {

class FrameLoop;
struct StatusText;

// The game's one window: it feeds the window's events to the frame loop,
// runs its frames and replays what each frame shows. At a scale above 1 the
// window is that many times as large: each frame is drawn at 800 by 480 off
// screen and shown enlarged by whole pixels, and the pointer is read back
// in game pixels. At scale 1 the frame is drawn straight into the window.
class GameWindow {
public:
    explicit GameWindow(const GameImages& images, int scale = 1);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Runs frames until the game or the window is closed.
    void run(FrameLoop& loop, const StatusText& status);

private:
    void takeEvents(FrameLoop& loop);

    const GameImages& images_;
    int scale_;
    sf::RenderWindow window_;
    // The frame at game size, made only when the window is enlarged.
    sf::RenderTexture picture_;
    FrameScene scene_;
    SceneRenderer renderer_;
};

}  // namespace veltrisa
