/*
 * Keeps prefab factories in one map by name, created on first use so that registration can happen
 * during static initialisation.
 */
#include "engine/core/Prefab.h"

#include <unordered_map>

#include "engine/core/TestReset.h"

namespace Engine {
namespace {
std::unordered_map<std::string, Prefab>& Registry() {
    static std::unordered_map<std::string, Prefab> r;
    return r;
}
}  // namespace

// A second registration under the same name replaces the first.
void Prefabs::Register(const std::string& name, Prefab prefab) { Registry()[name] = std::move(prefab); }
bool Prefabs::Has(const std::string& name) { return Registry().count(name) != 0; }
const Prefab& Prefabs::Get(const std::string& name) {
    // Unknown names share this empty function, so test the result before calling it: an empty
    // std::function throws.
    static const Prefab none;
    auto it = Registry().find(name);
    return it == Registry().end() ? none : it->second;
}
void Prefabs::Clear() { Registry().clear(); }

namespace {
const TestReset testReset{"Engine::Prefabs", &Prefabs::Clear};
}  // namespace

}  // namespace Engine
