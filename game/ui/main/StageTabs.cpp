/*
 * Builds and runs the production page: a row of stage tabs, a scrolling list of manufacture cells
 * for each stage, and a panel through which a stage is paid for and opened. Build makes only the
 * fixed frame; Update retries TryBuildStages until the config and the planet exist, then watches
 * the planet's level. A tap on a tab goes through SelectStage to OpenStage, which sets
 * _currentStageId, the value that the tab layout, the lock panel and the celebration all read. Two
 * locks are kept apart: a tab is locked by level and refuses taps, while a stage's isLocked lasts
 * until it is opened and swaps its list for the panel.
 */
#include "game/ui/main/StageTabs.h"

#include <fmt/format.h>

#include "engine/ui/Layout.h"
#include "engine/ui/Tween.h"
#include "game/config/GameData.h"
#include "game/config/GameSettings.h"
#include "game/config/StageResourcesData.h"
#include "game/startup/Core.h"
#include "game/numbers/NUtils.h"
#include "game/rules/economy/StageUnlock.h"
#include "game/services/AudioManager.h"
#include "game/services/Localization.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/ui/AdvancedButton.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/FlyEffect.h"
#include "game/ui/Widgets.h"
#include "game/ui/main/LockedTexts.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

using engine::GameObject;
using engine::Text;

namespace {
// The page fills the screen (windows are stretched to their parent); its contents sit between
// the top panel and the tab bar.
constexpr float kTop = 284, kBottom = 232;
constexpr float kTabsHeight = 180;       // the active tab's height; inactive tabs are 156
constexpr float kToolbarTop = kTop + 196;       // the row of the stage name and the quantity button
// Works out at 628: the toolbar row starts at 480, is 132 high, and 16 is left as a gap.
constexpr float kListTop = kToolbarTop + 132 + 16;

// Without a localizer the key itself is returned, so a label shows its key rather than nothing.
std::string Loc(const std::string& key) {
    Localization* loc = Core::Localizator();
    return loc ? loc->Get(key) : key;
}

// Null until the player exists and is initialized. Update methods run before that too, so callers
// must check the result.
PlanetSave* CurrentPlanet() {
    PlayerData* p = Core::Player();
    return p && p->Initialized() ? p->PlanetsSave.CurrentPlanet() : nullptr;
}

// The settings' icon wins; without one the path is built from the id, so id 3 with stroke gives
// "Sprites/Resources/r_3_stroke".
std::string StageIcon(int id, bool stroke) {
    GameSettings* s = Core::GameSettings();
    const std::string* i =
        s ? s->Icon(stroke ? GameSettings::IconSet::stageResourceIconsStroke : GameSettings::IconSet::stageResourceIcons, id)
          : nullptr;
    return i ? *i : "Sprites/Resources/r_" + std::to_string(id) + (stroke ? "_stroke" : "");
}
}  // namespace

// ---- a stage tab ----

StageResourceSave* UIStageTab::Save() const {
    // Looked up on each call instead of being kept, so the tab follows whichever planet is
    // current.
    PlanetSave* planet = CurrentPlanet();
    return planet ? planet->GetStageResources(stageId) : nullptr;
}

// The unlock level of the stage's first manufacture. 0 also stands for "not known", and Update
// then shows the amount even on a locked tab.
int UIStageTab::OpenLevel() const {
    const GameData* config = Core::GameData();
    const ManufactureData* first =
        config && stageResourceData ? StageUnlock::FirstManufacture(*stageResourceData, config->Manufactures) : nullptr;
    return first ? first->unlockAtLevel : 0;
}

// The tab's own button and the lockedTap overlay are switched as opposites, so exactly one of them
// answers a tap. Call this for any change of the lock, as Update reads locked_ to choose between
// level and amount.
void UIStageTab::SetLocked(bool locked) {
    locked_ = locked;
    if (GameObject* tap = lockedTap.Get()) tap->SetActive(locked);
    if (AdvancedButton* b = button.Get()) b->SetInteractable(!locked);
    // The locked look: the icon dimmed (the second picture of the two-picture icon).
    if (engine::Image* i = icon.Get()) i->color = locked ? engine::Color{120, 110, 170, 150} : engine::Color{255, 255, 255, 255};
}

