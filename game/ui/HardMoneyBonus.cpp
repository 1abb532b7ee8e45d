/*
 * Flies a single reusable gem image by advancing one number, t_, from 0 to 1. Show converts both
 * ends to the parent's units and resets t_; Update moves it on, and Place derives position and
 * scale from it alone. The object is inactive between flights.
 */
#include "game/ui/HardMoneyBonus.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/config/GameSettings.h"
#include "game/startup/Core.h"
#include "game/ui/UICore.h"

namespace zaridid {

namespace {
constexpr float kSize = 110;
constexpr const char* kSprite = "Sprites/Rewards/hard_money";
}  // namespace

// Half a sine wave; the clamp keeps a t outside 0 to 1 from giving a negative swell.
float HardMoneyBonus::SwellCurve(float t) { return std::sin(3.14159265f * std::clamp(t, 0.0f, 1.0f)); }

HardMoneyBonus& HardMoneyBonus::Build(engine::GameObject& root) {
    engine::GameObject& obj = root.CreateChild(kName);
    obj.rect.pivot = {0.5f, 0.5f};
    obj.rect.SetFixed({0, 0}, {0, 0}, {kSize, kSize});
    auto& image = obj.AddComponent<engine::Image>();
    image.sprite = kSprite;
    image.preserveAspect = true;
    image.raycastTarget = false;  // a picture in flight never takes a tap
    auto& fx = obj.AddComponent<HardMoneyBonus>();
    obj.SetActive(false);
    return fx;
}

void HardMoneyBonus::BindTo(UICore& ui) { ui.hardMoneyBonus.Set(this); }

void HardMoneyBonus::Show(engine::Vec2 from, engine::Vec2 to) {
    engine::GameObject& obj = gameObject();
    if (engine::Image* image = obj.GetComponent<engine::Image>()) {
        const GameSettings* s = Core::GameSettings();
        // Chosen at each Show, so settings that were absent at Build are still picked up.
        image->sprite = s && !s->hardFX.sprite.empty() ? s->hardFX.sprite : kSprite;
    }
    // Local units of the parent, fixed for the flight.
    engine::CanvasLayout cl = engine::CanvasLayout::Current();
    if (engine::GameObject* parent = obj.Parent()) {
        from_ = engine::Canvas::PixelToLocal(*parent, from, cl);
        to_ = engine::Canvas::PixelToLocal(*parent, to, cl);
    } else {
        from_ = from;
        to_ = to;
    }
    t_ = 0;
    flying_ = true;
    obj.SetActive(true);
    // Placed at once, so the gem is not drawn where its last flight ended.
    Place(0);
}

void HardMoneyBonus::Update(float dt) {
    if (!flying_) return;
    // At speed 1 the flight lasts one second, at 2 half a second. A negative speed counts as 0,
    // and the cap at 1 makes the last Place land exactly on the target.
    t_ = std::min(1.0f, t_ + std::max(0.0f, speed) * dt);
    Place(t_);
    if (t_ < 1) return;
    flying_ = false;
    gameObject().SetActive(false);
}

void HardMoneyBonus::Place(float t) {
    engine::GameObject& obj = gameObject();
    obj.rect.pivot = {0.5f, 0.5f};
    obj.rect.SetFixed({0, 0}, {from_.x + (to_.x - from_.x) * t, from_.y + (to_.y - from_.y) * t}, {kSize, kSize});
    // With maxScale 2 and the default curve, halfway gives 1 + 2 × 1 = 3 times the size. An empty
    // curve means no swelling.
    const float k = 1 + maxScale * (scaleCurve ? scaleCurve(t) : 0.0f);
    obj.rect.scale = {k, k};
}

}  // namespace zaridid
