// Particles.h — short bursts of sprites or dots for celebrations and landing icons.
//
//   auto& fx = obj.AddComponent<ParticleBurst>();     // emits from the middle of obj's rect
//   fx.settings.sprite = "Sprites/UI/Skin/spark";  fx.settings.gravity = 1400;
//   fx.Burst(24);                                      // again and again; they add up
//   fx.onFinished.Add([] { ... });                     // when the last one has faded
//
// Particles are plain values inside the component (not objects): each flies from the
// emitter's centre at a random angle and speed, falls with gravity, slows with drag, shrinks from
// sizeStart to sizeEnd and blends its colour to endColor over its life. The pool is
// sized once (maxParticles) and a running burst allocates nothing. Positions are in the
// emitter's local units, so a burst scales with the layout. Deterministic for a seed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"

namespace engine {

struct ParticleSettings {
    std::string sprite;               // empty: round dots
    Color startColor{255, 255, 255, 255};
    Color endColor{255, 255, 255, 0};
    float lifetime = 0.9f, lifetimeJitter = 0.3f;  // seconds, +- jitter
    float speedMin = 500, speedMax = 1300;          // units per second
    float angle = -90, spread = 360;                 // degrees; -90 points up
    float gravity = 1600;                            // units per second squared, downwards
    float drag = 1.2f;                               // share of speed lost per second
    float sizeStart = 36, sizeEnd = 8;               // units
};

class ParticleBurst : public Graphic {
public:
    ParticleSettings settings;
    int maxParticles = 128;
    Event<> onFinished;

    ParticleBurst() { color = {255, 255, 255, 255}; raycastTarget = false; }
    void Burst(int count);
    void Seed(uint64_t seed) { random_.Seed(seed); }
    int Alive() const { return alive_; }
    bool IsPlaying() const { return alive_ > 0; }
    void Clear();

    void Draw(Renderer& r, const Rect& rect, float scale, float alpha) override;

protected:
    void Update(float dt) override;

private:
    struct Particle {
        Vec2 pos, vel;
        float age = 0, life = 1;
    };
    std::vector<Particle> particles_;
    int alive_ = 0;
    Random random_;
    TextureId tex_ = 0;
    uint32_t generation_ = 0;
    int texSize_ = 0;
};

}  // namespace engine
