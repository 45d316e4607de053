#include "GameWindow.h"

#include <iostream>

#include <SFML/Graphics/Sprite.hpp>

#include "FrameLoop.h"
#include "WindowScale.h"
#include "view/sfml/SfmlPort.h"

namespace veltrisa {

GameWindow::GameWindow(const GameImages& images, int scale) : images_(images), scale_(scale) {
    if (scale_ > 1) {
        if (sfml::makeRenderTexture(picture_, GameWindowSettings.width, GameWindowSettings.height)) {
            // Nearest-pixel sampling: enlarged, each game pixel is a block.
            picture_.setSmooth(false);
        } else {
            std::cerr << "veltrisa: no off-screen picture to enlarge the game from; using scale 1\n";
            scale_ = 1;
        }
    }
    sfml::openWindow(window_, windowSettingsAt(scale_));
    // The island-and-crown icon in the title bar and the task switcher; a
    // missing icon file leaves the desktop's default.
    const sf::Vector2u iconSize = images.windowIcon.getSize();
    if (iconSize.x > 0 && iconSize.y > 0) {
        sfml::setWindowIcon(window_, images.windowIcon);
    }
}

void GameWindow::takeEvents(FrameLoop& loop) {
    // Every pending event is taken each frame: motion events pile up fast,
    // and a close or an F5 must never wait behind them.
    WindowEvent event;
    while (sfml::pollWindowEvent(window_, event)) {
        loop.take(inGamePixels(event, scale_));
    }
}

void GameWindow::run(FrameLoop& loop, const StatusText& status) {
    while (!loop.finished() && window_.isOpen()) {
        takeEvents(loop);
        loop.runOneFrame(scene_);
        if (scale_ == 1) {
            renderer_.draw(window_, images_, scene_, status);
        } else {
            renderer_.draw(picture_, images_, scene_, status);
            picture_.display();
            window_.clear(sf::Color::Black);
            // A plain value on the stack, built alike on every SFML version.
            sf::Sprite enlarged(picture_.getTexture());
            enlarged.setScale(sf::Vector2f(static_cast<float>(scale_), static_cast<float>(scale_)));
            window_.draw(enlarged);
        }
        window_.display();
    }
    window_.close();
}

}  // namespace veltrisa
