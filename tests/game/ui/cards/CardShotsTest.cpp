// Pictures of the card screens, for people to look at: the real game in English, Japanese
// and Thai on the software renderer. With ZARIDID_UI_SHOTS naming a folder each language
// writes <lang>-cards-<n>-<what>.png there:
//   1 collection   the Cards tab on level 4: owned, ready, new, missing and locked cards
//   2 details      a card ready to level up, in its details window
//   3 levelup      the card level-up window after the upgrade
//   4 missing      the details of a card still short of copies ("Find more")
//   5 production   the production page, the first manufacture's card ready (its details mark)
#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "game/model/CardSave.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

class CardShotsTest : public testing_support::ShotsTest {
protected:
    void Shoot(int n, const std::string& what) { ShotsTest::Shoot("cards-" + std::to_string(n) + "-" + what, 45); }

    void ShootAll(const std::string& lang) {
        seed_ = 4;
        StartIn(lang);
        if (HasFatalFailure() || IsSkipped()) return;
        PlanetSave& p = *planet();
        p.currentLevel = 4;
        player()->SetMoneyExperience(BigInt(1250));
        player()->SetTempMoneyExperience(BigInt(1250));
        // A collection under way: some ready, some short, one new.
        const std::pair<int, int> copies[] = {{101, 3}, {102, 1}, {111, 5}, {21, 2}, {31, 1}, {41, 4}, {51, 1}};
        for (auto [id, n] : copies) p.GetCardSaveById(id)->SetValue(n);
        for (auto& c : p.cards) c->isNew = false;
        p.GetCardSaveById(51)->isNew = true;
        p.GetCardSaveById(111)->currentLevel = 1;
        Frames(5);
        Shoot(5, "production");
        ASSERT_TRUE(UI::Click("UI/Game/TabBar/Cards"));
        Shoot(1, "collection");
        ASSERT_TRUE(UI::Click("UI/Game/CardsPage/Cards/List/Content/Owned/Grid/Card_101"));
        Shoot(2, "details");
        ASSERT_TRUE(UI::Click("UI/CardDetails/Frame/Content/Upgrade"));
        Shoot(3, "levelup");
        ASSERT_TRUE(UI::Click("UI/CardLevelUp/Frame/Content/Continue"));
        Frames(10);
        ASSERT_TRUE(UI::Click("UI/Game/CardsPage/Cards/List/Content/Owned/Grid/Card_102"));
        Shoot(4, "missing");
    }
};

TEST_F(CardShotsTest, English) { ShootAll("en"); }
TEST_F(CardShotsTest, Japanese) { ShootAll("ja"); }
TEST_F(CardShotsTest, Thai) { ShootAll("th"); }

}  // namespace
