// UICardsWindow.h — the page of the Cards tab: every card of the current planet, and the
// tab's badge that counts the new ones.
//
//   UICardsWindow& cards = UICardsWindow::Build(game);     // the page and its tab
//   cards.SetSortBy(CardSortBy::Rarity);                    // as the switch does
//   UICardCell* cell = cards.GetCardCell(101);              // the tutorial points at one
//
// Three groups, each shown only when it holds a card: owned ("cards_group_owned"), not found
// yet ("cards_group_missing") and locked ("cards_group_locked"), sorted as
// CardCollection::Sorted says (the switch: by type, i.e. the table's display order, or by
// rarity). The header counts the cards owned over the planet's cards, "4 / 48". The page
// regroups whenever it is shown, when the switch moves and when a card changes group while
// it is open. Cards marked new keep their "new" tag while the page is open; hiding the page
// clears the marks (the player has seen them), and with them the tab's badge.
//
// Object paths (below the UI root, in the main screen):
//   UI/Game/CardsPage/Cards                          the page (this component)
//   UI/Game/CardsPage/Cards/Header/Count             "4 / 48"
//   UI/Game/CardsPage/Cards/Header/SortType, SortRarity   the switch (a UISwitcher on Header)
//   UI/Game/CardsPage/Cards/List/Content/Owned, Missing, Locked   the groups
//       .../<Group>/Title, .../<Group>/Grid/Card_<id>    a card (UICardCell)
//   UI/Game/TabBar/Cards                             the tab ("Badge": the new cards)
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rules/cards/CardCollection.h"
#include "game/ui/UIBase.h"

namespace zaridid {

class TabBar;
class UICardCell;
class UIGame;
class UISwitcher;

class UICardsWindow : public UIBase {
public:
    static constexpr const char* kTab = "Cards";
    // The page under the main screen and its tab, right of the production tab.
    static UICardsWindow& Build(UIGame& game);

    void Show() override;
    void Hide() override;
    void SetSortBy(CardSortBy sortBy);
    CardSortBy SortBy() const { return _sortBy; }
    void UpdateGroups();

    UICardCell* GetCardCell(int cardId) const;
    void BlockAllCardCells(bool block);
    void BlockAllCardCell(int cardId, bool block);

    void BindTo(UICore& ui) override;

protected:
    // Regroups when a card changes group while the page is open (a copy arrives, a level opens).
    void Update(float dt) override;

private:
    struct Group {
        engine::Handle<engine::GameObject> root, grid;
    };
    void Init() override;
    // The switch moved: positions 0 and 1 are the CardSortBy values; any position regroups.
    void OnSortSwitch(int position);
    // One number per card: its group, so a change of group is seen cheaply.
    void ReadGroups(std::vector<CardGroup>& groups) const;

    CardSortBy _sortBy = CardSortBy::CardUpgradeType;
    bool initialized_ = false;
    std::array<Group, 3> _groups;
    std::vector<engine::Handle<UICardCell>> cells_;
    std::vector<CardGroup> shownGroups_, scratch_;
    engine::Handle<engine::Text> count_;
    engine::Handle<UISwitcher> switcher_;
    std::string shownCount_;
};

// The Cards tab's badge: the number of the current planet's cards marked new, shown while
// there is one.
class CardsTabBadge : public engine::Component {
public:
    static CardsTabBadge& Attach(TabBar& bar);

protected:
    void Update(float dt) override;

private:
    int shown_ = -1;
};

}  // namespace zaridid
