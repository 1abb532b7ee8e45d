/*
 * Draws one manufacture as a list cell and turns taps on it into purchases, production starts and
 * experience collection. Build creates the widgets once, Init points the cell at a manufacture,
 * and Update calls Refresh, which reads the saves again and rewrites what has changed. The shown
 * values remember what was last applied, so they have to be reset whenever the thing they mirror
 * is replaced. ManufacturePurchase holds the rules: the buy, produce and collect handlers call it,
 * raise an event and refresh. QuantityButton owns the choice of how many to buy, which a cell
 * reads through a pointer.
 */
#include "game/ui/main/ManufactureCell.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Tween.h"
#include "game/config/GameData.h"
#include "game/config/GameSettings.h"
#include "game/config/ManufacturesData.h"
#include "game/startup/Core.h"
#include "game/numbers/NUtils.h"
#include "game/services/AudioManager.h"
#include "game/services/Localization.h"
#include "game/model/CardSave.h"
#include "game/model/ManufactureSave.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/ui/Palette.h"
#include "game/ui/FlyEffect.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/main/UIManufactureDetailsPopup.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

using engine::GameObject;
using engine::Text;

namespace {
// Without a localizer the key itself is shown.
std::string Loc(const std::string& key) {
    Localization* loc = Core::Localizator();
    return loc ? loc->Get(key) : key;
}

// The result points into the settings and is null when there are no settings or no such icon.
// Callers then build a sprite path from the id.
const std::string* IconOf(GameSettings::IconSet set, int id) {
    GameSettings* s = Core::GameSettings();
    return s ? s->Icon(set, id) : nullptr;
}

// Where the delivered amount starts rising: the cycle bar, right of its own number.
constexpr engine::Vec2 kDeliveredFrom{740, 188};
// At most one rise per cell in this many seconds; what lands meanwhile is added up.
constexpr float kDeliverySpacing = 0.5f;

// Null also while a player exists but is not initialized. A planet returned from here therefore
// implies that Core::Player() is not null, which the click handlers rely on.
PlanetSave* CurrentPlanet() {
    PlayerData* p = Core::Player();
    return p && p->Initialized() ? p->PlanetsSave.CurrentPlanet() : nullptr;
}

// The text may shrink to 60% of its size before it stops fitting: a caption of 46 goes down to
// 27.6.
Text& Caption(GameObject& parent, std::string name, float size, engine::TextAlign align = engine::TextAlign::Left,
              std::string_view colour = "text_primary") {
    Text& t = Widgets::Label(parent, std::move(name), "", size, colour, align);
    t.autoSize = true;
    t.minFontSize = size * 0.6f;
    t.maxFontSize = size;
    return t;
}
}  // namespace

// A configured icon wins over the path made from the id: stage resource 4 falls back to
// "Sprites/Resources/r_4". The money types have one icon each and ignore resourceId. Other types
// give an empty path.
std::string PriceIcon(const InGamePrice& p) {
    GameSettings* s = Core::GameSettings();
    switch (p.type) {
        case ProductType::StageResource:
            if (const std::string* i = IconOf(GameSettings::IconSet::stageResourceIcons, p.resourceId)) return *i;
            return "Sprites/Resources/r_" + std::to_string(p.resourceId);
        case ProductType::Manufacture:
            if (const std::string* i = IconOf(GameSettings::IconSet::manufactureIcons, p.resourceId)) return *i;
            return "Sprites/Manufactures/m_" + std::to_string(p.resourceId);
        case ProductType::MoneySoft: return s ? s->Icons.SoftMoneySmall : "Sprites/Icons/soft_small";
        case ProductType::MoneyHard: return s ? s->Icons.HardMoneySmall : "Sprites/Icons/hard_small";
        case ProductType::MoneyExperience: return s ? s->Icons.ExperienceIcon : "Sprites/Icons/experience";
        default: return "";
    }
}

// ---- the quantity button ----

QuantityButton& QuantityButton::Build(GameObject& parent, std::string name) {
    engine::Button& b = Widgets::TextButton(parent, std::move(name), "", ButtonStyle::Secondary, 52);
    auto& q = b.gameObject().AddComponent<QuantityButton>();
    q.buttonText = b.gameObject().Find("Label")->GetComponent<Text>();
    // Capturing the reference by reference binds to the component, not to the local name, so the
    // handler stays valid after Build returns. The handlers of the cell below rely on the same
    // rule.
    b.onClick.Add([&q] { q.OnClick(); });
    q.Init();
    return q;
}

void QuantityButton::Init() {
    choice_.Init();
    UpdateUI();
}

