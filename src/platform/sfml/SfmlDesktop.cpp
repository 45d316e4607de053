// The desktop platform on SFML: one window, its events, the frame drawn
// straight into it or, enlarged, into an off-screen picture shown scaled by
// whole pixels, and a blocking frame loop that sleeps between frames.
#include <chrono>
#include <iostream>

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Sleep.hpp>

#include "platform/FramePacer.h"
#include "platform/FrameStep.h"
#include "platform/PlatformPort.h"
#include "platform/RgbaImage.h"
#include "platform/SteadyClock.h"
#include "platform/WindowScaling.h"
#include "platform/os/Display.h"
#include "platform/sfml/SfmlCanvas.h"
#include "platform/sfml/SfmlVersion.h"

namespace veltrisa {

namespace {

class SfmlDesktop final : public Port, private FramePresenter {
public:
    DisplaySize displaySize() override { return sfml::desktopSize(); }
    int preferredScale() override { return desktopPreferredScale(); }

    bool openWindow(const WindowSettings& settings, int scale) override {
        scale_ = scale;
        framesPerSecond_ = settings.frameRateLimit;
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
        // A held arrow moves the cursor at the system's own repeat rate:
        // each repeat is another key press (SFML's default, said here since
        // the game relies on it).
        window_.setKeyRepeatEnabled(true);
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

    // The game's pace (FramePacer): each pass takes the pending events,
    // runs the frames due and shows the last of them (runFramesDue), and
    // sleeps until the next falls due.
    void run(FrameClient& client) override {
        FramePacer pacer(framesPerSecond_);
        const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        const auto now = [&start] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        bool going = true;
        while (going && window_.isOpen()) {
            // Every pending event is taken each frame: motion events pile
            // up fast, and a close or an F5 must never wait behind them.
            WindowEvent event;
            while (sfml::pollWindowEvent(window_, pads_, event)) {
                client.take(inGamePixels(event, scale_));
            }
            going = runFramesDue(pacer, now(), client, canvas_, *this);
            const double wait = pacer.nextFrameAt() - now();
            if (going && wait > 0.0) {
                sf::sleep(sf::seconds(static_cast<float>(wait)));
            }
        }
        window_.close();
    }

private:
    void present() override {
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
    unsigned framesPerSecond_ = 0;
    sf::RenderWindow window_;
    // Each controller's last stick and D-pad positions, across frames.
    sfml::PadEvents pads_;
    // The frame at game size, made only when the window is enlarged.
    sf::RenderTexture picture_;
    sfml::SfmlCanvas canvas_;
};

}  // namespace

std::unique_ptr<Port> makePlatformPort() { return std::make_unique<SfmlDesktop>(); }

}  // namespace veltrisa