void UIStageTab::Update(float) {
    StageResourceSave* save = Save();
    if (!save) return;
    // Locked, the tab names the level that opens it instead of an amount of 0.
    // The text is made only when what it says changed: the level, the amount, the notation.
    const int level = locked_ ? OpenLevel() : 0;
    const uint32_t notation = NUtils::NotationChanges();
    // The amount is compared only when level is 0, because otherwise it is not on display: a tab
    // naming level 5 ignores a changing amount. On unlocking, level goes from 5 to 0, which by
    // itself forces the amount to be written.
    if (!shownValid_ || level != shownLevel_ || notation != shownNotation_ || (level == 0 && save->Value() != shownValue_)) {
        shownValid_ = true;
        shownLevel_ = level;
        shownNotation_ = notation;
        shownValue_ = save->Value();
        std::string count = level > 0 ? Loc("cards_info_level") + " " + std::to_string(level) : NUtils::FormatMoney(save->Value());
        if (count != shownCount_ && countText.Get()) {
            shownCount_ = count;
            countText->SetText(count);
        }
    }
    AdvancedButton* b = button.Get();
    if (!b) return;
    // The experience waiting in this stage is compared as text, so the button is touched only on a
    // change; a sum of 0 hides the badge.
    std::string badge = std::to_string(save->manufactureExperienceSum);
    if (badge != shownBadge_) {
        shownBadge_ = badge;
        b->SetNotificationText(badge);
        b->SetNotificationActive(save->manufactureExperienceSum != 0);
    }
}

// ---- the lock panel ----

ResourceLockPanel& ResourceLockPanel::Build(GameObject& parent) {
    // Covers the area of the lists, 24 in from each side. The parts are made once here; what
    // depends on the stage is filled in by Setup, and what depends on the balance by Update.
    GameObject& panel = Widgets::Panel(parent, "LockPanel");
    panel.rect.Stretch(24, kListTop, 24, kBottom + 24);
    auto& p = panel.AddComponent<ResourceLockPanel>();

    GameObject& icon = panel.CreateChild("Icon");
    icon.rect.SetFixed({0.5f, 0}, {0, 200}, {240, 240});
    auto& image = icon.AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    p.icon_ = &image;

    Text& info = Widgets::Label(panel, "Info", "", 52);
    info.wrap = true;
    info.gameObject().rect.anchorMin = {0, 0};
    info.gameObject().rect.anchorMax = {1, 0};
    info.gameObject().rect.offsetMin = {60, 360};
    info.gameObject().rect.offsetMax = {-60, 620};
    p.info_ = &info;

    auto bar = Widgets::ProgressBar(panel, "Progress");
    bar.root->rect.SetFixed({0.5f, 0}, {0, 700}, {760, 72});
    p.progress_ = bar.root;
    p.progressFill_ = bar.fill;
    p.progressText_ = bar.caption;

    engine::Button& open = Widgets::TextButton(panel, "Open", Loc("main_screen_open_btn"), ButtonStyle::Accent, 60);
    // Placed at the same point as the progress bar, 700 down, since Update shows the bar for an
    // unfinished price and this button once the stage can be opened.
    open.gameObject().rect.SetFixed({0.5f, 0}, {0, 700}, {560, 150});
    open.onClick.Add([&p] { p.OnOpenClick(); });
    p.open_ = &open;
    return p;
}

// Fills the panel for one stage and keeps a pointer to its data, so that data must outlive the
// panel's use of it. Without a config or a price the text still appears, with "0" as the amount
// and an empty resource name.
void ResourceLockPanel::Setup(const StageResourceData& resourceData) {
    stage_ = &resourceData;
    // Undoes any shrink that OnOpenClick's tween had applied.
    gameObject().rect.scale = {1, 1};
    const GameData* config = Core::GameData();
    const InGamePrice* price = config ? StageUnlock::UnlockPrice(resourceData, config->Manufactures) : nullptr;
    std::string resourceName;
    // Cleared first because only a price in a stage resource sets a picture below; otherwise the
    // icon of the stage shown before would stay.
    icon_->sprite.clear();
    if (price && price->type == ProductType::StageResource) {
        if (const StageResourceData* s = config->StageResources.GetStageResourceById(price->resourceId))
            resourceName = Loc(s->name);
        icon_->sprite = StageIcon(price->resourceId, false);
    }
    std::string format = Loc("tabs_need_to_unlock");
    std::string text;
    try {
        // The pattern comes from a translation, so it can only be checked at run time and a bad
        // one throws. Its arguments are, in order, the stage's name, the amount and the name of
        // the resource to pay with.
        text = fmt::format(fmt::runtime(format), Loc(resourceData.name),
                           price ? NUtils::FormatMoney(price->value) : std::string("0"), resourceName);
    } catch (const fmt::format_error&) {
        // A translation with a broken placeholder shows its words rather than nothing.
        text = format;
    }
    info_->SetText(text);
    // OnOpenClick switches the button off after a successful opening, so each new setup has to
    // switch it on again.
    open_->SetInteractable(true);
    // Forgetting the last text makes the next Update write the progress caption even if the
    // numbers are the same.
    shownProgress_.clear();
}

