/*
 * Keeps one cell per card of the table and moves the cells between three grids instead of building
 * them anew. UpdateGroups does the work: it creates the cells through Init once game data and
 * planet are ready, places them in sorted order, and records the groups it has shown. Update
 * compares that record with the present groups and calls UpdateGroups when they differ, and the
 * sort switch reaches it through OnSortSwitch. A small component on the tab bar shows how many
 * cards are new, a count that leaving the page clears.
 */
#include "game/ui/cards/UICardsWindow.h"

#include <fmt/format.h>

#include "engine/ui/Layout.h"
#include "game/config/CardsData.h"
#include "game/config/GameData.h"
#include "game/model/CardSave.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/startup/Core.h"
#include "game/ui/AdvancedButton.h"
#include "game/ui/Palette.h"
#include "game/ui/PinnedGroupTitle.h"
#include "game/ui/UIAccess.h"
#include "game/ui/UICore.h"
#include "game/ui/UIGame.h"
#include "game/ui/UISwitcher.h"
#include "game/ui/Widgets.h"
#include "game/ui/cards/UICardCell.h"
#include "game/ui/main/TabBar.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

using engine::GameObject;
using engine::Text;

namespace {
// The page between the top panel and the tab bar, as the other pages of the main screen.
constexpr float kHeaderHeight = 150;
constexpr float kGroupTitleHeight = 90;
// Both lists are indexed like _groups, and UpdateGroups picks a grid by the numeric value of the
// entry's group. Their order must therefore stay that of the group values.
constexpr const char* kGroupNames[] = {"Owned", "Missing", "Locked"};
constexpr const char* kGroupKeys[] = {"cards_group_owned", "cards_group_missing", "cards_group_locked"};

AdvancedButton& SortButton(GameObject& header, const char* name, const char* key, float x) {
    AdvancedButton& b = Widgets::SwitchButton(header, name, popups::Localized(key), 40);
    b.gameObject().rect.SetFixed({1, 0.5f}, {x, 0}, {300, Widgets::kMinTouch});
    if (Text* label = b._text.Get()) {
        label->autoSize = true;
        label->minFontSize = 24;
        label->gameObject().rect.Stretch(18, 0, 18, 10);
    }
    return b;
}
}  // namespace

void UICardsWindow::BindTo(UICore& ui) { ui.cardsWindow.Set(this); }

void UICardsWindow::Show() {
    UIBase::Show();
    UpdateGroups();
}

// The marks are cleared only if the page was really open, so hiding a page that is not showing
// keeps them. The test has to come before UIBase::Hide, which ends the active state.
void UICardsWindow::Hide() {
    // The player has seen the new cards by leaving the page.
    if (Active())
        if (PlanetSave* planet = ReadyPlanet()) CardCollection::ClearNewCards(*planet);
    UIBase::Hide();
}

void UICardsWindow::SetSortBy(CardSortBy sortBy) {
    // Moving the switch sorts through OnSortSwitch; when it already stands there, sort here.
    UISwitcher* sw = switcher_.Get();
    // If the switch refuses to move, the code falls through and sorts here, so the request is not
    // lost.
    if (sw && sw->ActiveIndex() != int(sortBy) && sw->SwitchTo(int(sortBy))) return;
    OnSortSwitch(int(sortBy));
}

// An unknown position keeps the present sort order but still refreshes the groups.
void UICardsWindow::OnSortSwitch(int position) {
    if (position == int(CardSortBy::CardUpgradeType)) _sortBy = CardSortBy::CardUpgradeType;
    else if (position == int(CardSortBy::Rarity)) _sortBy = CardSortBy::Rarity;
    UpdateGroups();
}

// Returning early leaves initialized_ false, so the next UpdateGroups tries again. The cells all
// start in the first grid and are spread out by the pass that follows.
void UICardsWindow::Init() {
    const GameData* data = Core::GameData();
    PlanetSave* planet = ReadyPlanet();
    if (!data || !planet) return;
    for (const CardData& row : data->Cards.cards) {
        UICardCell& cell = UICardCell::Build(*_groups[0].grid.Get(), "Card_" + std::to_string(row.id));
        // Needed before the first lookup, because GetCardCell finds a cell by the id of the row it
        // holds.
        cell.UpdateData(row, planet->GetCardSaveById(row.id), true, false, false);
        cells_.push_back(&cell);
    }
    initialized_ = true;
}

