#pragma once
#include "src/core/SceneContext.h"

namespace Tavorin {

// The collection's popups on the top canvas: the rate popup (the room opens it).
void BuildCollectionScene(SceneContext& context);

}  // namespace Tavorin
