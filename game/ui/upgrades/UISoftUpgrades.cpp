/*
 * Builds the page that trades stage resources for coin income and keeps its texts in step with the
 * player's save. BuildSoftUpgradesPage creates the objects and hands pointers to them to the cells
 * and the page; UpdateData then binds each cell to a configuration record and a save record, and
 * an unbound cell neither refreshes nor buys. From there the cells poll: Refresh asks the rules
 * for a new offer and compares it with the last one shown, so only what changed is rewritten. A
 * tap runs Buy, which refreshes the cell, starts the effects and then raises OnButtonClicked.
 */
#include "game/ui/upgrades/UISoftUpgrades.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Tween.h"
#include "fmt/format.h"
#include "game/config/GameData.h"
#include "game/startup/Core.h"
#include "game/services/AudioManager.h"
#include "game/numbers/NUtils.h"
#include "game/services/Localization.h"
#include "game/model/PlayerData.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/FlyEffect.h"
#include "game/ui/Widgets.h"
#include "game/ui/main/LockedTexts.h"

namespace zaridid {

using engine::GameObject;

namespace {

constexpr int kStageCount = 5;
constexpr float kCellHeight = 330;
// Where a purchase's added income starts rising: over the income line.
constexpr engine::Vec2 kRaisedFrom{800, 135};

// The English text stands in while no table is loaded (tools, tests, a failed load).
std::string Loc(const std::string& key) {
    static const std::unordered_map<std::string, std::string> kEnglish = {
        {"upgrades_title", "Coin income"},
        {"upgrades_desc", "Trade resources for a higher exchange level to earn more coins every second."},
        {"exchange_btn", "Exchange"},
        {"format_income_per_sec", "+{0}/<size={1}>sec</size>"},
        {"format_per_sec", "{0}/<size={1}>sec</size>"},
        {"cards_info_level", "Lv."},
        {"stage_resource_1", "Spores"},
        {"stage_resource_2", "Fizz Bubbles"},
        {"stage_resource_3", "Glow Goo"},
        {"stage_resource_4", "Giggle Microbes"},
        {"stage_resource_5", "Sneeze Clouds"},
    };
    Localization* loc = Core::Localizator();
    std::string text = loc ? loc->Get(key) : key;
    // A text equal to its key counts as not found, which also covers running without a
    // localizator. A key that the English table lacks too is shown as it is.
    if (text != key) return text;
    auto it = kEnglish.find(key);
    return it != kEnglish.end() ? it->second : key;
}

std::string Replace(std::string s, std::string_view tag, const std::string& with) {
    size_t at = s.find(tag);
    if (at != std::string::npos) s.replace(at, tag.size(), with);
    return s;
}

PlanetSave* CurrentPlanet() {
    PlayerData* player = Core::Player();
    return player && player->Initialized() ? player->PlanetsSave.CurrentPlanet() : nullptr;
}

engine::Rect RectOf(const GameObject& obj) { return engine::Canvas::ResolveRect(obj, engine::CanvasLayout::Current()); }

}  // namespace

// Pass the font size of the element that will show the text, since the unit is sized as a share of
// it: 52 gives 52 × 0.78 = 40.56.
std::string PerSecondText(const std::string& format, const std::string& number, float fontSize) {
    // Two decimals at most: 40 × 0.78 reads "31.2", not the float's "31.200001".
    std::string size = fmt::format("{:.2f}", double(fontSize) * double(UISoftUpgradeCell::kAdditionTextSizeMultiplier));
    while (size.back() == '0') size.pop_back();
    // A whole size still ends in its point here: for 50, "39.00" has become "39." and now turns
    // into "39". The point also stops the loop above, so "0.00" ends as "0" and not as an empty
    // string.
    if (size.back() == '.') size.pop_back();
    return Replace(Replace(format, "{0}", number), "{1}", size);
}

// ---- cell ----

void UISoftUpgradeCell::UpdateData(const StageResourceData* data, StageResourceSave* save) {
    // The cell keeps both pointers without owning the records, so it must be bound again before
    // either is destroyed or replaced. Resetting the two shown marks below makes Refresh rebuild
    // the texts even if the new numbers equal the old ones. A null for either record hides the
    // cell.
    data_ = data;
    save_ = save;
    shownValid_ = false;
    shownLockKey_ = -1;
    gameObject().SetActive(Bound());
    if (icon) icon->sprite = fmt::format("Sprites/Resources/r_{}", resourceId);
    Refresh();
}

void UISoftUpgradeCell::Refresh() {
    if (!Bound()) return;
    PlanetSave* planet = CurrentPlanet();
    if (!planet) return;
    // A stage not open yet earns nothing: the row says what opens it instead of its income.
    int64_t lockKey = int64_t(planet->currentLevel) * 2 + (save_->isLocked ? 1 : 0);
    // Level and lock share one number, so a change of either is noticed: level 3 gives 7 while
    // locked and 6 once open. The reason text is worked out only on such a change, not on every
    // Update.
    if (lockKey != shownLockKey_) {
        shownLockKey_ = lockKey;
        const GameData* config = Core::GameData();
        std::string why = config ? LockedTexts::Stage(Core::Localizator(), *data_, *config, *planet) : std::string();
        // A new level can leave the reason as it was, and then nothing is touched. Any other
        // reason, the empty one included, invalidates the shown numbers, so a stage that has just
        // opened gets its whole row written again.
        if (why != shownLock_) {
            shownLock_ = why;
            shownValid_ = false;
            if (lockedText) {
                lockedText->SetText(why);
                lockedText->gameObject().SetActive(!why.empty());
            }
            // Without its level: a stage not open has none to speak of.
            if (!why.empty()) name->SetText(Loc(fmt::format("stage_resource_{}", resourceId)));
        }
    }
    // This returns before an offer is made, so shown_ keeps its old numbers while the stage is
    // closed. The cleared shownValid_ stops them from being taken for current once it opens.
    if (!shownLock_.empty()) {
        for (GameObject* part : {&income->gameObject(), &incomeChange->gameObject(), &softIcon->gameObject(), goal,
                                 &button->gameObject()})
            part->SetActive(false);
        return;
    }
    // Brings back what the closed stage had hidden. The goal and the button are left to the
    // affordable branch below, which runs whenever shownValid_ is false and shows exactly one of
    // them.
    if (!shownValid_)
        for (GameObject* part : {&income->gameObject(), &incomeChange->gameObject(), &softIcon->gameObject()})
            part->SetActive(true);
    SoftUpgradeOffer o = SoftUpgrades::Describe(*data_, *save_, *planet);
    // Another notation can write the same amount differently, so comparing the numbers alone would
    // leave old spellings on screen. When this is true, each block below runs.
    bool changed = !shownValid_ || shownNotation_ != NUtils::NotationChanges();
    shownNotation_ = NUtils::NotationChanges();
    auto differs = [&](const BigInt& a, const BigInt& b) { return changed || a != b; };
    if (differs(o.addedIncome, shown_.addedIncome))
        income->SetText(PerSecondText(Loc("format_income_per_sec"), NUtils::FormatMoney(o.addedIncome), income->fontSize));
    if (differs(o.incomeNow, shown_.incomeNow) || differs(o.incomeNext, shown_.incomeNext))
        incomeChange->SetText(fmt::format("{} \xE2\x86\x92 {}", PerSecondText(Loc("format_per_sec"), NUtils::FormatMoney(o.incomeNow), incomeChange->fontSize),
                                          PerSecondText(Loc("format_per_sec"), NUtils::FormatMoney(o.incomeNext), incomeChange->fontSize)));
    if (changed || o.level != shown_.level)
        name->SetText(fmt::format("{}  <color=#9FE870>{} {}</color>", Loc(fmt::format("stage_resource_{}", resourceId)),
                                 Loc("cards_info_level"), o.level));
    // The fill is set only in this block, so a change in progress reaches the bar only together
    // with a change in amount, price or maxed, or when everything is rewritten.
    if (differs(o.amount, shown_.amount) || differs(o.price, shown_.price) || o.maxed != shown_.maxed) {
        goalText->SetText(o.maxed ? std::string("MAX") : NUtils::FormatMoney(o.amount) + " / " + NUtils::FormatMoney(o.price));
        goalFill->fillAmount = o.progress;
        buttonText->SetText(Loc("exchange_btn") + "  " + NUtils::FormatMoney(o.price));
    }
    if (changed || o.affordable != shown_.affordable) {
        button->gameObject().SetActive(o.affordable);
        goal->SetActive(!o.affordable);
        softIcon->sprite = o.affordable ? "Sprites/Icons/soft_small" : "Sprites/Icons/soft_disabled";
        income->color = Palette::Get(o.affordable ? "accent_lime" : "text_secondary");
    }
    shown_ = std::move(o);
    shownValid_ = true;
}

SoftUpgradeResult UISoftUpgradeCell::Buy() {
    PlayerData* player = Core::Player();
    if (!Bound() || !player || !CurrentPlanet()) return SoftUpgradeResult::NotEnough;
    // Taken before the purchase, because afterwards the offer describes the level after the one
    // bought. If the bought level adds 5 and the following one 6, the rising text must say 5 while
    // the refreshed row already says 6.
    SoftUpgradeOffer before = SoftUpgrades::Describe(*data_, *save_, *CurrentPlanet());
    SoftUpgradeResult r = SoftUpgrades::Buy(*player, *data_, *save_);
    if (r == SoftUpgradeResult::Bought) {
        // Done at once and not left to the next Update, so that listeners of OnButtonClicked find
        // the cell already showing the new level.
        Refresh();
        // The new level is felt: the name swells and what it adds rises from the income.
        PulseOnce(name->gameObject(), 1.1f, 0.1f);
        if (raisedText) {
            raisedText->SetText(PerSecondText(Loc("format_income_per_sec"), NUtils::FormatMoney(before.addedIncome),
                                              raisedText->fontSize));
            RiseAndFade(raisedText->gameObject(), kRaisedFrom, 120, 1.0f);
        }
        OnButtonClicked.Raise();
    }
    return r;
}

void UISoftUpgradeCell::OnDisable() {
    if (!raisedText) return;
    engine::Tween::Kill(raisedText->gameObject());
    raisedText->gameObject().SetActive(false);
}

engine::Vec2 UISoftUpgradeCell::GetButtonPoint() const {
    engine::Rect r = RectOf(button->gameObject());
    return {r.x + r.w * 0.75f, r.y + r.h * 0.5f};
}

// ---- page ----

void UISoftUpgrades::BindTo(UICore& ui) { ui.softUpgrades.Set(this); }

void UISoftUpgrades::UpdateData() {
    GameData* data = Core::GameData();
    PlanetSave* planet = CurrentPlanet();
    for (UISoftUpgradeCell* cell : _upgradeCells) {
        const StageResourceData* d = data ? data->StageResources.GetStageResourceById(cell->resourceId) : nullptr;
        StageResourceSave* s = planet ? planet->GetStageResources(cell->resourceId) : nullptr;
        // Both or neither: if only one of the two records is found, the cell gets two nulls and
        // hides.
        cell->UpdateData(d && s ? d : nullptr, d && s ? s : nullptr);
    }
    // Marks the income as not shown, so the next Update writes it even when the new planet earns
    // the same as the last one, or 0.
    shownPerSecond_ = -1;
}

// The index counts from 0 and the ids from 1, so index 0 is the cell of resource 1. An index
// outside the list gives null.
UISoftUpgradeCell* UISoftUpgrades::GetSoftUpgradeCell(int index) const {
    return index >= 0 && size_t(index) < _upgradeCells.size() ? _upgradeCells[size_t(index)] : nullptr;
}

engine::Vec2 UISoftUpgrades::GetUpgradeButtonPoint(int index) const {
    UISoftUpgradeCell* cell = GetSoftUpgradeCell(index);
    return cell ? cell->GetButtonPoint() : engine::Vec2{};
}

// The two halves cancel out and leave the middle of the rect's top edge: y 110 and height 90 give
// 110 + 45 - 45 = 110.
engine::Vec2 UISoftUpgrades::GetIncomePoint() const {
    engine::Rect r = RectOf(_softPerSecondText->gameObject());
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f - r.h * 0.5f};
}

