#pragma once
// Simple sprite particles: a burst and/or a steady emission, straight flight with gravity, fixed
// size and colour fading out over the lifetime. On an interface object the particles live and
// draw in the canvas (units = canvas units), otherwise in the world. Random draws come from
// Engine::Random, so seeded runs repeat.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace Engine {

struct Sprite;

class ParticleSystem : public Renderer {
public:
    int burstCount = 10;           // emitted at once by Play()
    float emissionRate = 0;        // per second while playing
    float duration = 1;            // seconds of emission per play (emissionRate)
    bool loop = false;             // emit for ever
    bool playOnAwake = false;      // plays when the object first updates
    float lifetime = 1;            // seconds
    Vector2 startSpeed{1, 2};      // range, units per second
    float startSize = 0.3f;        // units
    Vector2 startSizeRange{1, 1};  // multiplier range of startSize
    Vector2 startRotation{0, 0};   // range, degrees
    Color startColor = Color::white();
    Vector3 gravity{0, 0, 0};  // units per second squared
    float spreadAngle = 360;   // degrees around `direction`
    Vector2 direction{0, 1};
    Vector2 shapeSize{0, 0};  // particles start anywhere in this rectangle of the local x-y plane
    bool fadeOut = true;      // alpha falls to 0 over the lifetime
    bool fadeIn = false;      // alpha rises from 0 over the first quarter of the lifetime
    int maxParticles = 500;
    const Sprite* sprite = nullptr;  // the circle when null

    // Emits the burst and starts the emission; playing lasts until the emission ends (never when
    // looping) and the last particle has died, or Stop.
    void Play();
    void Stop();  // stops emitting; live particles finish
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    void Emit(int count);
    void Clear();
    size_t ParticleCount() const { return particles_.size(); }

    void Start() override;
    void Update() override;
    void Draw(DrawContext& context) override;

private:
    struct Particle {
        Vector3 position;  // local space of the system's transform
        Vector3 velocity;
        float age = 0, lifetime = 1, size = 1, rotation = 0;
    };
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
    float emitDebt_ = 0;
};

}  // namespace Engine
