/*
 * Keeps the object tree and runs it frame by frame. objects_ owns the game objects, while roots_
 * and behaviours_ hold plain pointers that DestroyTree must clear before an object is freed.
 * Destroy only marks a tree and queues its top; Tick carries the teardown out through
 * FlushDestroyed, after LateUpdate. Removal leaves null slots in behaviours_, so the loops in Tick
 * can run while handlers destroy things, and FlushDestroyed closes the gaps.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace Engine {
namespace {
Scene* g_active = nullptr;
}

Scene::Scene() : previousActive_(g_active) { g_active = this; }

Scene::~Scene() {
    Clear();
    // With scenes A then B, destroying B makes A active again; a scene that is not the active one
    // leaves g_active alone.
    if (g_active == this) g_active = previousActive_;
}

Scene* Scene::Active() { return g_active; }

GameObject* Scene::Create(std::string name, GameObject* parent, bool rect) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(this, std::move(name), rect));
    GameObject* raw = obj.get();
    raw->sceneIndex_ = objects_.size();
    objects_.push_back(std::move(obj));
    // DestroyTree looks in roots_ for an object without a parent, so a new one is listed there
    // before any SetParent.
    roots_.push_back(raw);
    if (parent) raw->SetParent(parent, false);
    return raw;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) { return Create(std::move(name), parent, false); }
GameObject* Scene::CreateUIObject(std::string name, GameObject* parent) { return Create(std::move(name), parent, true); }

GameObject* Scene::Instantiate(const std::string& prefabName, GameObject* parent) {
    const Prefab& p = Prefabs::Get(prefabName);
    if (!p) {
        Log::Error("Instantiate: no prefab named \"", prefabName, "\"");
        return nullptr;
    }
    return Instantiate(p, parent);
}

GameObject* Scene::Instantiate(const Prefab& prefab, GameObject* parent) {
    if (!prefab) return nullptr;
    GameObject* obj = prefab(*this, parent);
    // A factory may ignore `parent`, so the result is moved under it here; a null parent takes it
    // to the root.
    if (obj && obj->parent() != parent) obj->SetParent(parent, false);
    return obj;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    // Marking the whole tree makes a later Destroy of a descendant return early, as the queued top
    // already covers it.
    for (GameObject* o : tree) o->destroying_ = true;
    pendingDestroy_.push_back(object);
}

// Works on an object already queued by Destroy too: the queue holds a Ref, which comes up empty at
// the next flush.
void Scene::DestroyImmediate(GameObject* object) {
    if (!object) return;
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* o : tree) o->destroying_ = true;
    DestroyTree(object);
}

void Scene::CollectTree(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (GameObject* c : object->children_) CollectTree(c, out);
}

void Scene::DestroyTree(GameObject* object) {
    Ref<GameObject> ref(object);
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    // Disable and destroy every component first, so OnDestroy still sees the whole tree. Handlers
    // may add components: walk by index, so those added are reached too and nothing moves under us.
    for (GameObject* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* comp = o->components_[i].get();
            if (comp->destroyed_) continue;
            if (comp->enableCalled_) {
                // Cleared before the handler runs, so a teardown that re-enters from OnDisable
                // does not disable the component twice.
                comp->enableCalled_ = false;
                comp->DropRoutines();
                comp->OnDisable();
            }
        }
    }
    for (GameObject* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* comp = o->components_[i].get();
            if (comp->destroyed_) continue;
            // Set first for the same reason: a nested pass skips this component instead of
            // repeating OnDestroy.
            comp->destroyed_ = true;
            comp->DropRoutines();
            comp->OnDestroy();
        }
    }
    if (!ref) return;  // a handler destroyed it already
    // Gather again: OnDestroy handlers may have added or moved children.
    tree.clear();
    CollectTree(object, tree);
    // Searched from the back: a clear destroys the last root each time.
    auto& list = object->parent_ ? object->parent_->children_ : roots_;
    if (auto it = std::find(list.rbegin(), list.rend(), object); it != list.rend())
        list.erase(std::next(it).base());
    // Every component leaves behaviours_ before the first object is freed, so Tick cannot meet a
    // dangling pointer.
    for (GameObject* o : tree) {
        for (auto& c : o->components_) UnregisterBehaviour(c.get());
        o->children_.clear();
    }
    for (GameObject* o : tree) {
        // Removes by moving the last object into the gap: with four objects and idx 1, slot 3
        // moves to slot 1 and its sceneIndex_ becomes 1. The index is read anew each round because
        // an earlier move may have changed it. `owned` frees the object only after objects_ is
        // consistent again.
        size_t idx = o->sceneIndex_;
        std::unique_ptr<GameObject> owned = std::move(objects_[idx]);
        if (idx != objects_.size() - 1) {
            objects_[idx] = std::move(objects_.back());
            objects_[idx]->sceneIndex_ = idx;
        }
        objects_.pop_back();
    }
}

// Destroys root by root, so OnDisable and OnDestroy still run; roots created by those handlers are
// picked up by the same loop.
void Scene::Clear() {
    pendingDestroy_.clear();
    while (!roots_.empty()) DestroyImmediate(roots_.back());
    objects_.clear();
    behaviours_.clear();
}

// For "A/B/C" the root must be named "A" and is asked for "B/C". Roots may share a name, so the
// search goes on when one of them lacks the rest of the path.
GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* r : roots_) {
        if (r->name != first) continue;
        if (slash == std::string_view::npos) return r;
        if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::RegisterBehaviour(Component* c) {
    c->behaviourIndex_ = behaviours_.size();
    behaviours_.push_back(c);
}

void Scene::UnregisterBehaviour(Component* c) {
    const size_t i = c->behaviourIndex_;
    // The slot must still hold `c`, so a second call does nothing. It is nulled and not erased,
    // because erasing would shift the components a Tick loop has yet to reach.
    if (i < behaviours_.size() && behaviours_[i] == c) {
        behaviours_[i] = nullptr;
        behavioursHaveHoles_ = true;
    }
}

int Scene::AddPhaseHook(FramePhase phase, PhaseHook hook) {
    hooks_.push_back({nextHookId_, phase, std::move(hook), false});
    return nextHookId_++;
}

void Scene::RemovePhaseHook(int id) {
    // A hook may remove itself or another while hooks run: mark it, drop it after the loop.
    for (Hook& h : hooks_)
        if (h.id == id) h.removed = true;
    if (runningHooks_ == 0) std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
}

// Size is read on each step, so a hook added for the running phase runs in the same pass. With
// nested calls, only the outermost erases, since erasing would shift the indices of the loops
// around it.
void Scene::RunHooks(FramePhase phase) {
    ++runningHooks_;
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == phase && !hooks_[i].removed) hooks_[i].fn();
    if (--runningHooks_ == 0) std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
}

void Scene::FlushDestroyed() {
    while (!pendingDestroy_.empty()) {
        std::vector<Ref<GameObject>> batch;
        // Destroy calls made by handlers go into the emptied queue, not the batch being walked,
        // and the outer loop handles them in the same flush.
        batch.swap(pendingDestroy_);
        for (auto& r : batch)
            if (GameObject* o = r.Get()) DestroyTree(o);
    }
    if (behavioursHaveHoles_) {
        std::erase(behaviours_, nullptr);
        // Closing gaps moves components: in {a, null, c}, c goes from slot 2 to 1, and
        // UnregisterBehaviour relies on the index matching.
        for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->behaviourIndex_ = i;
        behavioursHaveHoles_ = false;
    }
}

void Scene::Tick(float realSeconds) {
    Time::BeginFrame(realSeconds);
    if (Clock::IsManual()) Clock::Advance(realSeconds);
    MainThread::RunPending();
    RunHooks(FramePhase::BeginFrame);
    RunHooks(FramePhase::Input);

    // Components added during a pass join the next frame.
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c && !c->started_ && c->isActiveAndEnabled()) {
            // A component that is inactive now keeps started_ false and gets its Start in the
            // first frame that finds it active.
            c->started_ = true;
            c->Start();
        }
    }
    n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
    }
    n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        // There is no started_ check here, so routines begun before Start has run are ticked as
        // well.
        if (c && !c->routines_.empty() && c->isActiveAndEnabled()) c->TickRoutines();
    }
    // Runs after Update and before LateUpdate, so LateUpdate sees this frame's tweened values.
    TweenManager::Update(Time::deltaTime, Time::unscaledDeltaTime);
    RunHooks(FramePhase::Physics);
    n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
    // Comes before the last hooks, so they do not see objects queued earlier in the frame. A
    // Destroy made from those hooks waits for the next flush.
    FlushDestroyed();
    RunHooks(FramePhase::EndFrame);
    if (render) RunHooks(FramePhase::Render);
}

void Scene::BroadcastApplicationPause(bool paused) {
    // Handlers may destroy or add roots, so a copy of Refs is walked: dead ones are skipped and
    // new ones are not told.
    std::vector<Ref<GameObject>> rs(roots_.begin(), roots_.end());
    for (auto& r : rs)
        if (GameObject* o = r.Get()) o->BroadcastApplicationPause(paused);
}

void Scene::BroadcastApplicationQuit() {
    std::vector<Ref<GameObject>> rs(roots_.begin(), roots_.end());
    for (auto& r : rs)
        if (GameObject* o = r.Get()) o->BroadcastApplicationQuit();
}

}  // namespace Engine
