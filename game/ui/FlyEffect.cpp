/*
 * Animates pooled reward icons, counters and gain labels with tweens, and hands over what an icon
 * carries when it lands. FlyExperience cuts an amount into particles and sends each through
 * FlyEffect, whose landing callback raises the displayed experience. Screen points arrive in
 * output pixels and become the layer's local units when a flight is set up. PulseOnce and
 * RiseAndFade kill the tweens already on their object, so a repeated call starts again from a
 * known state.
 */
#include "game/ui/FlyEffect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Tween.h"
#include "game/model/PlayerData.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalSettings.h"
#include "game/startup/Core.h"

namespace zaridid {

engine::Vec2 PixelCentre(const engine::GameObject& obj) {
    engine::Rect r = engine::Canvas::ResolveRect(obj, engine::CanvasLayout::Current());
    return {r.x + r.w / 2, r.y + r.h / 2};
}

engine::Vec2 CounterIconPoint(const engine::GameObject& counter) {
    engine::Rect r = engine::Canvas::ResolveRect(counter, engine::CanvasLayout::Current());
    // Half the height serves both axes, as the icon's square is as wide as the counter is high: a
    // counter at x 100, 200 wide and 60 high, gives x 130.
    return {r.x + r.h / 2, r.y + r.h / 2};
}

bool ReducedMotion() {
    const LocalSettings* s = Core::LocalSettings();
    // Without settings, motion is on.
    return s && s->ReducedMotion();
}

void PulseOnce(engine::GameObject& obj, float scale, float halfSeconds) {
    engine::Tween::Kill(obj);
    // A pulse cut short leaves the object partly scaled, so the scale returns to 1 before the next
    // one, and before the reduced-motion return too.
    obj.rect.scale = {1, 1};
    if (ReducedMotion()) return;
    engine::Tween::Scale(obj, scale, halfSeconds).SetLoops(2, engine::LoopType::Yoyo);
}

void RiseAndFade(engine::GameObject& label, engine::Vec2 from, float rise, float seconds) {
    // An earlier fade left running would hide the label partway through the new rise.
    engine::Tween::Kill(label);
    label.rect.SetAnchoredPosition(from);
    auto* group = label.GetComponent<engine::CanvasGroup>();
    if (!group) group = &label.AddComponent<engine::CanvasGroup>();
    group->alpha = 1;
    group->blocksRaycasts = false;  // passing over a button, it never takes the tap
    label.SetActive(true);
    // y grows downwards, so rising subtracts: from 188 with a rise of 90 the label ends at 98.
    engine::Tween::Move(label, {from.x, from.y - rise}, seconds).SetEase(engine::Ease::OutCubic);
    // Readable for the first half, gone by the end.
    engine::Tween::Fade(label, 0, seconds * 0.5f).SetDelay(seconds * 0.5f).OnComplete([&label] { label.SetActive(false); });
}

bool FlyEffect(const char* pool, engine::GameObject& layer, engine::Vec2 from, engine::Vec2 to, float seconds,
               std::function<void()> landed, float delay, float shrinkSeconds) {
    if (!Core::FindPool(pool)) return false;
    if (ReducedMotion()) {
        // Delay and flight time are skipped here and no icon is taken; without a Core to queue on,
        // the callback runs at once.
        if (Core* core = Core::Instance()) core->WaitBeforeEndOfFrame([landed = std::move(landed)] {
            if (landed) landed();
        });
        else if (landed) landed();
        return true;
    }
    engine::GameObject* fx = Core::GetFromPool(pool);
    if (!fx) return false;
    fx->SetParent(&layer);
    engine::CanvasLayout cl = engine::CanvasLayout::Current();
    engine::Vec2 start = engine::Canvas::PixelToLocal(layer, from, cl);
    engine::Vec2 end = engine::Canvas::PixelToLocal(layer, to, cl);
    fx->rect.anchorMin = fx->rect.anchorMax = {0, 0};
    fx->rect.pivot = {0.5f, 0.5f};
    fx->rect.SetFixed({0, 0}, start, {96, 96});
    // A pooled icon comes back shrunk from its last flight, so position, size and scale are all
    // set again.
    fx->rect.scale = {1, 1};
    engine::Tween::Move(*fx, end, seconds)
        .SetDelay(delay)
        .SetEase(engine::Ease::InCirc)
        .OnComplete([fx, landed = std::move(landed)] {
            // The shrink can outlast the flight when shrinkSeconds is the longer, and would go on
            // scaling an icon already back in the pool.
            engine::Tween::Kill(*fx);
            Core::ReturnToPool(fx);
            if (landed) landed();
        });
    engine::Tween::Scale(*fx, 0.8f, shrinkSeconds > 0 ? shrinkSeconds : seconds).SetDelay(delay).SetEase(engine::Ease::OutExpo);
    return true;
}

ExperienceParticles SplitExperience(const BigInt& value) {
    if (value.Sign() <= 0) return {};
    if (value < BigInt(9)) return {int(value.FirstDigits(1)), BigInt(1)};
    // For 23 this gives five particles of 4, leaving 3 over; a value of 7 took the line above and
    // gave seven particles of 1.
    return {5, value / BigInt(5)};
}

int FlyExperience(engine::GameObject& layer, engine::Vec2 from, engine::Vec2 to, const BigInt& value) {
    ExperienceParticles p = SplitExperience(value);
    int flown = 0;
    for (int i = 0; i < std::min(p.count, 9); ++i) {
        BigInt each = p.each;
        // i % 3 spreads the starting points 24 pixels left, centred and 24 right in turn. The
        // delay grows with i, so the fifth particle leaves at 0.8 s and lands at 1.4 s.
        bool ok = FlyEffect("ExpEffect", layer, {from.x + float((i % 3) - 1) * 24, from.y}, to, 0.6f, [each] {
            if (PlayerData* player = Core::Player()) player->AddTempMoney(MoneyType::Experience, each);
            if (AudioManager* audio = Core::Audio()) audio->PlayUI(UISoundType::ExperienceCollision);
        }, 0.2f * float(i));
        flown += ok;
    }
    return flown;
}

}  // namespace zaridid
