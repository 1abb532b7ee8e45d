/*
 * Runs the page where a timed income booster is started, free or for a rewarded video, and where
 * permanent double income is bought. Both ways of starting meet in StartBooster, which stamps the
 * start on the planet; RefreshTimer reads the remaining time back from there, so the page keeps no
 * clock of its own. Owning double income disables the buttons and replaces the timer. A second
 * component on the tab bar follows the same planet and player to decide when the page's tab
 * carries a badge.
 */
#include "game/ui/ads/UIAdsBoosterWindow.h"

#include "game/ui/ads/RewardedAdsBtn.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Tween.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"
#include "game/rules/offers/ProductGrant.h"
#include "game/rules/offers/PurchaseService.h"
#include "game/services/AudioManager.h"
#include "game/services/TimeManager.h"
#include "game/startup/Core.h"
#include "game/ui/AdvancedButton.h"
#include "game/ui/Palette.h"
#include "game/ui/UIAccess.h"
#include "game/ui/UICore.h"
#include "game/ui/UIGame.h"
#include "game/ui/Widgets.h"
#include "game/ui/ads/UIAdsLoading.h"
#include "game/ui/main/TabBar.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/store/UITestPurchase.h"

namespace zaridid {

using engine::GameObject;
using popups::Localized;

namespace {
constexpr const char* kTab = "Ads";
// The page between the top panel and the tab bar, as the other pages of the main screen.
constexpr float kHeaderHeight = 700;
constexpr float kIconX = -190, kIconY = 275;
constexpr float kButtonsY = 810;
constexpr float kOfferTop = 920, kOfferBottom = 1380;

// Also false while no player is ready, so callers that must tell the two apart have to check the
// player themselves.
bool HasDoubleIncome() {
    PlayerData* player = ReadyPlayer();
    return player && player->PlayerConfig.DoubleIncome == 1;
}
const GameplayData* Gameplay() {
    const GameData* data = Core::GameData();
    return data ? &data->Gameplay : nullptr;
}

// The booster as the page shows it, from the game clock the planet reads. Before that
// clock's first sample nothing is known: no time left, and nothing to restart.
struct BoosterTime {
    int64_t remaining = 0;
    // It can be started again: it has run out, or it started ahead of the game clock (the
    // device clock went back since), which the planet does not count as running either.
    bool ranOut = false;
};
// Counts whole seconds since the start. With a length of 600, a start 150 seconds ago leaves 450;
// at exactly 600 nothing is left but ranOut is still false, and it turns true at 601.
BoosterTime ReadBooster(const PlanetSave& planet, int64_t length) {
    const TimeManager* time = planet.Context().Clock();
    if (!time || !time->Initialized()) return {};
    const int64_t e = (time->serverTime() - planet.lastAdsBoosterTick) / engine::Clock::TICKS_IN_SECOND;
    if (e > length || e < 0) return {0, true};
    return {length - e, false};
}

// 125 seconds gives 2 minutes and 05 seconds, 3725 gives 62 and 05.
std::string TimeLeftText(int64_t seconds) {
    // Whole minutes, so a booster configured past an hour never reads as a few minutes.
    return fmt::format("{0} {1} : {2:02} {3}", seconds / 60, Localized("infection_acceleration_minutes"), seconds % 60,
                       Localized("infection_acceleration_seconds"));
}

// State and style change together here, so the button's look always matches what RefreshTimer
// compares against.
void SetWatchActive(AdvancedButton& watch, bool active) {
    watch.SetActive(active);
    if (engine::Button* b = watch.Button()) Widgets::SetButtonStyle(*b, active ? ButtonStyle::Accent : ButtonStyle::Secondary);
}

engine::Image& Picture(GameObject& parent, const char* name, const std::string& sprite, engine::Vec2 anchor,
                       engine::Vec2 at, float size) {
    return Widgets::Picture(parent, name, sprite, anchor, at, {size, size});
}

// A wrapping line that shrinks before it runs out of its box.
engine::Text& Paragraph(GameObject& parent, const char* name, const std::string& text, float size, const char* color,
                        engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 box) {
    engine::Text& label = Widgets::Label(parent, name, text, size, color);
    label.wrap = true;
    label.autoSize = true;
    // The text may shrink to 70 percent of its size, so 38 goes down to 26.6 at the least.
    label.minFontSize = size * 0.7f;
    label.gameObject().rect.SetFixed(anchor, at, box);
    return label;
}
}  // namespace

// ---- the page ----

void UIAdsBoosterWindow::BindTo(UICore& ui) { ui.adsBoosterWindow.Set(this); }

// Refreshes at once instead of waiting for Update, so a page opened after a change does not first
// appear with old values. The factor is cut to a whole number: 2.9 would read x2.
void UIAdsBoosterWindow::Show() {
    UIBase::Show();
    if (const GameplayData* gameplay = Gameplay(); gameplay && multiplier_)
        multiplier_->SetText(fmt::format("x{}", int(std::trunc(double(gameplay->adsWindowBoostMultiplier)))));
    RefreshOffer();
}

void UIAdsBoosterWindow::Update(float) {
    // Ownership is polled because double income can also change outside this page. Once it is
    // owned the timer is left alone, otherwise it would overwrite the "forever" text.
    if (int(HasDoubleIncome()) != shownDoubleIncome_) RefreshOffer();
    if (!HasDoubleIncome()) RefreshTimer();
}

// Brings the controls in line with ownership. It goes through handles, so a part that no longer
// exists is passed over.
void UIAdsBoosterWindow::RefreshOffer() {
    const bool owned = HasDoubleIncome();
    shownDoubleIncome_ = owned;
    if (engine::Button* b = offer_.Get()) b->SetInteractable(!owned);
    if (engine::Text* t = offerText_.Get())
        t->SetText(Localized(owned ? "offer_infection_acceleration_x2_bought" : "offer_infection_acceleration_x2"));
    if (AdvancedButton* watch = watch_.Get()) watch->SetInteractable(!owned);
    // The cool-down between videos decides with it, every frame.
    if (RewardedAdsBtn* cool = watchCooldown_.Get()) cool->interactable = !owned;
    if (GameObject* free = free_.Get())
        if (auto* b = free->GetComponent<engine::Button>()) b->SetInteractable(!owned);
    // Forgets the last value written, so that RefreshTimer fills in bar and text again even if the
    // remaining seconds are the same as before.
    shownRemaining_ = -1;
    if (!owned) {
        RefreshTimer();
        return;
    }
    if (engine::Image* fill = timeFill_.Get()) fill->fillAmount = 0;
    if (engine::Text* text = timeText_.Get()) text->SetText(Localized("offer_infection_acceleration_forever"));
}

// Leaves the display as it is until both planet and configuration are available, and touches
// widgets only on a change, since it runs each frame while double income is not owned.
void UIAdsBoosterWindow::RefreshTimer() {
    PlanetSave* planet = ReadyPlanet();
    const GameplayData* gameplay = Gameplay();
    if (!planet || !gameplay) return;
    const int64_t length = gameplay->adsWindowBoostSec;
    const BoosterTime booster = ReadBooster(*planet, length);
    // Has to come before the early return below. The remaining time reaches 0 one second before
    // ranOut turns true, so on that later change the seconds are equal and the button would never
    // be activated.
    if (AdvancedButton* watch = watch_.Get(); watch && (watch->State() == ButtonState::Active) != booster.ranOut)
        SetWatchActive(*watch, booster.ranOut);
    if (booster.remaining == shownRemaining_) return;
    shownRemaining_ = booster.remaining;
    // 450 of 600 seconds fills 0.75 of the bar; a length of zero gives an empty bar instead of a
    // division by zero.
    if (engine::Image* fill = timeFill_.Get())
        fill->fillAmount = length > 0 ? float(double(booster.remaining) / double(length)) : 0;
    if (engine::Text* text = timeText_.Get()) text->SetText(TimeLeftText(booster.remaining));
}

// Both buttons sit in the same place on the page, so exactly one of them is made visible.
void UIAdsBoosterWindow::SetFreeButtonActive(bool active) {
    if (GameObject* free = free_.Get()) free->SetActive(active);
    if (AdvancedButton* watch = watch_.Get()) watch->gameObject().SetActive(!active);
}

// Gives the zero vector when the button is gone, which a caller cannot tell from a real point at
// the origin.
engine::Vec2 UIAdsBoosterWindow::GetFreeButtonPoint(engine::Vec2 edge, float multiplier) const {
    GameObject* free = free_.Get();
    return free ? Widgets::EdgePoint(*free, edge, multiplier) : engine::Vec2{};
}

// The start is stamped first, because RefreshTimer works out the remaining time from it. Whether a
// booster may start is for the callers to decide; nothing here checks for one still running or for
// double income.
void UIAdsBoosterWindow::StartBooster() {
    PlanetSave* planet = ReadyPlanet();
    if (!planet) return;
    planet->InitLastAdsBoosterTick();
    shownRemaining_ = -1;
    RefreshTimer();
    PlayEffect();
}

void UIAdsBoosterWindow::PlayEffect() {
    if (engine::ParticleBurst* ps = ps_.Get()) ps->Burst(36);
    if (GameObject* icon = icon_.Get()) {
        // A scale animation still running from an earlier start would fight over the icon's size
        // with the new one.
        engine::Tween::Kill(*icon);
        icon->rect.scale = {1.25f, 1.25f};
        engine::Tween::Scale(*icon, 1.0f, 0.45f).SetEase(engine::Ease::OutBack);
    }
    PlayUISound(UISoundType::ChestRewardDrop);
}

// Without a ready planet the click changes nothing and the free button stays for another try.
// Otherwise the button is swapped for the video one before the booster starts, and listeners hear
// of it last, when the start is already stamped.
void UIAdsBoosterWindow::HandleFreeButtonClick() {
    if (!ReadyPlanet()) return;
    SetFreeButtonActive(false);
    StartBooster();
    OnBoosterButonClick.Raise(UIAdsBoosterButtonType::Free);
}

void UIAdsBoosterWindow::HandleAdsButtonClick() {
    const GameplayData* gameplay = Gameplay();
    PlanetSave* planet = ReadyPlanet();
    // Checked again here rather than relying on the button's look, which only follows the planet
    // at the next refresh.
    if (planet && gameplay && !HasDoubleIncome() && ReadBooster(*planet, gameplay->adsWindowBoostSec).ranOut) {
        // The video may pay after this page was hidden, or never.
        engine::Handle<UIAdsBoosterWindow> self = this;
        auto paid = [self] {
            if (UIAdsBoosterWindow* w = self.Get()) w->StartBooster();
        };
        // When showRewarded is set it takes the place of the ads loading window; with neither
        // available no video is requested.
        if (showRewarded) {
            showRewarded(paid);
        } else if (UICore* ui = Core::UI()) {
            if (UIAdsLoading* loading = ui->adsLoading.Get()) loading->ShowAds(paid, AdsPlacement::ads_window_booster, "");
        }
    }
    // Raised for each click, even if no video was requested, so listeners must not read it as a
    // started booster.
    OnBoosterButonClick.Raise(UIAdsBoosterButtonType::Ads);
}

// A store set on the page takes precedence over the test purchase window; null when there is
// neither, and HandleOfferClick then does nothing.
PurchaseService* UIAdsBoosterWindow::Store() const {
    if (store) return store;
    UICore* ui = Core::UI();
    return ui ? ui->testPurchase.Get() : nullptr;
}

// Buys double income. The grant goes to the player that is ready when the answer comes, and the
// page is needed only for the event and the visuals.
void UIAdsBoosterWindow::HandleOfferClick() {
    PurchaseService* shop = Store();
    if (HasDoubleIncome() || purchasing_ || !shop) return;
    // Set before Buy, so an answer given during the call clears it rather than being overwritten.
    // Until the answer comes, further clicks are ignored.
    purchasing_ = true;
    engine::Handle<UIAdsBoosterWindow> self = this;
    // Whether the store grants on receipt is asked now and kept with the callback, so the answer
    // does not depend on the store still being there.
    shop->Buy(ProductGrant::kDoubleIncome, OnlyOnce([self, granted = shop->GrantsOnReceipt()](bool bought) {
        UIAdsBoosterWindow* w = self.Get();
        // Cleared ahead of the checks below, so a declined purchase can be tried again.
        if (w) w->purchasing_ = false;
        PlayerData* player = ReadyPlayer();
        // Paid for is paid for: granted even should the page be gone (by the receipt's
        // ledger when the store keeps receipts).
        if (!bought || !player) return;
        // Skipped for a store that grants on receipt, where a second grant would come on top of
        // the first.
        if (!granted) ProductGrant::GrantDoubleIncome(*player);
        PlayUISound(UISoundType::StoreBuy);
        if (!w) return;
        w->OnBoosterButonClick.Raise(UIAdsBoosterButtonType::Offer);
        w->RefreshOffer();
        if (engine::ParticleBurst* ps = w->ps_.Get()) ps->Burst(36);
    }));
}

// Lays out the page with fixed positions, then adds the window component and gives it the parts
// its methods work on. Buttons and tab are connected last, when those parts are filled in.
UIAdsBoosterWindow& UIAdsBoosterWindow::Build(UIGame& game) {
    using namespace engine;
    GameObject& area = UIGame::AddPageArea(game.gameObject(), "AdsPage");
    GameObject& page = area.CreateChild("AdsBooster");
    page.rect.Stretch();

    GameObject& header = Widgets::HeaderBand(page, "Header", kHeaderHeight);
    Text& title = Widgets::Label(header, "Title", Localized("boost_title"), 60);
    title.bold = true;
    title.autoSize = true;
    title.minFontSize = 40;
    title.gameObject().rect.SetFixed({0.5f, 0}, {0, 75}, {940, 90});

    Image& glow = Picture(header, "Glow", Skin::Glow.path, {0.5f, 0}, {kIconX, kIconY}, 420);
    glow.color = Palette::Get("accent_cyan").WithAlpha(0.5f);
    Image& icon = Picture(header, "Icon", "Sprites/UI/tab_boost", {0.5f, 0}, {kIconX, kIconY}, 270);
    GameObject& sparks = header.CreateChild("Effect");
    sparks.rect.SetFixed({0.5f, 0}, {kIconX, kIconY}, {10, 10});
    auto& ps = sparks.AddComponent<ParticleBurst>();
    ps.settings.sprite = Skin::Spark.path;
    ps.settings.startColor = Palette::Get("accent_lime");
    ps.settings.endColor = Palette::Get("accent_cyan").WithAlpha(0);
    ps.settings.gravity = 600;
    ps.settings.speedMin = 400;
    ps.settings.speedMax = 1100;
    ps.settings.lifetime = 1.0f;
    ps.settings.sizeStart = 42;
    ps.settings.sizeEnd = 8;

    // The configuration's factor as the economy applies it, written on Show.
    Text& times = Widgets::Label(header, "Multiplier", "", 170, "accent_lime");
    times.bold = true;
    times.gameObject().rect.SetFixed({0.5f, 0}, {170, kIconY - 10}, {400, 220});

    Paragraph(header, "Description", Localized("boost_desc"), 38, "text_secondary", {0.5f, 0}, {0, 485}, {920, 110});
    auto bar = Widgets::ProgressBar(header, "TimeLeft");
    bar.root->rect.SetFixed({0.5f, 0}, {0, 615}, {880, 76});
    bar.caption->fontSize = 40;

    Button& watch = Widgets::TextButton(page, "Watch", Localized("ad_watch_text"), ButtonStyle::Secondary, 54);
    watch.gameObject().rect.SetFixed({0.5f, 0}, {0, kButtonsY}, {640, Widgets::kButtonHeight});
    GameObject* watchLabel = watch.gameObject().Find("Label");
    // The left margin of 110 keeps the caption clear of the ad icon, which is 76 wide and centred
    // 78 from the left edge, so it ends at 116 minus any empty border in the picture.
    watchLabel->rect.Stretch(110, 0, 40, 12);
    auto& watchText = *watchLabel->GetComponent<Text>();
    watchText.autoSize = true;
    watchText.minFontSize = 34;
    Picture(watch.gameObject(), "AdIcon", "Sprites/Icons/ads", {0, 0.5f}, {78, -6}, 76);
    auto& watchState = watch.gameObject().AddComponent<AdvancedButton>();
    watchState._button = &watch;
    watchState._text = &watchText;

    Button& free = Widgets::TextButton(page, "Free", Localized("ui_free"), ButtonStyle::Primary, 60);
    free.gameObject().rect.SetFixed({0.5f, 0}, {0, kButtonsY}, {640, Widgets::kButtonHeight});

    GameObject& offerPanel = Widgets::Panel(page, "Offer");
    // Stretches across the page with 24 at each side. Both anchors share one vertical position, so
    // the offsets 920 and 1380 give a fixed height of 460.
    offerPanel.rect.anchorMin = {0, 0};
    offerPanel.rect.anchorMax = {1, 0};
    offerPanel.rect.offsetMin = {24, kOfferTop};
    offerPanel.rect.offsetMax = {-24, kOfferBottom};
    Image& offerGlow = Picture(offerPanel, "Glow", Skin::Glow.path, {0, 0}, {160, 140}, 280);
    offerGlow.color = Palette::Get("accent_amber").WithAlpha(0.5f);
    Picture(offerPanel, "Icon", "Sprites/Icons/income_x2", {0, 0}, {160, 140}, 190);
    Paragraph(offerPanel, "Description", Localized("boost_offer_desc"), 44, "text_primary", {0, 0}, {640, 140},
              {700, 200})
        .bold = true;
    Button& offer = Widgets::TextButton(offerPanel, "Button", Localized("offer_infection_acceleration_x2"),
                                        ButtonStyle::Primary, 56);
    offer.gameObject().rect.SetFixed({0.5f, 1}, {0, -115}, {940, Widgets::kButtonHeight});
    Text& offerText = *offer.gameObject().Find("Label")->GetComponent<Text>();
    offerText.autoSize = true;
    offerText.minFontSize = 36;

    // Last: the window starts hidden.
    auto& w = page.AddComponent<UIAdsBoosterWindow>();
    w.free_ = &free.gameObject();
    w.watch_ = &watchState;
    // Attached after the caption and icon exist, because only children present at this moment are
    // hidden during the cool-down.
    w.watchCooldown_ = &RewardedAdsBtn::Attach(watch);
    w.offer_ = &offer;
    w.offerText_ = &offerText;
    w.timeFill_ = bar.fill;
    w.timeText_ = bar.caption;
    w.ps_ = &ps;
    w.icon_ = &icon.gameObject();
    w.multiplier_ = &times;
    // Starts as inactive; RefreshTimer activates it once the planet's clock shows that the booster
    // has run out.
    SetWatchActive(watchState, false);
    w.SetFreeButtonActive(false);
    free.onClick.Add([ptr = &w] { ptr->HandleFreeButtonClick(); });
    watch.onClick.Add([ptr = &w] { ptr->HandleAdsButtonClick(); });
    offer.onClick.Add([ptr = &w] { ptr->HandleOfferClick(); });

    if (TabBar* tabs = game.GetTabBar()) {
        // The tab drives the page's visibility through these two callbacks, and kTab is the key by
        // which the badge finds the tab later.
        tabs->AddTab(kTab, "Sprites/UI/tab_boost", "tab_boost", [ptr = &w] { ptr->Show(); }, [ptr = &w] { ptr->Hide(); });
        tabs->PlaceBefore(kTab, "Upgrade");
        AdsTabBadge::Attach(*tabs);
    }
    return w;
}

// ---- the tab's badge ----

AdsTabBadge& AdsTabBadge::Attach(TabBar& bar) { return bar.gameObject().AddComponent<AdsTabBadge>(); }

// Opening the page's tab counts as having seen the badge and clears it. The token is kept so that
// OnDestroy can remove this listener.
void AdsTabBadge::Awake() {
    TabBar* bar = gameObject().GetComponent<TabBar>();
    bar_ = bar;
    if (!bar) return;
    tabToken_ = bar->OnTabClicked.Add([this](const std::string& tab) {
        if (tab != kTab) return;
        wanted_ = false;
        Refresh();
    });
}

void AdsTabBadge::OnDestroy() {
    if (TabBar* bar = bar_.Get()) bar->OnTabClicked.Remove(tabToken_);
    // The registry's player is the one subscribed to, unless it has been replaced (and gone).
    if (player_ && Core::Player() == player_) player_->InitializedEvent.Remove(initToken_);
}

// Called each frame because the player may appear late or be replaced. A player already followed
// is skipped, so it is subscribed to only once.
void AdsTabBadge::Follow() {
    PlayerData* player = Core::Player();
    if (!player || player == player_) return;
    player_ = player;
    engine::Handle<AdsTabBadge> self = this;
    initToken_ = player->InitializedEvent.Add([self] {
        if (AdsTabBadge* b = self.Get()) b->OnInitialized();
    });
    // The event may have been raised before this subscription, so a player that is already
    // initialized is handled directly.
    if (player->Initialized()) OnInitialized();
}

void AdsTabBadge::OnInitialized() {
    PlanetSave* planet = ReadyPlanet();
    // A fresh player gets the badge when no booster is running and double income is not owned;
    // without a planet there is none.
    wanted_ = planet && !planet->IsAdsTimerActive() && !HasDoubleIncome();
    Refresh();
}

void AdsTabBadge::Update(float) {
    Follow();
    PlanetSave* planet = ReadyPlanet();
    if (!planet) return;
    // The booster is about to run out: the player is called back once per start.
    if (!HasDoubleIncome() && planet->IsAdsTimerFinished() && !planet->IsHandledAdsTimerFinished) {
        planet->HandleAdsTimerFinished();
        // Brings the badge back even if an earlier visit to the tab had cleared it.
        wanted_ = true;
    }
    Refresh();
}

void AdsTabBadge::Refresh() {
    // Ownership is tested here as well, so buying double income removes a badge that is still
    // wanted.
    const int show = wanted_ && !HasDoubleIncome();
    if (show == shown_) return;
    TabBar* bar = bar_.Get();
    AdvancedButton* tab = bar ? bar->Tab(kTab) : nullptr;
    if (!tab) return;
    // Recorded only once the tab has been found; until then each Update tries again.
    shown_ = show;
    tab->SetNotificationText("1");
    tab->SetNotificationActive(show);
}

}  // namespace zaridid
