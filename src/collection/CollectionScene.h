#pragma once
#include "src/core/SceneContext.h"

namespace Tavorin {

// The collection's popups: the rate popup on the top canvas and the animal book over the screens
// (the room opens both).
void BuildCollectionScene(SceneContext& context);

}  // namespace Tavorin
