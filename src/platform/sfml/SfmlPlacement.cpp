// What the window layer does alike on every SFML version.
#include "platform/sfml/SfmlVersion.h"

namespace veltrisa::sfml {

std::uint32_t windowStyle(const WindowSettings& settings) {
    std::uint32_t style = sf::Style::None;
    if (settings.titleBar) style |= sf::Style::Titlebar;
    if (settings.closeButton) style |= sf::Style::Close;
    if (settings.resizable) style |= sf::Style::Resize;
    return style;
}

void centreOnDesktop(sf::Window& window, const WindowSettings& settings) {
    const DisplaySize desktop = desktopSize();
    // Keeps both differences below from falling under zero: a window wider or taller than the
    // desktop stays where it was placed. On a 1920 by 1080 desktop, an 800 by 600 window goes to
    // (560, 240).
    if (desktop.width >= settings.width && desktop.height >= settings.height) {
        window.setPosition(sf::Vector2i(static_cast<int>(desktop.width - settings.width) / 2,
                                        static_cast<int>(desktop.height - settings.height) / 2));
    }
}

}  // namespace veltrisa::sfml
