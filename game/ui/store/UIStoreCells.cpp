/*
 * Builds the store's cells as cards with a picture, two texts and one button, and carries out a
 * press on that button. A cell's Build goes through Make, which lays out the card, finds its parts
 * by name and wires the button to the virtual OnPressed. Cells that depend on the inventory or a
 * cool-down redraw from Update, the two catalogue packs when enabled, and the experience pack
 * keeps what Build gave it. Game data, player and planet are looked up anew at each use, and a
 * method returns without effect while one it needs is absent. Presses that spend gems check what
 * delivery needs before they pay.
 */
#include "game/ui/store/UIStoreCells.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/config/AppStoreData.h"
#include "game/config/ChestsData.h"
#include "game/config/GameData.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/numbers/NUtils.h"
#include "game/rules/ads/RewardedVideoStandIn.h"
#include "game/rules/cards/ChestRules.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/rules/cards/RewardSpriteProvider.h"
#include "game/rules/economy/LevelUp.h"
#include "game/rules/offers/ProductGrant.h"
#include "game/rules/offers/PurchaseService.h"
#include "game/services/AudioManager.h"
#include "game/services/TimeManager.h"
#include "game/startup/Core.h"
#include "game/ui/UIAccess.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/popups/UINotEnoughMoney.h"
#include "game/ui/rewards/UIRewardDetails.h"
#include "game/ui/rewards/UIRewardPopup.h"
#include "game/ui/store/UITestPurchase.h"