void UISoftUpgrades::Update(float) {
    PlanetSave* planet = CurrentPlanet();
    int64_t perSecond = planet ? planet->currentSoftPerSecond : 0;
    if (perSecond == shownPerSecond_) return;
    shownPerSecond_ = perSecond;
    _softPerSecondText->SetText(PerSecondText(Loc("format_per_sec"), std::to_string(perSecond), _softPerSecondText->fontSize));
}

// The cells and the page only point at the parts created here, so destroying one of those objects
// on its own would leave a dangling pointer. Nothing is bound yet on return: the caller still has
// to run UpdateData.
UISoftUpgrades& BuildSoftUpgradesPage(GameObject& parent) {
    GameObject& page = parent.CreateChild("SoftUpgrades");
    page.rect.Stretch();

    GameObject& header = Widgets::HeaderBand(page, "Header", 330);
    engine::Text& title = Widgets::Label(header, "Title", Loc("upgrades_title"), 60);
    title.bold = true;
    title.gameObject().rect.Stretch(40, 30, 40, 230);
    engine::Text& perSecond = Widgets::Label(header, "Income", "", 72, "accent_lime");
    perSecond.bold = true;
    perSecond.gameObject().rect.Stretch(40, 110, 40, 130);
    engine::Text& desc = Widgets::Label(header, "Description", Loc("upgrades_desc"), 36, "text_secondary");
    desc.wrap = true;
    // Two lines in every language; Thai marks below the line need the last few units of the
    // panel, and a longer translation shrinks instead of running over the frame.
    desc.autoSize = true;
    desc.minFontSize = 28;
    desc.gameObject().rect.Stretch(48, 204, 48, 14);

    auto list = Widgets::VerticalList(page, "List", 20);
    list.scroll->gameObject().rect.Stretch(24, 350, 24, 24);

    std::vector<UISoftUpgradeCell*> cells;
    for (int id = 1; id <= kStageCount; ++id) {
        GameObject& obj = Widgets::ListCell(*list.content, fmt::format("Cell{}", id), kCellHeight);
        auto& cell = obj.AddComponent<UISoftUpgradeCell>();
        cell.resourceId = id;

        GameObject& iconFrame = Widgets::Panel(obj, "Icon", Skin::Frame);
        iconFrame.rect.SetFixed({0, 0.5f}, {130, 0}, {200, 200});
        GameObject& iconImage = iconFrame.CreateChild("Image");
        iconImage.rect.Stretch(22, 22, 22, 22);
        cell.icon = &iconImage.AddComponent<engine::Image>();
        cell.icon->raycastTarget = false;

        cell.name = &Widgets::Label(obj, "Name", "", 46, "text_primary", engine::TextAlign::Left);
        cell.name->bold = true;
        cell.name->gameObject().rect.Stretch(260, 28, 40, 240);

        GameObject& soft = obj.CreateChild("SoftIcon");
        soft.rect.SetFixed({0, 0}, {290, 135}, {60, 60});
        cell.softIcon = &soft.AddComponent<engine::Image>();
        cell.softIcon->raycastTarget = false;
        cell.income = &Widgets::Label(obj, "Income", "", 52, "accent_lime", engine::TextAlign::Left);
        cell.income->bold = true;
        cell.income->gameObject().rect.Stretch(330, 100, 40, 170);
        cell.incomeChange = &Widgets::Label(obj, "IncomeChange", "", 34, "text_secondary", engine::TextAlign::Right);
        cell.incomeChange->gameObject().rect.Stretch(560, 108, 40, 178);

        auto bar = Widgets::ProgressBar(obj, "Goal");
        // The bar takes 330 - 210 - 48 = 72 units of the row's height and the button further down
        // 330 - 190 - 22 = 118, over the same area. They may overlap because Refresh never leaves
        // both active on an open stage.
        bar.root->rect.Stretch(260, 210, 40, 48);
        cell.goal = bar.root;
        cell.goalFill = bar.fill;
        cell.goalText = bar.caption;

        engine::Button& buy = Widgets::TextButton(obj, "Buy", "", ButtonStyle::Accent, 46);
        buy.gameObject().rect.Stretch(260, 190, 40, 22);
        cell.button = &buy;
        cell.buttonText = buy.gameObject().Find("Label")->GetComponent<engine::Text>();
        // Wired here, so the page works wherever it is placed, with or without UICore::Init.
        buy.onClick.Add([c = &cell] { c->Buy(); });
        SetClickSound(buy, UISoundType::ExchangeBuy);

        cell.lockedText = &Widgets::Label(obj, "Locked", "", 40, "accent_amber", engine::TextAlign::Left);
        cell.lockedText->wrap = true;
        cell.lockedText->autoSize = true;
        cell.lockedText->minFontSize = 28;
        cell.lockedText->maxFontSize = 40;
        cell.lockedText->gameObject().rect.Stretch(260, 100, 40, 30);
        cell.lockedText->gameObject().SetActive(false);

        cell.raisedText = &Widgets::Label(obj, "Raised", "", 56, "accent_lime");
        cell.raisedText->bold = true;
        cell.raisedText->raycastTarget = false;
        cell.raisedText->gameObject().rect.SetFixed({0, 0}, kRaisedFrom, {460, 80});
        cell.raisedText->gameObject().SetActive(false);
        // The page's income swells with it.
        cell.OnButtonClicked.Add([&perSecond] { PulseOnce(perSecond.gameObject(), 1.15f, 0.1f); });
        cells.push_back(&cell);
    }

    auto& window = page.AddComponent<UISoftUpgrades>();
    window._softPerSecondText = &perSecond;
    window._upgradeCells = std::move(cells);
    return window;
}

}  // namespace zaridid
