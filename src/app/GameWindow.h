#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

#include "FrameLogic.h"
#include "SceneRenderer.h"
#include "view/GameImages.h"

namespace veltrisa {

class FrameLoop;
struct StatusText;

// The game's one window: it feeds the window's events to the frame loop,
// runs its frames and replays what each frame shows.
class GameWindow {
public:
    explicit GameWindow(const GameImages& images);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Runs frames until the game or the window is closed.
    void run(FrameLoop& loop, const StatusText& status);

private:
    void takeEvents(FrameLoop& loop);

    const GameImages& images_;
    sf::RenderWindow window_;
    FrameScene scene_;
    SceneRenderer renderer_;
};

}  // namespace veltrisa
