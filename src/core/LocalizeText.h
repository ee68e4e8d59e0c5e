#pragma once
// Put on a fixed label: on its first frame it replaces the label's text by the translation of
// `keyword`. The language is fixed for the run, so the text is not looked up again.
#include <string>

#include "engine/core/Component.h"

namespace Tavorin {

class LocalizeText : public Engine::Component {
public:
    std::string keyword;        // set with the scene
    bool isInitialize = false;  // the first frame has localized the label

    void Start() override;
    // With an empty keyword the label keeps the text it was given (a warning is logged).
    void Localize();
};

}  // namespace Tavorin
