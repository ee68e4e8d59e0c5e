#pragma once
// One laboratory visit's script: the buttons to press in order at one level. One data asset per
// script under "Data/Tutorials".
//
// Asset fields (JSON): "level" (the level it runs at), "tutorialButtons" (Formula | Cute | Smart |
// Strength | Love, in order; at least one).
#include <string_view>
#include <vector>

#include "src/lab/LabTypes.h"

namespace Engine {
class JsonView;
}

namespace Tavorin::Data {

class TutorialInfo {
public:
    static constexpr std::string_view kFolder = "Data/Tutorials";

    int level = 0;
    std::vector<ButtonType> tutorialButtons;

    static bool Parse(const Engine::JsonView& json, TutorialInfo& info);
};

}  // namespace Tavorin::Data
