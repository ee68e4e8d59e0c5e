/*
 * Chooses the light's colour from the time of day, the game state and whether the animal book is
 * open, and applies it through one named blend. A change of time fades; state and book changes
 * pass a time of 0. OnStart has to find the light first, as Blend does nothing without one.
 */
#include "src/room/LightConfig.h"

#include "engine/render/Light.h"
#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "src/room/Environment.h"

namespace Tavorin {

using Managers::StatesManager;

void LightConfig::OnStart() {
    Events::StateChanged.Add(this, &LightConfig::OnStateChanged);
    Events::AnimalBookShowed.Add(this, &LightConfig::OnAnimalBookShowed);
    Events::AnimalBookClosed.Add(this, &LightConfig::OnAnimalBookClosed);
    subscribed_ = true;
    light = GetComponent<Engine::Light>();
}

void LightConfig::OnDestroy() {
    Config::OnDestroy();
    if (!subscribed_) return;
    Events::StateChanged.Remove(this, &LightConfig::OnStateChanged);
    Events::AnimalBookShowed.Remove(this, &LightConfig::OnAnimalBookShowed);
    Events::AnimalBookClosed.Remove(this, &LightConfig::OnAnimalBookClosed);
}

Engine::Color LightConfig::ColorFor(EnvironmentType type) const {
    // Night alone is not enough: at night with the book open, or in a state other than Room, the
    // result is dayColor.
    const bool night = type == EnvironmentType::Night && StatesManager::currentState == State::Room && !bookShowed_;
    return night ? nightColor : dayColor;
}

void LightConfig::Blend(Engine::Color to, float time) {
    if (!light) return;
    Engine::Light* l = light;
    BlendColor(*this, kBlend, l->color, to, time, [l](Engine::Color c) { l->color = c; });
}

void LightConfig::OnChangeTime(EnvironmentType type, float time) {
    Blend(ColorFor(type), time);
}

// At once: a blend towards night must not carry on into the laboratory.
void LightConfig::OnStateChanged() {
    Blend(ColorFor(Environment::CurrentTime()), 0);
}

void LightConfig::OnAnimalBookShowed() {
    // Stays set while the book is open, so a time change meanwhile still gets dayColor from
    // ColorFor.
    bookShowed_ = true;
    Blend(dayColor, 0);
}

void LightConfig::OnAnimalBookClosed() {
    bookShowed_ = false;
    Blend(ColorFor(Environment::CurrentTime()), 0);
}

}  // namespace Tavorin
