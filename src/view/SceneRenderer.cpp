#include "SceneRenderer.h"

#include "FrameScene.h"
#include "view/images/GameImages.h"
#include "view/text/StatusGlyphAtlas.h"

namespace veltrisa {

SceneTextures addSceneTextures(Canvas& canvas, const GameImages& images) {
    SceneTextures textures;
    textures.tileSheet = canvas.addTexture(images.tileSheet);
    textures.guiSheet = canvas.addTexture(images.guiImage);
    textures.title = canvas.addTexture(images.titleImage);
    textures.statusGlyphs = canvas.addTexture(statusGlyphAtlas());
    textures.titleCell =
        SheetCell{0, 0, static_cast<int>(images.titleImage.width), static_cast<int>(images.titleImage.height)};
    return textures;
}

void SceneRenderer::draw(Canvas& canvas, const SceneTextures& textures, const FrameScene& scene) {
    canvas.clear(Rgba{0, 0, 0, 255});
    batch_.draw(canvas, textures.tileSheet, scene.board);
    batch_.draw(canvas, textures.guiSheet, scene.panel);
    batch_.draw(canvas, textures.tileSheet, scene.portrait);
    batch_.draw(canvas, textures.statusGlyphs, scene.statusLine, scene.statusColour);
    if (scene.titleShown) {
        const SpriteDraw title{textures.titleCell, 0.0F, 0.0F};
        batch_.draw(canvas, textures.title, &title, &title + 1);
    }
}

}  // namespace veltrisa
