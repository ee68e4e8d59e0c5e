#pragma once
// A caption beside the current highlight, in the largest free band around the hole, aligned
// towards the hole. One lives in the scene with the template of its text element.
#include <string>

#include "engine/core/Prefab.h"
#include "src/studio/OmbrelBehaviour.h"

namespace OmbrelStudio::UI::Highlight {

class HighlightUIText : public Common::OmbrelBehaviour {
public:
    // Builds the caption: an interface object with a Label (set with the scene).
    Engine::Prefab textTemplate;

    static HighlightUIText* instance() { return instance_.Get(); }
    // Does nothing when no HighlightUIText or no overlay exists.
    static void Show(const std::string& text);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<HighlightUIText> instance_;
};

}  // namespace OmbrelStudio::UI::Highlight
