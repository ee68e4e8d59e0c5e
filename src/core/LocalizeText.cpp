/*
 * Looks up the keyword at start and writes the result to the object's own label.
 */
#include "src/core/LocalizeText.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "src/core/Strings.h"

namespace Tavorin {

void LocalizeText::Start() {
    Localize();
    // Set even if no label was changed.
    isInitialize = true;
}

void LocalizeText::Localize() {
    if (keyword.empty()) {
        Engine::Log::Warning("Keyword for localization is not initialized");
        return;
    }
    if (auto* label = GetComponent<Engine::Label>()) label->text = Strings::Get(keyword);
}

}  // namespace Tavorin
