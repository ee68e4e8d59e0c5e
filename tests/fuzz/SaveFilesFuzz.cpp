// The garden and viewed-decor files: a list of entries without "/" saves and loads back to itself;
// any file loads, saves back byte for byte when it was valid UTF-8, and otherwise saves as valid
// UTF-8 that loads to the same list again.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/storage/Storage.h"
#include "fuzz/FuzzSupport.h"
#include "src/progress/DataManager.h"
#include "support/ProcessState.h"

namespace {

using Tavorin::Managers::DataManager;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Show(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& e : list) out += "[" + e + "]";
    return out;
}

}  // namespace

FUZZ_TARGET {
    Tavorin::Fuzz::QuietLog();
    Tavorin::Testing::ResetProcessState();
    Engine::Storage::SetDataPath(Tavorin::Fuzz::FreshFolder());
    Tavorin::Fuzz::Input input(data, size);
    const bool garden = input.Bool();
    auto& list = garden ? DataManager::mergedAnimals : DataManager::viewedDecorItems;
    auto load = garden ? &DataManager::LoadData : &DataManager::LoadViewedDecorItems;
    auto save = garden ? &DataManager::SaveData : &DataManager::SaveViewedDecorItems;
    const std::string path =
        Engine::Storage::PathInData(garden ? DataManager::GameDataFile : DataManager::DecorDataFile);

    if (input.Bool()) {
        // From a list: entries are whatever the bytes hold between 0xFF marks, "/" taken out.
        std::vector<std::string> written;
        while (!input.Empty()) {
            std::string entry = input.Until('\xFF');
            std::erase(entry, '/');
            if (Tavorin::Fuzz::ValidUtf8(entry)) written.push_back(entry);
        }
        list = written;
        save();
        list = {"sentinel"};
        load();
        // One empty entry and no entry both save as an empty file, which loads as no entry and
        // leaves the list alone.
        if (written.empty() || (written.size() == 1 && written[0].empty()))
            FUZZ_CHECK(list == std::vector<std::string>{"sentinel"}, Show(list));
        else
            FUZZ_CHECK(list == written, Show(written), " read back as ", Show(list));
    } else {
        // From a file.
        const std::string bytes = input.Rest();
        std::ofstream(path, std::ios::binary) << bytes;
        list.clear();
        load();
        save();
        const std::string saved = ReadAll(path);
        if (Tavorin::Fuzz::ValidUtf8(bytes)) {
            FUZZ_CHECK(saved == bytes, "saved differs from loaded");
        } else {
            FUZZ_CHECK(Tavorin::Fuzz::ValidUtf8(saved));
            const std::vector<std::string> first = list;
            list.clear();
            load();
            FUZZ_CHECK(list == first, Show(first), " read back as ", Show(list));
        }
    }
    FUZZ_CHECK(std::distance(std::filesystem::directory_iterator(Engine::Storage::DataPath()),
                             std::filesystem::directory_iterator()) == 1,
               "files left beside the list");
    return 0;
}
