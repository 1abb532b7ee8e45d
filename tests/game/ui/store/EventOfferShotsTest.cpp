// The timed-offer popup as a new player meets it a few seconds into the first session, for
// people to look at: with ZARIDID_UI_SHOTS naming a folder, <lang>-event-offer.png there.
#include <gtest/gtest.h>

#include "game/ui/UICore.h"
#include "game/ui/store/UIEventOfferPopup.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;

namespace {

class EventOfferShotsTest : public testing_support::ShotsTest {
protected:
    void ShootIn(const char* lang) {
        StartIn(lang);
        if (HasFatalFailure() || IsSkipped()) return;
        // The game clock is sampled a few seconds in; the popup follows.
        for (int i = 0; i < 60 * 8 && !Shown("UI/EventOffer"); ++i) Frames(1);
        ASSERT_TRUE(Shown("UI/EventOffer"));
        Shoot("event-offer");
    }
};

}  // namespace

TEST_F(EventOfferShotsTest, English) { ShootIn("en"); }
TEST_F(EventOfferShotsTest, Japanese) { ShootIn("ja"); }
TEST_F(EventOfferShotsTest, Thai) { ShootIn("th"); }