// StageUnlock::Open decides: when it returns false nothing here changes and no event is raised.
// After a success the button is switched off at once, so a second tap during the shrink does
// nothing.
void ResourceLockPanel::OnOpenClick() {
    PlanetSave* planet = CurrentPlanet();
    const GameData* config = Core::GameData();
    if (!stage_ || !planet || !config) return;
    if (!StageUnlock::Open(*stage_, config->Manufactures, *planet)) return;
    open_->SetInteractable(false);
    if (AudioManager* audio = Core::Audio()) audio->PlayUI(UISoundType::UpgradeSfx);
    // The "Open" look: the panel shrinks away, then the list is there.
    GameObject& self = gameObject();
    engine::Tween::Scale(self, 0.9f, 0.15f).SetEase(engine::Ease::InQuad).OnComplete([&self] {
        self.SetActive(false);
        self.rect.scale = {1, 1};
    });
    // Raised right after the tween is started, not when it ends, so listeners run while the panel
    // may still be on screen.
    OnOpenResourceButtonClick.Raise();
}

void ResourceLockPanel::Update(float) {
    PlanetSave* planet = CurrentPlanet();
    const GameData* config = Core::GameData();
    if (!stage_ || !planet || !config) return;
    StageLockState s = StageUnlock::State(*stage_, config->Manufactures, *planet);
    // With no price or no tracked balance there is nothing to measure, so both the bar and the
    // button are hidden.
    if (!s.price || !s.tracked) {
        progress_->SetActive(false);
        open_->gameObject().SetActive(false);
        return;
    }
    bool below = s.progress < 1;
    progress_->SetActive(below);
    open_->gameObject().SetActive(s.canOpen);
    if (below) {
        // Bar and caption show the same thing: with 50 held of a price of 200 the caption pairs
        // those two amounts, held first. The caption is set only when its text changes, as this
        // runs every frame.
        progressFill_->fillAmount = s.progress;
        std::string text = NUtils::FormatMoney(s.tracked->Value()) + " / " + NUtils::FormatMoney(s.price->value);
        if (text != shownProgress_) {
            shownProgress_ = text;
            progressText_->SetText(text);
        }
    }
}

// ---- the production page ----

