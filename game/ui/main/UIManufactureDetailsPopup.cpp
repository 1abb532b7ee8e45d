/*
 * Builds and fills the window that shows a manufacture above the inherited details of one of its
 * cards. Build creates the whole tree once and hands its widgets to the component; Show then
 * writes texts, sprites and colours into those kept handles and creates nothing. ProductionRules
 * supplies the multipliers and ManufacturePurchase the prices, both worked out for the player's
 * current planet. Show does not check the widget handles, so Build has to come first. The window
 * becomes visible as the last step, once its contents are written.
 */
#include "game/ui/main/UIManufactureDetailsPopup.h"

#include "game/config/GameData.h"
#include "game/config/GameSettings.h"
#include "game/config/ManufacturesData.h"
#include "game/config/StageResourcesData.h"
#include "game/model/ManufactureSave.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/numbers/NUtils.h"
#include "game/rules/economy/ManufacturePurchase.h"
#include "game/rules/economy/ProductionRules.h"
#include "game/startup/Core.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/main/ManufactureCell.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

using engine::GameObject;
using engine::Image;
using engine::Text;

namespace {
// The manufacture's band above the card, and the gap between them.
constexpr float kBandHeight = 345, kGap = 16;
// Build adds this 216 to the band, the gap and the card part to get the popup's height, so it has
// to follow any change to the frame's own measures.
constexpr float kFrameChrome = 168 + 48;  // Widgets::PopupFrame's title band and padding
// Vertical centres of the band's three rows, measured from its top: picture, name and product;
// then the price; then the multipliers. The last boxes are 124 high, so they end at 272 + 62 =
// 334, inside the band's 345.
constexpr float kRowA = 72, kRowB = 170, kRowC = 272;

// The sprite starts empty because it depends on the manufacture; the caller or Show sets it later.
Image& Picture(GameObject& parent, const char* name, engine::Vec2 at, float size) {
    return Widgets::Picture(parent, name, "", {0, 0}, at, {size, size});
}

// A text in the box from (x0, y0) to (x1, y1) of its parent.
Text& TextIn(GameObject& parent, const char* name, float x0, float y0, float x1, float y1, float size,
             const char* colour, bool bold) {
    Text& t = Widgets::Label(parent, name, "", size, colour, engine::TextAlign::Left);
    t.bold = bold;
    t.autoSize = true;
    // The text may shrink to 60% of its size to fit the box: a name of size 46 can go down to
    // 27.6.
    t.minFontSize = size * 0.6f;
    t.maxFontSize = size;
    // Collapsing both anchors to the parent's top left corner makes the two offsets below plain
    // coordinates in the parent.
    t.gameObject().rect.SetFixed({0, 0}, {0, 0}, {0, 0});
    t.gameObject().rect.offsetMin = {x0, y0};
    t.gameObject().rect.offsetMax = {x1, y1};
    return t;
}

// Takes a pointer to member so that one function serves any icon field of the settings. The
// fallback is used both when there are no settings and when the field is empty.
std::string IconOr(std::string UIIcons::*member, const char* fallback) {
    GameSettings* s = Core::GameSettings();
    return s && !(s->Icons.*member).empty() ? s->Icons.*member : std::string(fallback);
}

// Returns a copy, so the result does not depend on how long the settings' string lives.
std::string SetIcon(GameSettings::IconSet set, int id, const std::string& fallback) {
    GameSettings* s = Core::GameSettings();
    const std::string* icon = s ? s->Icon(set, id) : nullptr;
    return icon ? *icon : fallback;
}

// One multiplier: its kind's icon, the kind's name and "x2".
Text& Multiplier(GameObject& band, const char* name, float x, const std::string& icon, const char* captionKey) {
    // x is the centre of the box, not its left edge. At 264 wide, the centres 148, 422 and 696
    // give 16 to 280, 290 to 554 and 564 to 828, which leaves gaps of 10.
    GameObject& box = Widgets::Panel(band, name, Skin::Panel);
    box.rect.SetFixed({0, 0}, {x, kRowC}, {264, 124});
    Picture(box, "Icon", {54, 62}, 76).sprite = icon;
    Text& caption = TextIn(box, "Caption", 100, 8, 252, 50, 30, "text_secondary", false);
    caption.SetText(popups::Localized(captionKey));
    return TextIn(box, "Value", 100, 46, 252, 114, 54, "accent_lime", true);
}
}  // namespace

