// UICardDetailsPopup.h — one card up close: what it does, what the next level gives, and
// the upgrade.
//
//   Core::UI()->cardDetailsPopup->Show(row, save);
//
// Shows the card's cell (not pressable), its name, its effect (CardRules::GetCardDescription),
// the attribute panel — the multiplier now and after the next level, x2 → x4 (x10 → x100 for
// discounts), with the icon of its kind — and the experience price of the next level. With
// the copies for the next level the Upgrade button is shown, otherwise "Find more", which
// opens the store. Upgrade with enough experience pays and levels the card up and shows
// the card level-up window; short of experience it opens the resource exchange for the
// shortfall and upgrades when the exchange succeeds, at the price of that moment. Either
// button hides the window first.
//
// The manufacture details window (game/ui/main/UIManufactureDetailsPopup) is this window with
// the manufacture around the card; both open the store through GoToStore, at its chests.
//
// Object paths below the root it is built under:
//   CardDetails                                   the window
//   CardDetails/Frame/Title                       the card's name
//   CardDetails/Frame/Content/Card                the card (a UICardCell)
//   CardDetails/Frame/Content/Rarity, Description
//   CardDetails/Frame/Content/Attributes/Current, Next   (Icon, Value: "x2", "x4")
//   CardDetails/Frame/Content/Price/Icon, Price/Value    the experience price
//   CardDetails/Frame/Content/Upgrade, Store      exactly one is shown
//   CardDetails/Frame/Close
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIBase.h"

namespace zaridid {

struct CardData;
class CardSave;
class UICardCell;

class UICardDetailsPopup : public UIBase {
public:
    static UICardDetailsPopup& Build(engine::GameObject& root);

    void Show(const CardData& data, CardSave* save);
    void OnUpgradeButtonClick();
    void OnStoreButtonClick();
    void BlockStoreButton(bool block);
    engine::Vec2 GetUpgradeButtonPoint() const;
    const CardData* Data() const { return data_; }

    engine::Event<> OnUpgradeCardButtonClicked, OnCloseButtonClicked;

    void BindTo(UICore& ui) override;
    void BackAction() override;

    // Pays the next level of a card of the current planet in experience and shows the
    // level-up window; false when the copies or the experience are missing.
    bool Upgrade(int cardId);

protected:
    // The card's part of the window, for this window and for those that show a card among
    // other things (the manufacture details): built into `section`, laid out from its top
    // (the buttons on its bottom edge), then taken over by the window with Adopt.
    struct CardPart {
        engine::Handle<UICardCell> cell;
        engine::Handle<engine::Text> rarity, description, current, next, price;
        engine::Handle<engine::Image> currentIcon, nextIcon;
        engine::Handle<engine::Button> upgrade, store;
    };
    // The height the card's part needs.
    static constexpr float kCardPartHeight = 1184;
    static CardPart BuildCardPart(engine::GameObject& section);
    // Wires the part's buttons, the popup's title (the card's name) and its close button.
    void Adopt(const CardPart& part, engine::Text& title, engine::Button* close);
    // Writes the card into the part and the title without showing the window.
    void ShowCard(const CardData& data, CardSave* save);

    using UIBase::Show;

private:
    const CardData* data_ = nullptr;
    int cardId_ = 0;
    CardPart part_;
    engine::Handle<engine::Text> title_;
};

}  // namespace zaridid
