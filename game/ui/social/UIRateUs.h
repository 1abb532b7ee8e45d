// UIRateUs.h — the rate-the-game popup: five stars and a Rate button.
//
//   UIRateUs::Build(uiRoot);                    // hidden; binds to UICore::rateus
//   UIRateUs::Trigger();                        // shows it a second later, unless already rated
//
//   RateUs/Frame/Content/Stars/Star0 .. Star4   a star's button; Star<i> lights stars 0..i
//   RateUs/Frame/Content/OkButton               stores the rating (1 to 5) and closes; five
//                                               stars first open the store page
//
// Device preferences: "rateValue" (0 until rated, then the stars given), "rateus" (how many
// times it was shown), "isRateIsShown" (1 once shown). A reset of progress deletes them.
// Rating without touching a star gives one star: the popup then never comes back.
#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/UICore.h"

namespace zaridid {

class UIRateUs : public UIBase {
public:
    static constexpr int kStars = 5;
    static constexpr float kTriggerDelay = 1.0f;

    std::array<engine::Image*, kStars> stars{};
    std::array<engine::Button*, kStars> starsBtn{};
    engine::Button* okBtn = nullptr;
    const char* enabledStarSprite = "Sprites/UI/star_on";
    const char* starSprite = "Sprites/UI/star_off";
    int selectedRating = 0;

    static bool IsRateUsShown();
    static void SetIsRateUsShown();
    static int showNumber();
    static int rateValue();

    // The rating request of the game's moments (a rank level-up, the tutorial's mission
    // reward): nothing once rated; otherwise the popup of the UI root shows 1 s later.
    static void Trigger();

    void BindTo(UICore& ui) override { ui.rateus.Set(this); }
    void Init() override;
    void Show() override;
    // Star i (0-based) chosen: stars up to it lit, the rest dimmed.
    void SelectStar(int i);

    static UIRateUs& Build(engine::GameObject& root);

private:
    void Rate();
};

}  // namespace zaridid