void QuantityButton::OnClick() {
    if (choice_.Items().empty()) return;
    choice_.Next();
    UpdateUI();
    // A small bounce tells the player the choice changed under the thumb.
    engine::Tween::Kill(gameObject());
    // A bounce killed halfway leaves the scale at, say, 1.05. Starting from there, quick taps
    // would leave the button at a wrong size, because the yoyo returns to where it began.
    gameObject().rect.scale = {1, 1};
    if (!ReducedMotion()) engine::Tween::Scale(gameObject(), 1.08f, 0.08f).SetLoops(2, engine::LoopType::Yoyo);
}

// When the choice has no current item, the label keeps its text.
void QuantityButton::UpdateUI() {
    if (Text* t = buttonText.Get())
        if (const PercentageItem* item = choice_.Current()) t->SetText(item->Name(Core::Localizator()));
}

// ---- the cell ----

UIManufactureCell& UIManufactureCell::Build(GameObject& parent, std::string name, const QuantityChoice* quantity) {
    // The cell is 372 high, and the layout below takes it to be 1032 wide. Changing either means
    // moving the parts placed by fixed coordinates.
    GameObject& cell = Widgets::ListCell(parent, std::move(name), 372);
    auto& c = cell.AddComponent<UIManufactureCell>();
    c.quantity_ = quantity;

    GameObject& frame = Widgets::Panel(cell, "IconFrame", Skin::Frame);
    frame.rect.SetFixed({0, 0}, {134, 122}, {200, 200});
    GameObject& icon = frame.CreateChild("Icon");
    icon.rect.Stretch(18, 18, 18, 18);
    auto& iconImage = icon.AddComponent<engine::Image>();
    iconImage.preserveAspect = true;
    iconImage.raycastTarget = false;
    c.icon_ = &iconImage;
    GameObject& lockIcon = frame.CreateChild("LockIcon");
    lockIcon.rect.Stretch();
    auto& lockImage = lockIcon.AddComponent<engine::Image>();
    lockImage.color = Palette::Get("overlay_dim");
    lockImage.raycastTarget = false;
    c.lockIcon_ = &lockImage;

    Text& nameText = Caption(cell, "Name", 46);
    nameText.bold = true;
    // Zero anchors, position and size pin the rect to the cell's top left corner, so the two
    // offsets that follow read as plain corners: {262, 22} to {720, 84} is a box of 458 by 62.
    // Other parts of the cell are placed in the same way.
    nameText.gameObject().rect.SetFixed({0, 0}, {0, 0}, {0, 0});
    nameText.gameObject().rect.offsetMin = {262, 22};
    nameText.gameObject().rect.offsetMax = {720, 84};
    c.name_ = &nameText;

    Text& time = Caption(cell, "Time", 36, engine::TextAlign::Right, "accent_cyan");
    time.gameObject().rect.SetFixed({0, 0}, {0, 0}, {0, 0});
    time.gameObject().rect.offsetMin = {720, 22};
    time.gameObject().rect.offsetMax = {860, 84};
    c.time_ = &time;

    auto exp = Widgets::ProgressBar(cell, "Experience", true, Skin::BarFillAmber);
    exp.root->rect.SetFixed({0, 0}, {0, 0}, {0, 0});
    exp.root->rect.offsetMin = {262, 94};
    exp.root->rect.offsetMax = {860, 146};
    c.experienceBar_ = exp.root;
    c.experienceFill_ = exp.fill;
    c.experienceText_ = exp.caption;

    auto res = Widgets::ProgressBar(cell, "Resources", true);
    res.root->rect.SetFixed({0, 0}, {0, 0}, {0, 0});
    res.root->rect.offsetMin = {262, 158};
    res.root->rect.offsetMax = {860, 218};
    c.resourcesFill_ = res.fill;
    c.resourcesText_ = res.caption;
    // Cycles shorter than half a second: a shimmer over the full bar instead of progress.
    GameObject& animated = res.root->CreateChild("Animated");
    animated.rect.Stretch(5, 5, 5, 5);
    auto& shimmer = animated.AddComponent<engine::Image>();
    shimmer.color = Palette::Get("white");
    shimmer.color.a = 70;
    shimmer.raycastTarget = false;
    // Moves the shimmer from last to second among the bar's children, so those after it draw over
    // it.
    animated.SetSiblingIndex(1);
    c.animated_ = &animated;

    // The round produce button and, in its place while levels wait, the experience button.
    engine::Button& produce = Widgets::IconButton(cell, "Produce", "");
    produce.gameObject().rect.SetFixed({1, 0}, {-96, 120}, {150, 150});
    c.produce_ = &produce;
    c.produceObj_ = &produce.gameObject();
    produce.onClick.Add([&c] { c.OnManufactureButtonClick(); });
    SetClickSound(produce, UISoundType::ManufactureProduceBtnClick);

    // In a cell 1032 wide this button runs from 868 to 1016, 8 clear of the bars, which end at
    // 860.
    engine::Button& collect = Widgets::TextButton(cell, "CollectXp", "", ButtonStyle::Accent, 40);
    // Right of the bars (they end 172 short of the cell's right edge), never over them.
    collect.gameObject().rect.SetFixed({1, 0}, {-90, 120}, {148, 150});
    c.collect_ = &collect;
    c.collectObj_ = &collect.gameObject();
    c.collectText_ = collect.gameObject().Find("Label")->GetComponent<Text>();
    c.collectText_->gameObject().rect.Stretch(14, 0, 14, 12);
    c.collectText_->autoSize = true;  // "+12.5K XP" late in a run
    c.collectText_->minFontSize = 24;
    collect.onClick.Add([&c] { c.OnExperienceButtonClick(); });
    SetClickSound(collect, UISoundType::ManufactureGetXPClick);

    // The buy button spans the cell under the icon: what it buys on top, every part of the
    // price below, each coloured by whether its balance covers it.
    engine::Button& buy = Widgets::TextButton(cell, "Buy", "", ButtonStyle::Primary, 40);
    buy.gameObject().rect.SetFixed({0, 0}, {0, 0}, {0, 0});
    buy.gameObject().rect.offsetMin = {28, 228};
    buy.gameObject().rect.offsetMax = {1032 - 24, 228 + 132};
    c.buy_ = &buy;
    c.buyText_ = buy.gameObject().Find("Label")->GetComponent<Text>();
    // The button is 132 high. These margins give the label 6 to 62 from the top, and the price
    // strip below takes 64 to 120, so the two do not overlap.
    c.buyText_->gameObject().rect.Stretch(24, 6, 24, 70);
    c.buyText_->autoSize = true;
    c.buyText_->minFontSize = 26;
    c.buyText_->maxFontSize = 40;
    buy.onClick.Add([&c] { c.OnBuyResourcesButtonClick(); });
    SetClickSound(buy, UISoundType::ManufactureClick);

    // A dark strip, so both colours read on the button's bright and disabled skins.
    GameObject& price = Widgets::Panel(buy.gameObject(), "Price", Skin::PanelInner);
    price.GetComponent<engine::Image>()->raycastTarget = false;
    price.rect.Stretch(20, 64, 20, 12);
    auto& row = price.AddComponent<engine::HorizontalLayoutGroup>();
    row.childAlignment = engine::Align::MiddleCenter;
    row.spacing = 28;
    // The slots are made once and reused for each manufacture. Init and Refresh both stop at this
    // many, so further parts of a price get no slot.
    for (size_t i = 0; i < c.priceSlots_.size(); ++i) {
        GameObject& slot = price.CreateChild("Slot" + std::to_string(i));
        slot.rect.SetFixed({0, 0}, {0, 0}, {200, 58});
        GameObject& slotIcon = slot.CreateChild("Icon");
        slotIcon.rect.SetFixed({0, 0.5f}, {26, 0}, {52, 52});
        auto& si = slotIcon.AddComponent<engine::Image>();
        si.preserveAspect = true;
        si.raycastTarget = false;
        Text& st = Caption(slot, "Text", 40);
        st.bold = true;
        st.gameObject().rect.Stretch(60, 0, 0, 0);
        // The empty text and the colour -1 match no real state, so the first Refresh writes both.
        c.priceSlots_[i] = {&slot, &si, &st, {}, -1};
        slot.SetActive(false);
    }
    c.price_ = &price;

    // The locked look: what opening it takes, over the bars and buttons.
    GameObject& locked = Widgets::Panel(cell, "Locked", Skin::PanelInner);
    // Starts right of the icon and below the name, so a locked cell still shows which manufacture
    // it is.
    locked.rect.SetFixed({0, 0}, {0, 0}, {0, 0});
    locked.rect.offsetMin = {250, 92};
    locked.rect.offsetMax = {1032 - 16, 372 - 16};
    GameObject& li = locked.CreateChild("Icon");
    li.rect.SetFixed({0, 0.5f}, {80, 0}, {110, 110});
    auto& liImage = li.AddComponent<engine::Image>();
    liImage.preserveAspect = true;
    liImage.raycastTarget = false;
    c.lockedIcon_ = &liImage;
    Text& open = Caption(locked, "Open", 38, engine::TextAlign::Left, "text_secondary");
    open.gameObject().rect.Stretch(160, 14, 24, 190);
    c.openText_ = &open;
    Text& required = Caption(locked, "Required", 44);
    required.bold = true;
    required.gameObject().rect.Stretch(160, 82, 24, 116);
    c.requiredText_ = &required;
    // How much of what opens it is there already: it opens by itself once the bar is full.
    auto needed = Widgets::ProgressBar(locked, "Progress", true);
    needed.root->rect.Stretch(160, 170, 40, 36);
    c.lockedProgress_ = needed.root;
    c.lockedFill_ = needed.fill;
    c.lockedProgressText_ = needed.caption;
    c.locked_ = &locked;

    // The manufacture's card, over the icon's upper right corner (the touch area is larger
    // than the round it shows).
    GameObject& details = cell.CreateChild("Details");
    details.rect.SetFixed({0, 0}, {200, 46}, {120, 120});
    // Draws nothing, but it is the part that takes the touch, over the full 120 by 120. The
    // visible round is only 84 wide and has its own touch target turned off.
    details.AddComponent<engine::Image>().color = Palette::Get("white").WithAlpha(0);
    auto& detailsButton = details.AddComponent<engine::Button>();
    detailsButton.pressedScale = 0.9f;
    GameObject& round = Widgets::Panel(details, "Round", Skin::ButtonRound);
    round.rect.SetFixed({0.5f, 0.5f}, {0, 0}, {84, 84});
    round.GetComponent<engine::Image>()->raycastTarget = false;
    GameObject& detailsIcon = round.CreateChild("Icon");
    detailsIcon.rect.Stretch(14, 14, 14, 14);
    auto& di = detailsIcon.AddComponent<engine::Image>();
    di.preserveAspect = true;
    di.raycastTarget = false;
    GameObject& mark = Widgets::Badge(details, "UpgradeMark", "\xE2\x96\xB2");  // ▲
    mark.rect.SetFixed({0, 0}, {98, 98}, {46, 46});
    if (Text* t = mark.Find("Text")->GetComponent<Text>()) t->fontSize = 24;
    c.details_ = &detailsButton;
    c.detailsIcon_ = &di;
    c.detailsMark_ = &mark;
    detailsButton.onClick.Add([&c] { c.OnDetailsButtonClick(); });

    // What a cycle delivered, rising from the cycle bar over everything else in the cell.
    Text& delivered = Widgets::Label(cell, "Delivered", "", 54, "accent_lime");
    delivered.bold = true;
    delivered.raycastTarget = false;
    delivered.gameObject().rect.SetFixed({0, 0}, {kDeliveredFrom.x, kDeliveredFrom.y}, {420, 72});
    // Hidden until ShowDelivery has something to show.
    delivered.gameObject().SetActive(false);
    c.deliveredObj_ = &delivered.gameObject();
    c.deliveredText_ = &delivered;
    return c;
}

