// The preference store: after any sequence of sets, deletes, saves and reopenings every value
// reads back as last written, with its kind, from memory and from the file.
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <variant>

#include "engine/prefs/Prefs.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Engine::Prefs;
using Value = std::variant<int, float, std::string>;

std::string Key(Tavorin::Fuzz::Input& input) {
    // Mostly a few short keys so that writes meet; sometimes any bytes.
    return input.Byte() < 224 ? "key" + std::to_string(input.Int(0, 5)) : input.Text(16);
}

// Fallback for GetString that tells a missing text from a stored one. The literal is split because
// \x would otherwise take the a and b of "absent" as further hex digits.
const std::string kAbsent = "\x01" "absent";

// Compares the store with the model: each key must exist, give its value back through the getter
// of its kind, and give the fallback through a getter of another kind.
void CheckAll(const std::map<std::string, Value>& model, const char* when) {
    for (const auto& [key, value] : model) {
        FUZZ_CHECK(Prefs::HasKey(key), when, ": [", key, "] missing");
        if (const int* i = std::get_if<int>(&value)) {
            // The complement differs from the value in every bit (5 gives -6), so a returned
            // fallback cannot pass for the stored number.
            FUZZ_CHECK(Prefs::GetInt(key, ~*i) == *i, when, ": [", key, "] int");
            FUZZ_CHECK(Prefs::GetString(key, kAbsent) == kAbsent, when, ": [", key, "] int read as text");
        } else if (const float* f = std::get_if<float>(&value)) {
            // Complementing the bits works for NaN too: its all-ones exponent becomes zero, so the
            // fallback is not a NaN and a lost value shows.
            const float back = Prefs::GetFloat(key, std::bit_cast<float>(~std::bit_cast<uint32_t>(*f)));
            // A NaN keeps neither its sign nor its payload in the file.
            const bool same = std::isnan(*f) ? std::isnan(back) : std::bit_cast<uint32_t>(back) == std::bit_cast<uint32_t>(*f);
            FUZZ_CHECK(same, when, ": [", key, "] float ", std::hex,
                       std::bit_cast<uint32_t>(*f), " read back as ", std::bit_cast<uint32_t>(back));
            FUZZ_CHECK(Prefs::GetInt(key, 7) == 7, when, ": [", key, "] float read as int");
        } else {
            const std::string& s = std::get<std::string>(value);
            FUZZ_CHECK(Prefs::GetString(key, kAbsent) == s, when, ": [", key, "] = [", Prefs::GetString(key), "] not [",
                       s, "]");
            FUZZ_CHECK(Prefs::GetInt(key, 7) == 7, when, ": [", key, "] text read as int");
        }
    }
    // Absence is checked for the six short keys only; the model forgets any other key once it is
    // erased.
    for (int k = 0; k <= 5; ++k) {
        const std::string key = "key" + std::to_string(k);
        if (!model.contains(key)) FUZZ_CHECK(!Prefs::HasKey(key), when, ": [", key, "] should be gone");
    }
}

}  // namespace

// Runs the same steps on the store and on a plain map, the model. A step that changes one must
// change the other before the next CheckAll.
FUZZ_TARGET {
    Tavorin::Fuzz::QuietLog();
    Prefs::ResetForTests();
    const std::string path = Tavorin::Fuzz::FreshFolder() + "/prefs.sqlite";
    FUZZ_CHECK(Prefs::Open(path));
    Tavorin::Fuzz::Input input(data, size);
    std::map<std::string, Value> model;
    for (int steps = 0; !input.Empty() && steps < 200; ++steps) {
        switch (input.Byte() % 8) {
            case 0: {
                // Key and value are read in separate statements: the evaluation order of call
                // arguments is unspecified, and an input must always replay as the same steps.
                const std::string key = Key(input);
                const int v = static_cast<int>(input.Bits64());
                Prefs::SetInt(key, v);
                model[key] = v;
                break;
            }
            case 1: {
                const std::string key = Key(input);
                const float v = std::bit_cast<float>(static_cast<uint32_t>(input.Bits64()));
                Prefs::SetFloat(key, v);
                model[key] = v;
                break;
            }
            case 2: {
                const std::string key = Key(input);
                const std::string v = input.Text(40);
                Prefs::SetString(key, v);
                model[key] = v;
                break;
            }
            case 3: {
                const std::string key = Key(input);
                Prefs::DeleteKey(key);
                model.erase(key);
                break;
            }
            case 4:
                // With evenly spread bytes this clears in one step of 32 (1/8 times 1/4), which
                // gives the model time to fill.
                if (input.Byte() % 4 == 0) {
                    Prefs::DeleteAll();
                    model.clear();
                }
                break;
            case 5: Prefs::Save(); break;
            case 6:
                // No Save comes first, so changes not yet saved must survive the close as well.
                Prefs::Close();
                FUZZ_CHECK(Prefs::Open(path));
                CheckAll(model, "reopened");
                break;
            default: CheckAll(model, "in memory"); break;
        }
    }
    CheckAll(model, "at the end");
    Prefs::Close();
    FUZZ_CHECK(Prefs::Open(path));
    CheckAll(model, "at the end, reopened");
    Prefs::ResetForTests();
    return 0;
}
