/*
 * Keeps an outfit record in a small JSON file per slot. Loading is all or nothing: one member of
 * the wrong type gives the full default record, not a mix. ToJson and Load spell the member names
 * separately, so they must be changed together.
 */
#include "src/room/OutfitData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"

namespace Tavorin::Data {

namespace {
const char* Bool(bool value) {
    return value ? "true" : "false";
}

// A present member must be a boolean; an absent one keeps its default.
bool ReadMember(const nlohmann::json& json, const char* name, bool& out) {
    auto it = json.find(name);
    // A file holding only isNormalUnlocked as true thus loads with both equipped flags still true.
    if (it == json.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}
}  // namespace

std::string OutfitData::FileName(int slot) {
    return "/animal_" + std::to_string(slot) + ".txt";
}

// A default nlohmann::json object sorts its keys by name, which would lose the member order of the
// file.
std::string OutfitData::ToJson() const {
    return std::string("{\"isNormalUnlocked\":") + Bool(isNormalUnlocked) + ",\"isSpecialUnlocked\":" +
           Bool(isSpecialUnlocked) + ",\"isNormalEquipped\":" + Bool(isNormalEquipped) +
           ",\"isSpecialEquipped\":" + Bool(isSpecialEquipped) + "}";
}

OutfitData OutfitData::Load(int slot) {
    const std::string path = Engine::Storage::PathInData(FileName(slot));
    std::string text;
    if (!Engine::Storage::ReadFile(path, text) || text.find_first_not_of(" \t\r\n") == std::string::npos)
        return {};
    OutfitData data;
    // The false turns off exceptions: bad text gives a discarded value, which is not an object and
    // so ends at the warning, as a bare number or array does.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object() && ReadMember(json, "isNormalUnlocked", data.isNormalUnlocked) &&
        ReadMember(json, "isSpecialUnlocked", data.isSpecialUnlocked) &&
        ReadMember(json, "isNormalEquipped", data.isNormalEquipped) &&
        ReadMember(json, "isSpecialEquipped", data.isSpecialEquipped))
        return data;
    Engine::Log::Warning("outfit file ", path, " is damaged; using the default outfit");
    return {};
}

bool OutfitData::Save(int slot, const OutfitData& data) {
    const std::string path = Engine::Storage::PathInData(FileName(slot));
    std::string text = data.ToJson();
    // Has to be asked before the write, after which the file exists.
    if (!Engine::Storage::Exists(path)) text += "\n";
    return Engine::Storage::WriteFileAtomic(path, text);
}

}  // namespace Tavorin::Data
