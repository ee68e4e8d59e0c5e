#pragma once
// The read-only assets folder: text files and JSON data assets, addressed by paths relative to it
// ("Data/Formulas", "Strings.tsv").
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/JsonView.h"

namespace Engine {

class Assets {
public:
    // The folder given to SetRoot (--assets), else assets/ beside the executable, else the
    // installed assets relative to the executable. An empty dir returns to the default.
    static std::string Root();
    static void SetRoot(std::string dir);
    static std::string PathOf(std::string_view relPath);

    // Whole file; false (logged) when it cannot be read.
    static bool ReadText(std::string_view relPath, std::string& out);
    // One JSON file; ".json" may be left out ("Data/FunFacts/FunFact"). Nothing (logged) when it
    // is missing or malformed.
    static std::optional<JsonDocument> LoadJsonFile(std::string_view relPath);
    // Every *.json of a folder, in file-name order; malformed files are logged and skipped.
    static std::vector<JsonDocument> LoadJsonFolder(std::string_view relFolder);

    // Data assets, one record per file: parse(const JsonView& root, T& record) -> bool fills a
    // record. A file whose parse fails, or whose strict reads record a fault, is logged with the
    // field at fault and skipped.
    template <class T, class Parse>
    static std::vector<T> LoadAll(std::string_view relFolder, Parse&& parse) {
        std::vector<T> records;
        for (const JsonDocument& document : LoadJsonFolder(relFolder)) {
            T record{};
            if (document.Accept(parse(document.Root(), record))) records.push_back(std::move(record));
        }
        return records;
    }
    template <class T, class Parse>
    static bool Load(std::string_view relPath, T& record, Parse&& parse) {
        const std::optional<JsonDocument> document = LoadJsonFile(relPath);
        return document && document->Accept(parse(document->Root(), record));
    }
};

}  // namespace Engine
