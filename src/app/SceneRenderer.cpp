#include "SceneRenderer.h"

#include <SFML/Graphics/Sprite.hpp>

namespace veltrisa {

void SceneRenderer::draw(sf::RenderTarget& target, const GameImages& images, const FrameScene& scene,
                         const StatusLine& status) {
    target.clear(sf::Color::Black);
    batch_.draw(target, images.tiles, scene.board);
    batch_.draw(target, images.gui, scene.panel);
    batch_.draw(target, images.tiles, scene.portrait);
    statusText_.draw(target, status);
    if (scene.titleShown) {
        target.draw(sf::Sprite(images.title));
    }
}

}  // namespace veltrisa
