#pragma once
// An animal's outfit state, kept per garden slot in "/animal_<slot>.txt" as one line of JSON with
// the four members in this order.
#include <string>

namespace Tavorin::Data {

struct OutfitData {
    bool isNormalUnlocked = false;
    bool isSpecialUnlocked = false;
    bool isNormalEquipped = true;
    bool isSpecialEquipped = true;

    bool operator==(const OutfitData&) const = default;

    // "/animal_3.txt" for slot 3.
    static std::string FileName(int slot);
    std::string ToJson() const;
    // The default record for a missing or empty file; a damaged one is reported and read as the
    // default record too.
    static OutfitData Load(int slot);
    // A new file ends with a line end; an existing one is replaced by the JSON text alone.
    static bool Save(int slot, const OutfitData& data);
};

}  // namespace Tavorin::Data