// May be called again to give the cell another manufacture, so it also clears what was remembered
// about the previous one. data is kept by address and must outlive its use here; the save is
// looked up again by each Refresh.
void UIManufactureCell::Init(const ManufactureData& data, ManufactureSave& save) {
    data_ = &data;
    save_ = &save;
    // Neither locked nor open. Refresh celebrates an unlocking only on a change from 1 to 0, so a
    // manufacture that is already open does not pulse or play the sound when it first appears.
    shownLocked_ = -1;
    // Zero means that no cycle has been seen yet. An end time left from the previous manufacture
    // could otherwise be counted as a delivery of this one.
    shownCycleEnd_ = 0;
    delivered_ = BigInt(0);
    if (const std::string* i = IconOf(GameSettings::IconSet::manufactureIcons, data.id)) icon_->sprite = *i;
    else icon_->sprite = "Sprites/Manufactures/m_" + std::to_string(data.id);
    SetText(name_.Get(), shownName_, Loc(data.name));
    shownSeconds_ = -1;
    // The buy label contains the name set above, so it has to be rebuilt even when the count
    // happens to stay the same.
    shownBuyValid_ = false;

    // The produce button shows what one cycle yields.
    engine::Image* produceIcon = produceObj_->Find("Icon")->GetComponent<engine::Image>();
    produceIcon->preserveAspect = true;
    // Cleared first, so that a manufacture without products, or without a known icon, does not
    // keep the picture of the previous one.
    produceIcon->sprite.clear();
    if (!data.products.empty()) {
        const ProductIncome& p = data.products.front();
        // Manufactures use their plain icon and other products the stroke set. Only stage
        // resources have a fallback path, so another type without a configured icon leaves the
        // button blank.
        const std::string* i = p.type == ProductType::Manufacture
                                   ? IconOf(GameSettings::IconSet::manufactureIcons, p.productId)
                                   : IconOf(GameSettings::IconSet::stageResourceIconsStroke, p.productId);
        if (i) produceIcon->sprite = *i;
        else if (p.type == ProductType::StageResource)
            produceIcon->sprite = "Sprites/Resources/r_" + std::to_string(p.productId) + "_stroke";
    }

    // Locked panel: only the first component of the unlock price is shown.
    shownOpen_.clear();
    shownRequired_.clear();
    if (!data.unlockPrice.empty()) {
        const InGamePrice& p = data.unlockPrice.front();
        std::string resourceName;
        const GameData* config = Core::GameData();
        if (p.type == ProductType::StageResource && config) {
            if (const StageResourceData* s = config->StageResources.GetStageResourceById(p.resourceId))
                resourceName = Loc(s->name);
            lockedIcon_->sprite = PriceIcon(p);
        } else if (p.type == ProductType::Manufacture && config) {
            if (const ManufactureData* m = config->Manufactures.GetManufactureById(p.resourceId)) resourceName = Loc(m->name);
            lockedIcon_->sprite = PriceIcon(p);
        }
        SetText(openText_.Get(), shownOpen_, fmt::format("{}: {}", Loc("main_screen_open_btn"), Loc(data.name)));
        SetText(requiredText_.Get(), shownRequired_,
                fmt::format("<color=#fff94b>{}</color> <color=#3dff33>x{}</color>", resourceName,
                            NUtils::FormatMoney(p.value)));
    }
    for (size_t i = 0; i < priceSlots_.size(); ++i) {
        PriceSlot& slot = priceSlots_[i];
        bool used = i < data.price.size();
        slot.root->SetActive(used);
        slot.icon->sprite = used ? PriceIcon(data.price[i]) : std::string();
        // Forgets the old amount and colour, so the next Refresh sets the text, the width and the
        // colour for the new price.
        slot.shown.clear();
        slot.colour = -1;
    }
    price_->SetActive(!data.price.empty());
    // Fills the cell at once, so it does not show old or empty values until the next Update.
    Refresh();
}

