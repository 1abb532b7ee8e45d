/*
 * Runs bursts of short-lived particles in a preallocated pool. Burst fills free slots, Update ages
 * and moves the particles, and Draw works out size and colour from each one's age. The living
 * particles occupy the first alive_ slots of particles_, which all three methods rely on; their
 * order there carries no meaning.
 */
#include "engine/ui/Particles.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Color Blend(Color a, Color b, float k) {
    auto mix = [k](uint8_t x, uint8_t y) { return uint8_t(std::lround(float(x) + (float(y) - float(x)) * k)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}
}  // namespace

void ParticleBurst::Burst(int count) {
    if (particles_.size() != size_t(std::max(0, maxParticles))) particles_.resize(size_t(std::max(0, maxParticles)));
    const ParticleSettings& s = settings;
    // When the pool is full the rest of the burst is dropped; a flying particle is not replaced.
    for (int i = 0; i < count && alive_ < int(particles_.size()); ++i) {
        Particle& p = particles_[size_t(alive_++)];
        float a = (s.angle + random_.Range(-0.5f, 0.5f) * s.spread) * kDegToRad;
        float speed = random_.Range(s.speedMin, s.speedMax);
        p.pos = {};
        p.vel = {std::cos(a) * speed, std::sin(a) * speed};
        p.age = 0;
        // The floor keeps age / life in Draw from dividing by zero, even when the jitter exceeds
        // the lifetime.
        p.life = std::max(0.05f, s.lifetime + random_.Range(-1.0f, 1.0f) * s.lifetimeJitter);
    }
}

void ParticleBurst::Clear() { alive_ = 0; }

void ParticleBurst::Update(float dt) {
    if (alive_ == 0) return;
    // Clamped at zero so that a long frame can stop a particle but not reverse it: drag 1.2 with a
    // dt of 1 would give -0.2.
    const float keep = std::max(0.0f, 1 - settings.drag * dt);
    for (int i = 0; i < alive_;) {
        Particle& p = particles_[size_t(i)];
        p.age += dt;
        if (p.age >= p.life) {
            // The index stays put, because the particle moved here has not been updated this
            // frame.
            p = particles_[size_t(--alive_)];  // the last one takes this place
            continue;
        }
        p.vel = p.vel * keep;
        p.vel.y += settings.gravity * dt;
        p.pos = p.pos + p.vel * dt;
        ++i;
    }
    // Reached only when the last particle expired in this call, so Clear raises nothing.
    if (alive_ == 0) onFinished.Raise();
}

void ParticleBurst::Draw(Renderer& r, const Rect& rect, float scale, float alpha) {
    if (alive_ == 0) return;
    const ParticleSettings& s = settings;
    Vec2 centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    TextureId tex = 0;
    if (!s.sprite.empty()) {
        int size = std::max(1, int(std::lround(std::max(s.sizeStart, s.sizeEnd) * scale)));
        if (tex_ == 0 || generation_ != r.Generation() || size != texSize_) {
            tex_ = r.LoadSprite(s.sprite, size, size);
            generation_ = r.Generation();
            texSize_ = size;
        }
        tex = tex_;
    }
    for (int i = 0; i < alive_; ++i) {
        const Particle& p = particles_[size_t(i)];
        float k = p.age / p.life;
        float size = (s.sizeStart + (s.sizeEnd - s.sizeStart) * k) * scale;
        if (size < 0.5f) continue;
        Color c = Multiply(Blend(s.startColor, s.endColor, k), color).WithAlpha(alpha);
        if (c.a == 0) continue;
        Rect dst{centre.x + p.pos.x * scale - size * 0.5f, centre.y + p.pos.y * scale - size * 0.5f, size, size};
        if (tex)
            r.DrawTexture(tex, {}, dst, c);
        else
            r.FillRoundedRect(dst, size * 0.5f, c);
    }
}

}  // namespace engine
