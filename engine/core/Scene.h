#pragma once
// The object tree and the frame loop.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"

namespace Engine {

class Component;

// Points in the frame where engine systems plug in (input, physics, rendering, ...).
enum class FramePhase { BeginFrame, Input, Physics, EndFrame, Render };

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene most recently created and not yet destroyed.
    static Scene* Active();

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // An interface object: its transform is a RectTransform.
    GameObject* CreateUIObject(std::string name, GameObject* parent = nullptr);
    // Builds a registered prefab (or the given factory) and puts it under `parent`.
    GameObject* Instantiate(const std::string& prefabName, GameObject* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    // Takes effect at the end of the frame.
    void Destroy(GameObject* object);
    void DestroyImmediate(GameObject* object);
    void Clear();

    GameObject* Find(std::string_view path) const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t ObjectCount() const { return objects_.size(); }

    // One frame: main-thread posts, input, Start/Update, routines, tweens, physics, LateUpdate,
    // destruction, end of frame, render (when `render` is set).
    void Tick(float realSeconds);
    bool render = true;

    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    using PhaseHook = std::function<void()>;
    int AddPhaseHook(FramePhase phase, PhaseHook hook);
    void RemovePhaseHook(int id);

private:
    friend class GameObject;
    friend class Component;
    GameObject* Create(std::string name, GameObject* parent, bool rect);
    void RegisterBehaviour(Component* c);
    void UnregisterBehaviour(Component* c);
    void RunHooks(FramePhase phase);
    void FlushDestroyed();
    void DestroyTree(GameObject* object);
    void CollectTree(GameObject* object, std::vector<GameObject*>& out);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> behaviours_;
    bool behavioursHaveHoles_ = false;
    std::vector<Ref<GameObject>> pendingDestroy_;
    struct Hook {
        int id;
        FramePhase phase;
        PhaseHook fn;
        bool removed = false;
    };
    std::deque<Hook> hooks_;  // stable elements: hooks may add hooks while running
    int runningHooks_ = 0;
    int nextHookId_ = 1;
    Scene* previousActive_ = nullptr;
};

}  // namespace Engine
