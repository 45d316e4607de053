#pragma once

#include <array>
#include <cstddef>

namespace veltrisa {

// A rectangle of a sprite sheet, in sheet pixels.
struct SheetCell {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const SheetCell& a, const SheetCell& b) {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    }
};

// One sprite drawn at scale 1 with its top-left corner at (x, y) in window pixels.
struct SpriteDraw {
    SheetCell cell;
    float x = 0.0F;
    float y = 0.0F;
};

// A frame's draws from one sheet, in drawing order, in fixed storage so that
// building a frame allocates nothing. Draws past the capacity are dropped.
template <std::size_t Capacity>
class DrawList {
public:
    void clear() { count_ = 0; }
    void push(const SheetCell& cell, float x, float y) {
        if (count_ < Capacity) {
            items_[count_++] = SpriteDraw{cell, x, y};
        }
    }
    std::size_t size() const { return count_; }
    static constexpr std::size_t capacity() { return Capacity; }
    const SpriteDraw& operator[](std::size_t i) const { return items_[i]; }
    const SpriteDraw* begin() const { return items_.data(); }
    const SpriteDraw* end() const { return items_.data() + count_; }

private:
    std::array<SpriteDraw, Capacity> items_{};
    std::size_t count_ = 0;
};

}  // namespace veltrisa