// The groups are listed in table order, not in sort order, so two readings can be compared
// position by position. The result is empty while data or planet is missing.
void UICardsWindow::ReadGroups(std::vector<CardGroup>& groups) const {
    groups.clear();
    const GameData* data = Core::GameData();
    const PlanetSave* planet = ReadyPlanet();
    if (!data || !planet) return;
    for (const CardData& row : data->Cards.cards)
        groups.push_back(CardCollection::GroupOf(row, planet->GetCardSaveById(row.id), planet->currentLevel));
}

void UICardsWindow::UpdateGroups() {
    const GameData* data = Core::GameData();
    PlanetSave* planet = ReadyPlanet();
    if (!data || !planet) return;
    if (!initialized_) Init();
    std::array<int, 3> sizes{};
    for (const CardEntry& entry : CardCollection::Sorted(data->Cards, *planet, _sortBy)) {
        UICardCell* cell = GetCardCell(entry.data->id);
        GameObject* grid = _groups[size_t(entry.group)].grid.Get();
        if (!cell || !grid) continue;
        GameObject& obj = cell->gameObject();
        if (obj.Parent() != grid) obj.SetParent(grid);
        // Entries come in sorted order and each goes to the end of its grid, which leaves the grid
        // sorted. Starting from C, A, B: moving A gives C, B, A, moving B gives C, A, B, and
        // moving C gives A, B, C.
        obj.SetSiblingIndex(SIZE_MAX);
        cell->UpdateData(*entry.data, entry.save, true, false, false);
        ++sizes[size_t(entry.group)];
    }
    // A group without cells disappears together with its title: sizes of 12, 0 and 5 hide the
    // second one.
    for (size_t g = 0; g < _groups.size(); ++g)
        if (GameObject* root = _groups[g].root.Get()) root->SetActive(sizes[g] > 0);
    // Recorded after the cells are placed. Without this Update would see a difference in every
    // frame and regroup endlessly.
    ReadGroups(shownGroups_);

    const std::string count = fmt::format("{0} / {1}", CardCollection::OwnedCount(*planet), planet->cards.size());
    if (count != shownCount_) {
        shownCount_ = count;
        if (Text* t = count_.Get()) t->SetText(count);
    }
    // Runs last, when parents, order and visible groups are final.
    engine::LayoutGroup::RebuildAll();
}

// Only a change of group triggers a new pass from here. A change that affects just the order
// within a group shows at the next UpdateGroups.
void UICardsWindow::Update(float) {
    if (!initialized_) return;
    // Cheap enough each frame: one group per card (into a kept buffer), compared with what is shown.
    ReadGroups(scratch_);
    if (scratch_ != shownGroups_) UpdateGroups();
}

// Null for an id without a cell, which includes any id before Init has succeeded.
UICardCell* UICardsWindow::GetCardCell(int cardId) const {
    for (const auto& handle : cells_)
        if (UICardCell* cell = handle.Get(); cell && cell->Data() && cell->Data()->id == cardId) return cell;
    return nullptr;
}

void UICardsWindow::BlockAllCardCells(bool block) {
    for (const auto& handle : cells_)
        if (UICardCell* cell = handle.Get()) cell->BlockButton(block);
}

void UICardsWindow::BlockAllCardCell(int cardId, bool block) {
    if (UICardCell* cell = GetCardCell(cardId)) cell->BlockButton(block);
}

