#pragma once
// A node of the scene tree: name, tag, layer, activation, parent and ordered children, a Transform
// (a RectTransform for interface objects) and owned components.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Component;
class Transform;
class RectTransform;
class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    std::string name;
    std::string tag;
    int layer = 0;

    Scene* scene() const { return scene_; }
    Transform* transform() const { return transform_; }
    // Null for an object that has a plain Transform.
    RectTransform* rectTransform() const { return rectTransform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    bool IsDestroying() const { return destroying_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    GameObject* Child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    // Re-parent (null = scene root). Keeps the world position, rotation and scale when asked.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Path below this object, "a/b/c"; null when any piece is missing.
    GameObject* Find(std::string_view path) const;
    // Path from the root: "ui.canvas/room/panel".
    std::string Path() const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
#ifdef TAVORIN_DEBUG
        raw->TrackMemory(sizeof(T));
#endif
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (GameObject* child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Sends OnApplicationPause / OnApplicationQuit to every component below (active or not).
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

private:
    friend class Scene;
    friend class Component;
    GameObject(Scene* scene, std::string name, bool rect);
    void Attach(std::unique_ptr<Component> c);
    // Delivers OnEnable/OnDisable below this object after activeInHierarchy may have changed.
    void PropagateActivation(bool wasActive);
    void DeliverEnable(Component* c);
    void DeliverDisable(Component* c);
    // Calls send(component) for every component below, this object's first.
    template <class Send>
    void Broadcast(const Send& send);

    Scene* scene_;
    Transform* transform_ = nullptr;  // owned in components_[0]
    RectTransform* rectTransform_ = nullptr;  // transform_ when it is one
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    size_t sceneIndex_ = 0;
};

}  // namespace Engine