// Zero before Init or without a planet. The choice may be null and is passed on as such.
BigInt UIManufactureCell::GetAvailableManufacturesCount() const {
    const PlanetSave* planet = CurrentPlanet();
    if (!data_ || !planet) return BigInt(0);
    return ManufacturePurchase::AvailableCount(*Core::Player(), *data_, *planet, quantity_ ? quantity_->Current() : nullptr);
}

// Asks about the whole hierarchy, so the answer is also false while a parent of the button is
// hidden.
bool UIManufactureCell::IsProductionButtonActive() const { return produceObj_ && produceObj_->ActiveInHierarchy(); }

// Looks only at the interactable flag, which Refresh takes from the offer; whether the button is
// visible is set separately.
bool UIManufactureCell::IsBuyManufactureButtonActive() const { return buy_ && buy_->Interactable(); }
bool UIManufactureCell::IsDetailsButtonInteractable() const { return details_ && details_->Interactable(); }

namespace {
// A part that is not there gives a default point instead of failing, so callers cannot tell that
// result from a real point with the same coordinates.
template <class T>
engine::Vec2 PointOf(const engine::Handle<T>& part, engine::Vec2 edge, float multiplier) {
    const T* p = part.Get();
    return p ? Widgets::EdgePoint(p->gameObject(), edge, multiplier) : engine::Vec2{};
}
}  // namespace