UICardsWindow& UICardsWindow::Build(UIGame& game) {
    GameObject& area = UIGame::AddPageArea(game.gameObject(), "CardsPage");
    GameObject& page = area.CreateChild("Cards");
    page.rect.Stretch();

    GameObject& header = Widgets::HeaderBand(page, "Header", kHeaderHeight);
    GameObject& countIcon = header.CreateChild("Icon");
    countIcon.rect.SetFixed({0, 0.5f}, {80, 0}, {96, 96});
    auto& icon = countIcon.AddComponent<engine::Image>();
    icon.sprite = "Sprites/Icons/cards_small";
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    Text& count = Widgets::Label(header, "Count", "", 56, "text_primary", engine::TextAlign::Left);
    count.bold = true;
    count.gameObject().rect.SetFixed({0, 0.5f}, {250, 0}, {200, 100});
    // Positions in CardSortBy order.
    AdvancedButton& sortType = SortButton(header, "SortType", "cards_sort_type", -490);
    // Measured from the header's right edge, the 300-wide buttons cover -640 to -340 and -320 to
    // -20, leaving a gap and a margin of 20 each.
    AdvancedButton& sortRarity = SortButton(header, "SortRarity", "cards_sort_rarity", -170);
    auto& sortSwitch = header.AddComponent<UISwitcher>();
    sortSwitch.Init({&sortType, &sortRarity});

    auto list = Widgets::VerticalList(page, "List", 16);
    list.scroll->gameObject().rect.Stretch(0, kHeaderHeight + 12, 0, 0);
    auto& column = *list.content->GetComponent<engine::VerticalLayoutGroup>();
    column.padding = {24, 8, 24, 40};

    auto& w = page.AddComponent<UICardsWindow>();
    PinnedGroupTitle& pin = PinnedGroupTitle::Build(*list.scroll, kGroupTitleHeight);
    for (size_t g = 0; g < w._groups.size(); ++g) {
        const std::string title = popups::Localized(kGroupKeys[g]);
        GameObject& group = Widgets::ListGroup(*list.content, kGroupNames[g], title, kGroupTitleHeight, 48);
        pin.AddGroup(group, title);
        GameObject& grid = group.CreateChild("Grid");
        // The pivot on the top edge makes the grid grow downwards when fitToContent changes its
        // height.
        grid.rect.pivot = {0.5f, 0};
        auto& cells = grid.AddComponent<engine::GridLayoutGroup>();
        cells.cellSize = {UICardCell::kWidth, UICardCell::kHeight};
        cells.spacing = {12, 24};
        // Three columns take 3 × 320 + 2 × 12 = 984 units of width.
        cells.constraintCount = 3;
        cells.childAlignment = engine::Align::UpperCenter;
        cells.fitToContent = true;
        w._groups[g] = {&group, &grid};
    }
    w.count_ = &count;
    w.switcher_ = &sortSwitch;
    sortSwitch.OnButtonSwitch.Add([self = engine::Handle<UICardsWindow>(&w)](int position) {
        if (UICardsWindow* page = self.Get()) page->OnSortSwitch(position);
    });

    if (TabBar* tabs = game.GetTabBar()) {
        // The tab drives the page: choosing it runs Show, and leaving it runs Hide, which clears
        // the new marks.
        tabs->AddTab(kTab, "Sprites/Icons/cards_small", "tab_cards", [ptr = &w] { ptr->Show(); },
                     [ptr = &w] { ptr->Hide(); });
        if (tabs->Tab("Map")) tabs->PlaceBefore(kTab, "Map");
        CardsTabBadge::Attach(*tabs);
    }
    return w;
}

// ---- the tab's badge ----

CardsTabBadge& CardsTabBadge::Attach(TabBar& bar) { return bar.gameObject().AddComponent<CardsTabBadge>(); }

// Polls the count and touches the tab only when it differs from the one shown. No ready planet
// counts as 0, which hides the badge.
void CardsTabBadge::Update(float) {
    PlanetSave* planet = ReadyPlanet();
    const int count = planet ? CardCollection::NewCount(*planet) : 0;
    if (count == shown_) return;
    TabBar* bar = gameObject().GetComponent<TabBar>();
    AdvancedButton* tab = bar ? bar->Tab(UICardsWindow::kTab) : nullptr;
    // Leaves before shown_ is updated, so a tab that does not exist yet is tried again in the next
    // frame.
    if (!tab) return;
    shown_ = count;
    tab->SetNotificationText(std::to_string(count));
    tab->SetNotificationActive(count > 0);
}

}  // namespace zaridid
