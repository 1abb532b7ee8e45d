// FlyEffect.h — a pooled reward icon flying across the screen to the counter it feeds, and
// the pulse a counter or an icon gives when something lands on it.
//
//   FlyEffect(GameManager::SoftEffect, uiRoot, PixelCentre(box), CounterIconPoint(coins), 0.6f,
//             [] { ... landed ... });
//   PulseOnce(label, 1.2f, 0.1f);       // up to 1.2 and back, 0.1 s each way
//   RiseAndFade(gainLabel, {560, 188}, 90, 0.9f);   // "+20" floats up from the bar
//
// The effect is taken from the object pool by name, placed under `layer` at `from`, moved to
// `to` with an ease-in curve while it shrinks a little, and returned to its pool when it lands
// (before `landed` runs). Points are output pixels. Nothing happens, and false is returned,
// when the pool does not exist or is empty; `landed` is not called then.
//
// With the player's reduced motion (LocalSettings) nothing flies or pulses: what an effect
// would bring lands at the end of the frame, so the counters it feeds jump to their value.
#pragma once

#include "game/numbers/BigInt.h"

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace zaridid {

// The player asked for reduced motion: no flights, no pulses.
bool ReducedMotion();

// `shrinkSeconds` is how long the shrink takes (0: as long as the flight).
bool FlyEffect(const char* pool, engine::GameObject& layer, engine::Vec2 from, engine::Vec2 to, float seconds,
               std::function<void()> landed = {}, float delay = 0, float shrinkSeconds = 0);
// Experience as flying particles: below 9, one particle worth 1 per unit (none for 0); from
// 9 on, five particles worth value ÷ 5 each (what the division leaves appears when the
// counter realigns with the balance). At most 9 particles.
struct ExperienceParticles {
    int count = 0;
    BigInt each;
};
ExperienceParticles SplitExperience(const BigInt& value);
// Flies the particles of `value` one after another (0.2 s apart) from the experience effect
// pool; each that lands adds its worth to the displayed experience and plays the collision
// sound. The real balance is the caller's to credit. Returns how many flew.
int FlyExperience(engine::GameObject& layer, engine::Vec2 from, engine::Vec2 to, const BigInt& value);

// Any pulse still running on the object is cut short first, so pulses never pile up.
void PulseOnce(engine::GameObject& obj, float scale, float halfSeconds);
// A gain shown where it happened: `label` (made once by the caller, inactive between uses)
// appears at the anchored position `from`, rises `rise` units and fades out over `seconds`,
// then hides. A new rise restarts one still running.
void RiseAndFade(engine::GameObject& label, engine::Vec2 from, float rise, float seconds);

// The centre of an object as laid out now, in output pixels.
engine::Vec2 PixelCentre(const engine::GameObject& obj);
// The centre of the square at the left end of a counter (where its icon sits).
engine::Vec2 CounterIconPoint(const engine::GameObject& counter);

}  // namespace zaridid