namespace zaridid {

using engine::GameObject;
using popups::Localized;

namespace {
constexpr const char* kHardIcon = "Sprites/Icons/hard_small";
constexpr const char* kXpIcon = "Sprites/Icons/experience";
constexpr const char* kSoftIcon = "Sprites/Icons/soft_small";
constexpr const char* kAdsIcon = "Sprites/Icons/ads";

// Callers return right after this, with nothing paid or granted. `click` adds the click sound; the
// packs bought with gems pass false.
void NotEnoughHardMoney(bool click) {
    if (click) PlayUISound(UISoundType::Click);
    if (UICore* ui = Core::UI(); ui && ui->notEnoughHardMoney) ui->notEnoughHardMoney.Window()->Show();
}
// The game clock, once it has been sampled; cool-downs read nothing before.
std::optional<int64_t> ServerNow() {
    const TimeManager* time = Core::Time();
    // An empty result makes callers skip the frame or the press, so no cool-down is judged against
    // an unsampled clock.
    if (!time || !time->Initialized()) return std::nullopt;
    return time->serverTime();
}
std::string PriceIcon(ProductType type) {
    switch (type) {
        case ProductType::MoneyHard: return kHardIcon;
        case ProductType::MoneyExperience: return kXpIcon;
        case ProductType::MoneySoft: return kSoftIcon;
        case ProductType::Ads: return kAdsIcon;
        // An empty name is a valid answer: SetButton then hides the price picture and widens the
        // caption.
        default: return "";
    }
}
std::string RewardSprite(RewardType type, int id) {
    const IRewardSpriteProvider* sprites = Core::RewardSpriteProvider();
    // SetRewardIcon takes the empty string as "not available yet" and asks again on its next call.
    return sprites ? sprites->GetSprite(type, id) : "";
}
// "Use (2)" while the inventory holds some.
std::string UseItemText(const BigInt& count) {
    return fmt::format("{0} ({1})", Localized("offer_use_item"), count.ToString());
}
}  // namespace

// ---- the common card ----

GameObject& UIStoreCell::Card(GameObject& parent, std::string name, const std::string& icon) {
    // The child names given here are a contract with Make, which looks the parts up by them;
    // rename one only in both places.
    GameObject& card = Widgets::Panel(parent, std::move(name), Skin::ListCell);
    GameObject& iconObj = card.CreateChild("Icon");
    iconObj.rect.SetFixed({0.5f, 0}, {0, 130}, {200, 200});
    auto& image = iconObj.AddComponent<engine::Image>();
    image.sprite = icon;
    image.preserveAspect = true;
    // The picture is decoration and takes no pointer input. The price picture below is set the
    // same way, so a press on it still reaches the button.
    image.raycastTarget = false;

    engine::Text& title = Widgets::Label(card, "Name", "", 40, "text_primary");
    title.bold = true;
    // Localized texts differ in length, so the title may shrink from 40 down to 24 to stay within
    // its fixed box.
    title.autoSize = true;
    title.minFontSize = 24;
    title.gameObject().rect.SetFixed({0.5f, 0}, {0, 262}, {296, 64});
    engine::Text& description = Widgets::Label(card, "Description", "", 32, "text_secondary");
    description.autoSize = true;
    description.minFontSize = 20;
    description.gameObject().rect.SetFixed({0.5f, 0}, {0, 314}, {296, 44});

    engine::Button& buy = Widgets::TextButton(card, "Buy", "", ButtonStyle::Primary, 44);
    buy.gameObject().rect.SetFixed({0.5f, 1}, {0, -74}, {292, 124});
    if (engine::Text* label = buy.gameObject().Find("Label")->GetComponent<engine::Text>()) {
        label->autoSize = true;
        label->minFontSize = 22;
    }
    // This second "Icon" sits under "Buy", not under the card, so the two pictures do not clash
    // when looked up by name.
    GameObject& priceIcon = buy.gameObject().CreateChild("Icon");
    priceIcon.rect.SetFixed({0, 0.5f}, {62, -4}, {64, 64});
    auto& pi = priceIcon.AddComponent<engine::Image>();
    pi.preserveAspect = true;
    pi.raycastTarget = false;
    return card;
}

// The template is defined in this source file, so it can be instantiated only here. A cell kind
// built from another file would compile against the header but fail to link.
template <class T>
T& UIStoreCell::Make(GameObject& parent, std::string name, const std::string& icon) {
    GameObject& card = Card(parent, std::move(name), icon);
    T& cell = card.AddComponent<T>();
    GameObject* buy = card.Find("Buy");
    cell.button_ = buy->GetComponent<engine::Button>();
    cell.label_ = buy->Find("Label")->GetComponent<engine::Text>();
    // Looked up from the button, because the same name on the card gives the large reward picture.
    cell.priceIcon_ = buy->Find("Icon")->GetComponent<engine::Image>();
    cell.icon_ = card.Find("Icon")->GetComponent<engine::Image>();
    cell.name_ = card.Find("Name")->GetComponent<engine::Text>();
    cell.description_ = card.Find("Description")->GetComponent<engine::Text>();
    // The call goes through the base type because the cells declare OnPressed protected; from here
    // it is reachable as UIStoreCell's own member. The button is a child of the card that holds
    // the cell, so the plain pointer refers to an object on the same card.
    cell.button_->onClick.Add([ptr = static_cast<UIStoreCell*>(&cell)] { ptr->OnPressed(); });
    // shownPriceIcon_ starts as "-", so this first call counts as a change: it hides the empty
    // price picture and gives the caption its full width. The text part is skipped, since the
    // label was created empty and shownButton_ is empty too.
    cell.SetButton("", "");
    return cell;
}

// The wish is stored as well as applied: cells with a cool-down combine enabled_ with their own
// state in Update, and without the stored value they would turn the button back on.
void UIStoreCell::SetInteractable(bool interactable) {
    enabled_ = interactable;
    if (engine::Button* b = button_.Get()) b->SetInteractable(interactable);
}

// Text and picture are compared separately. A countdown that changes from one second to the next
// rewrites only the caption and leaves picture and layout alone.
void UIStoreCell::SetButton(const std::string& text, const std::string& priceIcon) {
    if (text != shownButton_) {
        shownButton_ = text;
        if (engine::Text* t = label_.Get()) t->SetText(text);
    }
    // Returning here also skips the layout below, which depends only on whether there is a
    // picture.
    if (priceIcon == shownPriceIcon_) return;
    shownPriceIcon_ = priceIcon;
    if (engine::Image* icon = priceIcon_.Get()) {
        icon->sprite = priceIcon;
        icon->gameObject().SetActive(!priceIcon.empty());
    }
    // The caption makes room for the picture in front of it.
    if (engine::Text* t = label_.Get()) t->gameObject().rect.Stretch(priceIcon.empty() ? 20 : 100, 0, 20, 10);
}

void UIStoreCell::SetName(const std::string& text) {
    if (text == shownName_) return;
    shownName_ = text;
    if (engine::Text* t = name_.Get()) t->SetText(text);
}

void UIStoreCell::SetDescription(const std::string& text) {
    if (text == shownDescription_) return;
    shownDescription_ = text;
    if (engine::Text* t = description_.Get()) t->SetText(text);
}

// Unlike the setters above, this writes without comparing. That costs little, because it is called
// when a pack is enabled or once by SetRewardIcon, not on every Update.
void UIStoreCell::SetIcon(const std::string& sprite) {
    if (engine::Image* image = icon_.Get()) image->sprite = sprite;
}

void UIStoreCell::SetRewardIcon(RewardType type, int id) {
    // Once a picture has been found it stays: later calls return here, even with another type or
    // id.
    if (rewardIconSet_) return;
    const std::string sprite = RewardSprite(type, id);
    if (sprite.empty()) return;
    SetIcon(sprite);
    rewardIconSet_ = true;
}

// ---- chests ----

UIStoreChestCell& UIStoreChestCell::Build(GameObject& parent, std::string name, int chestId) {
    // Built without a picture; Update supplies it through SetRewardIcon.
    UIStoreChestCell& cell = Make<UIStoreChestCell>(parent, std::move(name), "");
    cell.chestId_ = chestId;
    return cell;
}

UIStoreChestCell& UIStoreChestCell::Build(GameObject& parent, std::string name, int chestId, const InGamePrice& price) {
    UIStoreChestCell& cell = Build(parent, std::move(name), chestId);
    // Set after the shared Build, and from then on Price() no longer looks at the chest table.
    cell.price_ = price;
    return cell;
}

InGamePrice UIStoreChestCell::Price() const {
    if (price_) return *price_;
    const ChestData* chest = Chest();
    // An unknown chest or unloaded data gives a default price. Update and OnPressed check Chest()
    // first, so they do not show or pass on that default.
    return chest ? chest->storePrice : InGamePrice{};
}

const ChestData* UIStoreChestCell::Chest() const {
    const GameData* data = Core::GameData();
    return data ? data->Chests.GetChestById(chestId_) : nullptr;
}

void UIStoreChestCell::Update(float) {
    const ChestData* chest = Chest();
    PlayerData* player = ReadyPlayer();
    if (!chest || !player) return;
    SetRewardIcon(RewardType::Chest, chestId_);
    SetName(Localized(chest->name));
    const InGamePrice price = Price();
    // Held chests take precedence over the price. With 2 held the button reads "Use (2)" whatever
    // the chest costs; with none held, a price of 0 gems shows the free caption, while 0 of
    // another currency shows the digit 0 with that currency's picture.
    const BigInt held = GetItemCount(player->PlayerInventory, chestId_, RewardType::Chest);
    if (held.Sign() > 0) SetButton(UseItemText(held), "");
    else if (price.value.Sign() <= 0 && price.type == ProductType::MoneyHard) SetButton(Localized("ui_free"), "");
    else SetButton(price.value.ToString(), PriceIcon(price.type));
}

// Nothing is spent or granted here: the window receives the chest and the price. The event is
// raised only after the window was asked to show, so listeners hear nothing when the press had no
// effect.
void UIStoreChestCell::OnPressed() {
    const ChestData* chest = Chest();
    UICore* ui = Core::UI();
    if (!chest || !ui || !ui->rewardDetailsPopup) return;
    ui->rewardDetailsPopup->ShowChest(*chest, Price());
    OnStoreChestButtonClicked.Raise();
}

UIStoreFreeChestCell& UIStoreFreeChestCell::Build(GameObject& parent, std::string name, int chestId) {
    UIStoreFreeChestCell& cell = Make<UIStoreFreeChestCell>(parent, std::move(name), "");
    cell.chestId_ = chestId;
    // The price is fixed at build, so the inherited OnPressed opens the details window with a
    // video price instead of the chest's store price.
    InGamePrice video;
    video.type = ProductType::Ads;
    video.value = BigInt(0);
    cell.price_ = video;
    // The name is set once here, because this cell's Update replaces the chest cell's and does not
    // touch the name.
    cell.SetName(Localized("store_free_chest"));
    return cell;
}

void UIStoreFreeChestCell::Update(float) {
    PlanetSave* planet = ReadyPlanet();
    const GameData* data = Core::GameData();
    const std::optional<int64_t> now = ServerNow();
    if (!planet || !data || !now) return;
    SetRewardIcon(RewardType::Chest, chestId_);
    const bool ready = ChestRules::FreeChestReady(*planet, data->Gameplay, *now);
    if (ready) SetButton(Localized("ad_watch_text"), kAdsIcon);
    else SetButton(ChestRules::FreeChestCountdown(*planet, data->Gameplay, *now), "");
    // Both conditions must hold: a finished cool-down with enabled_ false still leaves the button
    // off. Comparing first avoids setting the same state every frame, and it also corrects a
    // SetInteractable(true) that arrived during the cool-down.
    if (engine::Button* b = Button(); b && b->Interactable() != (ready && enabled_)) b->SetInteractable(ready && enabled_);
}

// ---- free gems for a video ----

UIStoreFreeHardMoneyCell& UIStoreFreeHardMoneyCell::Build(GameObject& parent, std::string name, BigInt amount,
                                                          IRewardedVideo* video) {
    UIStoreFreeHardMoneyCell& cell = Make<UIStoreFreeHardMoneyCell>(parent, std::move(name), "Sprites/Icons/hard_big");
    cell.amount_ = std::move(amount);
    // The pointer is kept but not owned, so the video service must outlive the cell. With null the
    // button stays off and a press does nothing.
    cell.video_ = video;
    cell.SetName(Localized("store_free_gems"));
    cell.SetDescription("+" + cell.amount_.ToString());
    return cell;
}

void UIStoreFreeHardMoneyCell::Update(float) {
    PlanetSave* planet = ReadyPlanet();
    const GameData* data = Core::GameData();
    const std::optional<int64_t> now = ServerNow();
    if (!planet || !data || !now) return;
    const bool ready = ChestRules::CooldownReady(planet->lastFreeMoneyTakenTicks, data->Gameplay, *now);
    if (ready) SetButton(Localized("ad_watch_text"), kAdsIcon);
    else SetButton(ChestRules::CooldownCountdown(planet->lastFreeMoneyTakenTicks, data->Gameplay, *now), "");
    // A running video also blocks the button, so a second one cannot be requested before the first
    // has answered.
    const bool can = ready && enabled_ && video_ && !video_->IsPlaying();
    if (engine::Button* b = Button(); b && b->Interactable() != can) b->SetInteractable(can);
}

void UIStoreFreeHardMoneyCell::OnPressed() {
    PlanetSave* planet = ReadyPlanet();
    const GameData* data = Core::GameData();
    const std::optional<int64_t> now = ServerNow();
    if (!planet || !data || !now || !video_ || video_->IsPlaying()) return;
    // Checked again at the press because the button's state is only as fresh as the last Update,
    // and SetInteractable can turn it on in between.
    if (!ChestRules::CooldownReady(planet->lastFreeMoneyTakenTicks, data->Gameplay, *now)) return;
    // The answer may come after the store is gone: it reads everything again then.
    video_->ShowRewarded(AdsPlacement::free_chest, "", [amount = amount_](RewardedOutcome outcome) {
        if (outcome != RewardedOutcome::Rewarded) return;
        PlayerData* player = ReadyPlayer();
        PlanetSave* planet = ReadyPlanet();
        // The clock is read anew, so the cool-down runs from the end of the video and not from the
        // press. If player, planet or clock is gone by then, neither the stamp nor the gems
        // change.
        const std::optional<int64_t> now = ServerNow();
        if (!player || !planet || !now) return;
        planet->lastFreeMoneyTakenTicks = *now;
        player->AddMoney(MoneyType::Hard, amount, true);
        PlayUISound(UISoundType::StoreBuy);
    });
}

// ---- gem packs for real money ----

AppStoreButton& AppStoreButton::Build(GameObject& parent, std::string name, std::string productId) {
    AppStoreButton& cell = Make<AppStoreButton>(parent, std::move(name), "Sprites/Icons/hard_big");
    cell.productId_ = std::move(productId);
    return cell;
}

void AppStoreButton::Refresh() {
    const GameData* data = Core::GameData();
    const AppStoreProduct* product = data ? data->AppStore.GetAppStoreProductById(productId_) : nullptr;
    // Data that is not loaded yet is passed over silently; only an id absent from a loaded
    // catalogue is logged.
    if (!product) {
        if (data) engine::Log::Error("no product for id {}", productId_);
        return;
    }
    if (!product->rewards.empty()) {
        const Reward& first = product->rewards.front();
        // Soft money is shortened by FormatMoney and gets its own picture; a first reward of
        // another type shows plain digits with the gem picture.
        SetName(first.GetRewardType() == RewardType::MoneySoft ? NUtils::FormatMoney(first.Count()) : first.Count().ToString());
        SetIcon(first.GetRewardType() == RewardType::MoneySoft ? "Sprites/Icons/soft_big" : "Sprites/Icons/hard_big");
    }
    SetButton(Localized("main_screen_buy_btn"), "");
}

void AppStoreButton::OnPressed() {
    UICore* ui = Core::UI();
    PurchaseService* store = ui ? ui->testPurchase.Get() : nullptr;
    if (!store) return;
    // Read before the purchase starts and carried into the callback. When the store grants on
    // receipt, the callback must not grant as well, or the player would get the product twice.
    const bool granted = store->GrantsOnReceipt();
    // The callback holds copies and no reference to the cell, so it can run after the cell is
    // destroyed. A later change of triggerNoAds does not affect a purchase already under way.
    store->Buy(productId_, OnlyOnce([id = productId_, granted, noAds = triggerNoAds](bool bought) {
        PlayerData* player = ReadyPlayer();
        const GameData* data = Core::GameData();
        if (!bought || !player || !data) return;
        if (!granted) ProductGrant::GrantCatalogueProduct(*player, data->AppStore, id);
        // Runs whichever side granted the product, as does the sound below.
        if (noAds) player->NoAds = 1;
        PlayUISound(UISoundType::StoreBuy);
    }));
}

// ---- time warps ----

std::string UIStoreRewindCell::Description(int64_t durationSec) {
    // Each value is the whole duration in that unit, not a remainder, and the largest unit that
    // reaches 1 wins. 90000 s gives 1 day and drops the extra hour; 5400 s gives 1 hour, not 90
    // minutes; 59 s gives an empty text.
    const int64_t days = durationSec / 86400, hours = durationSec / 3600, minutes = durationSec / 60;
    if (days > 0) return fmt::format("{0} {1}", days, Localized("infection_acceleration_days"));
    if (hours > 0) return fmt::format("{0} {1}", hours, Localized("infection_acceleration_hours"));
    if (minutes > 0) return fmt::format("{0} {1}", minutes, Localized("infection_acceleration_minutes"));
    return "";
}

UIStoreRewindCell& UIStoreRewindCell::Build(GameObject& parent, std::string name, const RewindCellData& data) {
    UIStoreRewindCell& cell = Make<UIStoreRewindCell>(parent, std::move(name), "");
    cell.data_ = data;
    cell.SetName(Localized("store_rewind_title"));
    cell.SetDescription(Description(data.durationSec));
    return cell;
}

// Name and description follow from the fixed data and are set in Build; only the picture and the
// button can change later.
void UIStoreRewindCell::Update(float) {
    PlayerData* player = ReadyPlayer();
    if (!player) return;
    SetRewardIcon(data_.inventoryType, data_.itemId);
    const BigInt held = GetItemCount(player->PlayerInventory, data_.itemId, data_.inventoryType);
    if (held.Sign() > 0) SetButton(UseItemText(held), "");
    else SetButton(std::to_string(data_.hardPrice), kHardIcon);
}

void UIStoreRewindCell::OnPressed() {
    PlayerData* player = ReadyPlayer();
    PlanetSave* planet = ReadyPlanet();
    // The planet is required before anything is paid, since the warp is applied to it at the end.
    if (!player || !planet) return;
    const BigInt held = GetItemCount(player->PlayerInventory, data_.itemId, data_.inventoryType);
    // A held warp is used before gems: with 2 held the count drops to 1 and no gems are spent.
    // With none held SpendMoney must succeed, and a refusal returns before the warp. Both
    // successful ways continue at RewindTime.
    if (held.Sign() > 0) {
        UpdateItemCount(player->PlayerInventory, data_.itemId, data_.inventoryType, held - BigInt(1));
    } else if (!player->SpendMoney(MoneyType::Hard, BigInt(data_.hardPrice), GameCategory::booster,
                                   GameScreen::boosters, "time_rewind", true)) {
        NotEnoughHardMoney(true);
        return;
    }
    LevelUp::RewindTime(*planet, data_.durationSec, 1, engine::Clock::UtcNowTicks());
    PlayUISound(UISoundType::StoreBuy);
    PlayUISound(UISoundType::TimeRewind);
    OnRewind.Raise();
}

// ---- experience packs ----

UIStoreScienceCell& UIStoreScienceCell::Build(GameObject& parent, std::string name, BigInt hardPrice, BigInt experience) {
    UIStoreScienceCell& cell = Make<UIStoreScienceCell>(parent, std::move(name), "Sprites/Rewards/experience");
    cell.hardPrice_ = std::move(hardPrice);
    cell.experience_ = std::move(experience);
    // A pack of 250 experience for 50 gems reads "+250" with 50 and the gem picture on the button.
    // None of it depends on loaded data, so this cell needs no Update.
    cell.SetName("+" + cell.experience_.ToString());
    cell.SetDescription(Localized("main_cash_mutagens"));
    cell.SetButton(cell.hardPrice_.ToString(), kHardIcon);
    return cell;
}

void UIStoreScienceCell::OnPressed() {
    PlayerData* player = ReadyPlayer();
    UICore* ui = Core::UI();
    // The popup is what hands the experience out, so its absence must stop the press before the
    // gems are taken.
    if (!player || !ui || !ui->rewardPopup) return;
    if (!player->SpendMoney(MoneyType::Hard, hardPrice_, GameCategory::booster, GameScreen::boosters, "experience",
                            true)) {
        NotEnoughHardMoney(true);
        return;
    }
    PlayUISound(UISoundType::StoreBuy);
    ui->rewardPopup->Show({std::make_shared<Reward>(0, RewardType::MoneyExperience, experience_)}, true, {});
}

// ---- packs bought with gems ----

InGameProductButton& InGameProductButton::Build(GameObject& parent, std::string name, std::string productId) {
    InGameProductButton& cell = Make<InGameProductButton>(parent, std::move(name), "Sprites/Icons/soft_big");
    cell.productId_ = std::move(productId);
    return cell;
}

// Re-read each time the cell is enabled, so a catalogue loaded after an earlier enable is picked
// up then.
void InGameProductButton::OnEnable() {
    const GameData* data = Core::GameData();
    const InGameProduct* product = data ? data->AppStore.GetInGameProductById(productId_) : nullptr;
    if (!product) return;
    SetButton(NUtils::FormatMoney(product->price.priceValue),
              product->price.priceType == MoneyType::Hard ? kHardIcon : kSoftIcon);
    if (product->rewards.empty()) return;
    const Reward& first = product->rewards.front();
    // Only a money reward renames the cell. With another first reward the name stays as it was and
    // the picture remains the one given in Build.
    if (first.GetRewardType() == RewardType::MoneySoft || first.GetRewardType() == RewardType::MoneyHard) {
        SetName("+" + NUtils::FormatMoney(first.Count()));
        SetIcon(first.GetRewardType() == RewardType::MoneySoft ? "Sprites/Icons/soft_big" : "Sprites/Icons/hard_big");
    }
}

void InGameProductButton::OnPressed() {
    PlayerData* player = ReadyPlayer();
    PlanetSave* planet = ReadyPlanet();
    const GameData* data = Core::GameData();
    // The product is looked up again at the press; no pointer into the catalogue is kept between
    // calls.
    const InGameProduct* product = data ? data->AppStore.GetInGameProductById(productId_) : nullptr;
    // The planet receives the rewards, so it is checked before the price is paid.
    if (!player || !planet || !product) return;
    if (!player->SpendMoney(product->price, GameCategory::coins, GameScreen::boosters, productId_)) {
        NotEnoughHardMoney(false);
        return;
    }
    // Reached only after the price was paid. The rewards are given in catalogue order; a product
    // without rewards would still cost its price.
    for (const Reward& reward : product->rewards) planet->GiveReward(reward, false);
    PlayUISound(UISoundType::StoreBuy);
}

}  // namespace zaridid
