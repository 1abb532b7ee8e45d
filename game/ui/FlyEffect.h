// FlyEffect.h — a pooled reward icon flying across the screen to the counter it feeds.
//
//   FlyEffect(GameManager::SoftEffect, uiRoot, PixelCentre(box), CounterIconPoint(coins), 0.6f,
//             [] { ... landed ... });
//
// The effect is taken from the object pool by name, placed under `layer` at `from`, moved to
// `to` with an ease-in curve while it shrinks a little, and returned to its pool when it lands
// (before `landed` runs). Points are output pixels. Nothing happens, and false is returned,
// when the pool does not exist or is empty; `landed` is not called then.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace zaridid {

bool FlyEffect(const char* pool, engine::GameObject& layer, engine::Vec2 from, engine::Vec2 to, float seconds,
               std::function<void()> landed = {}, float delay = 0);

// The centre of an object as laid out now, in output pixels.
engine::Vec2 PixelCentre(const engine::GameObject& obj);
// The centre of the square at the left end of a counter (where its icon sits).
engine::Vec2 CounterIconPoint(const engine::GameObject& counter);

}  // namespace zaridid
