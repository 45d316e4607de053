/*
 * Turns sprite draws into triangles in one member array that every call overwrites, so the canvas
 * must be finished with the vertices when drawTriangles returns.
 */
#include "SpriteBatch.h"

#include <cstddef>

namespace veltrisa {

void SpriteBatch::draw(Canvas& canvas, TextureId sheet, const SpriteDraw* first, const SpriteDraw* last, Rgba tint) {
    // More sprites than the batch holds go in further draw calls, in order.
    while (last - first > static_cast<std::ptrdiff_t>(Capacity)) {
        // Exactly Capacity sprites are passed, which is not more than Capacity, so this inner call
        // goes straight to filling the array.
        draw(canvas, sheet, first, first + Capacity, tint);
        first += Capacity;
    }
    std::size_t count = 0;
    for (const SpriteDraw* d = first; d != last && count < Capacity; ++d, ++count) {
        // The cell's size serves both window and sheet, so a sprite is drawn one texel to a pixel.
        const auto left = static_cast<float>(d->cell.left);
        const auto top = static_cast<float>(d->cell.top);
        const auto width = static_cast<float>(d->cell.width);
        const auto height = static_cast<float>(d->cell.height);
        const Vertex topLeft{d->x, d->y, left, top, tint};
        const Vertex bottomLeft{d->x, d->y + height, left, top + height, tint};
        const Vertex bottomRight{d->x + width, d->y + height, left + width, top + height, tint};
        const Vertex topRight{d->x + width, d->y, left + width, top, tint};
        Vertex* corners = &vertices_[count * VerticesPerSprite];
        corners[0] = topLeft;
        corners[1] = bottomLeft;
        // Both triangles share the diagonal from top right to bottom left.
        corners[2] = topRight;
        corners[3] = topRight;
        corners[4] = bottomLeft;
        corners[5] = bottomRight;
    }
    if (count == 0) {
        return;
    }
    canvas.drawTriangles(sheet, vertices_, count * VerticesPerSprite);
}

}  // namespace veltrisa
