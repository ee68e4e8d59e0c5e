/*
 * Keeps a list of live particles in the system's local space, ages and moves them each frame, and
 * draws each as a textured rectangle. Play emits a burst and restarts the emission clock; Update
 * moves the existing particles first and then emits, so new ones start moving a frame later.
 * Stopping only ends emission, since Update keeps ageing whatever is left.
 */
#include "engine/anim/ParticleSystem.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"

namespace Engine {

void ParticleSystem::Start() {
    if (playOnAwake && !playing_) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const float base = std::atan2(direction.y, direction.x) * kRad2Deg;
    // At maxParticles the rest of the request is dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        float angle = (base + Random::Range(-spreadAngle / 2, spreadAngle / 2)) * kDeg2Rad;
        float speed = Random::Range(startSpeed.x, startSpeed.y);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
        // A point source draws nothing here, so seeded runs of point sources keep their sequence.
        if (shapeSize.x > 0 || shapeSize.y > 0)
            p.position = {Random::Range(-shapeSize.x / 2, shapeSize.x / 2),
                          Random::Range(-shapeSize.y / 2, shapeSize.y / 2), 0};
        p.size = startSize * Random::Range(startSizeRange.x, startSizeRange.y);
        p.rotation = Random::Range(startRotation.x, startRotation.y);
        // The lower bound keeps the age / lifetime divisions in Draw away from zero.
        p.lifetime = std::max(lifetime, 1e-3f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is still updated
            // this frame. Removal is cheap but does not keep the order.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!playing_) return;
    bool emitting = loop || elapsed_ < duration;
    elapsed_ += dt;
    if (emitting && emissionRate > 0) {
        // Fractions carry over between frames: at 30 per second and 60 frames a second the debt
        // grows by 0.5, giving one particle every second frame.
        emitDebt_ += emissionRate * dt;
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
    }
    if (!loop && elapsed_ >= duration && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(DrawContext& ctx) {
    if (particles_.empty()) return;
    const Sprite* s = sprite ? sprite : Sprites::Get("circle");
    if (!s) return;
    Matrix4 world = transform()->WorldMatrix();
    const float aspect = s->size.y > 0 ? s->size.x / s->size.y : 1.0f;
    for (const Particle& p : particles_) {
        Color c = startColor;
        if (fadeOut) c.a *= 1 - p.age / p.lifetime;
        // Reaches full alpha at a quarter of the lifetime; at one eighth the factor is 0.5.
        if (fadeIn) c.a *= std::min(1.0f, 4 * p.age / p.lifetime);
        c.a *= ctx.alpha;
        Matrix4 m = world * Matrix4::TRS(p.position, {0, 0, p.rotation}, {1, 1, 1});
        // A particle's size is its height; the width follows the sprite's proportions.
        float w = p.size * aspect;
        ctx.DrawRect(m, {-w / 2, -p.size / 2, w, p.size}, s->texture.get(), {0, 0, 1, 1}, c);
    }
}

}  // namespace Engine
