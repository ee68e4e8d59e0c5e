#pragma once
// A per-type registry of components: the most recently enabled component of type T is "the"
// instance. When none has registered, asking for it searches the scene for an enabled one.
//
//   class Music : public Service<Music> { ... };
//   if (Service<Music>::IsReady()) Service<Music>::Instance()->Play();
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "src/studio/OmbrelBehaviour.h"

namespace OmbrelStudio::Common {

template <class T>
class IServiceComponent {
public:
    virtual ~IServiceComponent() = default;
    virtual Engine::Component* mono() = 0;
    virtual bool IsConnected() const = 0;
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
};

template <class T>
class Service : public OmbrelBehaviour {
public:
    static T* Instance() {
        if (T* registered = gInstance.Get()) return registered;
        if (!alreadyLogged) {
            ObjectLoggerExt::LogLog<T>("[Static] instance not set, searching...");
            alreadyLogged = true;
        }
        if (Engine::Scene* scene = Engine::Scene::Active()) {
            std::vector<T*> found;
            for (Engine::GameObject* root : scene->roots()) root->GetComponentsInChildren<T>(found);
            for (T* candidate : found) {
                if (!candidate->InstanceReady()) continue;
                ObjectLoggerExt::LogLog<T>("[Static] instance found: " + candidate->gameObject()->name + ".");
                alreadyLogged = false;
                RegisterInstance(candidate);
                break;
            }
        }
        return gInstance.Get();
    }
    static void SetInstance(T* value) { RegisterInstance(value); }
    static bool IsReady() { return Instance() != nullptr; }

    bool InstanceReady() const { return instanceReady; }
    bool IsInstance() const { return Instance() == this; }

    static void RegisterInstance(T* value) {
        alreadyLogged = false;
        if (T* previous = gInstance.Get()) {
            ObjectLoggerExt::LogLog(*previous, "[Static] replacing previous instance.");
            previous->OnServiceUnregister();
        }
        gInstance = value;
        if (!value) return ObjectLoggerExt::LogLog<T>("[Static] global instance set to null.");
        ObjectLoggerExt::LogLog<T>("[Static] registering global instance to " + value->gameObject()->name + ".");
        value->OnServiceRegister();
    }
    static void UnregisterInstance(T* instance) {
        if (gInstance.Get() != instance) return ObjectLoggerExt::LogWarn<T>("instance different than current, NOP.");
        RegisterInstance(nullptr);
    }

    void ReRegisterService() {
        if (!instanceReady) return;
        UnregisterInstance(Self());
        RegisterInstance(Self());
    }

    // A new object named after T holding a new T; enabling it registers it.
    static T* CreateInstance() {
        Engine::Scene* scene = Engine::Scene::Active();
        if (!scene) return nullptr;
        return scene->CreateObject(ObjectLoggerExt::ShortTypeName(typeid(T)))->template AddComponent<T>();
    }

    void OnEnable() override {
        instanceReady = true;
        RegisterInstance(Self());
    }
    void OnDisable() override {
        UnregisterInstance(Self());
        instanceReady = false;
    }

protected:
    virtual void OnServiceRegister() {}
    virtual void OnServiceUnregister() {}

private:
    T* Self() { return static_cast<T*>(this); }

    bool instanceReady = false;
    static inline Engine::Ref<T> gInstance;
    static inline bool alreadyLogged = false;
};

}  // namespace OmbrelStudio::Common
