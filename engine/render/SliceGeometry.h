#pragma once
// A 9-slice of a sprite over a local rectangle: corners keep their size, edges and middle stretch.
#include "engine/core/Math.h"

namespace Engine {

class DrawContext;
struct Sprite;

// `unitsPerPixel` converts the sprite's border pixels to local units; borders larger than the
// rectangle shrink to fit.
void DrawSliced(DrawContext& context, const Matrix4& localToWorld, Rect local, const Sprite& sprite,
                float unitsPerPixel, Color color, bool fillCenter);

// Maps a point of the rectangle (0..1 across it) to the sprite's uv under the same slicing.
Vector2 SlicedUv(Vector2 normalized, Rect local, const Sprite& sprite, float unitsPerPixel);

}  // namespace Engine
