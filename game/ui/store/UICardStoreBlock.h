// UICardStoreBlock.h — the store's card block: a few cards on offer for a period, a countdown
// to the next ones.
//
//   UICardStoreBlock& cards = UICardStoreBlock::Build(cardsGroup, Core::UI()->adsLoading.Get());
//   cards.SetupTime();   // the store's first show: a period that is over starts again
//   cards.UpdateUI();    // draws this period's cards into their cells
//
// Build makes a child "CardStore" of `parent` that sizes itself to its content (a vertical
// layout group fitted to its children, pivot at its top), so a vertical list can hold it as one
// group: give it the list's width and it lays out its title line and its cells inside that.
// The slots fill from the highest priority down (CardStoreRules::FillSlots); a slot with no open
// card stops the build for itself and the slots below it, and their cells stay hidden. Each
// cell is made once per slot id and reused, and sits at its slot's `order` in the row.
//
// Once a second while shown, a period that is over starts the next one (the ending cards become
// the planet's old list, the slots empty) and the cells are drawn again; the title reads
// "shop_microbes_appear_after", a blank and the time left (FormatTimeLeft). A block that was
// never set up does it itself on its first second, so it works without the store's calls too.
//
// Children (paths below the parent it is built under):
//   CardStore                      the block (this component)
//   CardStore/Title                "New cards in 3 h : 05 min : 09 sec"
//   CardStore/Slots/Slot_<id>      a UIStoreCardCell per filled slot
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/config/CardsStoreBlockSettings.h"

namespace zaridid {

class IRewardedVideo;
class UIStoreCardCell;

class UICardStoreBlock : public engine::Component {
public:
    // `video` pays the slots priced with an advertisement (not owned; may be null: no videos).
    static UICardStoreBlock& Build(engine::GameObject& parent, IRewardedVideo* video);

    // A period that is over (or never started) starts again: new start, slots emptied.
    void SetupTime();
    // Fills the slots of this period and shows them in their cells.
    void UpdateUI();

    // The cell of a slot, or null while the slot is not built.
    UIStoreCardCell* Cell(int slotId) const;

    // The countdown of the title: the hours without the days, then two-digit minutes and
    // seconds, each followed by its word: "1 h : 00 min : 05 sec" for 25 h 5 s; 0 and below read
    // as 0 h : 00 min : 00 sec.
    static std::string FormatTimeLeft(int64_t secondsLeft, std::string_view hours, std::string_view minutes,
                                      std::string_view seconds);

protected:
    void Update(float dt) override;

private:
    // The period check and the title, once a second.
    void Tick();
    UIStoreCardCell& CellFor(int slotId);

    IRewardedVideo* video_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::GameObject* slots_ = nullptr;
    std::vector<engine::Handle<UIStoreCardCell>> cells_;
    float sinceTick_ = 0;
    bool built_ = false;
};

}  // namespace zaridid
