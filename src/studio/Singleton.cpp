#include "src/studio/Singleton.h"

#include "engine/core/Scene.h"

namespace OmbrelStudio::Common {

bool Singleton::IsChosenSingleton() const {
    if (tagName.empty()) return false;
    auto it = instances.find(tagName);
    return it != instances.end() && it->second.Get() == this;
}

void Singleton::OnEnable() {
    if (tagName.empty()) return LogErrorFormat("Singleton tagName empty for object {0}", gameObject()->name);
    auto it = instances.find(tagName);
    if (it != instances.end() && it->second.Get() && it->second.Get() != this) {
        gameObject()->SetActive(false);
        scene()->Destroy(gameObject());
        return;
    }
    gameObject()->tag = tagName;
    instances[tagName] = this;
}

void Singleton::OnDisable() {
    if (IsChosenSingleton()) instances.erase(tagName);
}

void SingletonChildEnabler::OnEnable() {
    auto* singleton = GetComponent<Singleton>();
    if (!singleton || !singleton->IsChosenSingleton()) return;
    for (Engine::GameObject* child : gameObject()->children()) child->SetActive(true);
}

}  // namespace OmbrelStudio::Common
