/*
 * Answers ray and overlap queries by walking one flat list of collider pointers. Register and
 * Unregister, open only to Collider, maintain that list. Each query tests a collider's layer
 * against the mask before running its geometry test, so the cost grows with the number of
 * registered colliders. Layer names live in a separate table that translates between names,
 * indices and mask bits. List and table are both function-local statics, built on first use.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

std::array<std::string, Physics::kLayerCount>& LayerNames() {
    static std::array<std::string, Physics::kLayerCount> names = [] {
        std::array<std::string, Physics::kLayerCount> n;
        n[0] = "Default";
        n[5] = "UI";
        n[8] = "Animal";
        n[9] = "Ground";
        n[10] = "Decor";
        n[11] = "Cell";
        return n;
    }();
    return names;
}

// The list owns nothing: a collider has to be unregistered before it is destroyed, or the next
// query would follow a dangling pointer.
std::vector<Collider*>& Registry() {
    static std::vector<Collider*> colliders;
    return colliders;
}

// The range check comes before the shift because shifting a 32-bit value by a negative amount or
// by 32 and more is undefined. Layer 8 tests bit 256, so a mask of 768 (layers 8 and 9) accepts
// it. A layer out of range matches no mask, not even kAllLayers.
bool InMask(const Collider* c, LayerMask mask) {
    const int layer = c->gameObject()->layer;
    return layer >= 0 && layer < Physics::kLayerCount && (mask & (LayerMask{1} << layer)) != 0;
}

}  // namespace

std::string Physics::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerNames()[layer] : std::string{};
}

int Physics::NameToLayer(std::string_view name) {
    // Slots without a name hold empty strings, so an empty name would otherwise match the first of
    // them.
    if (name.empty()) return -1;
    const auto& names = LayerNames();
    // If two layers share a name, the lowest index wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

void Physics::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("Physics: layer ", layer, " is out of range 0..", kLayerCount - 1);
        return;
    }
    LayerNames()[layer] = std::move(name);
}

// "Animal" and "Ground" give 256 | 512 = 768. With no known name the mask stays 0, which matches
// no collider.
LayerMask Physics::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        if (layer < 0)
            Log::Warning("Physics: unknown layer \"", n, "\"");
        else
            mask |= LayerMask{1} << layer;
    }
    return mask;
}

const std::vector<Collider*>& Physics::ActiveColliders() {
    return Registry();
}

void Physics::Register(Collider* c) {
    Registry().push_back(c);
}

// Removes every entry equal to the pointer and keeps the rest in order; a pointer that is not
// listed is ignored.
void Physics::Unregister(Collider* c) {
    std::erase(Registry(), c);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            LayerMask layerMask) {
    std::vector<RaycastHit> hits;
    const Vector3 dir = direction.Normalized();
    if (dir == Vector3{}) return hits;
    for (Collider* c : Registry()) {
        if (!InMask(c, layerMask)) continue;
        if (auto hit = c->IntersectRay(origin, dir, maxDistance)) hits.push_back(*hit);
    }
    // Stable, so hits at the same distance stay in registration order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           LayerMask layerMask) {
    std::optional<RaycastHit> best;
    const Vector3 dir = direction.Normalized();
    if (dir == Vector3{}) return best;
    for (Collider* c : Registry()) {
        if (!InMask(c, layerMask)) continue;
        auto hit = c->IntersectRay(origin, dir, maxDistance);
        // The strict comparison keeps the earlier registered collider on a tie, which agrees with
        // the first element RaycastAll returns.
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    }
    return best;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, LayerMask layerMask) {
    std::vector<Collider*> out;
    for (Collider* c : Registry())
        if (InMask(c, layerMask) && c->OverlapsSphere(center, radius)) out.push_back(c);
    return out;
}

std::vector<Collider*> Physics::OverlapCircle(Vector2 point, float radius, LayerMask layerMask) {
    std::vector<Collider*> out;
    for (Collider* c : Registry())
        if (InMask(c, layerMask) && c->OverlapsCircle(point, radius)) out.push_back(c);
    return out;
}

}  // namespace Engine
