// The JSON data assets: any text either parses or is logged with its path; every value a strict
// read gives back equals the value in the text; every record parser (formula, level, fun facts,
// book records, services) takes or refuses any document with a log line naming the path, and never
// throws; fun-fact texts written out read back as written.
#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonView.h"
#include "engine/core/Log.h"
#include "engine/services/ServicesConfig.h"
#include "fuzz/FuzzSupport.h"
#include "src/collection/AnimalBookItemData.h"
#include "src/lab/FormulaData.h"
#include "src/lab/LevelData.h"
#include "src/merge/FunFactData.h"

namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kPath = "Data/Fuzz/asset.json";

// The view and the library's own reading of the same text agree, value by value.
void Compare(const Engine::JsonView& view, const Json& json, int depth) {
    if (depth > 16) return;
    FUZZ_CHECK(view.IsObject() == json.is_object() && view.IsArray() == json.is_array() &&
                   view.IsString() == json.is_string() && view.IsBool() == json.is_boolean() &&
                   view.IsNumber() == json.is_number() && view.IsNull() == json.is_null(),
               view.Where());
    if (json.is_object()) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : json.items()) keys.push_back(key);
        FUZZ_CHECK(view.Keys() == keys, view.Where());
        for (const auto& [key, value] : json.items()) Compare(view.Get(key), value, depth + 1);
    } else if (json.is_array()) {
        FUZZ_CHECK(view.Size() == json.size(), view.Where());
        for (size_t i = 0; i < json.size(); ++i) Compare(view.At(i), json[i], depth + 1);
    } else if (json.is_string()) {
        std::string s;
        FUZZ_CHECK(view.RequireString(s) && s == json.get<std::string>(), view.Where());
    } else if (json.is_boolean()) {
        bool b = !json.get<bool>();
        FUZZ_CHECK(view.RequireBool(b) && b == json.get<bool>(), view.Where());
    } else if (json.is_number()) {
        const double d = json.get<double>();
        int i = 0;
        const bool whole = std::isfinite(d) && d == std::floor(d) && d >= INT_MIN && d <= INT_MAX;
        const bool readAsInt = view.RequireInt(i);
        FUZZ_CHECK(readAsInt == whole, view.Where(), " = ", json.dump());
        if (whole) FUZZ_CHECK(i == static_cast<int>(d), view.Where(), " = ", json.dump());
        float f = 0;
        const bool fits = std::fabs(d) <= FLT_MAX;
        FUZZ_CHECK(view.RequireFloat(f) == fits, view.Where(), " = ", json.dump());
        if (fits) FUZZ_CHECK(f == static_cast<float>(d), view.Where(), " = ", json.dump());
    }
}

// On a document of its own: the strict reads above leave their faults in theirs.
template <class Record>
void ParseRecord(const std::string& text, std::vector<std::string>& log) {
    const std::optional<Engine::JsonDocument> document = Engine::JsonDocument::Parse(text, kPath);
    Record record{};
    log.clear();
    bool accepted = false;
    try {
        accepted = document->Accept(Record::Parse(document->Root(), record));
    } catch (const std::exception& e) {
        FUZZ_CHECK(false, "a record parser threw: ", e.what());
    }
    if (!accepted)
        FUZZ_CHECK(!log.empty() && log.back().find(kPath) != std::string::npos, "refused without naming the file");
}

}  // namespace

FUZZ_TARGET {
    Tavorin::Fuzz::QuietLog();
    std::vector<std::string> log;
    auto previous = Engine::Log::SetSink([&log](Engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    Tavorin::Fuzz::Input input(data, size);

    if (input.Bool()) {
        // Fun-fact texts written by the library read back as written.
        std::vector<std::string> texts;
        while (!input.Empty()) {
            std::string text = input.Text(40);
            if (Tavorin::Fuzz::ValidUtf8(text)) texts.push_back(text);
        }
        const std::string written = Json{{"funfactTexts", texts}}.dump();
        auto document = Engine::JsonDocument::Parse(written, kPath);
        FUZZ_CHECK(document, written);
        Tavorin::Data::FunFactData facts;
        FUZZ_CHECK(document->Accept(Tavorin::Data::FunFactData::Parse(document->Root(), facts)), written);
        FUZZ_CHECK(facts.funfactTexts == texts, written);
    } else {
        const std::string text = input.Rest();
        std::optional<Engine::JsonDocument> document;
        try {
            document = Engine::JsonDocument::Parse(text, kPath);
        } catch (const std::exception& e) {
            FUZZ_CHECK(false, "parsing threw: ", e.what());
        }
        if (!document) {
            FUZZ_CHECK(!log.empty() && log.back().find(kPath) != std::string::npos, "refused without naming the file");
        } else {
            Json json;
            try {
                json = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
            } catch (const std::exception& e) {
                FUZZ_CHECK(false, "taken by the view, refused by the library: ", e.what());
            }
            Compare(document->Root(), json, 0);
            ParseRecord<Tavorin::Data::FormulaData>(text, log);
            ParseRecord<Tavorin::Data::LevelData>(text, log);
            ParseRecord<Tavorin::Data::FunFactData>(text, log);
            ParseRecord<Tavorin::Data::AnimalBookItemData>(text, log);
            ParseRecord<Engine::ServicesConfig>(text, log);
        }
    }
    Engine::Log::SetSink(std::move(previous));
    return 0;
}
