#pragma once

#include <cstddef>

#include "BoardDraws.h"
#include "SpriteDraw.h"
#include "platform/Canvas.h"

namespace veltrisa {

// Replays a list of sprite draws from one sheet as one list of textured
// triangles: one draw call, and the same pixels as drawing the sprites one
// by one in that order, since triangles are blended in the order they come.
// The tint multiplies every texel (white leaves the sheet as it is). A list
// longer than the batch's capacity takes one draw call for each part.
class SpriteBatch {
public:
    static constexpr std::size_t Capacity = BoardDrawCapacity;
    // Two triangles a sprite.
    static constexpr std::size_t VerticesPerSprite = 6;

    void draw(Canvas& canvas, TextureId sheet, const SpriteDraw* first, const SpriteDraw* last,
              Rgba tint = Rgba{255, 255, 255, 255});

    template <typename List>
    void draw(Canvas& canvas, TextureId sheet, const List& draws, Rgba tint = Rgba{255, 255, 255, 255}) {
        draw(canvas, sheet, draws.begin(), draws.end(), tint);
    }

private:
    Vertex vertices_[Capacity * VerticesPerSprite];
};

}  // namespace veltrisa
