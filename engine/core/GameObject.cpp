/*
 * Keeps the object tree and tells components when their object becomes active or inactive.
 * SetActive and SetParent note the old state, make the change and let PropagateActivation compare
 * the two and walk down the tree. The enableCalled_ flag pairs each OnEnable with one OnDisable.
 * Handlers may change the tree while it is being walked, so the walks go over copies of the lists.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Engine {

GameObject::GameObject(Scene* scene, std::string n, bool rect) : name(std::move(n)), scene_(scene) {
    std::unique_ptr<Transform> t;
    if (rect) {
        auto r = std::make_unique<RectTransform>();
        rectTransform_ = r.get();
        t = std::move(r);
    } else {
        t = std::make_unique<Transform>();
    }
    transform_ = t.get();
    // The transform is set up by hand, not through Attach: it gets no Awake call and is not
    // registered with the scene, so its flags are set here.
    t->gameObject_ = this;
    t->awoken_ = t->started_ = true;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || destroying_) return;
    bool wasActive = activeInHierarchy();
    activeSelf_ = value;
    PropagateActivation(wasActive);
}

void GameObject::DeliverEnable(Component* c) {
    if (!c->enabled_ || c->enableCalled_ || c->destroyed_) return;
    // Set before the call, so an OnEnable that disables its own component still gets the matching
    // OnDisable.
    c->enableCalled_ = true;
    c->OnEnable();
}

void GameObject::DeliverDisable(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    // Deactivation ends the routines, while Component::SetEnabled(false) leaves them in place.
    c->StopAllRoutines();
    c->OnDisable();
}

void GameObject::PropagateActivation(bool wasActive) {
    bool nowActive = activeInHierarchy();
    if (nowActive == wasActive) return;
    // Handlers may add components or children; walk what was there when the change happened.
    std::vector<Component*> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (activeInHierarchy() != nowActive) return;  // a handler changed it back
        if (nowActive)
            DeliverEnable(c);
        else
            DeliverDisable(c);
    }
    // The references skip children a handler destroyed, and the parent test skips those it moved
    // away. A child switched off itself was inactive before and stays so.
    std::vector<Ref<GameObject>> kids(children_.begin(), children_.end());
    for (auto& kid : kids)
        if (GameObject* k = kid.Get(); k && k->parent_ == this && k->activeSelf_) k->PropagateActivation(wasActive);
}

// The owner is set and the component registered before Awake, which may therefore use both.
// Activity is read after Awake, so an Awake that deactivates the object prevents the enable.
void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    scene_->RegisterBehaviour(raw);
    raw->awoken_ = true;
    raw->Awake();
    if (activeInHierarchy()) DeliverEnable(raw);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle would make every walk up the parents, such as activeInHierarchy, endless.
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("SetParent: ", Path(), " cannot become a child of its own descendant");
            return;
        }
    }
    bool wasActive = activeInHierarchy();
    // Must be read before the parent changes, as must wasActive.
    Matrix4 world = transform_->WorldMatrix();
    auto& oldList = parent_ ? parent_->children_ : scene_->roots_;
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    parent_ = newParent;
    (parent_ ? parent_->children_ : scene_->roots_).push_back(this);
    if (worldPositionStays) {
        // Expresses the old world placement in the new parent's space: world x 15 under a plain
        // parent at x 10 becomes local x 5.
        Matrix4 local = transform_->ParentMatrix().Inverse() * world;
        transform_->SetLocalPosition(local.GetTranslation());
        transform_->SetLocalEulerAngles(local.GetEuler());
        transform_->SetLocalScale(local.GetScale());
    }
    PropagateActivation(wasActive);
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    // Taken out first, so the index counts the other siblings only: moving A to 1 in A, B, C gives
    // B, A, C.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

// The huge index is clamped to the end of the list.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view piece = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty pieces are skipped, so "a//b" finds the same as "a/b", and an empty path gives
        // this object.
        if (piece.empty()) continue;
        const GameObject* next = nullptr;
        for (GameObject* c : cur->children_)
            if (c->name == piece) {
                // The first child of that name is final: if it lacks the next piece the search
                // fails, even when a later namesake has it.
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

template <class Send>
void GameObject::Broadcast(const Send& send) {
    // Handlers may destroy objects or components: hold checked references while walking.
    std::vector<Ref<Component>> comps(components_.size());
    for (size_t i = 0; i < components_.size(); ++i) comps[i] = components_[i].get();
    for (auto& c : comps)
        if (Component* p = c.Get()) send(*p);
    // Collected after the components have been called, so children they added are reached as well,
    // and inactive ones are not left out.
    std::vector<Ref<GameObject>> kids(children_.begin(), children_.end());
    for (auto& k : kids)
        if (GameObject* g = k.Get()) g->Broadcast(send);
}

void GameObject::BroadcastApplicationPause(bool paused) {
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void GameObject::BroadcastApplicationQuit() {
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace Engine
