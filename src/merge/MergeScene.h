#pragma once
// The merge subsystem's part of the main scene: the merge stage (world), its screen, the
// completion screen with the fun-fact card, the confetti and the coin burst.
namespace Tavorin {

struct SceneContext;

void BuildMergeScene(SceneContext& context);

}  // namespace Tavorin
