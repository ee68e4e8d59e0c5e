#pragma once
// One object per tag: the first enabled Singleton with a tag keeps it; later objects with the same
// tag (a second copy of a scene's objects) deactivate and destroy themselves.
// SingletonChildEnabler, on the same object and added after the Singleton, switches on the
// children of the surviving object only.
#include <map>
#include <string>

#include "src/studio/OmbrelBehaviour.h"

namespace OmbrelStudio::Common {

class Singleton : public OmbrelBehaviour {
public:
    std::string tagName;  // set with the scene; also written as the object's tag

    bool IsChosenSingleton() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::map<std::string, Engine::Ref<Singleton>> instances;
};

class SingletonChildEnabler : public OmbrelBehaviour {
public:
    void OnEnable() override;
};

}  // namespace OmbrelStudio::Common
