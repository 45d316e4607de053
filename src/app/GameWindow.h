#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>

#include "FrameInput.h"
#include "FrameLogic.h"
#include "MouseTracker.h"
#include "SceneRenderer.h"
#include "view/GameImages.h"

namespace veltrisa {

struct Game;
class RandomSource;

constexpr unsigned WindowWidth = 800;
constexpr unsigned WindowHeight = 480;

// The game's one window: it turns the window's events into each frame's
// input, runs the frame and replays what the frame shows.
class GameWindow {
public:
    explicit GameWindow(const GameImages& images);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Runs frames until the window is closed.
    void run(Game& game, RandomSource& random);

private:
    FrameInput takeEvents();
    void present(const Game& game);

    const GameImages& images_;
    sf::RenderWindow window_;
    // Started as the game object is built, before the window opens, and
    // never restarted: every crown bobs in one phase, across new worlds too.
    sf::Clock crownClock_;
    MouseTracker mouse_;
    FrameScene scene_;
    SceneRenderer renderer_;
};

}  // namespace veltrisa