void UIManufactureDetailsPopup::BindTo(UICore& ui) { ui.manufactureDetailsPopup.Set(this); }

void UIManufactureDetailsPopup::Show(const ManufactureData& manufData, ManufactureSave* manufSave,
                                     const CardData& cardData, CardSave* cardSave) {
    // Keeps the address, not a copy, so the configuration entry must outlive its use through
    // Manufacture().
    manufacture_ = &manufData;
    ShowCard(cardData, cardSave);
    const GameData* config = Core::GameData();
    icon_->sprite = SetIcon(GameSettings::IconSet::manufactureIcons, manufData.id,
                            "Sprites/Manufactures/m_" + std::to_string(manufData.id));
    name_->SetText(popups::Localized(manufData.name));

    // What it makes: a manufacture or a stage resource, by the first product.
    std::string productName, productIcon;
    // Further products are not shown. An unknown product id leaves the name empty, while the
    // picture still gets a path made from the id.
    if (!manufData.products.empty() && config) {
        const ProductIncome& p = manufData.products.front();
        if (p.type == ProductType::Manufacture) {
            if (const ManufactureData* m = config->Manufactures.GetManufactureById(p.productId)) productName = m->name;
            productIcon = SetIcon(GameSettings::IconSet::manufactureIcons, p.productId,
                                  "Sprites/Manufactures/m_" + std::to_string(p.productId));
        } else if (p.type == ProductType::StageResource) {
            if (const StageResourceData* s = config->StageResources.GetStageResourceById(p.productId)) productName = s->name;
            productIcon = SetIcon(GameSettings::IconSet::stageResourceIcons, p.productId,
                                  "Sprites/Resources/r_" + std::to_string(p.productId));
        }
    }
    // With no product, or one of another type, both strings are still empty here: the name is
    // cleared and the picture hidden, so nothing remains from the manufacture shown before.
    productName_->SetText(productName.empty() ? std::string() : popups::Localized(productName));
    productIcon_->sprite = productIcon;
    productIcon_->gameObject().SetActive(!productIcon.empty());

    PlayerData* player = Core::Player();
    // The current planet is asked for only once the player is initialised; the multipliers and
    // prices below are written only when there is one.
    const PlanetSave* planet = player && player->Initialized() ? player->PlanetsSave.CurrentPlanet() : nullptr;
    if (planet) {
        // Stands in for a manufacture that has no save yet. Being static and const, it is made
        // once and shared by later calls.
        static const ManufactureSave idle;  // the speed comes from the cards alone
        const int64_t speed = ProductionRules::Drive(manufData, manufSave ? *manufSave : idle, *planet).speed;
        const int64_t power = ProductionRules::X2(manufData.cards.Get(CardUpgradeType::IncreasedProductIncome), *planet);
        speed_->SetText("x" + std::to_string(speed));
        power_->SetText("x" + std::to_string(power));
        discount_->SetText("x" + ProductionRules::PriceDiscount(manufData, *planet).ToString());
        ShowPrice(manufData, *planet);
    }
    // The qualified name is needed because the four-argument Show hides the base's version.
    UIBase::Show();
}

void UIManufactureDetailsPopup::ShowPrice(const ManufactureData& data, const PlanetSave& planet) {
    const PlayerData* player = Core::Player();
    // One discount applies to each component of the price, so it is worked out once before the
    // loop.
    const BigInt discount = ManufacturePurchase::Discount(data, planet);
    for (size_t i = 0; i < price_.size(); ++i) {
        const Slot& slot = price_[i];
        // A price with two components fills the first two slots and switches the third off.
        // Without a player no slot is shown, as the colours need the balances.
        const bool shown = i < data.price.size() && player;
        slot.root->SetActive(shown);
        if (!shown) continue;
        const InGamePrice& unit = data.price[i];
        slot.icon->sprite = PriceIcon(unit);
        slot.text->SetText(NUtils::FormatMoney(ManufacturePurchase::ShownPrice(unit, discount)));
        // Anything that is neither Green nor Red falls back to the ordinary text colour. It is set
        // on each call because the slots are reused between manufactures.
        const ManufacturePurchase::PriceColour colour = ManufacturePurchase::ColourOf(*player, planet, unit);
        slot.text->color = Palette::Get(colour == ManufacturePurchase::PriceColour::Green ? "success_green"
                                        : colour == ManufacturePurchase::PriceColour::Red ? "danger_red"
                                                                                           : "text_primary");
    }
}