engine::Vec2 UIManufactureCell::GetCellPoint(engine::Vec2 edge, float multiplier) const {
    return Widgets::EdgePoint(gameObject(), edge, multiplier);
}
engine::Vec2 UIManufactureCell::GetProductionButtonPoint(engine::Vec2 edge, float multiplier) const {
    return PointOf(produce_, edge, multiplier);
}
engine::Vec2 UIManufactureCell::GetBuyResourcesButtonPoint(engine::Vec2 edge, float multiplier) const {
    return PointOf(buy_, edge, multiplier);
}
engine::Vec2 UIManufactureCell::GetProductIconPoint() const { return PointOf(icon_, {0, 0}, 1); }
engine::Vec2 UIManufactureCell::GetExperienceIconPoint() const { return PointOf(collect_, {0, 0}, 1); }
engine::Vec2 UIManufactureCell::GetManufactureDetailButtonPoint() const { return PointOf(details_, {0, 0}, 1); }

void UIManufactureCell::OnBuyResourcesButtonClick() {
    PlanetSave* planet = CurrentPlanet();
    // The assignment inside the condition is intended: the save is looked up for each click,
    // because a reset may have replaced it since the last Refresh.
    if (!data_ || !planet || !(save_ = planet->GetManufacture(data_->id))) return;
    BuyResult r = ManufacturePurchase::Buy(*Core::Player(), *data_, *save_, *planet,
                                           quantity_ ? quantity_->Current() : nullptr);
    // The bounce needs an actual purchase, while the event follows anyAffordable. The two
    // conditions are separate and may differ for one click.
    if (r.bought > BigInt(0)) Pulse();
    if (r.anyAffordable) OnBuyManufacture.Raise(*this);
    // Brings the count, price and buttons up to date now instead of at the next Update.
    Refresh();
}

