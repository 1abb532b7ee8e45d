// UICardCell.h — one card as the collection and the details window show it.
//
//   UICardCell& cell = UICardCell::Build(grid, "Card_101");
//   cell.UpdateData(row, save, /*interactive*/ true, /*hideLock*/ false, /*hideLevelUp*/ false);
//   cell.OnCellClick.Add([](UICardCell& c, const CardData& row) { ... });
//
// The card's portrait in its rarity frame, the picture of what it upgrades, its level, its
// copies toward the next level ("3 / 5", the bar complete once the copies and the experience
// for the level are there), a mark when it can be upgraded now and a "new" tag. A card not
// open yet is dimmed with the lock text; an open card without a copy is dimmed alone.
// Pressing an open card opens the details window (UICore's cardDetailsPopup) and raises
// OnCellClick; a locked one does nothing. The cell re-reads its card at most once a second
// (and at once on UpdateData/Refresh).
//
// Children (paths below the cell, 320 × 480):
//   Art (the portrait), Art/Frame (the rarity frame), Target (what it upgrades)
//   Level/Text "Lv. 1", Progress (bar, "Caption": "3 / 5"), CanUpgrade (the mark)
//   New/Text "NEW", Lock (dim), Lock/Icon, Lock/Text "card_locked_text"
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zaridid {

struct CardData;
class CardSave;

class UICardCell : public engine::Component {
public:
    static constexpr float kWidth = 320, kHeight = 480;
    static UICardCell& Build(engine::GameObject& parent, std::string name);

    void UpdateData(const CardData& data, CardSave* save, bool isInteractive, bool shouldHideLockPanel,
                    bool shouldHideLvlUpPanel);
    // The row and the current planet's save of a card id; false for an id not in the table.
    bool UpdateData(int cardId, bool isInteractive, bool shouldHideLockPanel, bool shouldHideLvlUpPanel);
    void Refresh();
    void OnClick();
    void BlockButton(bool block);
    // A point of the cell (Widgets::EdgePoint), where the tutorial's hand points.
    engine::Vec2 GetPoint(engine::Vec2 edge, float multiplier) const;

    const CardData* Data() const { return data_; }
    CardSave* Save() const { return save_; }
    bool HideNewPanel = false;

    engine::Event<UICardCell&, const CardData&> OnCellClick;

protected:
    void Update(float dt) override;

private:
    const CardData* data_ = nullptr;
    CardSave* save_ = nullptr;
    bool interactive_ = false, hideLock_ = false, hideLevelUp_ = false;
    float sinceRefresh_ = 0;

    engine::Handle<engine::Button> button_;
    engine::Handle<engine::Image> art_, frame_, target_, progressFill_, lockIcon_;
    engine::Handle<engine::Text> level_, progressText_, lockText_;
    engine::Handle<engine::GameObject> levelPanel_, canUpgrade_, newTag_, lock_;
    std::string shownLevel_, shownProgress_;
};

// The pictures of a card (shared by the card windows).
namespace cardlook {
std::string Portrait(const CardData& card);
// The all-items bonus icon for the kinds that reach everything, else the stage resource's
// outlined picture or the manufacture's picture.
std::string TargetPicture(const CardData& card);
// The speed, power or discount icon of the card's kind.
std::string KindIcon(const CardData& card);
}  // namespace cardlook

}  // namespace zaridid
