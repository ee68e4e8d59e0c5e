/*
 * Converts between RGB and HSV with hue as a fraction of the circle: red at 0, green at 1/3, blue
 * at 2/3. hsv2rgb takes the pure hue from hue2rgb, then fades it towards white and scales it by
 * the value.
 */
#include "src/studio/HSVColor.h"

#include <algorithm>
#include <cmath>

namespace OmbrelStudio::Common {
namespace {
float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
}  // namespace

Engine::Color HSVColor::hue2rgb(float h) {
    // floor, not truncation, so that negative hues wrap round the circle as well.
    h -= std::floor(h);
    // For h = 1/3, 6h is 2: red gives 0, green 2 clamped to 1, blue 0, which is pure green.
    return {Clamp01(std::fabs(6 * h - 3) - 1), Clamp01(2 - std::fabs(6 * h - 2)), Clamp01(2 - std::fabs(6 * h - 4)), 1};
}

Engine::Color HSVColor::hsv2rgb(HSVColor hsv) {
    const Engine::Color c = hue2rgb(hsv.h);
    const float s = Clamp01(hsv.s);
    auto channel = [&](float x) { return hsv.v * (1 + s * (x - 1)); };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

HSVColor HSVColor::rgb2hsv(Engine::Color color) {
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    const float d = max - min;
    HSVColor out;
    out.v = max;
    if (d <= 0) return out;  // a grey has no hue
    if (max == color.r)
        out.h = (color.g - color.b) / d;
    else if (max == color.g)
        out.h = (color.b - color.r) / d + 2;
    else
        out.h = (color.r - color.g) / d + 4;
    out.h /= 6;
    out.h -= std::trunc(out.h);
    // Hues just below red come out negative: (1, 0, 0.5) gives -0.5 / 6 = -0.083, which becomes
    // 0.917.
    if (out.h < 0) out.h += 1;
    out.s = d / max;
    return out;
}

}  // namespace OmbrelStudio::Common
