#pragma once
// The pieces the laboratory's scene builder puts together (see LabScene.h for the object paths).
namespace Engine {
class GameObject;
}
namespace Tavorin {
class Button;
struct UiBuilder;
}  // namespace Tavorin
namespace Tavorin::Entities {
class FormulaPanel;
}
namespace Tavorin::Screens {
class UnlockLegendFormulaPopup;
}
namespace Tavorin::Screens::Elements {
class FormulaItem;
}

namespace Tavorin {

// The prefab of a formula panel item.
inline constexpr const char* kFormulaItemPrefab = "formula.item";

struct FormulaPanelParts {
    Entities::FormulaPanel* panel = nullptr;
    Screens::UnlockLegendFormulaPopup* popup = nullptr;
    // Handled by the laboratory's screen.
    Button* closeButton = nullptr;
    Button* popupCloseButton = nullptr;
};

// "panel.formula" and "unlock.legend" under `canvas`, both hidden; registers the item prefab.
FormulaPanelParts BuildFormulaPanel(UiBuilder& b, Engine::GameObject* canvas);

// The laboratory's two items: the recipe guide (picture, "=", the recipe) and the picture beside
// the formula button.
Screens::Elements::FormulaItem* BuildGuideItem(UiBuilder& b, Engine::GameObject* card);
Screens::Elements::FormulaItem* BuildBadgeItem(UiBuilder& b, Engine::GameObject* badge);

}  // namespace Tavorin
