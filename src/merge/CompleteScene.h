#pragma once
// The completion screen's part of the merge subsystem's scene builder.
namespace Tavorin {

struct SceneContext;
struct UiBuilder;

namespace Screens {
class CompleteScreen;
}

// The completion screen and the fun-fact card; appends both to the start-up screens.
Screens::CompleteScreen* BuildCompleteScreen(UiBuilder& kit, SceneContext& context);

}  // namespace Tavorin
