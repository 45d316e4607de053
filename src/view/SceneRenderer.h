#pragma once

#include "SpriteBatch.h"
#include "SpriteDraw.h"
#include "platform/Canvas.h"

namespace veltrisa {

struct FrameScene;
struct GameImages;

// The canvas's textures of the game's pictures, and the title's size: it is
// shown whole, whatever its size.
struct SceneTextures {
    TextureId tileSheet;
    TextureId guiSheet;
    TextureId title;
    TextureId statusGlyphs;
    // One white texel, stretched and tinted: the notice's band.
    TextureId whiteTexel;
    SheetCell titleCell;
};

// Gives the canvas the tile, panel and title pictures, the status line's
// glyphs and a white texel. A sprite sheet that failed to load draws its sprites as white
// blocks; a title that failed to load draws nothing.
SceneTextures addSceneTextures(Canvas& canvas, const GameImages& images);

// Paints one frame onto a canvas: black, the board, the panel with its
// bars, the portrait, the panel's focus ring, the status line, on the title
// screen the title picture, then the notice's band and letters over everything. One draw
// call for each that shows anything (the notice's letters may take more).
class SceneRenderer {
public:
    void draw(Canvas& canvas, const SceneTextures& textures, const FrameScene& scene);

private:
    SpriteBatch batch_;
};

}  // namespace veltrisa
