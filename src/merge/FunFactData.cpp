/*
 * Picks a fact by splitting the localized text and wrapping the index around the number of pieces.
 */
#include "src/merge/FunFactData.h"

#include "engine/assets/JsonView.h"
#include "engine/core/Log.h"
#include "src/core/SplitText.h"
#include "src/core/Strings.h"

namespace Tavorin::Data {

std::vector<std::string> FunFactData::SplitFacts(std::string_view text) {
    const std::vector<std::string_view> facts = SplitDroppingEmpty(text, kSeparator);
    // The pieces are views into `text`; copying them into strings lets the result outlive it.
    return {facts.begin(), facts.end()};
}

std::string FunFactData::GetFunFact(int index) const {
    const std::string text = Strings::Get(kTextKey);
    Engine::Log::Info(text);
    const std::vector<std::string> facts = SplitFacts(text);
    // Has to come before the modulo below, which would divide by zero.
    if (facts.empty()) {
        Engine::Log::Warning("FunFactData: \"", kTextKey, "\" holds no fact");
        return {};
    }
    const int count = static_cast<int>(facts.size());
    // The second modulo brings negative indices into range: with 5 facts, 7 gives 2 and -1 gives
    // 4.
    return facts[static_cast<size_t>((index % count + count) % count)];
}

bool FunFactData::Parse(const Engine::JsonView& json, FunFactData& data) {
    std::vector<Engine::JsonView> texts;
    if (!json.RequireArray("funfactTexts", texts)) return false;
    for (const Engine::JsonView& text : texts) data.funfactTexts.push_back(text.AsString());
    return true;
}

}  // namespace Tavorin::Data
