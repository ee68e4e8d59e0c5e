#pragma once
// The general cell facts of the merge stage. They come from the localized text
// "ANIMAL_CELL_INFOS", facts separated by "//"; the data asset "Data/FunFacts/FunFact" only keeps
// the authored list ("funfactTexts": [text, ...]), which the game does not show.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class JsonView;
}

namespace Tavorin::Data {

class FunFactData {
public:
    static constexpr std::string_view kTextKey = "ANIMAL_CELL_INFOS";
    static constexpr std::string_view kSeparator = "//";

    std::vector<std::string> funfactTexts;

    // The fact at `index` modulo the number of facts; empty (logged) when the text holds none.
    std::string GetFunFact(int index) const;
    // The non-empty pieces of `text` between separators.
    static std::vector<std::string> SplitFacts(std::string_view text);

    static bool Parse(const Engine::JsonView& json, FunFactData& data);
};

}  // namespace Tavorin::Data
