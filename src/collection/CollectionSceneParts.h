#pragma once
// The pieces the collection's scene builder puts together (see CollectionScene.h for the object
// paths).
#include <string>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}
namespace Tavorin {
class Button;
struct UiBuilder;
}  // namespace Tavorin
namespace Tavorin::Screens {
class PopupDailyReward;
class TasksPopup;
}  // namespace Tavorin::Screens

namespace Tavorin {

// The frame the collection's popups on the screens' canvas share: a dimmer that takes every touch,
// drawn above the currency bar, and a rounded panel named "content" that pops in, with its title
// strip at the top and, when asked, a "BACK" button named "button.close".
struct PopupFrame {
    Engine::GameObject* root = nullptr;
    Engine::GameObject* content = nullptr;

    static PopupFrame Build(UiBuilder& kit, Engine::GameObject* canvas, const std::string& name,
                            Engine::Vector2 size, const char* titleKey);
    // Centred at `y` on the panel.
    Button* BackButton(UiBuilder& kit, float y) const;
};

Screens::PopupDailyReward* BuildDailyRewardPopup(UiBuilder& kit, Engine::GameObject* uiCanvas);
Screens::TasksPopup* BuildTasksPopup(UiBuilder& kit, Engine::GameObject* uiCanvas);

}  // namespace Tavorin
