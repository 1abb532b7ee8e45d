/*
 * Draws one card of the collection and opens its details on a tap. Build makes the child objects;
 * UpdateData then stores the card's row, save and display flags and sets the pictures that depend
 * on the card alone. Refresh works out level, progress, lock and tags from the save and the
 * current planet, and Update repeats it about once a second, so changes made elsewhere appear
 * without a call. A cell that has been given no card ignores refreshes and taps. The cardlook
 * functions pick sprites, preferring the game settings to built-in paths.
 */
#include "game/ui/cards/UICardCell.h"

#include <fmt/format.h>

#include "game/config/CardsData.h"
#include "game/config/GameData.h"
#include "game/config/GameSettings.h"
#include "game/model/CardSave.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/rules/cards/CardCollection.h"
#include "game/startup/Core.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/cards/UICardDetailsPopup.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/rewards/RewardLook.h"

namespace zaridid {

using engine::GameObject;
using engine::Image;
using engine::Text;

namespace {
// Shared by the portrait, its frame and the lock's shade, so the three cover each other exactly.
constexpr engine::Vec2 kArtSize{256, 320};
constexpr float kArtY = 190;  // the portrait's centre, from the cell's top

PlanetSave* CurrentPlanet() {
    PlayerData* player = Core::Player();
    return player && player->Initialized() ? player->PlanetsSave.CurrentPlanet() : nullptr;
}

// Null means no settings or no icon for the id; the callers then fall back to a path built from
// the id.
const std::string* FromSet(GameSettings::IconSet set, int id) {
    GameSettings* s = Core::GameSettings();
    return s ? s->Icon(set, id) : nullptr;
}

// Starts with no sprite; the caller or UpdateData sets it later.
Image& Picture(GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size) {
    return Widgets::Picture(parent, name, "", anchor, at, size);
}
}  // namespace

namespace cardlook {

std::string Portrait(const CardData& card) {
    if (const std::string* icon = FromSet(GameSettings::IconSet::cardIcons, card.id)) return *icon;
    return "Sprites/Cards/card_" + std::to_string(card.id);
}

std::string TargetPicture(const CardData& card) {
    GameSettings* s = Core::GameSettings();
    // Tested first, because a card for all items has one common picture and its item id is not
    // used.
    if (CardCollection::IsAllItems(card))
        return s && !s->Icons.CardGlobalBonusIcon.empty() ? s->Icons.CardGlobalBonusIcon : "Sprites/Icons/card_global_bonus";
    const int id = card.upgrade.upgradableItemId;
    // The item type decides which set the id belongs to: id 3 falls back to "r_3_stroke" as a
    // stage resource and to "m_3" otherwise.
    if (card.upgrade.upgradableItemType == ProductType::StageResource) {
        if (const std::string* icon = FromSet(GameSettings::IconSet::stageResourceIconsStroke, id)) return *icon;
        return "Sprites/Resources/r_" + std::to_string(id) + "_stroke";
    }
    if (const std::string* icon = FromSet(GameSettings::IconSet::manufactureIcons, id)) return *icon;
    return "Sprites/Manufactures/m_" + std::to_string(id);
}

std::string KindIcon(const CardData& card) {
    GameSettings* s = Core::GameSettings();
    // Takes the settings' icon through a member pointer and uses the fallback when there are no
    // settings or the entry is empty.
    auto pick = [s](std::string UIIcons::*member, const char* fallback) {
        return s && !(s->Icons.*member).empty() ? s->Icons.*member : std::string(fallback);
    };
    // The single-item and all-items forms of an upgrade share one icon.
    switch (card.upgrade.upgradeType) {
        case CardUpgradeType::PriceDiscount:
        case CardUpgradeType::AllIndustriesDiscount: return pick(&UIIcons::DiscountIcon, "Sprites/Icons/discount");
        case CardUpgradeType::Automatization:
        case CardUpgradeType::AllIndustriesAutomatization: return pick(&UIIcons::SpeedIcon, "Sprites/Icons/speed");
        case CardUpgradeType::ExchangeBoost:
        case CardUpgradeType::IncreasedProductIncome:
        case CardUpgradeType::AllExchangeBoost: return pick(&UIIcons::PowerIcon, "Sprites/Icons/power");
    }
    // Reached by types the switch does not return for: they look in the per-type set first and end
    // with the power icon.
    if (const std::string* icon = FromSet(GameSettings::IconSet::cardUpgradeIcons, int(card.upgrade.upgradeType)))
        return *icon;
    return "Sprites/Icons/power";
}

}  // namespace cardlook

UICardCell& UICardCell::Build(GameObject& parent, std::string name) {
    GameObject& cell = parent.CreateChild(std::move(name));
    // The offset places the cell's centre, so half its size puts its top left corner on the
    // parent's.
    cell.rect.SetFixed({0, 0}, {kWidth / 2, kHeight / 2}, {kWidth, kHeight});
    // The whole card is the button; its face is the portrait.
    auto& hit = cell.AddComponent<Image>();
    // Fully transparent: it gives the button an area to hit without drawing anything over the
    // card.
    hit.color = Palette::Get("white").WithAlpha(0);
    auto& button = cell.AddComponent<engine::Button>();
    button.pressedScale = 0.96f;
    auto& c = cell.AddComponent<UICardCell>();
    c.button_ = &button;
    button.onClick.Add([&c] { c.OnClick(); });

    Image& art = Picture(cell, "Art", {0.5f, 0}, {0, kArtY}, kArtSize);
    art.spriteSize = kArtSize;
    c.art_ = &art;
    GameObject& frameObj = art.gameObject().CreateChild("Frame");
    frameObj.rect.Stretch();
    auto& frame = frameObj.AddComponent<Image>();
    frame.preserveAspect = true;
    frame.spriteSize = kArtSize;
    frame.raycastTarget = false;
    c.frame_ = &frame;

    // What it upgrades, in a dark round at the portrait's lower left.
    GameObject& targetBack = Widgets::Panel(cell, "Target", Skin::ButtonRound);
    // Centred 310 down and 100 left, it spans -146 to -54 across, so it sticks out 18 beyond the
    // portrait's left edge at -128 and 6 below its bottom edge at 350.
    targetBack.rect.SetFixed({0.5f, 0}, {-100, kArtY + 120}, {92, 92});
    targetBack.GetComponent<Image>()->raycastTarget = false;
    Image& target = Picture(targetBack, "Icon", {0.5f, 0.5f}, {0, 0}, {66, 66});
    c.target_ = &target;

    // The level, a pill at the portrait's upper left.
    GameObject& level = Widgets::Panel(cell, "Level", Skin::Badge);
    // Its left edge is at -78 - 68 = -146, in line with the round target picture below.
    level.rect.SetFixed({0.5f, 0}, {-78, 44}, {136, 58});
    level.GetComponent<Image>()->color = Palette::Get("background_deep");
    level.GetComponent<Image>()->raycastTarget = false;
    Text& levelText = Widgets::Label(level, "Text", "", 34);
    levelText.bold = true;
    levelText.autoSize = true;
    levelText.minFontSize = 22;
    levelText.gameObject().rect.Stretch(8, 0, 8, 2);
    c.levelPanel_ = &level;
    c.level_ = &levelText;

    auto bar = Widgets::ProgressBar(cell, "Progress", true, Skin::BarFillAmber);
    // The bar's top edge is at 402 - 31 = 371, which leaves 21 below the portrait.
    bar.root->rect.SetFixed({0.5f, 0}, {0, 402}, {296, 62});
    bar.caption->fontSize = 34;
    bar.caption->autoSize = true;
    bar.caption->minFontSize = 22;
    c.progressFill_ = bar.fill;
    c.progressText_ = bar.caption;

    // Ready to level up now: an arrow over the bar's right end.
    GameObject& mark = Widgets::Badge(cell, "CanUpgrade", "\xE2\x96\xB2");  // ▲
    mark.rect.SetFixed({1, 0}, {-22, 366}, {64, 64});
    if (Text* t = mark.Find("Text")->GetComponent<Text>()) t->fontSize = 30;
    c.canUpgrade_ = &mark;

    GameObject& lock = cell.CreateChild("Lock");
    // Same place and size as the portrait, and created after it, so the shade lies over it.
    lock.rect.SetFixed({0.5f, 0}, {0, kArtY}, kArtSize);
    auto& dim = lock.AddComponent<Image>();
    Skin::Apply(dim, Skin::PanelInner);
    // Partly transparent, so the portrait still shows through a locked card.
    dim.color = Palette::Get("background_deep").WithAlpha(0.72f);
    dim.raycastTarget = false;
    c.lock_ = &lock;
    Image& lockIcon = Picture(lock, "Icon", {0.5f, 0.5f}, {0, -46}, {110, 110});
    lockIcon.sprite = "Sprites/UI/lock";
    c.lockIcon_ = &lockIcon;
    Text& lockText = Widgets::Label(lock, "Text", "", 30, "text_primary");
    lockText.wrap = true;
    lockText.autoSize = true;
    lockText.minFontSize = 20;
    lockText.gameObject().rect.SetFixed({0.5f, 0.5f}, {0, 70}, {230, 110});
    c.lockText_ = &lockText;

    // Drawn over the lock: a card that just arrived is never hidden.
    GameObject& fresh = Widgets::Badge(cell, "New", "");
    fresh.rect.SetFixed({1, 0}, {-62, 40}, {124, 58});
    fresh.GetComponent<Image>()->color = Palette::Get("spore_magenta");
    if (Text* t = fresh.Find("Text")->GetComponent<Text>()) {
        t->fontSize = 30;
        t->autoSize = true;
        t->minFontSize = 18;
        t->gameObject().rect.Stretch(10, 0, 10, 2);
    }
    c.newTag_ = &fresh;
    return c;
}

// An unknown id returns false and leaves the cell showing what it did before. A known card without
// a save, or without a current planet, is still drawn, as level 1 with "0 / 1".
bool UICardCell::UpdateData(int cardId, bool isInteractive, bool shouldHideLockPanel, bool shouldHideLvlUpPanel) {
    const GameData* data = Core::GameData();
    const CardData* row = data ? data->Cards.GetCardById(cardId) : nullptr;
    if (!row) return false;
    PlanetSave* planet = CurrentPlanet();
    UpdateData(*row, planet ? planet->GetCardSaveById(cardId) : nullptr, isInteractive, shouldHideLockPanel,
               shouldHideLvlUpPanel);
    return true;
}

void UICardCell::UpdateData(const CardData& data, CardSave* save, bool isInteractive, bool shouldHideLockPanel,
                            bool shouldHideLvlUpPanel) {
    // Only the address is kept, so the row must outlive the cell or its next UpdateData.
    data_ = &data;
    save_ = save;
    interactive_ = isInteractive;
    hideLock_ = shouldHideLockPanel;
    hideLevelUp_ = shouldHideLvlUpPanel;
    art_->sprite = cardlook::Portrait(data);
    frame_->sprite = rewards::RarityFrame(data.rarity);
    // The frames are drawn in their rarity's colour, so they are shown untinted.
    frame_->color = Palette::Get("white");
    target_->sprite = cardlook::TargetPicture(data);
    if (Text* t = newTag_->Find("Text")->GetComponent<Text>()) t->SetText(popups::Localized("ui_new"));
    lockText_->SetText(popups::Localized("card_locked_text"));
    // Forgetting the last texts makes Refresh write both labels anew for this card.
    shownLevel_.clear();
    shownProgress_.clear();
    Refresh();
}

void UICardCell::Update(float dt) {
    sinceRefresh_ += dt;
    // Refresh resets the counter itself, so a refresh from UpdateData also starts a new second.
    if (sinceRefresh_ >= 1.0f) Refresh();
}

void UICardCell::Refresh() {
    sinceRefresh_ = 0;
    if (!data_) return;
    PlanetSave* planet = CurrentPlanet();
    PlayerData* player = Core::Player();
    // A new game replaces the saves under the screen: follow the current planet's.
    if (planet) save_ = planet->GetCardSaveById(data_->id);
    const int count = save_ ? save_->Value() : 0;
    // The goal of 1 stands in for a missing save and keeps the progress text and fill meaningful.
    const int goal = save_ ? save_->GetCurrentGoal() : 1;
    // Saved levels count from 0 and are shown from 1.
    const int levelNumber = save_ ? save_->currentLevel + 1 : 1;
    const bool open = planet && CardCollection::IsOpen(*data_, planet->currentLevel);
    const bool ready = save_ && player && CardCollection::CanUpgradeNow(*player, *save_);

    if (engine::Button* b = button_.Get()) b->SetInteractable(interactive_);
    std::string level = fmt::format("{0} {1}", popups::Localized("cards_info_level"), levelNumber);
    if (level != shownLevel_) {
        shownLevel_ = level;
        level_->SetText(level);
    }
    // Lime needs only enough cards for the goal; the bar's fill below changes only when the
    // upgrade can really be made now, which CanUpgradeNow decides from the player as well.
    level_->color = Palette::Get(count < goal ? "text_primary" : "accent_lime");
    std::string progress = fmt::format("{0} / {1}", count, goal);
    if (progress != shownProgress_) {
        shownProgress_ = progress;
        progressText_->SetText(progress);
    }
    // 3 of 4 fills 0.75 and 7 of 4 stays at a full bar; a goal of 0 gives an empty bar instead of
    // a division by zero.
    progressFill_->fillAmount = goal > 0 ? std::min(1.0f, float(count) / float(goal)) : 0;
    Skin::Apply(*progressFill_.Get(), ready ? Skin::BarFill : Skin::BarFillAmber);

    // The shade goes only for an open card with a count above zero. An open card with a count of 0
    // stays dimmed, but the next two lines take away its lock icon and text, which belong to cards
    // not yet open.
    lock_->SetActive(!hideLock_ && !(open && count > 0));
    lockIcon_->gameObject().SetActive(!open);
    lockText_->gameObject().SetActive(!open);
    levelPanel_->SetActive(open && !hideLevelUp_);
    canUpgrade_->SetActive(count >= goal && ready);
    // Independent of the lock, so it can show on a shaded card too.
    newTag_->SetActive(save_ && save_->isNew && !HideNewPanel);
}

void UICardCell::OnClick() {
    PlanetSave* planet = CurrentPlanet();
    // Closed cards keep an enabled button, so the tap is turned away here: no details and no
    // event.
    if (!data_ || !planet || !CardCollection::IsOpen(*data_, planet->currentLevel)) return;
    if (UICore* ui = Core::UI())
        if (UICardDetailsPopup* details = ui->cardDetailsPopup.Get()) details->Show(*data_, save_);
    // Raised after the details were asked to show, and also when there is no details popup.
    OnCellClick.Raise(*this, *data_);
}

engine::Vec2 UICardCell::GetPoint(engine::Vec2 edge, float multiplier) const {
    return Widgets::EdgePoint(gameObject(), edge, multiplier);
}

void UICardCell::BlockButton(bool block) {
    // Unblocking goes back to the flag from UpdateData, so a cell set up as not interactive stays
    // that way.
    if (engine::Button* b = button_.Get()) b->SetInteractable(!block && interactive_);
}

}  // namespace zaridid
