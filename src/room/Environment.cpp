/*
 * Holds whether it is day or night, tells listeners when that changes and blends the sky's tint to
 * match. The static calls also work without an instance: the time then comes from the saved value
 * and transitions take no time.
 */
#include "src/room/Environment.h"

#include "engine/core/TestReset.h"
#include "engine/render/MeshRenderer.h"
#include "src/room/Config.h"

namespace Tavorin {

namespace {
constexpr const char* kSkyTint = "_Tint";
const Engine::TestReset testReset{"Tavorin::Environment", &Environment::ResetForTests};
}  // namespace

EnvironmentType Environment::CurrentTime() {
    return instance ? instance->currentTime : EnvironmentEx::Load();
}

float Environment::TimeTransition() {
    return instance ? instance->timeTransition : 0;
}

void Environment::SetTime(EnvironmentType type) {
    // Set before the event, so a listener that asks CurrentTime gets the new value.
    if (instance) instance->currentTime = type;
    const float time = TimeTransition();
    ChangeTime(type, time);
    if (instance) instance->ChangeSky(type, time);
    EnvironmentEx::Save(type);
}

void Environment::ChangeTime(EnvironmentType type, float time) {
    OnChangeTime.Raise(type, time);
}

void Environment::ChangeSky(EnvironmentType type, float time) {
    if (!skybox) return;
    Engine::Material* sky = skybox;
    // Starts from the tint the sky has now, so a change in the middle of a blend goes on without a
    // jump.
    BlendColor(*this, kSkyBlend, sky->GetColor(kSkyTint), type == EnvironmentType::Night ? nightColor : dayColor,
               time, [sky](Engine::Color c) { sky->SetColor(kSkyTint, c); });
}

void Environment::Awake() {
    instance = this;
    currentTime = EnvironmentEx::Load();
}

// The sky is set with the scene after creation: it takes its tint before the first frame is drawn.
void Environment::Start() {
    ChangeSky(currentTime, 0);
}

void Environment::OnDestroy() {
    // A newer instance may have taken over already and must stay registered.
    if (instance == this) instance = nullptr;
}

void Environment::ResetForTests() {
    instance = nullptr;
    OnChangeTime.Clear();
}

}  // namespace Tavorin
