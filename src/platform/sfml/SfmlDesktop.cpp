// The desktop platform on SFML: one window, its events, the frame drawn
// straight into it or, enlarged, into an off-screen picture shown scaled by
// whole pixels, and a blocking frame loop.
#include <iostream>

#include <SFML/Graphics/Sprite.hpp>

#include "platform/PlatformPort.h"
#include "platform/RgbaImage.h"
#include "platform/SteadyClock.h"
#include "platform/WindowScaling.h"
#include "platform/os/Display.h"
#include "platform/sfml/SfmlCanvas.h"
#include "platform/sfml/SfmlVersion.h"

namespace veltrisa {

namespace {

class SfmlDesktop final : public Port {
public:
    DisplaySize displaySize() override { return sfml::desktopSize(); }
    int preferredScale() override { return desktopPreferredScale(); }

    bool openWindow(const WindowSettings& settings, int scale) override {
        scale_ = scale;
        if (scale_ > 1) {
            if (sfml::makeRenderTexture(picture_, settings.width, settings.height)) {
                // Nearest-pixel sampling: enlarged, each game pixel is a block.
                picture_.setSmooth(false);
            } else {
                std::cerr << "veltrisa: no off-screen picture to enlarge the game from; using scale 1\n";
                scale_ = 1;
            }
        }
        sfml::openWindow(window_, windowSettingsAt(settings, scale_));
        canvas_.setTarget(scale_ > 1 ? static_cast<sf::RenderTarget*>(&picture_) : &window_);
        return window_.isOpen();
    }

    void setIcon(const RgbaImage& icon) override {
        if (!icon.empty()) {
            sfml::setWindowIcon(window_, icon.width, icon.height, icon.pixels.data());
        }
    }

    Canvas& canvas() override { return canvas_; }
    const CrownClock& clock() const override { return clock_; }

    void run(FrameClient& client) override {
        bool going = true;
        while (going && window_.isOpen()) {
            // Every pending event is taken each frame: motion events pile
            // up fast, and a close or an F5 must never wait behind them.
            WindowEvent event;
            while (sfml::pollWindowEvent(window_, event)) {
                client.take(inGamePixels(event, scale_));
            }
            going = client.runAndDrawFrame(canvas_);
            present();
        }
        window_.close();
    }

private:
    void present() {
        if (scale_ > 1) {
            picture_.display();
            window_.clear(sf::Color::Black);
            // A plain value on the stack, built alike on every SFML version.
            sf::Sprite enlarged(picture_.getTexture());
            enlarged.setScale(sf::Vector2f(static_cast<float>(scale_), static_cast<float>(scale_)));
            window_.draw(enlarged);
        }
        window_.display();
    }

    // Started with the port, before the window opens; never restarted.
    SteadyClock clock_;
    int scale_ = 1;
    sf::RenderWindow window_;
    // The frame at game size, made only when the window is enlarged.
    sf::RenderTexture picture_;
    sfml::SfmlCanvas canvas_;
};

}  // namespace

std::unique_ptr<Port> makePlatformPort() { return std::make_unique<SfmlDesktop>(); }

}  // namespace veltrisa
