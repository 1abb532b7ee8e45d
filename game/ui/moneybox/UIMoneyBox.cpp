/*
 * Offers the money earned while the player was away and pays it out plain, or doubled after a
 * rewarded video. Check computes the offer from the player, the game data and the clock; Open
 * hands it to claim_, fills in the window and shows it. claim_ holds what is still to be paid, and
 * the buttons, the back key and Hide all settle through it, while Paid only animates the result.
 * waiting_ and request_ tie a video's answer to the offer it was asked for. BuildMoneyBox must
 * have set the widget fields before Open is called.
 */
#include "game/ui/moneybox/UIMoneyBox.h"

#include <algorithm>
#include <unordered_map>

#include "fmt/format.h"

#include "engine/core/Log.h"
#include "game/rules/ads/RewardedVideoStandIn.h"
#include "game/ui/ads/RewardedAdsBtn.h"
#include "game/config/GameData.h"
#include "game/config/GameSettings.h"
#include "game/startup/Core.h"
#include "game/ui/GameManager.h"
#include "game/services/TimeManager.h"
#include "game/numbers/NUtils.h"
#include "game/services/Localization.h"
#include "game/model/PlayerData.h"
#include "game/ui/Palette.h"
#include "game/ui/FlyEffect.h"
#include "game/ui/UICore.h"
#include "game/ui/UIGame.h"
#include "game/ui/Widgets.h"
#include "game/ui/main/TopPanel.h"

