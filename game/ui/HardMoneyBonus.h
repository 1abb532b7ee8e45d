// HardMoneyBonus.h — a gem that flies from one point of the screen to another, swelling on
// the way, and hides when it arrives (the UI root's `hardMoneyBonus`).
//
//   HardMoneyBonus::Build(uiRoot);                          // hidden; binds to UICore::hardMoneyBonus
//   if (HardMoneyBonus* fx = Core::UI()->hardMoneyBonus) fx->Show(PixelCentre(button), CounterIconPoint(gems));
//
// Show(from, to) places the gem at `from` (output pixels) and shows it; each frame t grows by
// speed × dt (scaled time) up to 1, the gem sits at from + (to − from) × t with scale
// 1 + maxScale × scaleCurve(t), and at t = 1 it is at `to` and hides itself. A Show during
// a flight starts over from the new `from`. It only moves a picture: whoever shows it
// grants the gems.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/UIBase.h"

namespace zaridid {

class HardMoneyBonus : public engine::Component, public UIRootMember {
public:
    static constexpr const char* kName = "HardMoneyBonus";
    // Drawn over the windows under `root`: build it after them.
    static HardMoneyBonus& Build(engine::GameObject& root);

    float speed = 1;
    float maxScale = 2;
    // 0 at both ends and 1 halfway: the gem swells in flight and lands at its own size.
    std::function<float(float)> scaleCurve = SwellCurve;
    static float SwellCurve(float t);

    void Show(engine::Vec2 from, engine::Vec2 to);
    bool Flying() const { return flying_; }
    float Progress() const { return t_; }

    void BindTo(UICore& ui) override;

protected:
    void Update(float dt) override;

private:
    void Place(float t);

    engine::Vec2 from_, to_;
    float t_ = 0;
    bool flying_ = false;
};

}  // namespace zaridid
