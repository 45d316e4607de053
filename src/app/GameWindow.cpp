#include "GameWindow.h"

#include <SFML/Window/Event.hpp>

#include "Game.h"

namespace veltrisa {

GameWindow::GameWindow(const GameImages& images) : images_(images) {
    sf::ContextSettings settings;
    settings.depthBits = 24;
    settings.stencilBits = 8;
    settings.antialiasingLevel = 0;
    // A title bar with a close button, and no resizing.
    window_.create(sf::VideoMode(WindowWidth, WindowHeight, 32), "Veltrisa", sf::Style::Titlebar | sf::Style::Close,
                   settings);
    window_.setFramerateLimit(60);
    // The island-and-crown icon in the title bar and the task switcher; a
    // missing icon file leaves the desktop's default.
    const sf::Vector2u iconSize = images.windowIcon.getSize();
    if (iconSize.x > 0 && iconSize.y > 0) {
        window_.setIcon(iconSize.x, iconSize.y, images.windowIcon.getPixelsPtr());
    }
}

FrameInput GameWindow::takeEvents() {
    FrameInput input;
    // Every pending event is taken each frame: motion events pile up fast,
    // and a close or an F5 must never wait behind them.
    sf::Event event;
    while (window_.pollEvent(event)) {
        switch (event.type) {
            case sf::Event::Closed:
                input.closeRequested = true;
                break;
            case sf::Event::KeyPressed:
                if (event.key.code == sf::Keyboard::F5) {
                    ++input.newWorldKeyPresses;
                }
                break;
            case sf::Event::MouseMoved:
                mouse_.pointerMoved(event.mouseMove.x, event.mouseMove.y);
                break;
            case sf::Event::MouseButtonPressed:
                if (event.mouseButton.button == sf::Mouse::Left) {
                    mouse_.leftPressed(event.mouseButton.x, event.mouseButton.y);
                }
                break;
            case sf::Event::MouseButtonReleased:
                if (event.mouseButton.button == sf::Mouse::Left) {
                    mouse_.leftReleased(event.mouseButton.x, event.mouseButton.y);
                }
                break;
            case sf::Event::LostFocus:
                mouse_.focusLost();
                break;
            default:
                break;
        }
    }
    input.leftButtonDown = mouse_.leftDownThisFrame();
    input.mouseX = mouse_.x();
    input.mouseY = mouse_.y();
    mouse_.frameDone();
    return input;
}

void GameWindow::present(const Game& game) {
    renderer_.draw(window_, images_, scene_, game.statusText);
    window_.display();
}

void GameWindow::run(Game& game, RandomSource& random) {
    while (!game.quitRequested && window_.isOpen()) {
        const FrameInput input = takeEvents();
        runFrame(game, input, random, crownClock_.getElapsedTime().asSeconds(), scene_);
        present(game);
    }
    window_.close();
}

}  // namespace veltrisa
