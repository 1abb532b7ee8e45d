/*
 * Fills one window with a card's effect, its price and one of two action buttons, and carries out
 * the upgrade behind the first. BuildCardPart creates the widgets and Adopt keeps handles to them
 * and wires the buttons, so both must run before ShowCard, which writes through those handles. A
 * press on Upgrade goes through OnUpgradeButtonClick to Upgrade, either at once or later from the
 * exchange popup's callback. Between showing and pressing, the window relies on the card's id and
 * looks the save up afresh.
 */
#include "game/ui/cards/UICardDetailsPopup.h"

#include <fmt/format.h>

#include "game/config/CardsData.h"
#include "game/config/GameData.h"
#include "game/config/GameSettings.h"
#include "game/model/CardSave.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/rules/cards/CardCollection.h"
#include "game/services/AudioManager.h"
#include "game/startup/Core.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/cards/UICardCell.h"
#include "game/ui/cards/UICardLevelUpWindow.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/popups/UIResourceExchangePopup.h"
#include "game/ui/rewards/RewardLook.h"
#include "game/ui/store/GoToStore.h"

namespace zaridid {

using engine::GameObject;
using engine::Image;
using engine::Text;

namespace {
// A popup frame's title band and padding around its content (Widgets::PopupFrame).
constexpr float kFrameChrome = 168 + 48;
// The attribute panel and the price row, from the content's top.
constexpr float kAttributesY = 640, kPriceY = 850;

// Gives null when there is no initialised player or no current planet, so callers test the result
// before using it.
CardSave* CardOfPlanet(int cardId) {
    PlayerData* player = Core::Player();
    PlanetSave* planet = player && player->Initialized() ? player->PlanetsSave.CurrentPlanet() : nullptr;
    return planet ? planet->GetCardSaveById(cardId) : nullptr;
}

Image& Picture(GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 at, float size) {
    return Widgets::Picture(parent, name, "", anchor, at, {size, size});
}

// One side of the attribute panel: the kind's icon over "x2".
struct Attribute {
    Image* icon;
    Text* value;
};
Attribute AttributeBox(GameObject& panel, const char* name, float x, const char* colour) {
    GameObject& box = Widgets::Panel(panel, name, Skin::PanelInner);
    box.rect.SetFixed({0.5f, 0.5f}, {x, 0}, {300, 180});
    Image& icon = Picture(box, "Icon", {0, 0.5f}, {74, 0}, 96);
    Text& value = Widgets::Label(box, "Value", "", 64, colour, engine::TextAlign::Left);
    value.bold = true;
    value.autoSize = true;
    value.minFontSize = 34;
    value.gameObject().rect.Stretch(134, 0, 14, 0);
    return {&icon, &value};
}
}  // namespace

void UICardDetailsPopup::BindTo(UICore& ui) { ui.cardDetailsPopup.Set(this); }

void UICardDetailsPopup::Show(const CardData& data, CardSave* save) {
    ShowCard(data, save);
    UIBase::Show();
}

// Keeps the address of `data`, so the row must outlive the window's use of it. `save` may be null,
// which stands for a card the planet has no save for.
void UICardDetailsPopup::ShowCard(const CardData& data, CardSave* save) {
    data_ = &data;
    cardId_ = data.id;
    const GameData* config = Core::GameData();
    if (UICardCell* cell = part_.cell.Get()) {
        // Set before UpdateData, so the flag is already in place when the cell receives its card.
        cell->HideNewPanel = true;
        cell->UpdateData(data, save, false, false, false);
    }
    title_->SetText(popups::Localized(data.name));
    part_.rarity->SetText(rewards::RarityName(data.rarity));
    part_.rarity->color = Palette::Get(rewards::RarityColor(data.rarity));
    part_.description->SetText(config ? CardRules::GetCardDescription(data, Core::Context()) : std::string());

    // Without a save, a temporary level state is made from the id and the config. Effect and price
    // can then be worked out the same way for both cases, and the player's data is not touched
    // because `shown` is a local copy.
    const CardSave shown = save ? *save : CardSave(data.id, config);
    const CardEffect effect = CardCollection::EffectOf(data, shown);
    part_.current->SetText("x" + effect.current.ToString());
    part_.next->SetText("x" + effect.next.ToString());
    const std::string icon = cardlook::KindIcon(data);
    part_.currentIcon->sprite = icon;
    part_.nextIcon->sprite = icon;
    part_.price->SetText(config ? std::to_string(CardRules::GetUpgradePrice(data, shown.currentLevel, config->Gameplay))
                                : std::string());

    // Copies alone choose the button: 3 of 5 shows Store, 5 of 5 shows Upgrade. Missing experience
    // does not hide Upgrade, because the press handler offers an exchange for it.
    const bool copies = save && save->Value() >= save->GetCurrentGoal();
    part_.upgrade->gameObject().SetActive(copies);
    part_.store->gameObject().SetActive(!copies);
}

// A press that arrives while the window is not active is ignored.
void UICardDetailsPopup::OnUpgradeButtonClick() {
    if (!Active()) return;
    CardSave* save = CardOfPlanet(cardId_);
    PlayerData* player = Core::Player();
    Hide();
    // Checked again here because the button was chosen when the card was shown, and the save may
    // have changed since. A card that cannot be upgraded now leads to the store instead.
    if (!save || !player || !CardRules::CanUpgrade(*save)) {
        GoToStore::Open(UIStoreGroups::Chests);
        return;
    }
    if (AudioManager* audio = Core::Audio()) audio->PlayUI(UISoundType::CardUpgradeBtnClick);
    const int shortfall = CardCollection::ExperienceShortfall(*player, *save);
    if (shortfall == 0) {
        Upgrade(cardId_);
        return;
    }
    UICore* ui = Core::UI();
    UIResourceExchangePopup* exchange = ui ? ui->resourceExchangePopup.Get() : nullptr;
    if (!exchange) return;
    // The card is looked up again when the exchange pays: the price is the one of then.
    engine::Handle<UICardDetailsPopup> self = this;
    exchange->Show(ProductType::MoneyExperience, shortfall);
    // The exchange may finish much later, so the callback carries the id by value and a handle to
    // the window. If the window is gone by then, nothing is upgraded.
    exchange->OnExchangeSuccessfull = [self, id = cardId_] {
        if (UICardDetailsPopup* w = self.Get()) w->Upgrade(id);
    };
}

// Looks everything up from the id, so it works equally from the button and from a delayed
// callback. The return value tells whether the level was paid for, not whether the level-up window
// could be shown.
bool UICardDetailsPopup::Upgrade(int cardId) {
    CardSave* save = CardOfPlanet(cardId);
    PlayerData* player = Core::Player();
    const GameData* config = Core::GameData();
    const CardData* row = config ? config->Cards.GetCardById(cardId) : nullptr;
    // The paying call stands last in the chain on purpose: short-circuiting means nothing is spent
    // unless save, player and row have all been found.
    if (!save || !player || !row || !CardRules::UpgradeCardWithExperience(*player, *save)) return false;
    // Despite its name, this is raised after a successful upgrade and not on a mere press.
    // Listeners run before the level-up window opens.
    OnUpgradeCardButtonClicked.Raise();
    if (UICore* ui = Core::UI())
        if (UICardLevelUpWindow* levelUp = ui->cardLevelUpWindow.Get()) levelUp->Show(*row, *save);
    return true;
}

void UICardDetailsPopup::OnStoreButtonClick() {
    if (!Active()) return;
    Hide();
    GoToStore::Open(UIStoreGroups::Chests);
}

void UICardDetailsPopup::BlockStoreButton(bool block) {
    if (engine::Button* b = part_.store.Get()) b->SetInteractable(!block);
}

// A zero point is returned when there is no button to point at.
engine::Vec2 UICardDetailsPopup::GetUpgradeButtonPoint() const {
    const engine::Button* b = part_.upgrade.Get();
    return b ? Widgets::EdgePoint(b->gameObject(), {0, 0}) : engine::Vec2{};
}

// Raises the same event as the close button, so listeners need not tell the two ways out apart.
void UICardDetailsPopup::BackAction() {
    OnCloseButtonClicked.Raise();
    Hide();
}

// Static and free of any window state, so it can run before the window component exists and can
// fill another window's section too.
UICardDetailsPopup::CardPart UICardDetailsPopup::BuildCardPart(GameObject& content) {
    Widgets::Glow(content, {0, 0}, {190, 250}, {460, 460}, Palette::Get("accent_cyan").WithAlpha(0.35f));
    UICardCell& cell = UICardCell::Build(content, "Card");
    cell.gameObject().rect.SetFixed({0, 0}, {190, 250}, {UICardCell::kWidth, UICardCell::kHeight});

    Text& rarity = Widgets::Label(content, "Rarity", "", 44, "rarity_common", engine::TextAlign::Left);
    rarity.bold = true;
    rarity.autoSize = true;
    rarity.minFontSize = 28;
    rarity.gameObject().rect.SetFixed({0, 0}, {620, 60}, {440, 70});
    Text& description = Widgets::Label(content, "Description", "", 44, "text_primary", engine::TextAlign::Left);
    description.wrap = true;
    description.autoSize = true;
    description.minFontSize = 28;
    // With positions taken at the centres, the card covers x 30 to 350 and the texts 400 to 840,
    // which keeps them side by side.
    description.gameObject().rect.SetFixed({0, 0}, {620, 270}, {440, 330});

    // The band follows the section's width and is 200 high around kAttributesY, so it covers y 540
    // to 740. The card ends at 490 above it and the price row starts at 800 below it.
    GameObject& attributes = content.CreateChild("Attributes");
    attributes.rect.anchorMin = {0, 0};
    attributes.rect.anchorMax = {1, 0};
    attributes.rect.offsetMin = {0, kAttributesY - 100};
    attributes.rect.offsetMax = {0, kAttributesY + 100};
    Attribute current = AttributeBox(attributes, "Current", -220, "text_primary");
    Attribute next = AttributeBox(attributes, "Next", 220, "accent_lime");
    Text& arrow = Widgets::Label(attributes, "Arrow", "\xE2\x9E\x9C", 90, "accent_cyan");  // ➜
    arrow.gameObject().rect.SetFixed({0.5f, 0.5f}, {0, -4}, {130, 130});

    GameObject& price = content.CreateChild("Price");
    price.rect.SetFixed({0.5f, 0}, {0, kPriceY}, {520, 100});
    Image& xp = Picture(price, "Icon", {0, 0.5f}, {60, 0}, 86);
    xp.sprite = "Sprites/Icons/experience";
    // The fixed path above is the fallback for missing settings or an empty icon entry.
    if (GameSettings* s = Core::GameSettings(); s && !s->Icons.ExperienceIcon.empty()) xp.sprite = s->Icons.ExperienceIcon;
    Text& priceValue = Widgets::Label(price, "Value", "", 64, "text_primary", engine::TextAlign::Left);
    priceValue.bold = true;
    priceValue.gameObject().rect.Stretch(124, 0, 0, 0);

    engine::Button& upgrade = Widgets::TextButton(content, "Upgrade", popups::Localized("ui_upgrade"), ButtonStyle::Primary, 58);
    upgrade.gameObject().rect.SetFixed({0.5f, 1}, {0, -95}, {600, Widgets::kButtonHeight});
    engine::Button& store = Widgets::TextButton(content, "Store", popups::Localized("card_store_btn"), ButtonStyle::Accent, 58);
    // Same place and size as Upgrade, since ShowCard activates one and hides the other.
    store.gameObject().rect.SetFixed({0.5f, 1}, {0, -95}, {600, Widgets::kButtonHeight});

    CardPart part;
    part.cell = &cell;
    part.rarity = &rarity;
    part.description = &description;
    part.current = current.value;
    part.next = next.value;
    part.currentIcon = current.icon;
    part.nextIcon = next.icon;
    part.price = &priceValue;
    part.upgrade = &upgrade;
    part.store = &store;
    return part;
}

// The button callbacks hold a handle instead of a bare pointer, so a click after the window's end
// does nothing. `close` may be null for a frame without that button.
void UICardDetailsPopup::Adopt(const CardPart& part, Text& title, engine::Button* close) {
    part_ = part;
    title_ = &title;
    title.autoSize = true;
    title.minFontSize = 38;
    engine::Handle<UICardDetailsPopup> self = this;
    part.upgrade->onClick.Add([self] {
        if (UICardDetailsPopup* w = self.Get()) w->OnUpgradeButtonClick();
    });
    part.store->onClick.Add([self] {
        if (UICardDetailsPopup* w = self.Get()) w->OnStoreButtonClick();
    });
    if (close)
        close->onClick.Add([self] {
            if (UICardDetailsPopup* w = self.Get()) w->OnCloseButtonClicked.Raise();
        });
}

// The frame's height is the chrome plus the card part, 216 + 1184 = 1400. A change to the layout
// in BuildCardPart that needs more room has to be matched in kCardPartHeight.
UICardDetailsPopup& UICardDetailsPopup::Build(GameObject& root) {
    auto popup = Widgets::PopupFrame(root, "CardDetails", "", {940, kFrameChrome + kCardPartHeight});
    CardPart part = BuildCardPart(*popup.content);
    auto& w = Widgets::AttachPopup<UICardDetailsPopup>(popup);
    w.Adopt(part, *popup.title, popup.close);
    return w;
}

}  // namespace zaridid
