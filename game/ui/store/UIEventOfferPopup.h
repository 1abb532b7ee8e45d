// UIEventOfferPopup.h — the popup that presents a new timed offer: at the start of a session
// (after the money box, when that shows) and once at level 4.
//
//   UIEventOfferPopup::Build(uiRoot);          // binds to Core::UI()->eventOfferPopup
//   Core::UI()->eventOfferPopup->Show();       // shows only when the rules let it
//
// Show does nothing unless the game clock and the player data are ready and the planet's
// tutorial is complete, nor while an offer the store lists (one already presented) is on
// sale. Otherwise it presents the first open offer, hidden or not: the "show" analytics offer
// event (its content from the catalogue product's money rewards, OfferContentText), the
// offer card, OfferPopupShowed (so the offer joins the store) and the card's countdown. The
// card's close button appears 0.2 s after the try, so a tap meant for the screen below does not
// close it at once; it and the back key hide the popup, as a purchase and the offer's end do.
//
// It waits for the current planet's tutorial to be complete.
//
// Object paths below the root it is built under:
//   EventOffer                    the window (a popup)
//   EventOffer/Frame/Title        "offer_popup_title"
//   EventOffer/Frame/Offer        the offer card (UIStoreOfferCell and its paths)
#pragma once

#include <functional>
#include <string>

#include "game/config/Reward.h"
#include "game/ui/UIBase.h"

namespace zaridid {

class PlanetSave;
class UIStoreOfferCell;

// The analytics content of an offer's product: "<kind>_<amount>" for each soft or hard money
// reward, an empty entry for any other, joined with "/" (e.g. "MoneyHard_300//").
std::string OfferContentText(const std::vector<Reward>& rewards);

class UIEventOfferPopup : public UIBase {
public:
    static UIEventOfferPopup& Build(engine::GameObject& root);

    void Show() override;
    void Hide() override;
    void BindTo(UICore& ui) override;
    void Init() override;

    UIStoreOfferCell* offerCell = nullptr;

protected:
    void OnDestroy() override;

private:
    bool CanShow() const;
};

}  // namespace zaridid
