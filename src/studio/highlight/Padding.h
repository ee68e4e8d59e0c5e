#pragma once
// Room around a rectangle, per side. Note the constructor's order: top, bottom, left, right.
namespace OmbrelStudio::UI::Highlight {

struct Padding {
    float top = 0, right = 0, left = 0, bottom = 0;

    constexpr Padding() = default;
    constexpr Padding(float top_, float bottom_, float left_, float right_)
        : top(top_), right(right_), left(left_), bottom(bottom_) {}

    void SetHorizontal(float v) { left = right = v; }
    void SetVertical(float v) { top = bottom = v; }
    void SetAll(float v) { top = right = left = bottom = v; }
    constexpr bool operator==(const Padding&) const = default;
};

}  // namespace OmbrelStudio::UI::Highlight
