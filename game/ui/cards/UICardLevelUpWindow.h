// UICardLevelUpWindow.h — a card's new level celebrated: what it upgrades, the multiplier
// before and after.
//
//   Core::UI()->cardLevelUpWindow->Show(row, save);      // after CardSave::UpgradeCard
//
// The target's picture (the all-items bonus icon for the cards that reach everything),
// what it reaches ("card_upgrade_all", "Stage: <name>" or the manufacture's name), the
// kind ("card_upgrade_type_*" with its icon) and the multiplier as it was and as it is now:
// x10 → x100 for a discount's first upgrade, x2 → x4 for the others. Continue hides it.
//
// Object paths below the root it is built under:
//   CardLevelUp                                  the window
//   CardLevelUp/Frame/Content/Card               the card's portrait (Frame: its rarity)
//   CardLevelUp/Frame/Content/Target             what it upgrades
//   CardLevelUp/Frame/Content/Description
//   CardLevelUp/Frame/Content/Kind/Icon, Kind/Text
//   CardLevelUp/Frame/Content/Old, New           "x2", "x4"
//   CardLevelUp/Frame/Content/Continue
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "game/ui/UIBase.h"

namespace zaridid {

struct CardData;
class CardSave;

class UICardLevelUpWindow : public UIBase {
public:
    static UICardLevelUpWindow& Build(engine::GameObject& root);

    void Show(const CardData& cardData, const CardSave& cardSave);
    void BindTo(UICore& ui) override;

private:
    using UIBase::Show;

    engine::Handle<engine::Image> card_, frame_, target_, kindIcon_;
    engine::Handle<engine::Text> description_, kind_, old_, new_;
    engine::Handle<engine::ParticleBurst> sparks_;
};

}  // namespace zaridid
