#include "GameWindow.h"

#include "FrameLoop.h"
#include "view/sfml/SfmlPort.h"

namespace veltrisa {

GameWindow::GameWindow(const GameImages& images) : images_(images) {
    sfml::openWindow(window_, GameWindowSettings);
    // The island-and-crown icon in the title bar and the task switcher; a
    // missing icon file leaves the desktop's default.
    const sf::Vector2u iconSize = images.windowIcon.getSize();
    if (iconSize.x > 0 && iconSize.y > 0) {
        window_.setIcon(iconSize.x, iconSize.y, images.windowIcon.getPixelsPtr());
    }
}

void GameWindow::takeEvents(FrameLoop& loop) {
    // Every pending event is taken each frame: motion events pile up fast,
    // and a close or an F5 must never wait behind them.
    WindowEvent event;
    while (sfml::pollWindowEvent(window_, event)) {
        loop.take(event);
    }
}

void GameWindow::run(FrameLoop& loop, const StatusText& status) {
    while (!loop.finished() && window_.isOpen()) {
        takeEvents(loop);
        loop.runOneFrame(scene_);
        renderer_.draw(window_, images_, scene_, status);
        window_.display();
    }
    window_.close();
}

}  // namespace veltrisa
