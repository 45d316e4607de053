/*
 * Draws into an SFML render texture and copies the result out as pixels. The constructor makes the
 * texture and points the canvas at it only on success. Without it, finishing a frame does nothing
 * and reading back gives a default-made image.
 */
#include "platform/sfml/SfmlOffscreen.h"

#include <algorithm>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include "platform/sfml/SfmlCanvas.h"
#include "platform/sfml/SfmlVersion.h"

namespace veltrisa::sfml {

struct OffscreenCanvas::Parts {
    sf::RenderTexture target;
    SfmlCanvas canvas;
    bool ready = false;
};

OffscreenCanvas::OffscreenCanvas(unsigned width, unsigned height) : parts_(std::make_unique<Parts>()) {
    parts_->ready = makeRenderTexture(parts_->target, width, height);
    if (parts_->ready) {
        parts_->canvas.setTarget(&parts_->target);
    }
}

OffscreenCanvas::~OffscreenCanvas() = default;

bool OffscreenCanvas::ready() const { return parts_->ready; }

Canvas& OffscreenCanvas::canvas() { return parts_->canvas; }

void OffscreenCanvas::finishFrame() {
    if (parts_->ready) {
        parts_->target.display();
    }
}

RgbaImage OffscreenCanvas::picture() {
    if (!parts_->ready) {
        return RgbaImage{};
    }
    // The texture holds the finished draws only after display(), so copying it earlier could give
    // an incomplete picture.
    parts_->target.display();
    const sf::Image image = parts_->target.getTexture().copyToImage();
    RgbaImage picture(image.getSize().x, image.getSize().y);
    std::copy(image.getPixelsPtr(), image.getPixelsPtr() + picture.pixels.size(), picture.pixels.begin());
    return picture;
}

}  // namespace veltrisa::sfml
