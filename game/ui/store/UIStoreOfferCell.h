// UIStoreOfferCell.h — one timed offer as a card: its name and description, what it holds,
// the time left and the button that buys it. The store's carousel shows one per page; the
// event popup shows one.
//
//   UIStoreOfferCell& cell = UIStoreOfferCell::Build(page, "Offer");   // fills the page
//   cell.UpdateData(Core::OffersManager()->GetActiveOffers(false).front());
//   cell.Initialize();                    // the time left counts down every second ...
//   cell.Dispose();                       // ... until this (and at the latest its destruction)
//   cell.ShowCloseButton(true);  cell.Close.Add([] { popup.Hide(); });
//
// UpdateData replaces the item views (one UIOfferItem per consumable: its reward picture and
// the amount in plain digits), writes the localized name and description, the price as
// plain digits on the button and the time left (OfferTimeText). The button buys the offer's
// catalogue product (its uid) through the store of the build (the test-purchase dialog):
// when the store answers yes the product, with the offer's contents, has been granted
// (by the ledger; a store without receipts has the cell grant it), the store-buy sound plays
// and UIBuyOffer is raised with the offer, which hides the popup and moves the schedule. A
// second tap while a purchase waits does nothing. The close button starts hidden.
//
// Designed for a page of about 1000 × 600 reference units; the items row takes what height
// is left. Object paths below the cell:
//   Title            the offer's name
//   Timer/Text       the time left
//   Description      the offer's description
//   Items/Item<i>    the i-th consumable: Icon, Amount
//   Buy              the price (Buy/Label)
//   Close            raises Close
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/UIDispatcher.h"
#include "game/rules/offers/OffersManager.h"

namespace zaridid {

class PurchaseService;
class TimeManager;

// The time left of an offer: "--:--" without a countdown or with none left; otherwise from a
// day on "DD <day> : HH <hour>", below that "HH <hour>:MM <minutes>" (two digits each).
// `text` gives the localized words of "offer_timer_day", "offer_timer_hour" and
// "offer_timer_minutes".
std::string OfferTimeText(std::optional<int64_t> secondsLeft, const std::function<std::string(const char*)>& text);

// One consumable of an offer: its picture and its amount.
class UIOfferItem : public engine::Component {
public:
    static UIOfferItem& Build(engine::GameObject& parent, std::string name, const IReward& reward);
    engine::Image* icon = nullptr;
    engine::Text* amount = nullptr;
};

class UIStoreOfferCell : public engine::Component {
public:
    static UIStoreOfferCell& Build(engine::GameObject& parent, std::string name);

    void UpdateData(const OfferData& offer);
    void Initialize();
    void Dispose();
    void ShowCloseButton(bool visible);
    // Writes the time left now (Initialize does it every second).
    void RefreshTime();
    void OnBuy();

    engine::Event<> Close;

    const OfferData& Offer() const { return offer_; }
    bool Purchasing() const { return purchasing_; }

    // ---- for the owner and tests (unset: the build's own) ----
    // The store (unset: the test-purchase dialog of UICore).
    PurchaseService* store = nullptr;
    // Where UIBuyOffer goes (unset: UICore's dispatcher).
    IEventBroadcaster<UIEvent>* broadcaster = nullptr;

protected:
    void OnDestroy() override { Dispose(); }

private:
    OfferData offer_;
    bool purchasing_ = false;
    engine::Text* title_ = nullptr;
    engine::Text* description_ = nullptr;
    engine::Text* time_ = nullptr;
    engine::Text* price_ = nullptr;
    engine::Button* buy_ = nullptr;
    engine::GameObject* items_ = nullptr;
    engine::GameObject* close_ = nullptr;
    engine::Handle<TimeManager> ticking_;
    engine::EventToken tickToken_ = 0;
};

}  // namespace zaridid
