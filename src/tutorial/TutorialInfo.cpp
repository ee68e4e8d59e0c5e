/*
 * Reads one tutorial script from JSON, failing on a missing field, an empty list or an unknown
 * button name.
 */
#include "src/tutorial/TutorialInfo.h"

#include "engine/assets/JsonView.h"

namespace Tavorin::Data {

bool TutorialInfo::Parse(const Engine::JsonView& json, TutorialInfo& info) {
    std::vector<Engine::JsonView> steps;
    if (!json.RequireInt("level", info.level) || !json.RequireArray("tutorialButtons", steps)) return false;
    if (steps.empty()) return json.Fail("tutorialButtons", "expected at least one step");
    for (const Engine::JsonView& step : steps) {
        ButtonType button = ButtonType::Formula;
        if (!step.RequireEnum(button, kButtonTypeNames)) return false;
        // Appends without clearing, so pass a fresh info; a failure at a later step leaves the
        // earlier ones in it.
        info.tutorialButtons.push_back(button);
    }
    return true;
}

}  // namespace Tavorin::Data