UIGameMiddlePanelController& UIGameMiddlePanelController::Build(GameObject& parent) {
    // Makes the frame only. Tabs and lists need the config and the planet, which may not be there
    // yet, so they are left to TryBuildStages.
    GameObject& win = parent.CreateChild("Main");
    // Between the top panel and the tab bar.
    win.rect.Stretch();

    GameObject& tabs = win.CreateChild("StageTabs");
    tabs.rect.anchorMin = {0, 0};
    tabs.rect.anchorMax = {1, 0};
    tabs.rect.offsetMin = {16, kTop};
    tabs.rect.offsetMax = {-16, kTop + kTabsHeight};

    Text& title = Widgets::Label(win, "StageName", "", 50, "text_primary", engine::TextAlign::Left);
    title.bold = true;
    title.autoSize = true;
    title.minFontSize = 30;
    title.maxFontSize = 50;
    title.gameObject().rect.anchorMin = {0, 0};
    title.gameObject().rect.anchorMax = {1, 0};
    title.gameObject().rect.offsetMin = {40, kToolbarTop};
    // The right inset of 340 keeps the name clear of the quantity button, which reaches from 24 to
    // 304 in from the right edge and so leaves 36 between them.
    title.gameObject().rect.offsetMax = {-340, kToolbarTop + 132};

    // Over the stage name and the quantity button, under the tabs.
    GameObject& hint = Widgets::Panel(win, "Hint", Skin::PanelInner);
    hint.rect.anchorMin = {0, 0};
    hint.rect.anchorMax = {1, 0};
    hint.rect.offsetMin = {60, kToolbarTop + 6};
    hint.rect.offsetMax = {-60, kToolbarTop + 126};
    // Only a note: taps go through to the quantity button under it.
    hint.GetComponent<engine::Image>()->raycastTarget = false;
    Text& hintText = Widgets::Label(hint, "Text", "", 46, "accent_amber");
    hintText.raycastTarget = false;
    hintText.bold = true;
    hintText.autoSize = true;
    hintText.minFontSize = 28;
    hintText.maxFontSize = 46;
    hintText.gameObject().rect.Stretch(24, 8, 24, 8);

    QuantityButton& quantity = QuantityButton::Build(win);
    quantity.gameObject().rect.SetFixed({1, 0}, {-24 - 140, kToolbarTop + 66}, {280, 132});

    GameObject& stages = win.CreateChild("Stages");
    stages.rect.Stretch(0, kListTop, 0, kBottom);

    ResourceLockPanel& lock = ResourceLockPanel::Build(win);

    auto& c = win.AddComponent<UIGameMiddlePanelController>();
    c.tabsRow_ = &tabs;
    c.stagesRoot_ = &stages;
    c.quantity_ = &quantity;
    c.lockPanel_ = &lock;
    c.stageTitle_ = &title;
    c.hint_ = &hint;
    // The handler keeps a reference to the controller. The lock panel is a child of the
    // controller's own object, so the two belong to the same window.
    lock.OnOpenResourceButtonClick.Add([&c] { c.CelebrateOpenedStage(); });
    c.hintText_ = &hintText;
    // Drawn over the toolbar and the lists.
    hint.SetSiblingIndex(win.Children().size() - 1);
    hint.SetActive(false);
    lock.gameObject().SetActive(false);
    return c;
}

void UIGameMiddlePanelController::BindTo(UICore& ui) { ui.gameplayWindow.Set(this); }

// Cells are bound again on each showing, so they pick up the current planet's saves. Before the
// stages are built UpdateUI returns without doing anything.
void UIGameMiddlePanelController::Show() {
    UIBase::Show();
    UpdateUI();
}

const PercentageItem* UIGameMiddlePanelController::GetPercentageItem() const {
    return quantity_ ? quantity_->GetCurrentPercentageItem() : nullptr;
}

