#pragma once
#include "src/core/SceneContext.h"

namespace Tavorin {

// The collection's popups, which the room opens: the rate popup on the top canvas, the daily-reward
// popup on the screens' canvas.
void BuildCollectionScene(SceneContext& context);

}  // namespace Tavorin
