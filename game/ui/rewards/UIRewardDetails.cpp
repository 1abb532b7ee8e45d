/*
 * Shows what a reward list, a chest or a mission holds and, where a price or a finished mission
 * allows it, hands it out. Every view starts in ShowRewards, which resets the mode, opens the
 * chest entries and fills the cells; ShowChest and ShowMission then add their own state and lay
 * the window out again. The mode lives in two fields: priced_ for a purchase, missionSaveId_ for a
 * mission, both unset for a plain list. Update keeps the free-chest countdown and the mission's
 * progress fresh, and Hide clears the mode. Rewards leave through UIRewardPopup, either from
 * HandOut or from a mission claim.
 */
#include "game/ui/rewards/UIRewardDetails.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "game/config/ChestsData.h"
#include "game/config/GameData.h"
#include "game/config/GameplayData.h"
#include "game/config/RewardSettings.h"
#include "game/model/MissionSave.h"
#include "game/model/PlayerData.h"
#include "game/numbers/NUtils.h"
#include "game/rules/ads/RewardedVideoStandIn.h"
#include "game/rules/cards/ChestRules.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/rules/cards/RewardGrant.h"
#include "game/rules/missions/MissionRules.h"
#include "game/services/AudioManager.h"
#include "game/services/TimeManager.h"
#include "game/startup/Core.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/ads/UIAdsLoading.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/popups/UINotEnoughMoney.h"
#include "game/ui/rewards/RewardLook.h"
#include "game/ui/rewards/UIRewardPopup.h"

