#pragma once

#include <cstddef>
#include <vector>

#include "platform/Canvas.h"
#include "platform/RgbaImage.h"

namespace veltrisa::testing {

// A canvas that paints nothing and keeps every call: the textures it was
// given, and each clear and draw of the frames drawn on it.
class RecordingCanvas final : public Canvas {
public:
    struct Draw {
        TextureId texture;
        std::vector<Vertex> vertices;
    };

    TextureId addTexture(const RgbaImage& picture) override {
        textures.push_back(picture);
        return TextureId{static_cast<std::int32_t>(textures.size() - 1)};
    }
    void clear(Rgba colour) override {
        clears.push_back(colour);
        draws.clear();
    }
    void drawTriangles(TextureId texture, const Vertex* vertices, std::size_t count) override {
        draws.push_back(Draw{texture, std::vector<Vertex>(vertices, vertices + count)});
    }

    std::vector<RgbaImage> textures;
    std::vector<Rgba> clears;
    // The draws since the last clear: the frame drawn last.
    std::vector<Draw> draws;
};

}  // namespace veltrisa::testing
