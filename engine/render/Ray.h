/*
 * Steps a distance from an origin along a direction; a negative distance lands behind the origin.
 */
#pragma once
#include "engine/core/Math.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
