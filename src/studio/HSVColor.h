#pragma once
// Hue, saturation and value, each from 0 to 1, and the conversions to and from RGB colours.
#include "engine/core/Math.h"

namespace OmbrelStudio::Common {

struct HSVColor {
    float h = 0, s = 0, v = 0;

    // A fully saturated, full-value colour of hue h (any real h: it wraps).
    static Engine::Color hue2rgb(float h);
    static Engine::Color hsv2rgb(HSVColor hsv);
    // Greys (and black) have hue 0 and saturation 0.
    static HSVColor rgb2hsv(Engine::Color color);
};

}  // namespace OmbrelStudio::Common