namespace zaridid {

using engine::GameObject;

namespace {

// Sizes in reference units; the content is the frame less its title band and padding.
constexpr float kFrameWidth = 940;
// 940 less 48 on each side is 844. A full row of four cells takes 4 * 188 + 3 * 24 = 824, so it
// fits with 10 to spare at each edge; wider cells or gaps need a wider frame.
constexpr float kContentWidth = kFrameWidth - 2 * 48;
constexpr float kFramePadding = 168 + 48;
constexpr engine::Vec2 kCellSize{188, 232};
constexpr float kCellGap = 24;
constexpr int kColumns = 4;
constexpr float kDescriptionHeight = 120;
constexpr float kChestSide = 300;
constexpr float kRarityHeight = 76;

// Puts a part centred horizontally with its upper edge at `top`, counted downwards from the top of
// its parent. The position given to SetFixed is the part's centre, hence the half height: a 300
// high chest at top 136 is centred at 286.
void PlaceTop(GameObject& obj, float top, engine::Vec2 size) {
    obj.rect.SetFixed({0.5f, 0}, {0, top + size.y / 2}, size);
}

void PlaySound(UISoundType type) {
    if (AudioManager* audio = Core::Audio()) audio->PlayUI(type);
}

// Looked up afresh at each use, since the current planet can change while the window is open. Null
// without a player, and the callers check for it.
PlanetSave* CurrentPlanet() {
    PlayerData* player = Core::Player();
    return player ? player->PlanetsSave.CurrentPlanet() : nullptr;
}

// The game clock now, or nothing before its first sample (saved stamps mean nothing then).
std::optional<int64_t> ServerNow() {
    const TimeManager* time = Core::Time();
    if (!time || !time->Initialized()) return std::nullopt;
    return time->serverTime();
}

// The buttons' looks by what the price is paid with.
ButtonStyle StyleFor(ProductType type) {
    switch (type) {
        case ProductType::Ads: return ButtonStyle::Accent;
        case ProductType::MoneyExperience: return ButtonStyle::Secondary;
        default: return ButtonStyle::Primary;
    }
}

constexpr float kBuyWidth = 560;
constexpr float kBuyIconSide = 96;

}  // namespace

// Creates the parts once, in drawing order, and hands their pointers to the component. Sizes and
// positions are mostly left out here, because Layout sets them each time a view is shown.
UIRewardDetails& UIRewardDetails::Build(GameObject& root) {
    using namespace engine;
    // The height of 1200 is provisional: Layout replaces it with the height of the parts actually
    // shown.
    auto popup = Widgets::PopupFrame(root, "RewardDetails", popups::Localized("reward_title"), {kFrameWidth, 1200});
    // A mission's goal can be a long line in some languages.
    popup.title->autoSize = true;
    popup.title->minFontSize = 36;
    GameObject& content = *popup.content;

    Text& description = Widgets::Label(content, "Description", "", 44, "text_secondary");
    description.wrap = true;
    description.autoSize = true;
    description.minFontSize = 30;

    // The glow first, so the chest draws over it.
    GameObject& glow = content.CreateChild("ChestGlow");
    auto& glowImage = glow.AddComponent<Image>();
    glowImage.sprite = Skin::Glow.path;
    glowImage.color = Palette::Get("sneeze_violet").WithAlpha(0.6f);
    glowImage.raycastTarget = false;
    GameObject& chest = content.CreateChild("Chest");
    auto& picture = chest.AddComponent<Image>();
    picture.preserveAspect = true;
    picture.spriteSize = {256, 256};
    // The glow and the chest are decoration and must not take presses meant for the controls.
    picture.raycastTarget = false;

    GameObject& table = content.CreateChild("Table");
    GameObject& rarities = content.CreateChild("Rarities");

    auto bar = Widgets::ProgressBar(content, "Progress");
    bar.caption->fontSize = 40;

    Button& take = Widgets::TextButton(content, "Take", popups::Localized("ui_claim"), ButtonStyle::Accent);
    auto& takeAnim = take.gameObject().AddComponent<Animator>();
    takeAnim.AddStandardClips();
    Button& ok = Widgets::TextButton(content, "Ok", popups::Localized("ui_ok"));
    Button& buy = Widgets::TextButton(content, "Buy", "");
    // Its sounds depend on what the press does (the click, the store's buy).
    buy.playClickSound = false;
    GameObject& buyIcon = buy.gameObject().CreateChild("Icon");
    auto& buyIconImage = buyIcon.AddComponent<Image>();
    buyIconImage.preserveAspect = true;
    buyIconImage.raycastTarget = false;
    // Relies on TextButton naming its text child "Label"; the result is dereferenced unchecked, so
    // a renamed child would break the build of this window.
    Text& buyLabel = *buy.gameObject().Find("Label")->GetComponent<Text>();
    buyLabel.autoSize = true;
    buyLabel.minFontSize = 30;

    auto& w = Widgets::AttachPopup<UIRewardDetails>(popup);
    w.frame_ = popup.frame;
    w.title_ = popup.title;
    w.description_ = &description;
    w.chest_ = &chest;
    w.chestGlow_ = &glow;
    w.chestImage_ = &picture;
    w.table_ = &table;
    w.rarities_ = &rarities;
    w.progress_ = bar.root;
    w.progressFill_ = bar.fill;
    w.progressCaption_ = bar.caption;
    w.take_ = &take;
    w.takeAnim_ = &takeAnim;
    w.ok_ = &ok;
    w.buy_ = &buy;
    w.buyIcon_ = &buyIconImage;
    w.buyLabel_ = &buyLabel;
    // No price is known yet. From the first view on, Layout decides which of Buy, Take and OK is
    // seen.
    buy.gameObject().SetActive(false);
    // Wired here, so the window works with or without UICore::Init.
    take.onClick.Add([d = &w] { d->OnTake(); });
    buy.onClick.Add([d = &w] { d->OnBuy(); });
    // Closed before the event is raised, so a listener may open another view on this window
    // without it being hidden straight afterwards.
    ok.onClick.Add([d = &w] {
        d->Hide();
        d->OnCloseButtonClicked.Raise();
    });
    popup.close->onClick.Add([d = &w] { d->OnCloseButtonClicked.Raise(); });
    return w;
}

void UIRewardDetails::BindTo(UICore& ui) { ui.rewardDetailsPopup.Set(this); }

// Cells are pooled: they are created up to the index asked for, reused by later views and never
// destroyed here. The reference points into a vector, so it holds only until a later call makes
// the pool grow.
UIRewardDetails::Cell& UIRewardDetails::CellAt(size_t index) {
    using namespace engine;
    while (cells_.size() <= index) {
        Cell cell;
        GameObject& obj = Widgets::Panel(*table_, "Cell_" + std::to_string(cells_.size()), Skin::ListCell);
        // Both anchors sit in the table's corner, so Layout can place a cell by writing its
        // offsets as plain coordinates inside the table.
        obj.rect.anchorMin = obj.rect.anchorMax = {0, 0};
        cell.root = &obj;
        GameObject& icon = obj.CreateChild("Icon");
        cell.icon = &icon.AddComponent<Image>();
        cell.icon->preserveAspect = true;
        cell.icon->raycastTarget = false;
        cell.amount = &Widgets::Label(obj, "Amount", "", 42);
        cell.amount->bold = true;
        cell.amount->autoSize = true;
        cell.amount->minFontSize = 26;
        cell.amount->gameObject().rect.SetFixed({0.5f, 1}, {0, -38}, {kCellSize.x - 24, 56});
        cells_.push_back(cell);
    }
    return cells_[index];
}

// Comes first in every view, because it drops the previous mode. The callers set their own mode,
// title and picture after it; set before it, they would be lost.
void UIRewardDetails::ShowRewards(const RewardList& rewards) {
    missionSaveId_.clear();
    // Starting from false lets RefreshMission play the Take button's entrance even for a mission
    // that was complete before the window opened.
    missionComplete_ = false;
    priced_ = false;
    const GameData* data = Core::GameData();
    // Kept as a member because this opened list is what HandOut later passes on, so what is given
    // matches what was shown. Without game data the list is taken as it came.
    rewards_ = data ? ExpandChestEntries(rewards, data->Chests) : rewards;
    const RewardList& shown = rewards_;

    listed_.clear();
    amounts_.clear();
    rarityCards_.clear();
    // Card templates become one entry: at most ceil(value) cards each, the extra one by chance.
    int cards = 0;
    // Keyed by rarity, so several templates of the same rarity add up in one label and the labels
    // come out in the order of the enum.
    std::map<Rarity, int> guaranteed;
    for (const auto& item : shown) {
        if (!item) continue;
        if (const auto* t = dynamic_cast<const CardRewardSettings*>(item.get())) {
            // A rare template of value 2.5 adds 3 to the card total and 2 to its rarity label; one
            // of value 0.4 adds 1 to the total and gets no label, as no whole card is certain.
            // Common cards count in the total alone.
            cards += int(std::ceil(t->value));
            if (t->value >= 1 && t->rarity != Rarity::Common) guaranteed[t->rarity] += int(std::floor(t->value));
            continue;
        }
        // listed_ and amounts_ grow together, and the cell loop below reads both by the same
        // index.
        listed_.emplace_back(item->GetId(), item->GetRewardType(), item->Count());
        amounts_.push_back(item->AmountString());
    }
    // The summed cards go last, after all other rewards, and a list without cards gets no such
    // cell.
    if (cards != 0) {
        listed_.emplace_back(RewardType::CardsRangeByRarity, BigInt(cards));
        amounts_.push_back(listed_.back().AmountString());
    }
    rarityCards_.assign(guaranteed.begin(), guaranteed.end());

    for (size_t i = 0; i < listed_.size(); ++i) {
        Cell& cell = CellAt(i);
        const Reward& reward = listed_[i];
        cell.icon->sprite = rewards::PictureOf(reward.GetRewardType(), reward.GetId());
        const bool card = rewards::CardOf(reward.GetRewardType(), reward.GetId()) != nullptr;
        // Card portraits are 4:5 (256 by 320, drawn at 112 by 140), other pictures are square. The
        // sprite size and the rectangle are switched together, since a pooled cell may have shown
        // the other kind before.
        cell.icon->spriteSize = card ? engine::Vec2{256, 320} : engine::Vec2{128, 128};
        cell.icon->gameObject().rect.SetFixed({0.5f, 0}, {0, 92},
                                              card ? engine::Vec2{112, 140} : engine::Vec2{140, 140});
        cell.amount->SetText(amounts_[i]);
        cell.amount->color = Palette::Get(rewards::AccentOf(reward));
    }

    for (size_t i = 0; i < rarityCards_.size(); ++i) {
        // Labels are pooled like the cells. One more is made when the list has more rarities than
        // any before it, and Layout hides the spare ones.
        if (rarityLabels_.size() <= i) {
            GameObject& chip = Widgets::Panel(*rarities_, "Rarity_" + std::to_string(i), Skin::Badge);
            chip.rect.anchorMin = chip.rect.anchorMax = {0, 0};
            chip.GetComponent<engine::Image>()->color = Palette::Get("panel_highlight");
            engine::Text& label = Widgets::Label(chip, "Label", "", 40);
            label.bold = true;
            label.autoSize = true;
            label.minFontSize = 26;
            label.gameObject().rect.Stretch(24, 0, 24, 4);
            rarityLabels_.push_back(&label);
        }
        const auto& [rarity, count] = rarityCards_[i];
        rarityLabels_[i]->SetText(std::to_string(count) + " " + rewards::RarityName(rarity));
        rarityLabels_[i]->color = Palette::Get(rewards::RarityColor(rarity));
    }

    title_->SetText(popups::Localized("reward_title"));
    description_->SetText(popups::Localized("reward_contents"));
    // Hidden for the plain list and for missions; ShowChest turns the picture and its glow on
    // again after this method returns.
    chest_->SetActive(false);
    chestGlow_->SetActive(false);
    Layout();
    UIBase::Show();
}

// ShowRewards has already laid the window out without the picture, so a second Layout is needed
// once the chest is visible, to push the table down and make the frame taller.
void UIRewardDetails::ShowChest(const ChestData& chest) {
    ShowRewards(chest.rewards);
    title_->SetText(popups::Localized(chest.name));
    description_->SetText(popups::Localized("chest_shop_desc"));
    chestImage_->sprite = "Sprites/Chests/chest_" + std::to_string(chest.id);
    chest_->SetActive(true);
    chestGlow_->SetActive(true);
    Layout();
}

// The price is copied and the chest is remembered by id, so the window does not depend on the
// caller's objects after this returns.
void UIRewardDetails::ShowChest(const ChestData& chest, const InGamePrice& price) {
    ShowChest(chest);
    // Set after the plain ShowChest, whose ShowRewards clears it. The last Layout then swaps OK
    // for Buy, or for Take when the gem price is 0 or less.
    priced_ = true;
    chestId_ = chest.id;
    price_ = price;
    SetupBuyButton();
    Layout();
}

void UIRewardDetails::SetupBuyButton() {
    Widgets::SetButtonStyle(*buy_, StyleFor(price_.type));
    // No real state uses -2: 0 or more is seconds left, -1 is ready and -3 is a clock or planet
    // that cannot be read. The next refresh therefore always differs and writes the text, even
    // when the button last served another chest.
    shownCoolDown_ = -2;
    // An earlier free chest may have left the button disabled, so it is enabled before the kinds
    // of price part ways.
    buy_->SetInteractable(true);
    if (price_.type == ProductType::Ads) {
        RefreshFreeChest();
        return;
    }
    PlayerData* player = Core::Player();
    // A held chest is opened before anything is paid, so its count replaces the price. The text is
    // set once as the window opens and does not follow later changes of the inventory.
    const BigInt held = player ? GetItemCount(player->PlayerInventory, chestId_, RewardType::Chest) : BigInt(0);
    if (held.Sign() > 0) {
        SetBuyText(popups::Localized("offer_use_item") + " (" + held.ToString() + ")", nullptr);
        return;
    }
    // Price kinds other than experience and gems get no icon, and their digits are centred over
    // the whole button.
    const char* icon = price_.type == ProductType::MoneyExperience ? "Sprites/Icons/experience"
                       : price_.type == ProductType::MoneyHard     ? "Sprites/Icons/hard_small"
                                                                   : nullptr;
    SetBuyText(price_.value.ToString(), icon);
}

void UIRewardDetails::SetBuyText(const std::string& text, const char* icon) {
    buyLabel_->SetText(text);
    GameObject& iconObj = buyIcon_->gameObject();
    iconObj.SetActive(icon != nullptr);
    // The icon at the left of the face, the text centred in the rest.
    if (icon) {
        buyIcon_->sprite = icon;
        // The icon's centre lies at 44 + 48 = 92 from the left edge; the text then starts at 44 +
        // 96 + 12 = 152, clear of it.
        iconObj.rect.SetFixed({0, 0.5f}, {44 + kBuyIconSide / 2, 6}, {kBuyIconSide, kBuyIconSide});
        buyLabel_->gameObject().rect.Stretch(44 + kBuyIconSide + 12, 0, 44, 12);
    } else {
        // The label's rectangle is restored too, as the last text may have left it narrowed for an
        // icon.
        buyLabel_->gameObject().rect.Stretch(36, 0, 36, 12);
    }
}

// Runs every frame for an Ads price, so it rewrites the text only when the state or the whole
// second shown has changed.
void UIRewardDetails::RefreshFreeChest() {
    const PlanetSave* planet = CurrentPlanet();
    const GameData* data = Core::GameData();
    const std::optional<int64_t> now = ServerNow();
    if (!planet || !data || !now) {
        // Without the clock the cool-down cannot be read: no video until it can.
        if (shownCoolDown_ != -3) SetBuyText(popups::Localized("ad_watch_text"), nullptr);
        shownCoolDown_ = -3;
        buy_->SetInteractable(false);
        return;
    }
    const bool ready = ChestRules::FreeChestReady(*planet, data->Gameplay, *now);
    // With a timer of 600 seconds and 45 elapsed, 555 are left. The floor of 0 keeps a chest that
    // is not ready from ever yielding a negative number, which would be mistaken for one of the
    // special states.
    const int64_t left =
        ready ? -1
              : std::max<int64_t>(0, data->Gameplay.freeChestTimerInSec -
                                         ChestRules::FreeChestElapsedSeconds(*planet, *now));
    // Set before the early return below, so the button stays right even when the text needs no
    // change.
    buy_->SetInteractable(ready);
    if (left == shownCoolDown_) return;
    shownCoolDown_ = left;
    if (ready)
        SetBuyText(popups::Localized("ad_watch_text"), "Sprites/Icons/ads");
    else
        SetBuyText(ChestRules::FreeChestCountdown(*planet, data->Gameplay, *now), nullptr);
}

// A video set on the window wins over the one in Core::UI(). Null when neither exists, and OnBuy
// then does nothing.
IRewardedVideo* UIRewardDetails::Video() const {
    if (rewardedVideo) return rewardedVideo;
    UICore* ui = Core::UI();
    return ui ? ui->adsLoading.Get() : nullptr;
}

// Both ways of paying end in HandOut: the free chest later, from the video's callback, and the
// other prices at once. Nothing happens unless the window is open in purchase mode.
void UIRewardDetails::OnBuy() {
    PlayerData* player = Core::Player();
    const GameData* data = Core::GameData();
    if (!Active() || !priced_ || !player || !data) return;
    if (price_.type == ProductType::Ads) {
        // Readiness is checked again at the press, since the button's state dates from the last
        // refresh. A video already playing also blocks the press, so one chest cannot start two.
        const PlanetSave* planet = CurrentPlanet();
        const std::optional<int64_t> now = ServerNow();
        IRewardedVideo* video = Video();
        if (!planet || !now || !video || video->IsPlaying() || !ChestRules::FreeChestReady(*planet, data->Gameplay, *now))
            return;
        PlaySound(UISoundType::Click);
        // The chest is handed out when the video pays, even should the window be gone by then.
        engine::Handle<UIRewardDetails> self = this;
        // The callback carries its own copies of the id and the rewards, because the window may
        // show another chest, or none, when the video ends. The window itself is held through a
        // handle that is resolved only then.
        video->ShowRewarded(AdsPlacement::free_chest, std::to_string(chestId_),
                            [self, id = chestId_, rewards = rewards_](RewardedOutcome outcome) {
                                if (outcome != RewardedOutcome::Rewarded) return;
                                // Planet and time are read anew: those of the press may be out of
                                // date after the video, and the cool-down has to start from its
                                // end.
                                PlanetSave* planet = CurrentPlanet();
                                const std::optional<int64_t> now = ServerNow();
                                if (!planet || !now) return;
                                ChestRules::TakeFreeChest(*planet, *now);
                                UIRewardDetails* w = self.Get();
                                // Only a window still selling this same chest is closed by the
                                // hand-out. If it has closed or moved on to something else, the
                                // reward popup opens alone and the window's current view is left
                                // as it is.
                                if (w && w->Active() && w->priced_ && w->chestId_ == id) {
                                    w->HandOut(rewards);
                                } else if (UICore* ui = Core::UI()) {
                                    if (UIRewardPopup* popup = ui->rewardPopup.Get()) popup->Show(rewards, true, {});
                                }
                            });
        return;
    }
    // The chest is found again by id at the press; an id no longer in the data stops here, before
    // anything is paid.
    const ChestData* chest = data->Chests.GetChestById(chestId_);
    if (!chest) return;
    // PayForChest decides and pays in one call, so the cases below only react to it. A shortage
    // keeps this window open under the not-enough-money one, and the last three results go on to
    // the hand-out.
    switch (ChestRules::PayForChest(*player, *chest, price_)) {
        case ChestRules::Payment::NotEnough:
            PlaySound(UISoundType::Click);
            if (UICore* ui = Core::UI())
                if (UINotEnoughMoney* window = ui->notEnoughHardMoney.Get()) window->Show();
            return;
        case ChestRules::Payment::NeedsVideo: return;
        case ChestRules::Payment::FromInventory:
        case ChestRules::Payment::Paid:
        case ChestRules::Payment::Free: break;
    }
    PlaySound(UISoundType::StoreBuy);
    HandOut(rewards_);
}

// Must be called once per payment, as the popup's Show grants the list each time.
void UIRewardDetails::HandOut(const RewardList& rewards) {
    if (UICore* ui = Core::UI())
        if (UIRewardPopup* popup = ui->rewardPopup.Get()) popup->Show(rewards, true, {});
    // Raised while priced_ and chestId_ still describe the chest, because Hide clears them.
    OnGetRewardButtonClicked.Raise();
    Hide();
}

// Layout gives the three buttons the same row and shows at most one of them, so the first active
// one is the answer. Checking the whole hierarchy leaves out the buttons of a closed window.
engine::Vec2 UIRewardDetails::GetRewardButtonPoint() const {
    for (const engine::Button* b : {buy_, take_, ok_}) {
        const GameObject& obj = b->gameObject();
        if (!obj.ActiveInHierarchy()) continue;
        const engine::Rect r = engine::Canvas::ResolveRect(obj, engine::CanvasLayout::Current());
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    return {};
}

void UIRewardDetails::ShowMission(MissionSave& mission) {
    ShowRewards(mission.rewards);
    // Only the id is kept, not the mission itself: it may be claimed or replaced while the window
    // is open, and Mission() looks it up each time.
    missionSaveId_ = mission.missionSaveId;
    title_->SetText(mission.GetMissionGoalName());
    description_->SetText(popups::Localized("chest_mission_desc"));
    // Has to run here, since Layout leaves the progress bar and Take alone in mission mode.
    RefreshMission();
    Layout();
}

// `y` is the running top edge: each visible part is placed at it and then moves it on. The table
// starts at 120 + 16 = 136 without a chest picture, and at 136 + 300 + 24 = 460 with one.
void UIRewardDetails::Layout() {
    float y = 0;
    PlaceTop(description_->gameObject(), y, {kContentWidth - 20, kDescriptionHeight});
    y += kDescriptionHeight + 16;
    if (chest_->ActiveSelf()) {
        PlaceTop(*chest_, y, {kChestSide, kChestSide});
        const float glowSide = kChestSide * 1.5f;
        // The glow is 450 wide, so it starts 75 above the chest to share its centre. It takes no
        // room of its own in the column.
        PlaceTop(*chestGlow_, y - (glowSide - kChestSide) / 2, {glowSide, glowSide});
        y += kChestSide + 24;
    }

    const size_t n = listed_.size();
    // Rounds up: 5 entries make (5 + 3) / 4 = 2 rows, 488 high with the gap. An empty list makes
    // no rows and a height of 0.
    const int rows = int((n + kColumns - 1) / kColumns);
    const float tableHeight = float(rows) * kCellSize.y + float(std::max(0, rows - 1)) * kCellGap;
    PlaceTop(*table_, y, {kContentWidth, tableHeight});
    // Goes over the whole pool, not just the entries, so cells left from a longer list are hidden.
    for (size_t i = 0; i < cells_.size(); ++i) {
        cells_[i].root->SetActive(i < n);
        if (i >= n) continue;
        // Rows are centred, the last one too when it is short.
        const int row = int(i) / kColumns, col = int(i) % kColumns;
        // With 5 entries the second row holds one cell, 188 wide, placed at (844 - 188) / 2 = 328.
        const int inRow = std::min<int>(kColumns, int(n) - row * kColumns);
        const float rowWidth = float(inRow) * kCellSize.x + float(inRow - 1) * kCellGap;
        const float x = (kContentWidth - rowWidth) / 2 + float(col) * (kCellSize.x + kCellGap);
        const float top = float(row) * (kCellSize.y + kCellGap);
        cells_[i].root->rect.offsetMin = {x, top};
        cells_[i].root->rect.offsetMax = {x + kCellSize.x, top + kCellSize.y};
    }
    y += tableHeight;

    // The rarity chips in one centred row below the table.
    rarities_->SetActive(!rarityCards_.empty());
    if (!rarityCards_.empty()) {
        y += 24;
        PlaceTop(*rarities_, y, {kContentWidth, kRarityHeight});
        const float gap = 20;
        const float count = float(rarityCards_.size());
        // Chips are 300 wide until they no longer fit: two take 620 and start at 112, while three
        // shrink to (844 - 40) / 3 = 268 each.
        const float width = std::min(300.0f, (kContentWidth - gap * (count - 1)) / count);
        const float total = width * count + gap * (count - 1);
        float x = (kContentWidth - total) / 2;
        for (size_t i = 0; i < rarityLabels_.size(); ++i) {
            GameObject& chip = *rarityLabels_[i]->gameObject().Parent();
            chip.SetActive(i < rarityCards_.size());
            if (i >= rarityCards_.size()) continue;
            chip.rect.offsetMin = {x, 0};
            chip.rect.offsetMax = {x + width, kRarityHeight};
            x += width + gap;
        }
        y += kRarityHeight;
    }

    y += 44;
    const bool mission = !missionSaveId_.empty();
    // Buttons and progress bar share one row of fixed height. A mission that completes while the
    // window is open can thus swap the bar for Take without a new layout.
    PlaceTop(take_->gameObject(), y, {520, Widgets::kButtonHeight});
    PlaceTop(ok_->gameObject(), y, {440, Widgets::kButtonHeight});
    PlaceTop(buy_->gameObject(), y, {kBuyWidth, Widgets::kButtonHeight});
    PlaceTop(*progress_, y + (Widgets::kButtonHeight - 76) / 2, {720, 76});
    // A gem price of nothing is taken, not bought.
    const bool free = priced_ && price_.type == ProductType::MoneyHard && price_.value.Sign() <= 0;
    ok_->gameObject().SetActive(!mission && !priced_);
    buy_->gameObject().SetActive(priced_ && !free);
    if (!mission) {
        progress_->SetActive(false);
        take_->gameObject().SetActive(free);
    }
    y += Widgets::kButtonHeight + 8;

    frame_->rect.SetFixed({0.5f, 0.5f}, {0, 0}, {kFrameWidth, y + kFramePadding});
}

// Searches the current planet's active missions, so a claimed mission or a change of planet gives
// null. The pointer is meant for immediate use and is not stored.
MissionSave* UIRewardDetails::Mission() const {
    if (missionSaveId_.empty()) return nullptr;
    PlayerData* player = Core::Player();
    PlanetSave* planet = player ? player->PlanetsSave.CurrentPlanet() : nullptr;
    if (!planet) return nullptr;
    for (const auto& m : planet->missions.activeMissions)
        if (m && m->missionSaveId == missionSaveId_) return m.get();
    return nullptr;
}

void UIRewardDetails::RefreshMission() {
    MissionSave* mission = Mission();
    if (!mission) return;
    const bool complete = mission->isCompleted;
    progress_->SetActive(!complete);
    take_->gameObject().SetActive(complete);
    if (complete) {
        // missionComplete_ remembers the last state, so the entrance plays once at the change and
        // not on every frame.
        if (!missionComplete_) takeAnim_->Play("ShowButton");
    } else {
        // Progress may run past the goal; the bar stops at full while the caption still shows the
        // real value.
        progressFill_->fillAmount = std::clamp(mission->GetMissionProgress(), 0.0f, 1.0f);
        const std::string goal =
            mission->goalsData.empty() ? "" : NUtils::FormatMoney(mission->goalsData.front().value);
        progressCaption_->SetText(NUtils::FormatMoney(mission->Value()) + " / " + goal);
    }
    missionComplete_ = complete;
}

void UIRewardDetails::Update(float) {
    if (priced_ && price_.type == ProductType::Ads) RefreshFreeChest();
    if (missionSaveId_.empty()) return;
    // The mission went another way (claimed elsewhere, another planet): nothing is left to take.
    if (!Mission()) {
        Hide();
        return;
    }
    RefreshMission();
}

// Serves two modes. In purchase mode the button is offered for a gem price of 0 or less, and the
// hand-out follows only when the payment rule reports Free.
void UIRewardDetails::OnTake() {
    PlayerData* player = Core::Player();
    if (priced_) {
        const GameData* data = Core::GameData();
        const ChestData* chest = data ? data->Chests.GetChestById(chestId_) : nullptr;
        if (!Active() || !player || !chest) return;
        if (ChestRules::PayForChest(*player, *chest, price_) != ChestRules::Payment::Free) return;
        HandOut(rewards_);
        return;
    }
    if (missionSaveId_.empty() || !player) return;
    std::optional<std::vector<Reward>> granted = MissionRules::Claim(*player, missionSaveId_);
    if (!granted) return;  // not complete yet: nothing was paid
    // Forgotten at once: a second press finds nothing to claim.
    missionSaveId_.clear();
    // Claim has already given the rewards to the player, so they go to ShowGranted; Show would
    // grant them a second time.
    if (UICore* ui = Core::UI())
        if (UIRewardPopup* popup = ui->rewardPopup.Get()) popup->ShowGranted(std::move(*granted), true, {});
    OnGetRewardButtonClicked.Raise();
    Hide();
}

// Forgetting the mode here also steers a video still playing: its callback finds priced_ false and
// opens the reward popup without touching this window.
void UIRewardDetails::Hide() {
    priced_ = false;
    chestId_ = 0;
    missionSaveId_.clear();
    missionComplete_ = false;
    UIBase::Hide();
}

}  // namespace zaridid