// Creates the widgets first and the component last, then passes the widgets over as handles.
// Sprites and texts that depend on the manufacture stay empty until Show.
UIManufactureDetailsPopup& UIManufactureDetailsPopup::Build(GameObject& root) {
    auto popup = Widgets::PopupFrame(root, "ManufactureDetails", "",
                                     {940, kFrameChrome + kBandHeight + kGap + kCardPartHeight});
    GameObject& content = *popup.content;

    GameObject& band = Widgets::Panel(content, "Manufacture", Skin::PanelInner);
    // The anchors span the content's width but pin both edges to its top, so the offsets alone set
    // the height.
    band.rect.anchorMin = {0, 0};
    band.rect.anchorMax = {1, 0};
    band.rect.offsetMin = {0, 0};
    band.rect.offsetMax = {0, kBandHeight};
    Image& icon = Picture(band, "Icon", {82, kRowA}, 120);
    // The name's box ends at 430, just before the product's box, which starts at 640 - 196 = 444.
    // Long names wrap and shrink instead of running into it.
    Text& name = TextIn(band, "Name", 154, kRowA - 52, 430, kRowA + 52, 46, "text_primary", true);
    name.wrap = true;

    GameObject& product = band.CreateChild("Product");
    product.rect.SetFixed({0, 0}, {640, kRowA}, {392, 112});
    Image& productIcon = Picture(product, "Icon", {50, 56}, 96);
    Text& produces = TextIn(product, "Caption", 108, 6, 388, 46, 32, "text_secondary", false);
    produces.SetText(popups::Localized("factory_produces"));
    Text& productName = TextIn(product, "Name", 108, 44, 388, 108, 42, "text_primary", true);

    GameObject& price = band.CreateChild("Price");
    price.rect.SetFixed({0, 0}, {422, kRowB}, {812, 84});
    Text& priceCaption = TextIn(price, "Caption", 8, 0, 150, 84, 36, "text_secondary", false);
    priceCaption.SetText(popups::Localized("factory_price"));

    // Collected in a local array because the component that will own the slots is not attached
    // until the tree is complete.
    std::array<Slot, kPriceSlots> slots;
    for (size_t i = 0; i < kPriceSlots; ++i) {
        GameObject& slot = price.CreateChild("Slot" + std::to_string(i));
        // Centres fall at 265, 485 and 705. With a width of 212 the last slot ends at 811, just
        // inside the row's 812, so another slot or a wider step would not fit.
        slot.rect.SetFixed({0, 0}, {265 + 220 * float(i), 42}, {212, 84});
        Image& slotIcon = Picture(slot, "Icon", {34, 42}, 64);
        Text& slotText = TextIn(slot, "Text", 72, 8, 210, 76, 44, "text_primary", true);
        slots[i] = {&slot, &slotIcon, &slotText};
    }
    Text& speed = Multiplier(band, "Speed", 148, IconOr(&UIIcons::SpeedIcon, "Sprites/Icons/speed"),
                             "card_upgrade_type_automatization");
    Text& power = Multiplier(band, "Power", 422, IconOr(&UIIcons::PowerIcon, "Sprites/Icons/power"),
                             "card_upgrade_type_power");
    Text& discount = Multiplier(band, "Discount", 696, IconOr(&UIIcons::DiscountIcon, "Sprites/Icons/discount"),
                                "card_upgrade_type_discount");

    // The card part starts below the band and the gap, at 345 + 16 = 361.
    GameObject& cardPart = content.CreateChild("CardPart");
    cardPart.rect.anchorMin = {0, 0};
    cardPart.rect.anchorMax = {1, 0};
    cardPart.rect.offsetMin = {0, kBandHeight + kGap};
    cardPart.rect.offsetMax = {0, kBandHeight + kGap + kCardPartHeight};
    const CardPart part = BuildCardPart(cardPart);

    // Adopt gives the inherited code its card widgets, title and close button; ShowCard relies on
    // these, so it belongs before the first Show.
    auto& w = Widgets::AttachPopup<UIManufactureDetailsPopup>(popup);
    w.Adopt(part, *popup.title, popup.close);
    w.icon_ = &icon;
    w.name_ = &name;
    w.productIcon_ = &productIcon;
    w.productName_ = &productName;
    w.price_ = slots;
    w.speed_ = &speed;
    w.power_ = &power;
    w.discount_ = &discount;
    return w;
}

}  // namespace zaridid
