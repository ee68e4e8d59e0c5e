/*
 * Keeps the held keys and touching fingers across frames, and the keys pressed or released in the
 * current frame. BeginFrame folds one frame's raw events into these lists in arrival order, and
 * the queries only search or count them, so they answer for the latest BeginFrame until the next
 * one.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/TestReset.h"
#include "engine/input/RawInput.h"

namespace Engine {
namespace {

struct KeyState {
    std::vector<std::string> held, down, up;
    std::vector<int> fingers;  // ids of the fingers down
};

KeyState& K() {
    static KeyState k;
    return k;
}

bool SameKey(std::string_view a, std::string_view b) {
    // The cast matters: toupper is undefined for negative char values other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

bool Contains(const std::vector<std::string>& list, std::string_view name) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& k) { return SameKey(k, name); });
}

}  // namespace

bool Input::GetKey(std::string_view name) {
    return Contains(K().held, name);
}
bool Input::GetKeyDown(std::string_view name) {
    return Contains(K().down, name);
}
bool Input::GetKeyUp(std::string_view name) {
    return Contains(K().up, name);
}

int Input::TouchCount() {
    return static_cast<int>(K().fingers.size());
}

void Input::BeginFrame(const std::vector<RawKey>& keys, const std::vector<RawPointer>& pointers) {
    KeyState& k = K();
    for (const RawPointer& p : pointers) {
        if (p.id == 0) continue;
        const bool held = std::find(k.fingers.begin(), k.fingers.end(), p.id) != k.fingers.end();
        // A repeated Down for the same id is not added twice, so TouchCount counts distinct
        // fingers.
        if (p.phase == PointerPhase::Down && !held)
            k.fingers.push_back(p.id);
        else if (p.phase == PointerPhase::Up || p.phase == PointerPhase::Cancel)
            std::erase(k.fingers, p.id);
    }
    // Only the per-frame lists are emptied; held carries over until a release arrives.
    k.down.clear();
    k.up.clear();
    for (const RawKey& key : keys) {
        if (key.down) {
            if (Contains(k.held, key.name)) continue;  // key repeat is not a new press
            k.down.push_back(key.name);
            // Added at once, so a press and release in the same frame leave the key in both down
            // and up but not in held.
            k.held.push_back(key.name);
        } else {
            std::erase_if(k.held, [&](const std::string& h) { return SameKey(h, key.name); });
            k.up.push_back(key.name);
        }
    }
}

void Input::Reset() {
    K() = KeyState{};
}

namespace {
void ResetInput() {
    Input::Reset();
    // Reset replaces only the key and finger lists, so this public switch is restored separately.
    Input::multiTouchEnabled = true;
}
const TestReset inputReset{"Engine::Input", &ResetInput};
void ResetRawInput() {
    RawInput::Clear();
    RawInput::screenSize = RawInput::kDefaultScreenSize;
}
const TestReset rawInputReset{"Engine::RawInput", &ResetRawInput};
}  // namespace

}  // namespace Engine
