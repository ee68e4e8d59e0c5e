#pragma once
// Ray and overlap queries against the active colliders, filtered by named layers.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Colliders.h"
#include "engine/render/Ray.h"

namespace Engine {

using LayerMask = uint32_t;

class Physics {
public:
    static constexpr int kLayerCount = 32;
    static constexpr LayerMask kAllLayers = ~LayerMask{0};
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // "" for a layer without a name.
    static std::string LayerToName(int layer);
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static void SetLayerName(int layer, std::string name);
    // Mask of the named layers; unknown names are reported and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    // Nearest hit; `direction` need not be normalised.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                             LayerMask layerMask = kAllLayers);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             LayerMask layerMask = kAllLayers) {
        return Raycast(ray.origin, ray.direction, maxDistance, layerMask);
    }
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                              float maxDistance = kInfinity,
                                              LayerMask layerMask = kAllLayers);
    // Volume colliders touching the sphere.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                                LayerMask layerMask = kAllLayers);
    // Flat colliders touching the circle in the x/y plane.
    static std::vector<Collider*> OverlapCircle(Vector2 point, float radius,
                                                LayerMask layerMask = kAllLayers);

    // Colliders currently taking part in queries (registration order).
    static const std::vector<Collider*>& ActiveColliders();

private:
    friend class Collider;
    static void Register(Collider* c);
    static void Unregister(Collider* c);
};

}  // namespace Engine
