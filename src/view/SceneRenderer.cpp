#include "SceneRenderer.h"

#include "FrameScene.h"
#include "view/images/GameImages.h"
#include "view/text/StatusGlyphAtlas.h"

namespace veltrisa {

namespace {
// A sheet that failed to load draws its sprites as plain white blocks, one
// white texel stretched over each, so that the board and the panel still
// show where things are; an empty title has no size and draws nothing.
TextureId addSheet(Canvas& canvas, const RgbaImage& sheet) {
    return canvas.addTexture(sheet.empty() ? RgbaImage(1, 1, Rgba{255, 255, 255, 255}) : sheet);
}
}  // namespace

SceneTextures addSceneTextures(Canvas& canvas, const GameImages& images) {
    SceneTextures textures;
    textures.tileSheet = addSheet(canvas, images.tileSheet);
    textures.guiSheet = addSheet(canvas, images.guiImage);
    textures.title = canvas.addTexture(images.titleImage);
    textures.statusGlyphs = canvas.addTexture(statusGlyphAtlas());
    textures.whiteTexel = canvas.addTexture(RgbaImage(1, 1, Rgba{255, 255, 255, 255}));
    textures.titleCell =
        SheetCell{0, 0, static_cast<int>(images.titleImage.width), static_cast<int>(images.titleImage.height)};
    return textures;
}

void SceneRenderer::draw(Canvas& canvas, const SceneTextures& textures, const FrameScene& scene) {
    canvas.clear(Rgba{0, 0, 0, 255});
    batch_.draw(canvas, textures.tileSheet, scene.board);
    batch_.draw(canvas, textures.guiSheet, scene.panel);
    batch_.draw(canvas, textures.tileSheet, scene.portrait);
    batch_.draw(canvas, textures.tileSheet, scene.panelFocus);
    batch_.draw(canvas, textures.statusGlyphs, scene.statusLine, scene.statusColour);
    if (scene.titleShown) {
        const SpriteDraw title{textures.titleCell, 0.0F, 0.0F};
        batch_.draw(canvas, textures.title, &title, &title + 1);
    }
    batch_.draw(canvas, textures.whiteTexel, scene.notice.band, NoticeBandColour);
    batch_.draw(canvas, textures.statusGlyphs, scene.notice.letters, NoticeLetterColour);
}

}  // namespace veltrisa
