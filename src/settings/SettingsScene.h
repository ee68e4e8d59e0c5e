#pragma once
// The settings subsystem's part of the main scene: the sound player.
namespace Tavorin {

struct SceneContext;

void BuildSettingsScene(SceneContext& context);

}  // namespace Tavorin
