// The schema versions: 76 -> 100 -> 101, older versions replaced by a new game, the merge of
// a rewind renumbered onto an entry that already exists.
#include <gtest/gtest.h>

#include "game/save/PlayerDataMergeTool.h"
#include "game/save/SaveDocument.h"
#include "tests/game/save/SaveTestSupport.h"

using namespace zaridid;
using save_test::Fixture;

namespace {

class MigrationTest : public save_test::SaveTest {
protected:
    struct Item {
        int id;
        RewardType type;
        int64_t count;
        bool operator==(const Item&) const = default;
    };
    std::vector<Item> Inventory() {
        std::vector<Item> out;
        for (const Reward& r : player().PlayerInventory._consumables)
            out.push_back({r.id, r.GetRewardType(), int64_t(int32_t(r.Count()))});
        return out;
    }
    void Load(const std::string& fixture) {
        Put("save", Fixture(fixture));
        FreshPlayer();
        saver().LoadLocal();
        ASSERT_TRUE(player().Initialized());
        ASSERT_TRUE(folder().Named("save.broken-").empty()) << fixture << " failed to load";
    }
};

using RT = RewardType;

TEST_F(MigrationTest, EachVersionEndsAtTheCurrentOneOrAsANewGame) {
    struct Case {
        const char* fixture;
        int version;       // after loading
        bool newGame;
        int64_t hard;      // hard money after loading
    };
    for (const Case& c : std::vector<Case>{{"v76.json", 101, false, 25},
                                           {"v100.json", 101, false, 25},
                                           {"v101.json", 101, false, 25},
                                           {"v50.json", 100, true, 0}}) {
        SCOPED_TRACE(c.fixture);
        engine::Prefs::SetInt("starterpack", 1);
        Load(c.fixture);
        EXPECT_EQ(player().GlobalVersion, c.version);
        EXPECT_EQ(player().Version, c.newGame ? 0 : 42);
        EXPECT_EQ(player().MoneyHard(), BigInt(c.hard));
        // The wipe of a new game takes the stored preferences with it.
        EXPECT_EQ(engine::Prefs::HasKey("starterpack"), !c.newGame);
    }
}

TEST_F(MigrationTest, Version76TakesTheManufacturesFromUnderThePlanet) {
    ASSERT_EQ(Fixture("v76.json").find("\"ManufacturesSave\""), std::string::npos);
    Load("v76.json");
    ASSERT_EQ(player().ManufacturesSave.manufactures->size(), 3u);
    EXPECT_EQ(player().ManufacturesSave.manufactures, planet().manufactures);
    EXPECT_EQ(Manufacture(101).Value(), BigInt(12));
    EXPECT_EQ(Manufacture(101).experienceLevel, 2);
    // And on through 100: its silver rewind 0 is now 2.
    EXPECT_EQ(Inventory(), (std::vector<Item>{{2, RT::RewindTimeSilver, 2}}));
    // From now on the manufactures are written once, under the player.
    ASSERT_TRUE(saver().SaveLocal());
    std::string saved = Get("save");
    EXPECT_NE(saved.find("\"ManufacturesSave\":{\"manufactures\":[{\"id\":101,\"valueStr\":\"12\""), std::string::npos);
    EXPECT_EQ(saved.find("\"manufactures\""), saved.rfind("\"manufactures\""));
    EXPECT_NE(saved.find("\"GlobalVersion\":101"), std::string::npos);
}

TEST_F(MigrationTest, Version100RenumbersTheRewindsAndMergesWhatMeets) {
    Load("v100.json");
    // Silver 0 -> 2 meets the silver 2 already there: one entry with both counts, where the
    // first stood. Gold 2 -> 3. Bronze and the chest are not touched.
    EXPECT_EQ(Inventory(), (std::vector<Item>{{2, RT::RewindTimeSilver, 5},
                                              {3, RT::RewindTimeGold, 1},
                                              {1, RT::RewindTimeBronse, 4},
                                              {0, RT::Chest, 7}}));
}

TEST_F(MigrationTest, Version101IsLeftAsItIs) {
    Load("v101.json");
    EXPECT_EQ(Inventory(), (std::vector<Item>{{0, RT::RewindTimeSilver, 2},
                                              {2, RT::RewindTimeGold, 1},
                                              {1, RT::RewindTimeBronse, 4},
                                              {2, RT::RewindTimeSilver, 3},
                                              {0, RT::Chest, 7}}));
}

TEST_F(MigrationTest, TheMergeToolAlone) {
    struct Case {
        int from, to;
    };
    // 101 is the end of the chain; anything it does not know is left alone, also above it.
    for (auto [from, to] :
         std::vector<Case>{{76, 101}, {100, 101}, {101, 101}, {102, 102}, {80, 80}, {0, 0}, {-5, -5}}) {
        PlayerData p(&Core::Context());
        SaveDocument::Read(Fixture("v100.json"), p);
        p.GlobalVersion = from;
        if (from == 76) p.PlanetsSave.planets[0]->manufactures = p.ManufacturesSave.manufactures;
        PlayerDataMergeTool::MergeSaves(p);
        EXPECT_EQ(p.GlobalVersion, to) << from;
    }
}

TEST_F(MigrationTest, ANewGameIsWrittenAs100AndLoadsAs101) {
    NewGame();
    EXPECT_EQ(player().GlobalVersion, PlayerData::GLOBAL_VERSION_VALUE);
    ASSERT_TRUE(saver().SaveLocal());
    EXPECT_NE(Get("save").find("\"GlobalVersion\":100"), std::string::npos);
    FreshPlayer();
    saver().LoadLocal();
    EXPECT_EQ(player().GlobalVersion, 101);
    EXPECT_FALSE(player().DefaultData) << "the loaded data keeps the flag of the player data it went into";
    ASSERT_TRUE(saver().SaveLocal());
    EXPECT_NE(Get("save").find("\"GlobalVersion\":101"), std::string::npos);
}

}  // namespace