// Called every frame and does its work once: false means the config or the planet is not ready,
// true means the tabs and lists exist. Tabs keep pointers into the config's stage list, so that
// list must not be moved or rebuilt afterwards.
bool UIGameMiddlePanelController::TryBuildStages() {
    if (built_) return true;
    const GameData* config = Core::GameData();
    PlanetSave* planet = CurrentPlanet();
    if (!config || !planet) return false;
    built_ = true;
    // One pointer goes to every cell of every stage, so a single tap on the quantity button
    // changes the count for all of them.
    const QuantityChoice* choice = &quantity_->Choice();
    for (const StageResourceData& stage : config->StageResources.resources) {
        std::string name = "Stage" + std::to_string(stage.id);
        AdvancedButton& tabButton = Widgets::TabButton(*tabsRow_.Get(), name, StageIcon(stage.id, true), "");
        auto& tab = tabButton.gameObject().AddComponent<UIStageTab>();
        tab.stageId = stage.id;
        tab.stageResourceData = &stage;
        tab.button = &tabButton;
        tab.countText = tabButton._text.Get();
        tab.icon = tabButton.gameObject().Find("Icon")->GetComponent<engine::Image>();
        // The row runs to the screen's edge: the badge sits further in than on other tabs,
        // so the last stage's badge is not cut off.
        if (GameObject* badge = tabButton.gameObject().Find("Badge")) badge->rect.SetFixed({1, 0}, {-28, 12}, {72, 72});
        int id = stage.id;
        tabButton.AddListener([this, id] { SelectStage(id); });
        // The locked tab's button takes no taps; this does, over it, while it is locked.
        GameObject& tap = tabButton.gameObject().CreateChild("LockedTap");
        tap.rect.Stretch();
        // Fully transparent: the image draws nothing and is there to give the button an area that
        // can be hit.
        tap.AddComponent<engine::Image>().color = Palette::Get("white").WithAlpha(0);
        tap.AddComponent<engine::Button>().onClick.Add([this, &tab] {
            ShowHint(LockedTexts::OpensAtLevel(Core::Localizator(), tab.OpenLevel()));
        });
        tap.SetActive(false);
        tab.lockedTap = &tap;
        tabs_.emplace_back(&tab);

        StagePage page;
        page.stageId = stage.id;
        GameObject& root = stagesRoot_.Get()->CreateChild(name);
        root.rect.Stretch(16, 0, 16, 0);
        auto list = Widgets::VerticalList(root, "List", 20);
        if (auto* layout = list.content->GetComponent<engine::VerticalLayoutGroup>()) layout->padding = {0, 0, 0, 24};
        page.page = &root;
        page.scroll = list.scroll;
        int index = 0;
        for (int manufactureId : stage.manufactures) {
            const ManufactureData* data = config->Manufactures.GetManufactureById(manufactureId);
            if (!data) continue;
            // The number counts cells made, not places in the config: if the second of three ids
            // has no data, the other two become Cell_1 and Cell_2.
            UIManufactureCell& cell = UIManufactureCell::Build(*list.content, "Cell_" + std::to_string(++index), choice);
            // Both targets are copied here, once, so they have to be set on the controller before
            // the stages are built; a later change does not reach existing cells.
            cell.expTarget = expTarget;
            cell.fxLayer = fxLayer;
            cell.OnProductionDelivered.Add([this](UIManufactureCell& c, const BigInt&) { PulseCounterOf(c); });
            page.cells.emplace_back(&cell);
            // Pushed together with the cell, so cells[i] always belongs to ids[i]; UpdateUI relies
            // on that pairing.
            page.ids.push_back(manufactureId);
        }
        root.SetActive(false);
        stages_.push_back(std::move(page));
    }
    // LeaveFirstTabActive may have been called when there were no tabs yet; the remembered choice
    // is applied to them now.
    if (firstTabOnly_) LeaveFirstTabActive(true);
    UpdateUI();
    return true;
}

// Binds each cell to its data and save, then reopens the current stage. The order matters, because
// OpenStage decides which cells to show from the data that Init gave them. A cell whose data or
// save is not found is left as it was.
void UIGameMiddlePanelController::UpdateUI() {
    PlanetSave* planet = CurrentPlanet();
    const GameData* config = Core::GameData();
    if (!built_ || !planet || !config) return;
    for (StagePage& stage : stages_)
        for (size_t i = 0; i < stage.cells.size(); ++i) {
            UIManufactureCell* cell = stage.cells[i].Get();
            if (!cell) continue;
            const ManufactureData* data = config->Manufactures.GetManufactureById(stage.ids[i]);
            ManufactureSave* save = data ? planet->GetManufacture(data->id) : nullptr;
            if (data && save) cell->Init(*data, *save);
        }
    OpenStage(_currentStageId);
}

// Does not check the tab's lock; SelectStage does that for taps. The id is stored first because
// LayoutTabs and RefreshLockPanel read it, and the lock panel comes last because it may hide the
// page activated here.
void UIGameMiddlePanelController::OpenStage(int stageId) {
    PlanetSave* planet = CurrentPlanet();
    _currentStageId = stageId;
    for (StagePage& stage : stages_) {
        bool current = stage.stageId == stageId;
        if (GameObject* page = stage.page.Get()) page->SetActive(current);
        if (!current || !planet) continue;
        for (auto& h : stage.cells)
            if (UIManufactureCell* cell = h.Get())
                if (cell->Data()) cell->gameObject().SetActive(StageUnlock::IsCellShown(*cell->Data(), planet->currentLevel));
    }
    if (UIStageTab* tab = GetTab(stageId))
        if (tab->stageResourceData) stageTitle_->SetText(Loc(tab->stageResourceData->name));
    LayoutTabs();
    RefreshLockPanel();
}

