// The timed-offer popup as a new player meets it a few seconds into the first session, for
// people to look at: with ZARIDID_UI_SHOTS naming a folder, <lang>-event-offer.png there, and the card on a
// store page as <lang>-store-offer-cell.png.
#include <gtest/gtest.h>

#include "game/ui/UICore.h"
#include "engine/ui/UIDriver.h"
#include "game/rules/offers/OffersManager.h"
#include "game/ui/store/UIEventOfferPopup.h"
#include "game/ui/store/UIStoreOfferCell.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;

namespace {

class EventOfferShotsTest : public testing_support::ShotsTest {
protected:
    void ShootIn(const char* lang) {
        declineFirstOffer_ = false;
        StartIn(lang);
        if (HasFatalFailure() || IsSkipped()) return;
        // The popup comes with the first frames of the session.
        for (int i = 0; i < 60 * 8 && !Shown("UI/EventOffer"); ++i) Frames(1);
        ASSERT_TRUE(Shown("UI/EventOffer"));
        Shoot("event-offer");

        // The same card on a page of the store's carousel.
        Core::UI()->eventOfferPopup->Hide();
        engine::GameObject& page = engine::UIDriver::Find("UI")->CreateChild("StorePage");
        page.rect.SetFixed({0.5f, 0}, {0, 420}, {1000, 600});
        UIStoreOfferCell& cell = UIStoreOfferCell::Build(page, "Offer");
        cell.UpdateData(Core::OffersManager()->GetActiveOffers(false).front());
        Shoot("store-offer-cell");
    }
};

}  // namespace

TEST_F(EventOfferShotsTest, English) { ShootIn("en"); }
TEST_F(EventOfferShotsTest, Japanese) { ShootIn("ja"); }
TEST_F(EventOfferShotsTest, Thai) { ShootIn("th"); }
