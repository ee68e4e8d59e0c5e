#include "src/collection/CollectionSceneParts.h"

#include "engine/ui/Canvas.h"
#include "src/core/Strings.h"
#include "src/core/UIShow.h"
#include "src/core/UiBuilder.h"

namespace Tavorin {
namespace {
// Above the currency bar and the room's own popups: the outfits of a new animal may come up with
// the same room entry as the calendar.
constexpr int kSortingOrder = 7;
}  // namespace

PopupFrame PopupFrame::Build(UiBuilder& kit, Engine::GameObject* canvas, const std::string& name,
                             Engine::Vector2 size, const char* titleKey) {
    PopupFrame frame;
    frame.root = kit.Stretched(name, canvas);
    auto* sorting = frame.root->AddComponent<Engine::Canvas>();
    sorting->overrideSorting = true;
    sorting->sortingOrder = kSortingOrder;
    kit.Picture(frame.root, "white-square", Palette::kDimmer, true);

    frame.content = kit.Panel("content", frame.root, {0.5f, 0.5f}, {0, 0}, size);
    frame.content->AddComponent<UIAnimation::Scripts::UIShow>();
    Engine::GameObject* strip =
        kit.Object("title", frame.content, {0.5f, 1}, {0, -12}, {size.x - 24, 76}, {0.5f, 1});
    kit.Picture(strip, "rounded-panel", Palette::kTitleStrip);
    kit.Words(kit.Object("text", strip, {0.5f, 0.5f}, {0, 0}, {size.x - 80, 76}), Strings::Get(titleKey), 40,
              true, Engine::Color::white());
    return frame;
}

Button* PopupFrame::BackButton(UiBuilder& kit, float y) const {
    Engine::GameObject* back = kit.Object("button.close", content, {0.5f, 0.5f}, {0, y}, {360, 100});
    return kit.TextButton(back, Strings::Get("BACK"), 38, Palette::kMain);
}

}  // namespace Tavorin