void UIGameMiddlePanelController::SelectStage(int stageId) {
    UIStageTab* tab = GetTab(stageId);
    if (!tab || tab->Locked()) return;
    bool changed = stageId != _currentStageId;
    OpenStage(stageId);
    // Tapping the tab already open refreshes the page but tells listeners nothing.
    if (changed) OnNewStageSelected.Raise(stageId);
}

void UIGameMiddlePanelController::RefreshLockPanel() {
    ResourceLockPanel* lock = lockPanel_.Get();
    UIStageTab* tab = GetTab(_currentStageId);
    if (!lock) return;
    StageResourceSave* save = tab ? tab->Save() : nullptr;
    // Asks the save's own isLocked, not the tab's level lock: a tab can be open to taps while its
    // stage still has to be opened.
    bool show = save && save->isLocked && tab->stageResourceData;
    if (show && !lock->gameObject().ActiveSelf()) lock->Setup(*tab->stageResourceData);
    if (show != lock->gameObject().ActiveSelf()) lock->gameObject().SetActive(show);
    // List and panel exclude each other, so the current page is hidden for as long as the panel
    // shows.
    for (StagePage& stage : stages_)
        if (stage.stageId == _currentStageId)
            if (GameObject* page = stage.page.Get()) page->SetActive(!show);
}

// Shares the row among the visible tabs. The row is 1080 less 16 on each side, so four tabs get
// (1048 - 24) / 4 = 256 each and start at 0, 264, 528 and 792, the last ending at 1048. With none
// visible it returns early, before the division by the count.
void UIGameMiddlePanelController::LayoutTabs() {
    size_t shown = 0;
    for (auto& h : tabs_)
        if (h && h->gameObject().ActiveSelf()) ++shown;
    if (shown == 0) return;
    const float gap = 8;
    float width = (1080 - 32 - gap * float(shown - 1)) / float(shown);
    float x = 0;
    for (auto& h : tabs_) {
        UIStageTab* tab = h.Get();
        if (!tab || !tab->gameObject().ActiveSelf()) continue;
        bool active = tab->stageId == _currentStageId;
        float height = active ? kTabsHeight : kTabsHeight - 24;
        GameObject& obj = tab->gameObject();
        obj.rect.anchorMin = obj.rect.anchorMax = {0, 1};
        // Measured up from the bottom of the row: all tabs end on the same line, and the active
        // one rises 24 above the others.
        obj.rect.offsetMin = {x, -height};
        obj.rect.offsetMax = {x + width, 0};
        if (AdvancedButton* b = tab->button.Get()) b->SetActive(active);
        // Drawn last, over its neighbours. Only the drawing order changes; tabs_ keeps the stage
        // order that GetPointToTab indexes.
        if (active) obj.SetSiblingIndex(obj.Parent()->Children().size() - 1);
        x += width + gap;
    }
}

// The index is a position in tabs_ counted from 0, not a stage id. A position without a tab gives
// a zero point.
engine::Vec2 UIGameMiddlePanelController::GetPointToTab(int index, engine::Vec2 edge, float multiplier) const {
    if (index < 0 || index >= int(tabs_.size()) || !tabs_[size_t(index)]) return {};
    return Widgets::EdgePoint(tabs_[size_t(index)]->gameObject(), edge, multiplier);
}

engine::Vec2 ResourceLockPanel::GetPointButton(engine::Vec2 edge, float multiplier) const {
    const engine::Button* open = open_.Get();
    return open ? Widgets::EdgePoint(open->gameObject(), edge, multiplier) : engine::Vec2{};
}

// Runs from the lock panel's event. The panel belongs to the stage on screen, so the current id is
// enough to find the tab to pulse and the name for the hint.
void UIGameMiddlePanelController::CelebrateOpenedStage() {
    UIStageTab* tab = GetTab(_currentStageId);
    if (!tab || !tab->stageResourceData) return;
    PulseOnce(tab->gameObject(), 1.12f, 0.12f);
    ShowHint(popups::FormatFirst(Loc("stage_opened_hint"), Loc(tab->stageResourceData->name)));
}