namespace zaridid {

using engine::GameObject;

namespace {
// The English text stands in while no table is loaded (tools, tests, a failed load).
std::string Loc(const std::string& key) {
    static const std::unordered_map<std::string, std::string> kEnglish = {
        {"moneybox_title", "Welcome back!"},
        {"moneybox_desc", "While you were away, your factories earned:"},
        {"ui_claim", "Claim"},
        {"moneybox_take_x2", "Claim x2"},
        {"moneybox_away", "You were away for {0}"},
        {"offer_timer_day", "d"},
        {"offer_timer_hour", "h"},
        {"offer_timer_minutes", "min"},
    };
    Localization* loc = Core::Localizator();
    std::string text = loc ? loc->Get(key) : key;
    // A text equal to its key counts as missing and sends the lookup to the English table. A key
    // absent there too is returned as it is.
    if (text != key) return text;
    auto it = kEnglish.find(key);
    return it != kEnglish.end() ? it->second : key;
}

std::string StageIcon(int id) {
    GameSettings* s = Core::GameSettings();
    const std::string* i = s ? s->Icon(GameSettings::IconSet::stageResourceIcons, id) : nullptr;
    // With no settings or no icon for the id, the path is built from the id: 3 gives
    // "Sprites/Resources/r_3".
    return i ? *i : "Sprites/Resources/r_" + std::to_string(id);
}
}  // namespace

// Whole minutes, rounded down, with negative times counted as zero. For 93784 seconds, days is 1,
// hours is 26 % 24 = 2 and minutes is 1563 % 60 = 3, giving "1 d 2 h 3 min" in English. Hours stay
// in once there are days, even at 0, and minutes are shown in every case, so 59 seconds reads "0
// min".
std::string UIMoneyBox::AwayDuration(int64_t seconds) {
    const int64_t s = std::max<int64_t>(0, seconds);
    const int64_t days = s / 86400, hours = s / 3600 % 24, minutes = s / 60 % 60;
    std::string text;
    if (days > 0) text = fmt::format("{} {} ", days, Loc("offer_timer_day"));
    if (days > 0 || hours > 0) text += fmt::format("{} {} ", hours, Loc("offer_timer_hour"));
    return text + fmt::format("{} {}", minutes, Loc("offer_timer_minutes"));
}

void UIMoneyBox::ShowProduced() {
    // Holds pointers into delivered, used only within this call. Zero amounts take no slot, and
    // entries beyond the number of slots are left out.
    std::vector<const DeliveredAmount*> shown;
    for (const DeliveredAmount& d : delivered)
        if (d.amount.Sign() > 0 && shown.size() < producedSlots.size()) shown.push_back(&d);
    // Centred in a row, each slot an icon with its amount.
    constexpr float kSlot = 160;
    // Centre of the first slot, counted from the middle of the row. Three slots give -240 + 80 =
    // -160, so they stand at -160, 0 and 160; a single one stands at 0.
    const float left = -kSlot * float(shown.size()) / 2 + kSlot / 2;
    for (size_t i = 0; i < producedSlots.size(); ++i) {
        GameObject* slot = producedSlots[i];
        if (!slot) continue;
        // Slots beyond the shown amounts are switched off, as they may still be on from an earlier
        // offer.
        slot->SetActive(i < shown.size());
        if (i >= shown.size()) continue;
        slot->rect.SetAnchoredPosition({left + kSlot * float(i), 0});
        // Relies on the children named "Icon" and "Amount" that BuildMoneyBox gives each slot;
        // renaming them there means renaming them here.
        if (auto* icon = slot->Find("Icon")->GetComponent<engine::Image>()) icon->sprite = StageIcon(shown[i]->stageResourceId);
        if (auto* amount = slot->Find("Amount")->GetComponent<engine::Text>())
            amount->SetText("+" + NUtils::FormatMoney(shown[i]->amount));
    }
}

// Returns true only when the window was opened by this call. False covers services that are not
// ready, no recorded time, nothing to offer and an offer already open.
bool UIMoneyBox::Check() {
    engine::Log::Debug("money box check start");
    PlayerData* player = Core::Player();
    GameData* data = Core::GameData();
    TimeManager* clock = Core::Time();
    if (!player || !data || !clock || !clock->Initialized() || !player->Initialized()) return false;
    engine::Log::Debug("time is okay");
    engine::Log::Debug("time is {}", player->Timers.t1);
    // The absence is measured from a recorded time, so without a positive one there is nothing to
    // compute.
    if (player->Timers.t1 <= 0) return false;
    engine::Log::Debug("last action time is okay");
    return Open(OfflineIncome::Compute(OfflineIncome::Gather(*player, *data, clock)));
}

bool UIMoneyBox::Open(const OfflineIncomeOffer& offer) {
    // Already offering an amount: a second check neither replaces nor adds to it.
    if (claim_.IsOpen()) return false;
    // Set before the offer is checked, so totalMoney also holds the amount of an offer that is
    // then not shown.
    totalMoney = offer.amount;
    moneyType = MoneyType::Soft;
    if (!offer.show) return false;
    claim_.Open(totalMoney);
    // claim_ has the last word: if it did not open for this amount, the window stays closed.
    if (!claim_.IsOpen()) return false;
    waiting_ = false;
    // A video answer still due from an earlier offer carries an older number and is dropped in
    // onClickTakeX2.
    ++request_;
    totalRewardField->SetText(NUtils::FormatMoney(totalMoney));
    if (awayField) {
        std::string away = Loc("moneybox_away");
        const size_t at = away.find("{0}");
        // Replaces the three characters of "{0}"; 7500 seconds gives "You were away for 2 h 5
        // min". A translation without the mark is shown unchanged.
        if (at != std::string::npos) away.replace(at, 3, AwayDuration(offer.seconds));
        awayField->SetText(away);
    }
    ShowProduced();
    // A doubled claim closes the window with both buttons still off, so each new offer has to
    // switch them on again.
    SetButtons(true);
    Show();
    return true;
}

// Purely visual: the amount has been settled with claim_ before this runs, so a missing panel or
// counter costs the animation and no money. A zero amount shows nothing.
void UIMoneyBox::Paid(const BigInt& paid) {
    if (paid.Sign() <= 0 || !totalRewardField) return;
    UICore* ui = Core::UI();
    UIGame* game = ui ? ui->game.Get() : nullptr;
    TopPanel* top = game ? game->GetTopPanel() : nullptr;
    GameObject* coins = top ? top->SoftTarget() : nullptr;
    // The coins go on the window's parent because the window is hidden right after paying, and its
    // children would disappear with it.
    GameObject* layer = gameObject().Parent();
    if (!coins || !layer) return;
    // A few coins from the amount to the coin counter, one after another.
    engine::Vec2 from = PixelCentre(totalRewardField->gameObject()), to = CounterIconPoint(*coins);
    // The three coins start 40 to the left, at the centre and 40 to the right, with delays of 0,
    // 0.08 and 0.16.
    for (int i = 0; i < 3; ++i)
        FlyEffect(GameManager::SoftEffect, *layer, {from.x + float(i - 1) * 40, from.y}, to, 0.6f, {}, 0.08f * float(i));
}

void UIMoneyBox::SetButtons(bool on) {
    takeBtn->SetInteractable(on);
    // With the cooldown component attached, only its flag is set here and the button is left to
    // it; otherwise the button is set directly. Either way, doubling needs a video source.
    if (x2Cooldown_) x2Cooldown_->interactable = on && rewardedVideo != nullptr;
    else takeX2Btn->SetInteractable(on && rewardedVideo != nullptr);
}

void UIMoneyBox::onClickTake() {
    // Ignored while a video is pending, since taking the plain amount then would use up the claim
    // that the video is meant to double.
    if (waiting_ || !claim_.IsOpen()) return;
    if (PlayerData* player = Core::Player()) Paid(claim_.Take(*player));
    Hide();
}

void UIMoneyBox::onClickTakeX2() {
    if (waiting_ || !claim_.IsOpen() || !rewardedVideo) return;
    waiting_ = true;
    SetButtons(false);
    // The number is captured by the callback. If this request is 2 and a new offer has since
    // raised request_ to 3, the late answer no longer matches and cannot pay the new offer.
    int request = ++request_;
    rewardedVideo->ShowRewarded(AdsPlacement::money_box, "", [this, request](RewardedOutcome outcome) {
        // The box may have been closed (and paid once) while the video played.
        if (request != request_ || !waiting_) return;
        waiting_ = false;
        if (outcome != RewardedOutcome::Rewarded) {
            // The claim is still open after an unfinished video, so the player can take the plain
            // amount or try the video again.
            SetButtons(true);
            return;
        }
        if (PlayerData* player = Core::Player()) Paid(claim_.TakeDoubled(*player));
        Hide();
    });
}

// Does not look at waiting_, so leaving during a video pays the plain amount. If nothing is left
// to take, Paid ignores the zero.
void UIMoneyBox::BackAction() {
    if (PlayerData* player = Core::Player()) Paid(claim_.Take(*player));
    UIBase::BackAction();
}

void UIMoneyBox::Hide() {
    // However the window closes, an amount still on offer is taken once: the tick has
    // already forgotten the absence, so leaving it would lose the money.
    if (claim_.IsOpen())
        if (PlayerData* player = Core::Player()) Paid(claim_.Take(*player));
    // Makes a video answer that arrives after closing return before it touches the claim.
    waiting_ = false;
    // What the cells made belongs to this absence only.
    delivered.clear();
    UIBase::Hide();
}

void UIMoneyBox::BindTo(UICore& ui) { ui.moneyBox.Set(this); }

UIMoneyBox& BuildMoneyBox(GameObject& root, IRewardedVideo* rewardedVideo) {
    auto popup = Widgets::PopupFrame(root, "MoneyBox", Loc("moneybox_title"), {900, 1000});
    GameObject& content = *popup.content;

    engine::Text& away = Widgets::Label(content, "Away", "", 46, "text_primary");
    away.bold = true;
    away.autoSize = true;
    away.minFontSize = 30;
    away.maxFontSize = 46;
    // Both anchors lie on the top edge and y grows downwards, so this strip runs from 10 to 74
    // across the full width, less 20 on each side. The description and the reward panel follow at
    // 78 and 180; the buttons are measured up from the bottom edge.
    away.gameObject().rect.anchorMin = {0, 0};
    away.gameObject().rect.anchorMax = {1, 0};
    away.gameObject().rect.offsetMin = {20, 10};
    away.gameObject().rect.offsetMax = {-20, 74};

    engine::Text& desc = Widgets::Label(content, "Description", Loc("moneybox_desc"), 38, "text_secondary");
    desc.wrap = true;
    desc.autoSize = true;
    desc.minFontSize = 26;
    desc.maxFontSize = 38;
    desc.gameObject().rect.anchorMin = {0, 0};
    desc.gameObject().rect.anchorMax = {1, 0};
    desc.gameObject().rect.offsetMin = {20, 78};
    desc.gameObject().rect.offsetMax = {-20, 170};

    GameObject& reward = Widgets::Panel(content, "Reward", Skin::PanelInner);
    reward.rect.anchorMin = {0, 0};
    reward.rect.anchorMax = {1, 0};
    reward.rect.offsetMin = {40, 180};
    reward.rect.offsetMax = {-40, 530};
    Widgets::Glow(reward, {0.5f, 0}, {0, 105}, {300, 300}, Palette::Get("accent_amber").WithAlpha(0.55f));
    Widgets::Picture(reward, "Coin", "Sprites/Icons/soft_big", {0.5f, 0}, {0, 105}, {170, 170});
    engine::Text& amount = Widgets::Label(reward, "Amount", "", 96, "accent_amber");
    amount.bold = true;
    amount.gameObject().rect.anchorMin = {0, 1};
    amount.gameObject().rect.anchorMax = {1, 1};
    amount.gameObject().rect.offsetMin = {20, -170};
    amount.gameObject().rect.offsetMax = {-20, -74};

    // What the cells made meanwhile, under the coins.
    GameObject& produced = reward.CreateChild("Produced");
    produced.rect.anchorMin = {0, 1};
    produced.rect.anchorMax = {1, 1};
    produced.rect.offsetMin = {10, -78};
    produced.rect.offsetMax = {-10, -6};
    std::array<GameObject*, UIMoneyBox::kProducedSlots> slots{};
    for (int i = 0; i < UIMoneyBox::kProducedSlots; ++i) {
        GameObject& slot = produced.CreateChild("Item_" + std::to_string(i + 1));
        // The position is only a start, as ShowProduced places the slots 160 apart; a width of 156
        // leaves a gap of 4 between neighbours.
        slot.rect.SetFixed({0.5f, 0.5f}, {0, 0}, {156, 80});
        GameObject& icon = slot.CreateChild("Icon");
        icon.rect.SetFixed({0, 0.5f}, {28, 0}, {56, 56});
        auto& iconImage = icon.AddComponent<engine::Image>();
        iconImage.preserveAspect = true;
        iconImage.raycastTarget = false;
        engine::Text& amount = Widgets::Label(slot, "Amount", "", 36, "accent_lime", engine::TextAlign::Left);
        amount.bold = true;
        amount.autoSize = true;
        amount.minFontSize = 22;
        amount.maxFontSize = 36;
        // The icon covers 0 to 56, so the amount starts at 60 and shrinks to fit the rest of the
        // slot.
        amount.gameObject().rect.Stretch(60, 0, 0, 0);
        slot.SetActive(false);
        slots[size_t(i)] = &slot;
    }

    engine::Button& take = Widgets::TextButton(content, "Take", Loc("ui_claim"), ButtonStyle::Secondary, 50);
    // At 360 wide and 200 either side of the middle, the two buttons leave a gap of 40 between
    // them.
    take.gameObject().rect.SetFixed({0.5f, 1}, {-200, -110}, {360, Widgets::kButtonHeight});
    engine::Button& x2 = Widgets::TextButton(content, "TakeX2", Loc("moneybox_take_x2"), ButtonStyle::Accent, 50);
    x2.gameObject().rect.SetFixed({0.5f, 1}, {200, -110}, {360, Widgets::kButtonHeight});
    GameObject& adIcon = x2.gameObject().CreateChild("AdIcon");
    adIcon.rect.SetFixed({0, 0.5f}, {62, -6}, {64, 64});
    // The caption centres in what the icon leaves free.
    x2.gameObject().Find("Label")->rect.Stretch(96, 0, 24, 12);
    // Some languages say "take twice" in twice the letters: shrink rather than run under the icon.
    for (engine::Button* b : {&take, &x2}) {
        engine::Text& label = *b->gameObject().Find("Label")->GetComponent<engine::Text>();
        label.autoSize = true;
        label.minFontSize = 30;
    }
    auto& adImage = adIcon.AddComponent<engine::Image>();
    adImage.sprite = "Sprites/Icons/ads";
    // The icon lies on top of the button, so it must not catch the taps meant for it.
    adImage.raycastTarget = false;

    auto& window = Widgets::AttachPopup<UIMoneyBox>(popup);
    window.totalRewardField = &amount;
    window.awayField = &away;
    window.producedSlots = slots;
    window.takeBtn = &take;
    window.takeX2Btn = &x2;
    // From here on SetButtons steers the x2 button through this component.
    window.x2Cooldown_ = &RewardedAdsBtn::Attach(x2);
    window.rewardedVideo = rewardedVideo;
    // Wired here, so the box works with or without UICore::Init.
    take.onClick.Add([w = &window] { w->onClickTake(); });
    x2.onClick.Add([w = &window] { w->onClickTakeX2(); });
    return window;
}

}  // namespace zaridid
