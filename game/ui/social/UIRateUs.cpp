/*
 * Asks for a star rating and remembers it in device preferences. Trigger schedules the popup
 * unless a rating is stored, Show counts the showing, SelectStar keeps the choice in
 * selectedRating, and Rate stores it and closes. The choice is a 0-based index, while the stored
 * rating starts at 1 because 0 means not rated yet. Build fills the star arrays before it calls
 * SelectStar, and Init connects the buttons afterwards.
 */
#include "game/ui/social/UIRateUs.h"

#include "engine/core/Routines.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Url.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/social/AppLinks.h"

namespace zaridid {

namespace {
constexpr const char* kRateValue = "rateValue";
constexpr const char* kShowNumber = "rateus";
constexpr const char* kShown = "isRateIsShown";
constexpr float kStarSize = 150;
constexpr float kStarGap = 10;
}  // namespace

// Tests that the key exists, not its value, so a stored 0 would count as shown too.
bool UIRateUs::IsRateUsShown() { return engine::Prefs::HasKey(kShown); }
void UIRateUs::SetIsRateUsShown() { engine::Prefs::SetInt(kShown, 1); }
int UIRateUs::showNumber() { return engine::Prefs::GetInt(kShowNumber, 0); }
int UIRateUs::rateValue() { return engine::Prefs::GetInt(kRateValue, 0); }

void UIRateUs::Trigger() {
    // Checked when the request is made, not again when the wait ends.
    if (rateValue() != 0) return;
    UICore* ui = Core::UI();
    if (!ui) return;
    // The wait runs on the UI root, which lives for the whole run; the popup is looked up
    // again when it is due.
    ui->StartRoutine(engine::Routines::WaitSeconds(kTriggerDelay, [] {
        UICore* root = Core::UI();
        if (UIBase* w = root ? root->rateus.Window() : nullptr) w->Show();
    }));
}

void UIRateUs::Init() {
    for (int i = 0; i < kStars; ++i)
        if (starsBtn[i]) starsBtn[i]->onClick.Add([this, i] { SelectStar(i); });
    if (okBtn) okBtn->onClick.Add([this] { Rate(); });
}

void UIRateUs::Show() {
    // Without this return, a second request while the popup is open would raise the show count
    // again.
    if (Active()) return;
    UIBase::Show();
    SetIsRateUsShown();
    engine::Prefs::SetInt(kShowNumber, showNumber() + 1);
}

void UIRateUs::SelectStar(int i) {
    for (int j = 0; j < kStars; ++j) {
        if (!stars[j]) continue;
        // Star i and those before it are lit: i = 2 lights 0, 1 and 2, and i = -1 lights none.
        stars[j]->sprite = j <= i ? enabledStarSprite : starSprite;
        stars[j]->color = j <= i ? engine::Color{} : engine::Color{}.WithAlpha(0.3f);
    }
    selectedRating = i;
}

void UIRateUs::Rate() {
    // The index is above 3 for the fifth star alone. Four stars give index 3, so 4 is stored and
    // the store page stays closed.
    if (selectedRating > 3) engine::Url::Open(AppLinks::StorePage());
    engine::Prefs::SetInt(kRateValue, selectedRating + 1);
    Hide();
}

UIRateUs& UIRateUs::Build(engine::GameObject& root) {
    using namespace engine;
    auto popup = Widgets::PopupFrame(root, "RateUs", popups::Localized("rate_title"), {940, 960});
    GameObject& content = *popup.content;

    Text& desc = Widgets::Label(content, "Description", popups::Localized("rate_desc"), 46);
    desc.gameObject().rect.SetFixed({0.5f, 0}, {0, 130}, {800, 220});
    desc.wrap = true;

    GameObject& row = content.CreateChild("Stars");
    // 5 * 150 + 4 * 10 = 790.
    const float rowWidth = kStars * kStarSize + (kStars - 1) * kStarGap;
    row.rect.SetFixed({0.5f, 0}, {0, 340}, {rowWidth, kStarSize});
    auto& w = Widgets::AttachPopup<UIRateUs>(popup);
    for (int i = 0; i < kStars; ++i) {
        GameObject& star = row.CreateChild("Star" + std::to_string(i));
        // Positions are star centres from the row's left edge: 75, 235, 395, 555 and 715. The last
        // star ends at 715 + 75 = 790, exactly the row's width.
        star.rect.SetFixed({0, 0.5f}, {kStarSize / 2 + i * (kStarSize + kStarGap), 0}, {kStarSize, kStarSize});
        auto& image = star.AddComponent<Image>();
        image.preserveAspect = true;
        w.stars[i] = &image;
        w.starsBtn[i] = &star.AddComponent<Button>();
    }

    auto& ok = Widgets::TextButton(content, "OkButton", popups::Localized("rate_btn"));
    ok.gameObject().rect.SetFixed({0.5f, 1}, {0, -110}, {520, Widgets::kButtonHeight});
    w.okBtn = &ok;
    // Nothing chosen yet: every star dimmed; an OK now counts as one star.
    w.SelectStar(-1);
    // SelectStar(-1) has left -1 here, which Rate would store as 0, the value for not rated.
    w.selectedRating = 0;
    return w;
}

}  // namespace zaridid
