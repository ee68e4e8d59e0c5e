#include "src/settings/SettingsScene.h"

#include "src/core/SceneContext.h"
#include "src/settings/SoundsObject.h"

namespace Tavorin {

void BuildSettingsScene(SceneContext& context) {
    context.app.sounds = Entities::BuildSoundsObject(context.scene);
}

}  // namespace Tavorin