// Only the first product counts. A stage resource pulses the amount on its tab; for other types
// productId is matched against manufacture ids, and the search covers all stages because the
// receiving cell may be on another page.
void UIGameMiddlePanelController::PulseCounterOf(const UIManufactureCell& cell) {
    const ManufactureData* data = cell.Data();
    if (!data || data->products.empty()) return;
    const ProductIncome& product = data->products.front();
    if (product.type == ProductType::StageResource) {
        if (UIStageTab* tab = GetTab(product.productId))
            if (Text* count = tab->countText.Get()) PulseOnce(count->gameObject(), 1.3f, 0.09f);
        return;
    }
    for (StagePage& stage : stages_)
        for (auto& h : stage.cells)
            if (h && h->Data() && h->Data()->id == product.productId) h->PulseCount();
}

UIStageTab* UIGameMiddlePanelController::GetTab(int stageId) const {
    for (auto& h : tabs_)
        if (h && h->stageId == stageId) return h.Get();
    return nullptr;
}

// Matches by the bound data, so a cell is found only after UpdateUI has given it some; until then
// the result is null.
UIManufactureCell* UIGameMiddlePanelController::GetManufactureCell(int stageId, int manufactureId) const {
    for (const StagePage& stage : stages_) {
        if (stage.stageId != stageId) continue;
        for (auto& h : stage.cells)
            if (h && h->Data() && h->Data()->id == manufactureId) return h.Get();
    }
    return nullptr;
}

// True leaves just the tab of stage 1, which then takes the whole width of 1048; false brings all
// tabs back. The widths depend on how many are visible, so the row is laid out again.
void UIGameMiddlePanelController::LeaveFirstTabActive(bool isActive) {
    firstTabOnly_ = isActive;  // also for the tabs built later
    for (auto& h : tabs_)
        if (h) h->gameObject().SetActive(!isActive || h->stageId == 1);
    LayoutTabs();
}

// An empty text is ignored and leaves a hint already on screen alone. A new hint replaces the old
// one and starts its 2.5 seconds afresh.
void UIGameMiddlePanelController::ShowHint(const std::string& text) {
    GameObject* hint = hint_.Get();
    if (!hint || text.empty()) return;
    hintText_->SetText(text);
    hint->SetActive(true);
    PulseOnce(*hint, 1.06f, 0.08f);
    hintLeft_ = 2.5f;
}

// The countdown runs in Update, so a hint left active would reappear with the page; it is dropped
// instead.
void UIGameMiddlePanelController::OnDisable() {
    UIBase::OnDisable();
    hintLeft_ = 0;
    if (GameObject* hint = hint_.Get()) hint->SetActive(false);
}

void UIGameMiddlePanelController::Update(float dt) {
    // The time is reduced only while above 0, so the hint is hidden once: with 0.01 left and a
    // frame of 0.02 it drops to -0.01 and later frames skip this. It comes before the build check,
    // so a hint also ends while the stages are not ready.
    if (hintLeft_ > 0 && (hintLeft_ -= dt) <= 0)
        if (GameObject* hint = hint_.Get()) hint->SetActive(false);
    if (!TryBuildStages()) return;
    PlanetSave* planet = CurrentPlanet();
    const GameData* config = Core::GameData();
    if (!planet || !config) return;
    if (planet->currentLevel != shownLevel_) {
        // -1 means no level has been seen yet. The first pass then only sets the tab locks,
        // without resetting the scroll positions or the chosen stage.
        bool levelUp = shownLevel_ != -1;
        shownLevel_ = planet->currentLevel;
        for (auto& h : tabs_)
            if (UIStageTab* tab = h.Get())
                tab->SetLocked(!tab->stageResourceData ||
                               StageUnlock::IsTabLocked(*tab->stageResourceData, config->Manufactures, shownLevel_));
        if (levelUp) {
            // A new level starts over: stage 1, every list at its top.
            for (StagePage& stage : stages_)
                if (engine::ScrollRect* s = stage.scroll.Get()) s->SetPosition({0, 0});
            // Hidden first, so that if the panel is needed again RefreshLockPanel sees it as newly
            // shown and runs Setup for the stage.
            if (lockPanel_) lockPanel_->gameObject().SetActive(false);
            UpdateUI();
            // UpdateUI has just reopened the stage that was current, so the move to stage 1 must
            // follow it. It bypasses SelectStage, so OnNewStageSelected is not raised.
            OpenStage(1);
        }
    }
    // Checked every frame, as a stage's isLocked can change without any tab being tapped.
    RefreshLockPanel();
}

}  // namespace zaridid
