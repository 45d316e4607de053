/*
 * Paints a prepared frame from back to front, so that each draw may cover the ones before it; the
 * board and the portrait share one tile sheet.
 */
#include "SceneRenderer.h"

#include <SFML/Graphics/Sprite.hpp>

namespace veltrisa {

void SceneRenderer::draw(sf::RenderTarget& target, const GameImages& images, const FrameScene& scene,
                         const StatusText& status) {
    target.clear(sf::Color::Black);
    batch_.draw(target, images.tileSheet, scene.board);
    batch_.draw(target, images.guiImage, scene.panel);
    batch_.draw(target, images.tileSheet, scene.portrait);
    statusText_.draw(target, status);
    if (scene.titleShown) {
        target.draw(sf::Sprite(images.titleImage));
    }
}

}  // namespace veltrisa