void UIManufactureCell::OnManufactureButtonClick() {
    PlanetSave* planet = CurrentPlanet();
    if (!data_ || !planet || !(save_ = planet->GetManufacture(data_->id))) return;
    // Zero means that nothing was started, so no event is raised.
    if (ManufacturePurchase::StartProduction(*data_, *save_, *planet, engine::Clock::UtcNowTicks()) == 0) return;
    OnStartProducingResources.Raise(*this);
    Refresh();
}

void UIManufactureCell::OnExperienceButtonClick() {
    PlanetSave* planet = CurrentPlanet();
    if (!data_ || !planet || !(save_ = planet->GetManufacture(data_->id))) return;
    int64_t xp = ManufacturePurchase::CollectExperience(*Core::Player(), *data_, *save_, *planet);
    // Nothing was collected, so there is no flight, no event and, above all, no release:
    // scheduling one here would take away a hold that belongs to another collection.
    if (xp == 0) return;
    // The experience flies as particles; the counter grows as each lands.
    if (GameObject* layer = fxLayer.Get(); layer && expTarget.Get())
        FlyExperience(*layer, PixelCentre(*collectObj_.Get()), CounterIconPoint(*expTarget.Get()), BigInt(xp));
    // The flight holds the experience display; it is released after three seconds whether
    // or not an effect could be shown, so the counter never stays frozen.
    // Looked up again when released: a reset of progress may replace the planet meanwhile.
    int planetId = planet->planetId;
    // Captures only the planet's id, as a pointer could dangle after three seconds. With another
    // planet current the release does nothing, and the check for a count above zero keeps a
    // freshly reset planet of the same id from going negative.
    auto release = [planetId] {
        PlanetSave* held = CurrentPlanet();
        if (held && held->planetId == planetId && held->ExpSyncHoldersCount > 0) held->ExpSyncHoldersCount -= 1;
    };
    // Without a Core there is no timer, so the hold is released at once.
    if (Core* core = Core::Instance()) core->WaitBefore(3.0f, release);
    else release();
    OnGatherExperience.Raise(*this);
    Refresh();
}

// The details button, its upgrade mark and the popup all follow this one card. A manufacture
// without it shows no details button.
static const CardData* AutomatizationCard(const ManufactureData& data) { return data.cards.Get(CardUpgradeType::Automatization); }

// Each link may be missing: the data, the planet, the card or the player's save of it. Any gap
// means that no upgrade is available.
bool UIManufactureCell::IsCardUpgradeAvailable() const {
    const PlanetSave* planet = CurrentPlanet();
    const CardData* card = data_ ? AutomatizationCard(*data_) : nullptr;
    const CardSave* save = card && planet ? planet->GetCardSaveById(card->id) : nullptr;
    return save && CardRules::CanUpgrade(*save);
}

// The event is raised even when there is no popup to open. The two saves are handed over as found,
// so the popup may receive null for a card the player does not have.
void UIManufactureCell::OnDetailsButtonClick() {
    PlanetSave* planet = CurrentPlanet();
    const CardData* card = data_ ? AutomatizationCard(*data_) : nullptr;
    if (!card || !planet) return;
    if (UICore* ui = Core::UI())
        if (UIManufactureDetailsPopup* popup = ui->manufactureDetailsPopup.Get())
            popup->Show(*data_, planet->GetManufacture(data_->id), *card, planet->GetCardSaveById(card->id));
    OnDetailsClicked.Raise(*this);
}

void UIManufactureCell::SetDetailsButtonInteractable(bool interactable) {
    if (engine::Button* b = details_.Get()) b->SetInteractable(interactable);
}

// Scales the frame that holds the icon, so the picture, its border and the lock overlay bounce
// together.
void UIManufactureCell::Pulse() { PulseOnce(*icon_->gameObject().Parent(), 1.12f, 0.09f); }

void UIManufactureCell::RefreshLockedProgress(const PlanetSave& planet) {
    const IProduct* held = nullptr;
    const InGamePrice* price = data_->unlockPrice.empty() ? nullptr : &data_->unlockPrice.front();
    if (price) held = planet.GetProduct(price->resourceId, price->type);
    // Without an unlock price, or when the planet has no product to compare with it, the bar is
    // hidden instead of shown empty.
    lockedProgress_->SetActive(held != nullptr);
    if (!held) return;
    // A price of zero or less counts as met and never reaches GetPercentage as a divisor.
    lockedFill_->fillAmount = price->value <= BigInt(0) ? 1.0f : BigInt::GetPercentage(held->Value(), price->value, 4);
    // scratch_ is one buffer shared by the refresh steps. Each FormatMoney into it replaces the
    // text, so it has to be used before the next one.
    NUtils::FormatMoney(held->Value(), scratch_);
    scratch_ += " / ";
    scratch_ += NUtils::FormatMoney(price->value);
    SetText(lockedProgressText_.Get(), shownLockedProgress_, scratch_);
}

