#pragma once
// The root component of a merge-tree stage's model: a world object whose picture is 2 x `size`
// units across, so that the cell's collision sphere and its picture agree.
#include "src/core/Node.h"

namespace Tavorin::Entities {

class MergeNode : public Entity {
public:
    // Radius of the cell's collision sphere at this stage, world units.
    float size = 0.5f;
};

}  // namespace Tavorin::Entities
