/*
 * Adds a fixed angle to the node's z rotation each update.
 */
#include "src/core/LoadingRotation.h"

namespace Tavorin::Entities {

void LoadingRotation::Update() {
    SetRotationZ(GetRotationZ() + kDegreesPerFrame);
}

}  // namespace Tavorin::Entities