// Refresh runs on every Update, so a text is written only when it differs from the last one. shown
// has to belong to this text alone: changing the widget elsewhere would leave the memory wrong and
// the next write might be skipped.
void UIManufactureCell::SetText(Text* text, std::string& shown, const std::string& value) {
    if (!text || shown == value) return;
    shown = value;
    text->SetText(value);
}

void UIManufactureCell::Update(float dt) {
    // Refresh notices finished cycles and adds to delivered_, so running it first lets an amount
    // rise in the same frame.
    Refresh();
    ShowDelivery(dt);
}

// An amount caught halfway when the cell is disabled would otherwise still hang there when the
// cell comes back.
void UIManufactureCell::OnDisable() {
    if (GameObject* d = deliveredObj_.Get()) {
        engine::Tween::Kill(*d);
        d->SetActive(false);
    }
}

// The number owned is written as the caption of the experience bar, which is why that text is the
// one that bounces.
void UIManufactureCell::PulseCount() {
    if (Text* t = experienceText_.Get()) PulseOnce(t->gameObject(), 1.25f, 0.09f);
}

// The timer also runs while nothing lands, so a delivery after a pause shows at once. In a quick
// series the amounts add up: cycles of 10 landing 0.2 and 0.4 s after the last rise appear as a
// single "+20" at 0.5 s.
void UIManufactureCell::ShowDelivery(float dt) {
    sinceDelivery_ += dt;
    if (delivered_ <= BigInt(0) || sinceDelivery_ < kDeliverySpacing) return;
    sinceDelivery_ = 0;
    NUtils::FormatMoney(delivered_, scratch_);
    deliveredText_->SetText("+" + scratch_);
    RiseAndFade(*deliveredObj_.Get(), kDeliveredFrom, 110, 0.9f);
    OnProductionDelivered.Raise(*this, delivered_);
    // Cleared only after the event, which passes on the same sum.
    delivered_ = BigInt(0);
}

