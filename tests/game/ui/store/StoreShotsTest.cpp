// Pictures of the store, for people to look at: the real game in English, Japanese and Thai
// on the software renderer. With ZARIDID_UI_SHOTS naming a folder each language writes
// <lang>-store-<n>-<what>.png there:
//   1 top        the Store tab as it opens: the offer carousel and the card store
//   2 chests     snapped to the chests, the pinned title naming the group
//   3 pushed     between two groups: the next title pushing the pinned one away
//   4 gems       the gem packs and the time warps
//   5 purchase   the test-purchase dialog of a gem pack
//   6 chest      a chest's details, bought from the store
#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/startup/Core.h"
#include "game/ui/UICore.h"
#include "game/ui/store/UIStore.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

class StoreShotsTest : public testing_support::ShotsTest {
protected:
    void Shoot(int n, const std::string& what) { ShotsTest::Shoot("store-" + std::to_string(n) + "-" + what, 45); }

    UIStoreScrollView& List() { return *Core::UI()->store->GetStoreScrollView(); }

    void ShootAll(const std::string& lang) {
        seed_ = 4;
        StartIn(lang);
        if (HasFatalFailure() || IsSkipped()) return;
        planet()->currentLevel = 4;
        player()->SetMoneyHard(BigInt(480), true);
        Frames(300);  // the game clock's first sample
        PastTheFirstOffer();
        ASSERT_TRUE(UI::Click("UI/Game/TabBar/Store"));
        Shoot(1, "top");
        List().SnapTo(UIStoreGroups::Chests);
        Shoot(2, "chests");
        // Half a title short of the gems: the gems' title pushes the chests' away.
        List().SnapTo(UIStoreGroups::HardMoney);
        Frames(30);
        engine::ScrollRect& scroll = *List().Scroll();
        scroll.SetPosition(scroll.Position() + engine::Vec2{0, UIStoreScrollView::kTitleHeight / 2});
        Shoot(3, "pushed", 2);
        List().SnapTo(UIStoreGroups::HardMoney);
        Shoot(4, "gems");
        ASSERT_TRUE(UI::Click("UI/Game/StorePage/Store/List/Content/HardMoney/Items/Gems_2/Buy"));
        Shoot(5, "purchase");
        ASSERT_TRUE(UI::Click("UI/TestPurchase/Frame/Content/Cancel"));
        List().SnapTo(UIStoreGroups::Chests);
        Frames(30);
        ASSERT_TRUE(UI::Click("UI/Game/StorePage/Store/List/Content/Chests/Items/Chest_3/Buy"));
        Shoot(6, "chest");
    }
    void Shoot(int n, const std::string& what, int settle) {
        ShotsTest::Shoot("store-" + std::to_string(n) + "-" + what, settle);
    }
};

TEST_F(StoreShotsTest, English) { ShootAll("en"); }
TEST_F(StoreShotsTest, Japanese) { ShootAll("ja"); }
TEST_F(StoreShotsTest, Thai) { ShootAll("th"); }

}  // namespace
