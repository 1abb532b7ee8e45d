/*
 * Runs the slot screen: a spin is paid for and its outcome planned before a reel moves, the lanes
 * then only play that outcome, and the last one to finish triggers the payout. reelsStopped_ ties
 * these stages together, as it blocks a second spin and tells when to pay. Spin counts are read
 * from the preferences each time, so Refresh has to follow a change to them or to the spinning
 * state. Build fills in the pointers and data that Init needs for attaching the handlers.
 */
#include "game/ui/slots/UISlotMachine.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/config/ConfigError.h"
#include "game/config/GameSettings.h"
#include "game/config/JsonRead.h"
#include "game/numbers/NUtils.h"
#include "game/rules/cards/RewardGrant.h"
#include "game/services/Vibrator.h"
#include "game/ui/UIAccess.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/rewards/UIRewardPopup.h"

namespace zaridid {

namespace {
constexpr float kReelWidth = 220;
constexpr float kReelGap = 30;
constexpr float kReelHeight = 3 * kReelWidth;
// Each reel stops this much later than the one on its left.
constexpr float kStagger = 0.35f;

// Init is inside the try as well, so a ConfigError from either step is logged and the screen is
// still built with empty data.
SlotsData LoadSlots() {
    try {
        SlotsData data = LoadJsonData<SlotsData>("Data/Slots", false);
        data.Init();
        return data;
    } catch (const ConfigError& e) {
        engine::Log::Error("[Slots] {}", e.what());
        return {};
    }
}

// Missing settings or a missing icon give an empty string, which the lane takes as no picture.
std::string IconOf(SlotItem item) {
    const GameSettings* settings = Core::GameSettings();
    const std::string* icon = settings ? settings->Icons.GetSlotItemIcon(item) : nullptr;
    return icon ? *icon : std::string();
}
}  // namespace

// spinsMaxCount is only the value used until the first write; it is no cap, so purchases and wins
// can go above it.
int UISlotMachine::Spins() const { return engine::Prefs::GetInt(kSpinsPref, slots.spinsMaxCount); }
void UISlotMachine::SetSpins(int spins) { engine::Prefs::SetInt(kSpinsPref, std::max(0, spins)); }
int UISlotMachine::SpinNumber() const { return engine::Prefs::GetInt(kSpinNumberPref, 0); }
// The counter starts at kReels, which means idle. Spin sets it to 0, and it is full again only
// after the last reel's bounce.
bool UISlotMachine::Spinning() const { return reelsStopped_ < SpinPlan::kReels; }

bool UISlotMachine::Spin() {
    if (Spinning() || Spins() <= 0) return false;
    // The spin is taken and its number stored before the reels start, so leaving in the middle
    // does not give it back. The stored number starts at 0, so the first spin is number 1.
    SetSpins(Spins() - 1);
    const int number = SpinNumber() + 1;
    engine::Prefs::SetInt(kSpinNumberPref, number);
    plan_ = PlanSpin(slots, number, Core::Context().random);
    reelsStopped_ = 0;
    for (int i = 0; i < SpinPlan::kReels; ++i) {
        if (!lanes[i]) continue;
        // The three reels run for 2, 2.35 and 2.7 seconds, which makes them stop from left to
        // right.
        lanes[i]->spinTime = 2 + kStagger * float(i);
        lanes[i]->Spin(plan_.landing[i], plan_.teasing[i]);
    }
    if (resultField) resultField->SetText("");
    Refresh();
    return true;
}

// Spins are added only after SpendMoney has succeeded. If it fails, the notEnoughHardMoney window
// is shown when there is one, and the count stays as it was.
bool UISlotMachine::BuySpins() {
    PlayerData* player = ReadyPlayer();
    if (!player || slots.purchaseSpinsNumber <= 0) return false;
    if (!player->SpendMoney(slots.purchaseSpinsPrice, GameCategory::slots, GameScreen::slots, "spins")) {
        if (UICore* ui = Core::UI(); ui && ui->notEnoughHardMoney.Window()) ui->notEnoughHardMoney.Window()->Show();
        return false;
    }
    SetSpins(Spins() + slots.purchaseSpinsNumber);
    Refresh();
    return true;
}

void UISlotMachine::OnReelFinished() {
    // Each lane calls this once per spin after its bounce. The first two calls only count; the
    // third brings the counter to 3 and goes on to the payout, with Spinning() already false.
    if (++reelsStopped_ < SpinPlan::kReels) return;
    if (plan_.spinsWon > 0) SetSpins(Spins() + plan_.spinsWon);
    PlayerData* player = ReadyPlayer();
    std::string result = popups::Localized("slots_no_win");
    // Won spins take precedence over a prize. They need no ready player, since they are kept in
    // the preferences.
    if (plan_.spinsWon > 0) {
        result = popups::FormatFirst(popups::Localized("slots_spins_won"), std::to_string(plan_.spinsWon));
    } else if (plan_.prize && player) {
        std::vector<Reward> got = GrantRewards(*player, {std::make_shared<Reward>(plan_.prize->reward)});
        result = popups::Localized("slots_win");
        UICore* ui = Core::UI();
        // The rewards have been granted by this point, so the popup only displays them; without it
        // the player still has them.
        if (UIRewardPopup* popup = ui ? ui->rewardPopup.Get() : nullptr; popup && !got.empty())
            popup->ShowGranted(std::move(got), false, {});
    }
    if (resultField) resultField->SetText(result);
    Refresh();
}

void UISlotMachine::Refresh() {
    const int spins = Spins();
    if (spinsField) spinsField->SetText(popups::FormatFirst(popups::Localized("slots_spins"), std::to_string(spins)));
    if (spinButton) spinButton->SetInteractable(spins > 0 && !Spinning());
    // Waiting for the reels matters here, because the last spin may itself win new spins. For
    // example, a count of 0 offers the purchase only once all reels have stopped.
    if (buyButton) buyButton->gameObject().SetActive(spins <= 0 && !Spinning() && slots.purchaseSpinsNumber > 0);
}

// Has to run after Build has set the pointers, because null ones are skipped, and only once,
// because a second buy handler would charge twice for one tap.
void UISlotMachine::Init() {
    if (spinButton) spinButton->onClick.Add([this] { Spin(); });
    if (buyButton) buyButton->onClick.Add([this] { BuySpins(); });
    for (SlotLane* lane : lanes) {
        if (!lane) continue;
        lane->onFinished = [this] { OnReelFinished(); };
        lane->iconOf = IconOf;
        lane->randomIndex = [](int count) { return Core::Context().random.Range(0, count); };
        lane->onStop = [] {
            if (Vibrator* v = Core::Vibro()) v->Vibrate();
        };
    }
}

void UISlotMachine::Show() {
    if (Active()) return;
    UIBase::Show();
    // Layout moves the views and gives them new random symbols, which would wreck a landing in
    // progress. A screen reopened during a spin therefore keeps its reels as they are.
    if (!Spinning())
        for (SlotLane* lane : lanes)
            if (lane) lane->Layout(kReelWidth);
    if (buyButton) {
        const std::string price = NUtils::FormatMoney(slots.purchaseSpinsPrice.priceValue);
        std::string caption = popups::FormatFirst(popups::Localized("slots_buy"), std::to_string(slots.purchaseSpinsNumber));
        if (auto* label = buyButton->gameObject().GetComponentInChildren<engine::Text>(true))
            label->SetText(caption + "  " + price);
    }
    Refresh();
}

UISlotMachine& UISlotMachine::Build(engine::GameObject& root) {
    using namespace engine;
    auto popup = Widgets::PopupFrame(root, "Slots", popups::Localized("slots_title"), {980, 1400});
    GameObject& content = *popup.content;

    // Three reels of 220 and two gaps of 30 make 720, so the panel around them is 780 wide.
    const float reelsWidth = SpinPlan::kReels * kReelWidth + (SpinPlan::kReels - 1) * kReelGap;
    GameObject& reels = Widgets::Panel(content, "Reels", Skin::PanelInner);
    reels.rect.SetFixed({0.5f, 0}, {0, 60 + kReelHeight / 2}, {reelsWidth + 60, kReelHeight + 40});
    // The pay line, behind the symbols that land on it.
    GameObject& line = reels.CreateChild("PayLine");
    line.rect.SetFixed({0.5f, 0.5f}, {0, 0}, {reelsWidth + 40, kReelWidth + 10});
    auto& lineImage = line.AddComponent<Image>();
    Skin::Apply(lineImage, Skin::Frame);
    lineImage.raycastTarget = false;
    std::array<SlotLane*, SpinPlan::kReels> lanes{};
    for (int i = 0; i < SpinPlan::kReels; ++i) {
        GameObject& reel = reels.CreateChild("Reel" + std::to_string(i));
        // i - 1 centres the row on the middle reel: the offsets are -250, 0 and 250.
        reel.rect.SetFixed({0.5f, 0.5f}, {(i - 1) * (kReelWidth + kReelGap), 0}, {kReelWidth, kReelHeight});
        // A lane stacks seven views of 220, far more than the 660 high reel, so the mask hides
        // those waiting above and below.
        reel.AddComponent<RectMask>();
        SlotLane& lane = reel.AddComponent<SlotLane>();
        // The pay line is the middle of the three symbols in view.
        lane.targetY = 0;
        lanes[i] = &lane;
    }

    Text& spins = Widgets::Label(content, "Spins", "", 52, "accent_amber");
    spins.gameObject().rect.SetFixed({0.5f, 0}, {0, 60 + kReelHeight + 90}, {800, 80});
    Text& result = Widgets::Label(content, "Result", "", 46);
    result.gameObject().rect.SetFixed({0.5f, 0}, {0, 60 + kReelHeight + 180}, {800, 80});

    auto& spin = Widgets::TextButton(content, "SpinButton", popups::Localized("slots_spin"));
    spin.gameObject().rect.SetFixed({0.5f, 1}, {0, -110}, {520, Widgets::kButtonHeight});
    auto& buy = Widgets::TextButton(content, "BuyButton", "", ButtonStyle::Accent, 46);
    buy.gameObject().rect.SetFixed({0.5f, 1}, {0, -290}, {620, Widgets::kButtonHeight});
    buy.gameObject().SetActive(false);

    auto& w = Widgets::AttachPopup<UISlotMachine>(popup);
    w.lanes = lanes;
    w.slots = LoadSlots();
    w.spinsField = &spins;
    w.resultField = &result;
    w.spinButton = &spin;
    w.buyButton = &buy;
    instance_ = &w;
    return w;
}

}  // namespace zaridid