void UIManufactureCell::Refresh() {
    PlanetSave* planet = CurrentPlanet();
    PlayerData* player = Core::Player();
    if (!data_ || !planet || !player) return;
    // A new game or a reset replaces the saves under the screen: follow the current one
    // rather than keep a pointer into the old planet.
    ManufactureSave* current = planet->GetManufacture(data_->id);
    // Without a save for this manufacture the cell keeps its last look.
    if (!current) return;
    // The remembered end time belongs to the save that was replaced; comparing it with the new one
    // could report a delivery that never took place.
    if (current != save_) shownCycleEnd_ = 0;
    save_ = current;
    const ManufactureData& d = *data_;
    ManufactureSave& s = *save_;
    bool locked = s.isLocked;
    int64_t now = engine::Clock::UtcNowTicks();
    if (shownLocked_ == 1 && !locked) {
        Pulse();
        if (AudioManager* audio = Core::Audio()) audio->PlayUI(UISoundType::UpgradeSfx);
    }
    shownLocked_ = locked ? 1 : 0;
    const Localization* loc = Core::Localizator();
    const int language = loc ? int(loc->CurrentLang()) : -1;
    // The time and buy texts are rebuilt only when their number changes, so a new language has to
    // invalidate them here. Without a localizer the language is -1.
    if (language != shownLanguage_) {
        shownLanguage_ = language;
        shownSeconds_ = -1;
        shownBuyValid_ = false;
    }

    // 1-2. Bars and the time left.
    int64_t cycle = ManufacturePurchase::CycleTicks(d, *planet);
    bool running = s.IsProducing();
    // Only a running cycle can be fast; an idle cell keeps an empty bar however short its cycle
    // is.
    bool fast = running && cycle < ManufacturePurchase::kAnimatedBarTicks;
    animated_->SetActive(fast);
    resourcesFill_->fillAmount = !running ? 0.0f : fast ? 1.0f : s.ProgressToNextIncome(cycle);
    time_->gameObject().SetActive(running);
    if (running) {
        // Rounds up to whole seconds at 10,000,000 ticks each: 21,000,000 ticks left, or 2.1 s,
        // give 3. The count therefore reaches 0 only when the end has come, and an end already
        // past gives 0 instead of a negative number.
        int64_t left = s.productCreationEndTime > now ? (s.productCreationEndTime - now + 9'999'999) / 10'000'000 : 0;
        if (left != shownSeconds_) {
            shownSeconds_ = left;
            SetText(time_.Get(), shownTime_, fmt::format("{} {}", left, Loc("infection_acceleration_seconds")));
        }
    }
    // 3. One cycle's yield. A cycle whose end has passed and was replaced (automation) or
    // stopped has just delivered it.
    BigInt yield = ManufacturePurchase::CycleYield(d, s, *planet);
    // Take an end of 100 seen earlier. If the save holds 150 when now is 105, the cycle has
    // delivered. If the end moves to 80 while now is 90, the old end has not passed and nothing is
    // added.
    if (shownCycleEnd_ != 0 && s.productCreationEndTime != shownCycleEnd_ && shownCycleEnd_ <= now)
        delivered_ += yield;
    // Stored after the comparison, which needs the value from the previous Refresh.
    shownCycleEnd_ = s.productCreationEndTime;
    NUtils::FormatMoney(yield, scratch_);
    SetText(resourcesText_.Get(), shownYield_, "+" + scratch_);
    // 4. Count and experience progress; locked looks.
    experienceBar_->SetActive(!locked);
    NUtils::FormatMoney(s.Value(), scratch_);
    SetText(experienceText_.Get(), shownCount_, scratch_);
    experienceFill_->fillAmount = s.ProgressToClosestExperienceLevel();
    lockIcon_->gameObject().SetActive(locked);
    locked_->SetActive(locked);
    if (locked) RefreshLockedProgress(*planet);
    // 5. The details button: the card's look says when its next level can be bought.
    details_->gameObject().SetActive(!locked && AutomatizationCard(d));
    const int upgrade = IsCardUpgradeAvailable() ? 1 : 0;
    if (upgrade != shownUpgrade_) {
        shownUpgrade_ = upgrade;
        detailsIcon_->sprite = upgrade ? "Sprites/Icons/cards_small" : "Sprites/Icons/question";
        detailsMark_->SetActive(upgrade == 1);
    }
    // 6-7. Produce or collect.
    int64_t pending = ManufacturePurchase::PendingExperience(d, s);
    // Waiting is decided by the levels not yet collected, not by the amount of experience. The
    // amount only fills the label.
    bool waiting = ManufacturePurchase::PendingExperienceLevels(s) != 0;
    collectObj_->SetActive(waiting && !locked);
    collect_->SetInteractable(waiting);
    // The label is formatted only when the amount changes, and not at all while the button is
    // hidden for lack of levels.
    if (waiting && pending != shownPending_) {
        shownPending_ = pending;
        NUtils::FormatMoney(BigInt(pending), scratch_);
        SetText(collectText_.Get(), shownCollect_, popups::FormatFirst(Loc("main_collect_xp"), scratch_));
    }
    produceObj_->SetActive(ManufacturePurchase::CanStartProduction(s));
    // 8. Buy button and the price of the count it shows.
    ManufacturePurchase::DescribeBuy(*player, d, *planet, quantity_ ? quantity_->Current() : nullptr, offer_);
    buy_->gameObject().SetActive(!locked);
    buy_->SetInteractable(offer_.active);
    // The flag is needed beside the count: after Init or a language change the count may be the
    // same although the label is out of date.
    if (!shownBuyValid_ || offer_.count != shownBuyCount_) {
        shownBuyCount_ = offer_.count;
        shownBuyValid_ = true;
        NUtils::FormatMoney(offer_.count, scratch_);
        SetText(buyText_.Get(), shownBuy_, fmt::format("{}: {} x{}", Loc("main_screen_buy_btn"), shownName_, scratch_));
    }
    // Locked cells show no price, and a manufacture without a price shows no empty strip.
    price_->SetActive(!locked && !d.price.empty());
    if (!locked)
        for (size_t i = 0; i < priceSlots_.size() && i < offer_.parts.size(); ++i) {
            PriceSlot& slot = priceSlots_[i];
            const ManufacturePurchase::PricePart& part = offer_.parts[i];
            NUtils::FormatMoney(part.amount, scratch_);
            if (scratch_ != slot.shown) {
                // Numbers are ASCII: the slot is as wide as its icon and digits, so the row
                // centres what is there.
                slot.root->rect.SetSizeDelta({60 + 25 * float(scratch_.size()), 58});
                // The text starts 60 from the left, after the icon, and each character gets 25:
                // "1.5K" makes the slot 160 wide. This call also updates slot.shown, so the branch
                // stays closed until the amount changes.
                SetText(slot.text.Get(), slot.shown, scratch_);
            }
            // Tracked apart from the amount, because the balance can rise or fall while the price
            // stays the same.
            int colour = part.affordable ? 1 : 0;
            if (colour != slot.colour) {
                slot.colour = colour;
                slot.text->color = Palette::Get(part.affordable ? "success_green" : "danger_red");
            }
        }
}

}  // namespace zaridid
