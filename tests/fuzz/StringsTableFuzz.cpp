// The translation table: a table written from any keys and texts (without tabs and carriage
// returns, which the format cannot hold) gives back every text under its key in the column of
// the device language, and nothing for a key it does not hold.
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/services/PlatformServices.h"
#include "fuzz/FuzzSupport.h"
#include "src/core/Strings.h"
#include "support/ProcessState.h"

namespace {

std::string Cell(Tavorin::Fuzz::Input& input) {
    std::string cell = input.Text(24);
    std::erase(cell, '\t');
    std::erase(cell, '\r');
    return cell;
}

}  // namespace

FUZZ_TARGET {
    Tavorin::Fuzz::QuietLog();
    Tavorin::Testing::ResetProcessState();
    const std::string folder = Tavorin::Fuzz::FreshFolder();
    Engine::Assets::SetRoot(folder);
    Tavorin::Fuzz::Input input(data, size);

    // The key column first, then languages, the device's at a place the input picks.
    const std::vector<std::string> offered = {"English", "French", "German"};
    const size_t columns = 2 + input.Int(0, 2);
    const size_t deviceColumn = 1 + input.Int(0, columns - 2);
    const std::string device = offered[input.Int(0, 2)];
    std::vector<std::string> header = {"id"};
    for (size_t c = 1; c < columns; ++c) header.push_back(c == deviceColumn ? device : "Other" + std::to_string(c));

    const bool crlf = input.Bool();
    std::map<std::string, std::string> expected;
    std::string table;
    auto addRow = [&](const std::vector<std::string>& cells) {
        for (size_t c = 0; c < cells.size(); ++c) table += (c ? "\t" : "") + cells[c];
        table += crlf ? "\r\n" : "\r";
    };
    addRow(header);
    while (!input.Empty()) {
        std::vector<std::string> cells;
        for (size_t c = 0; c < columns; ++c) cells.push_back(Cell(input));
        // A line feed opening a key belongs to the row end before it.
        cells[0].erase(0, cells[0].find_first_not_of('\n'));
        if (!expected.emplace(cells[0], cells[deviceColumn]).second) continue;
        addRow(cells);
    }
    std::ofstream(folder + "/Strings.tsv", std::ios::binary) << table;

    Engine::PlatformLanguage::SetOverride(device);
    {
        Engine::Scene scene;
        scene.render = false;
        scene.CreateObject("localization")->AddComponent<Tavorin::Strings>(offered);
        for (const auto& [key, text] : expected)
            FUZZ_CHECK(Tavorin::Strings::Get(key) == text, "key [", key, "]: [", Tavorin::Strings::Get(key), "] != [",
                       text, "]");
        const std::string unknown = "\t";
        FUZZ_CHECK(Tavorin::Strings::Get(unknown) == Tavorin::Strings::MissingText);
    }
    Tavorin::Testing::ResetProcessState();
    return 0;
}
