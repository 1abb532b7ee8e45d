// GameData over the fixture set in fixtures/: reading rules, defaults, computed fields,
// link passes, lookups, and the errors a content author sees.
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>

#include "game/config/RewardSettings.h"
#include "game/config/GameData.h"
#include "tests/game/config/ConfigTestSupport.h"

using namespace zaridid;
using config_test::FixtureData;

namespace {

// Loads a copy of the fixture files through GameData::Init and compares the result with values
// worked out by hand. A test that needs different content edits files_ first and loads afterwards,
// because a later edit does not reach data that is already loaded. Load fills the shared data_ for
// tests that inspect good content, while LoadError loads into a throwaway object and hands back
// the error for tests that break content. The tests lean on exact ids, counts and list positions
// in the fixtures, so changing a fixture row usually means changing numbers here too.
class ConfigGameData : public ::testing::Test {
protected:
    // Loads the fixture copy, failing the test with the loader's message.
    void Load() {
        try {
            data_.Init();
        } catch (const ConfigError& e) {
            // FAIL returns from the enclosing function without a value, which is why Load is void
            // and why its result is checked through data_. It ends Load, not the test that called
            // it.
            FAIL() << e.what();
        }
    }
    // Loads and returns the error; fails the test when the load succeeds.
    ConfigError LoadError() {
        try {
            // A local object keeps data_ out of the failing loads, so one test can call this many
            // times in a loop and each attempt starts from an empty GameData.
            GameData g;
            g.Init();
        } catch (const ConfigError& e) {
            return e;
        }
        // ADD_FAILURE records the failure and carries on. FAIL would not compile here, since this
        // function has to return a value.
        ADD_FAILURE() << "the load succeeded";
        // The blank error lets the caller run its own comparisons, which then also show which
        // resource and member were expected.
        return ConfigError("", "", "");
    }
    // Declared before data_, so the fixture copy is built first and destroyed last.
    FixtureData files_;
    GameData data_;
};

// Flattens a card map into seven ids, one for each upgrade type in numeric order, with 0 for a
// type that has no card. The fixtures have no card with id 0, so 0 cannot be mistaken for a real
// one. For example, {1, 0, 8, 0, 5, 0, 7} means types 1, 3, 5 and 7 are filled by cards 1, 8, 5
// and 7.
std::vector<int> CardIds(const CardMap& cards) {
    std::vector<int> ids;
    // The bounds match the seven columns of the table in CardsAreAttachedToEveryItemTheyUpgrade.
    // Another upgrade type would have to widen both together.
    for (int t = 1; t <= 7; ++t) {
        const CardData* c = cards.Get(CardUpgradeType(t));
        ids.push_back(c ? c->id : 0);
    }
    return ids;
}

}  // namespace

TEST_F(ConfigGameData, FillsEveryMemberFromItsFile) {
    Load();
    EXPECT_TRUE(data_.Inited());
    EXPECT_EQ(data_.AppStore.inAppProducts.size(), 3u);
    EXPECT_EQ(data_.AppStore.hardAdsBonusReward.Count(), 3);
    EXPECT_EQ(data_.AppStore.boosters.at(0).durationSeconds, 3600);
    EXPECT_FLOAT_EQ(data_.AppStore.vip.hardMoneyBonus, 1.5f);
    EXPECT_EQ(data_.Gameplay.minMissionsPerLevelCount, 3);
    EXPECT_EQ(data_.Gameplay.freeChestTimerInSec, 600);
    EXPECT_EQ(data_.Gameplay.spinsOfferThreshold3, 7);
    EXPECT_EQ(data_.Missions.missions.size(), 4u);
    EXPECT_EQ(data_.Chests.chests.size(), 2u);
    EXPECT_EQ(data_.CardsStoreBlockSettings.updatePeriodSec, 3600);
    // The fatal form is needed before the indexed checks below: with fewer items, items[2] would
    // read past the end instead of failing cleanly.
    ASSERT_EQ(data_.CardsStoreBlockSettings.items.size(), 3u);
    EXPECT_EQ(data_.CardsStoreBlockSettings.items[0].possibleRarity, (std::vector<Rarity>{Rarity::Rare, Rarity::Epic}));
    EXPECT_EQ(data_.CardsStoreBlockSettings.items[2].price.inAppId, "cards_legendary");
    ASSERT_EQ(data_.InstertialRewards.rewardsForChoose.size(), 2u);
    EXPECT_EQ(data_.InstertialRewards.rewardsForChoose[0].GetWeight(), 1);
    EXPECT_EQ(data_.InstertialRewards.rewardsForChoose[0].GetRewardType(), RewardType::Chest);
    EXPECT_DOUBLE_EQ(data_.WelcomeBack.MinSecondsToFire, 86400);
    EXPECT_EQ(data_.StageResources.resources.size(), 2u);
    EXPECT_EQ(data_.Manufactures.manufactures.size(), 4u);
    EXPECT_EQ(data_.Cards.cards.size(), 9u);
    EXPECT_TRUE(data_.Slots.sets.empty()) << "no resource fills the slots";
}

TEST_F(ConfigGameData, MemberNamesIgnoreCaseAndTheLaterSpellingWins) {
    Load();
    EXPECT_FLOAT_EQ(data_.Gameplay.baseSoftIncomeTime, 2.5f) << "\"BaseSoftIncomeTime\" in the file";
    EXPECT_EQ(data_.Gameplay.cardUpgradeGoals, (std::vector<int>{2, 5, 10})) << "\"CARDUPGRADEGOALS\" in the file";

    struct Case {
        const char* json;
        double expected;
    };
    // The third case gives both spellings in one object and expects the second one's 7. The fourth
    // misspells the member by one letter: it is passed over like any unknown member, with no
    // error, and the field stays at 0.
    for (const Case& c : {Case{R"({"minsecondstofire": 5})", 5}, Case{R"({"MINSECONDSTOFIRE": 6})", 6},
                          Case{R"({"MinSecondsToFire": 1, "minSecondsToFire": 7})", 7},
                          Case{R"({"MinSecondsToFir": 1, "unknown": [1, 2]})", 0}}) {
        // A new object for each case, so a value read by the previous case cannot stand in for one
        // that was not read.
        WelcomeBackSettings w;
        ReadJsonText(c.json, "test", false, w);
        EXPECT_DOUBLE_EQ(w.MinSecondsToFire, c.expected) << c.json;
    }
}

TEST_F(ConfigGameData, AbsentMembersKeepTheirDefaults) {
    Load();
    const ManufactureData* m102 = data_.Manufactures.GetManufactureById(102);
    ASSERT_NE(m102, nullptr);
    // The default is itself a text, and defaultCount is worked out from it, so leaving the member
    // out gives the same count as writing "1".
    EXPECT_EQ(m102->defaultCountStr, "1");
    EXPECT_EQ(m102->defaultCount, 1) << "a manufacture without defaultCountStr starts planets with 1 unit";
    EXPECT_EQ(m102->products.at(0).type, ProductType::Manufacture) << "a product without type is a manufacture";
    EXPECT_EQ(data_.Manufactures.GetManufactureById(103)->products.at(0).type, ProductType::Manufacture)
        << "type 0 is a manufacture";
    const InGamePrice& noValue = data_.Manufactures.GetManufactureById(103)->price.at(0);
    EXPECT_EQ(noValue.value, 0);
    EXPECT_EQ(noValue.inAppId, "");
    EXPECT_TRUE(data_.Manufactures.GetManufactureById(103)->unlockPrice.empty());

    const StageResourceData* s2 = data_.StageResources.GetStageResourceById(2);
    ASSERT_NE(s2, nullptr);
    // A stage resource starts at 0 when its count is left out, unlike a manufacture, which starts
    // at 1.
    EXPECT_EQ(s2->defaultCount, 0);
    EXPECT_EQ(s2->defaultUpgradeIncome, 1);
    EXPECT_TRUE(s2->upgradeGoals.empty());

    const CardData* card9 = data_.Cards.GetCardById(9);
    ASSERT_NE(card9, nullptr);
    EXPECT_EQ(card9->rarity, Rarity::Common);
    EXPECT_EQ(card9->openOnLevel, 1);

    EXPECT_EQ(data_.Missions.GetMission(11)->goals.at(0).value, 1) << "a goal without valueStr asks for 1";
    EXPECT_EQ(data_.GetAppStoreProductById("offer_chest")->rewards.at(0).Count(), 1)
        << "a reward without valueStr is worth 1";
    EXPECT_FALSE(data_.CardsStoreBlockSettings.items[1].onlyMissingCards);
}

TEST_F(ConfigGameData, ComputedFieldsComeFromTheirTextsAndAreNeverRead) {
    Load();
    // The file also carries a cardUpgradeBasePriceByRarity object: computed members are not read.
    EXPECT_EQ(data_.Gameplay.cardUpgradeBasePriceByRarity, (std::map<Rarity, int>{{Rarity::Common, 20}, {Rarity::Rare, 100}}))
        << "a later row for the same rarity replaces the earlier one";

    const StageResourceData* s1 = data_.StageResources.GetStageResourceById(1);
    EXPECT_EQ(s1->defaultCount, 250);
    ASSERT_EQ(s1->upgradeGoals.size(), 2u);
    // Too large for a 64-bit integer, so the expected value is parsed from text as well. A numeric
    // literal could not express it.
    EXPECT_EQ(s1->upgradeGoals[1], BigInt::Parse("20000000000000000000000"));

    const ManufactureData* m101 = data_.Manufactures.GetManufactureById(101);
    EXPECT_EQ(m101->defaultCount, 3);
    EXPECT_EQ(m101->price.at(1).value, BigInt::Parse("1000000000000000000000"));
    EXPECT_EQ(m101->products.at(0).basicIncome, 2);
    EXPECT_EQ(data_.GetInGameProductById("soft_small")->price.priceValue, 25);
    EXPECT_EQ(data_.Chests.GetChestById(1)->storePrice.value, 30);
}

TEST_F(ConfigGameData, DerivedValues) {
    Load();
    // Cycle lengths in 100 ns ticks, multiplied in single precision and truncated.
    EXPECT_EQ(data_.Manufactures.GetManufactureById(101)->GetProductBasicTimeInTicks(), 15'000'000);
    // At 100 ns a tick, 1,000,000 ticks are 0.1 s, and the 15,000,000 above are 1.5 s.
    EXPECT_EQ(data_.Manufactures.GetManufactureById(102)->GetProductBasicTimeInTicks(), 1'000'000);
    EXPECT_EQ(data_.Manufactures.GetManufactureById(104)->GetProductBasicTimeInTicks(1000), 8000);

    // The goal ladder ignores upgradeGoalsStr.
    const StageResourceData* s1 = data_.StageResources.GetStageResourceById(1);
    // Here goal n is 5 × 1000^n: goal 0 is 5, goal 1 is 5,000 and goal 2 is 5,000,000. From goal 7
    // on the values no longer fit in 64 bits, which is why goal 9 is compared as a BigInt.
    EXPECT_EQ(s1->GetGoal(1), 5000);
    EXPECT_EQ(s1->GetGoal(2), 5'000'000);
    EXPECT_EQ(s1->GetGoal(3), 5'000'000'000LL);
    EXPECT_EQ(s1->GetGoal(9), BigInt::Parse("5000000000000000000000000000"));
    EXPECT_EQ(s1->GetGoal(0), 5);

    // The first range, in list order, that holds the level; 0 when none does.
    struct Case {
        int level, free, rewarded;
    };
    // The levels sit on both sides of the range edges: the free value is still 10 at level 5 and
    // turns to 99 at 6, then goes from 99 at 9 to 40 at 10. Level 21 shows that the two lists are
    // searched separately, since it has no free value but still a rewarded one of 25.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 10, 25}, Case{4, 10, 25}, Case{5, 10, 25}, Case{6, 99, 25},
                          Case{9, 99, 25}, Case{10, 40, 25}, Case{21, 0, 25}, Case{100, 0, 0}}) {
        EXPECT_EQ(data_.Gameplay.GetFreeBubbleValueFromRange(c.level), c.free) << c.level;
        EXPECT_EQ(data_.Gameplay.GetRewardedBubbleValueFromRange(c.level), c.rewarded) << c.level;
    }

    EXPECT_DOUBLE_EQ(data_.Gameplay.hardToExpExchangeRate.Rate(), 250);
    // The given rate of 250 is ignored because both sides name the same product type.
    ExchangeRate same{ProductType::MoneyHard, ProductType::MoneyHard, 250};
    EXPECT_DOUBLE_EQ(same.Rate(), 1) << "nothing is exchanged for itself";
}

TEST_F(ConfigGameData, StagesHandTheirExperienceRewardToTheirManufactures) {
    // Manufacture 101 already belongs to the first stage, so this makes it shared. The edit must
    // come before Load, because the rewards are copied to the manufactures during loading. The
    // first stage hands out 7 and the second 9, so 101 ends with 9 while 102, listed by the first
    // alone, keeps 7.
    files_.Edit("Data/StageResources", [](Json& j) { j["resources"][1]["manufactures"].push_back(101); });
    Load();
    EXPECT_EQ(data_.Manufactures.GetManufactureById(102)->experienceRewardPerGoal, 7);
    EXPECT_EQ(data_.Manufactures.GetManufactureById(103)->experienceRewardPerGoal, 9);
    EXPECT_EQ(data_.Manufactures.GetManufactureById(101)->experienceRewardPerGoal, 9)
        << "listed by two stages, the later stage's value wins";
}

TEST_F(ConfigGameData, CardsAreAttachedToEveryItemTheyUpgrade) {
    Load();
    //                 Automat. Exch. Income Disc. AllAuto AllExch AllDisc
    struct Case {
        const char* item;
        // A reference into data_, so the table below may be built only after Load.
        const CardMap& cards;
        std::vector<int> expected;
    };
    const auto& m = data_.Manufactures;
    const auto& s = data_.StageResources;
    // Read each row against the column heads above. Card 1 automates m101 alone and card 9 m102
    // alone, while card 4 is a discount tied to one stage and shows up on stage 2 and on its
    // manufactures m103 and m104. Card 6 reaches both stages but no manufacture, and card 7 the
    // reverse.
    for (const Case& c : {
             // 8 replaces 3 (same kind, same stage, later row); 7 names no existing stage
             // but still reaches every manufacture.
             Case{"m101", m.GetManufactureById(101)->cards, {1, 0, 8, 0, 5, 0, 7}},
             Case{"m102", m.GetManufactureById(102)->cards, {9, 0, 8, 0, 5, 0, 7}},
             Case{"m103", m.GetManufactureById(103)->cards, {0, 0, 0, 4, 5, 0, 7}},
             Case{"m104", m.GetManufactureById(104)->cards, {0, 0, 0, 4, 5, 0, 7}},
             Case{"stage 1", s.GetStageResourceById(1)->cards, {0, 2, 8, 0, 5, 6, 0}},
             Case{"stage 2", s.GetStageResourceById(2)->cards, {0, 0, 0, 4, 0, 6, 0}},
         })
        EXPECT_EQ(CardIds(c.cards), c.expected) << c.item;
}

TEST_F(ConfigGameData, MissionsAreOrderedAndIndexed) {
    Load();
    std::vector<int> order;
    for (const MissionData& mission : data_.Missions.missions) order.push_back(mission.id);
    // Mission 21 stands between 11 and 12, so the sort key is the order member first. Sorting by
    // id alone would put it last.
    EXPECT_EQ(order, (std::vector<int>{11, 21, 12, 13})) << "by order, then id";

    std::vector<int> level1;
    for (const MissionData* mission : data_.Missions.GetMisssionsForLevel(1)) level1.push_back(mission->id);
    // The list for one level keeps the sorted order and leaves out 21, which belongs to another
    // level.
    EXPECT_EQ(level1, (std::vector<int>{11, 12, 13}));
    EXPECT_TRUE(data_.Missions.GetMisssionsForLevel(3).empty());
    ASSERT_NE(data_.Missions.GetMission(13), nullptr);
    EXPECT_EQ(data_.Missions.GetMission(13)->goals.at(0).goalType, GoalType::Spend);
    EXPECT_EQ(data_.Missions.GetMission(99), nullptr);
}

TEST_F(ConfigGameData, LookupsFindExactIdsOrNothing) {
    Load();
    const AppStoreProduct* starter = data_.GetAppStoreProductById("starter_pack");
    ASSERT_NE(starter, nullptr);
    // Store products may share an id, and the lookup then returns the earlier row. Cards, chests
    // and missions are stricter: a repeated id there stops the load, as
    // LinkPassesRejectDanglingAndRepeatedIds checks.
    EXPECT_EQ(starter->rewards.size(), 2u) << "the first of two products with one id";
    EXPECT_EQ(data_.GetAppStoreProductById("Starter_Pack"), nullptr) << "ids are compared exactly";
    EXPECT_EQ(data_.GetAppStoreProductById(""), nullptr);
    EXPECT_NE(data_.GetInGameProductById("soft_small"), nullptr);
    EXPECT_EQ(data_.GetInGameProductById("starter_pack"), nullptr);
    EXPECT_EQ(data_.StageResources.GetStageResourceById(1)->name, "stage_1");
    EXPECT_EQ(data_.StageResources.GetStageResourceById(3), nullptr);
    EXPECT_EQ(data_.Manufactures.GetManufactureById(104)->name, "m_104");
    EXPECT_EQ(data_.Manufactures.GetManufactureById(999), nullptr);
    EXPECT_EQ(data_.Cards.GetCardById(7)->name, "card_7");
    EXPECT_EQ(data_.Cards.GetCardById(0), nullptr);
    EXPECT_EQ(data_.Chests.GetChestById(3), nullptr);

    const ChestData* chest = data_.Chests.GetChestById(1);
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->GotCardRewards());
    // The templates add up to 3.5 cards and the count is 4, so the fraction is not simply cut off.
    EXPECT_EQ(chest->CardsInChest(), 4) << "templates of 2 and 1.5 cards";
    EXPECT_FALSE(data_.Chests.GetChestById(2)->GotCardRewards());
    EXPECT_EQ(data_.Chests.GetChestById(2)->CardsInChest(), 0);
}

TEST_F(ConfigGameData, FilesAreReadInOrderAndAMissingOneIsNamed) {
    // With the whole set gone, the resource named by the error is the first one the loader asks
    // for. Each pass of the next loop puts back just that one, which moves the failure on to the
    // next path and so checks the reading order step by step.
    for (const char* resource : GameData::ResourcePaths) files_.Remove(resource);
    for (const char* resource : GameData::ResourcePaths) {
        ConfigError e = LoadError();
        EXPECT_EQ(e.resource, resource);
        // No member is involved when the file itself is absent, so the path stays empty.
        EXPECT_EQ(e.member, "");
        EXPECT_NE(e.detail.find("resource not found"), std::string::npos) << e.what();
        // Must come after the checks: restoring the file earlier would make the load fail on the
        // following resource instead.
        files_.Write(resource, config_test::ReadFixture(resource));
    }
}

TEST_F(ConfigGameData, ValuesTheRulesCannotUseStopTheLoadNamingFileAndMember) {
    struct Case {
        const char* resource;
        std::function<void(Json&)> edit;
        const char* member;
    };
    // These values have the right JSON type but break a rule on their range or shape, such as
    // "-30", which is a well-formed amount but not a possible price. The errors spell the member
    // as the code does, so the file's "BaseSoftIncomeTime" is reported as baseSoftIncomeTime. A
    // bad exchange rate is reported on the whole hardToExpExchangeRate object, not on its rate.
    const Case cases[] = {
        {"Data/Manufactures", [](Json& j) { j["manufactures"][0]["basicTime"] = 0; }, "manufactures[0].basicTime"},
        {"Data/Manufactures", [](Json& j) { j["manufactures"][0]["basicTime"] = -2.5; }, "manufactures[0].basicTime"},
        {"Data/Manufactures", [](Json& j) { j["manufactures"][0]["products"][0]["basicIncomeStr"] = "-4"; },
         "manufactures[0].products[0].basicIncomeStr"},
        {"Data/Manufactures", [](Json& j) { j["manufactures"][0]["defaultCountStr"] = "-1"; },
         "manufactures[0].defaultCountStr"},
        {"Data/Gameplay", [](Json& j) { j["BaseSoftIncomeTime"] = 0; }, "baseSoftIncomeTime"},
        {"Data/Gameplay", [](Json& j) { j["freeChestTimerInSec"] = -600; }, "freeChestTimerInSec"},
        {"Data/Gameplay", [](Json& j) { j["hardToExpExchangeRate"]["rate"] = 0; }, "hardToExpExchangeRate"},
        {"Data/CardsStoreBlock", [](Json& j) { j["updatePeriodSec"] = 0; }, "updatePeriodSec"},
        {"Data/CardsStoreBlock", [](Json& j) { j["items"][0]["count"] = Json::array({5}); }, "items[0].count"},
        {"Data/Chests", [](Json& j) { j["chests"][0]["storePrice"]["valueStr"] = "-30"; }, "chests[0].storePrice.valueStr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resource) + " " + c.member);
        // Keeps the file's text from before the edit so it can be put back after the check.
        // Otherwise the next case could stop at this case's error, and the final Load would fail.
        const std::string original = files_.Read(c.resource);
        files_.Edit(c.resource, c.edit);
        ConfigError e = LoadError();
        EXPECT_EQ(e.resource, c.resource);
        EXPECT_EQ(e.member, c.member) << e.what();
        files_.Write(c.resource, original);
    }
    Load();  // the fixtures themselves pass
}

TEST_F(ConfigGameData, MalformedFilesAreNamed) {
    struct Case {
        const char* text;
        const char* detail;
    };
    // One hundred nested empty lists are valid JSON, so nothing but the depth limit of 64 can turn
    // this text down. The string has to outlive the loop because the case stores only its c_str
    // pointer.
    const std::string deep = "{\"manufactures\": " + std::string(100, '[') + std::string(100, ']') + "}";
    // An empty file counts as malformed, not as a file with no members. The third and fourth texts
    // parse well but have the wrong shape: a list at the top, and an object where the list of
    // manufactures belongs.
    for (const Case& c : {Case{R"({"manufactures": [ {"id": 101, )", "malformed JSON"},
                          Case{"", "malformed JSON"},
                          Case{R"([{"id": 101}])", "expected a JSON object"},
                          Case{R"({"manufactures": {"id": 101}})", "expected a list"},
                          Case{deep.c_str(), "nests deeper than 64"}}) {
        // Replaces the whole file, so nothing has to be restored between cases.
        files_.Write("Data/Manufactures", c.text);
        ConfigError e = LoadError();
        EXPECT_EQ(e.resource, "Data/Manufactures") << c.text;
        EXPECT_NE(e.detail.find(c.detail), std::string::npos) << e.what();
    }
}

TEST_F(ConfigGameData, BracketsInsideTextsAreNotNesting) {
    files_.Edit("Data/Manufactures", [](Json& j) {
        // The quote in the middle is written to the file as an escaped quote. A depth check that
        // took it for the end of the text would count the 101 braces after it and reject the file,
        // so this covers escapes as well as plain brackets.
        j["manufactures"][0]["name"] = std::string(100, '[') + "\"{" + std::string(100, '{');
    });
    Load();
    // 100 square brackets, the quote and one brace, then 100 more braces make 202 characters, so
    // the text arrives complete and unescaped.
    EXPECT_EQ(data_.Manufactures.GetManufactureById(101)->name.size(), 202u);
}

TEST_F(ConfigGameData, WrongValuesNameTheirMember) {
    struct Case {
        const char* resource;
        std::function<void(Json&)> edit;
        const char* member;
        const char* detail;
    };
    const char* kNotAnAmount = "Input string was not in the correct format";
    // Amounts must be plain whole numbers: "1.5", "1e5", "2,5" and a lone "-" are all refused.
    // Erasing basicIncomeStr fails in the same way as a bad text because that member has no usable
    // default, whereas a missing defaultCountStr falls back to "1". Nothing is converted between
    // JSON types either: 3.5 is not cut to an integer and true is not read as 1.
    const std::vector<Case> cases = {
        {"Data/Manufactures", [](Json& j) { j["manufactures"][0]["price"][0]["valueStr"] = "12a"; },
         "manufactures[0].price[0].valueStr", kNotAnAmount},
        {"Data/Manufactures", [](Json& j) { j["manufactures"][1]["products"][0].erase("basicIncomeStr"); },
         "manufactures[1].products[0].basicIncomeStr", kNotAnAmount},
        {"Data/Manufactures", [](Json& j) { j["manufactures"][2]["defaultCountStr"] = "1.5"; },
         "manufactures[2].defaultCountStr", kNotAnAmount},
        {"Data/StageResources", [](Json& j) { j["resources"][0]["upgradeGoalsStr"][1] = "1e5"; },
         "resources[0].upgradeGoalsStr[1]", kNotAnAmount},
        {"Data/StageResources", [](Json& j) { j["resources"][1]["defaultCountStr"] = ""; },
         "resources[1].defaultCountStr", kNotAnAmount},
        {"Data/Missions", [](Json& j) { j["missions"][0]["goals"][0]["valueStr"] = "ten"; },
         "missions[0].goals[0].valueStr", kNotAnAmount},
        {"Data/AppStore", [](Json& j) { j["inGameProducts"][0]["price"]["priceValueStr"] = "2,5"; },
         "inGameProducts[0].price.priceValueStr", kNotAnAmount},
        {"Data/Chests", [](Json& j) { j["chests"][0]["rewards"][2]["valueStr"] = "x"; },
         "chests[0].rewards[2].valueStr", kNotAnAmount},
        {"Data/CardsStoreBlock", [](Json& j) { j["items"][0]["price"]["valueStr"] = "-"; },
         "items[0].price.valueStr", kNotAnAmount},
        // Numbers and texts keep their JSON types; the path spells the member as the file does.
        {"Data/Gameplay", [](Json& j) { j["BaseSoftIncomeTime"] = "2.5"; }, "BaseSoftIncomeTime", "expected a number"},
        {"Data/Cards", [](Json& j) { j["cards"][3]["upgrade"]["upgradeType"] = "4"; }, "cards[3].upgrade.upgradeType",
         "expected the number"},
        {"Data/Gameplay", [](Json& j) { j["minMissionsPerLevelCount"] = 3.5; }, "minMissionsPerLevelCount",
         "expected an integer"},
        {"Data/WelcomeBack", [](Json& j) { j["MinSecondsToFire"] = true; }, "MinSecondsToFire", "expected a number"},
    };
    for (const Case& c : cases) {
        // A new copy of the fixtures for each case, so edits do not pile up. LoadError is not told
        // which copy to use, so the test relies on the loader reading the newest FixtureData while
        // files_ is still alive.
        FixtureData fresh;
        fresh.Edit(c.resource, c.edit);
        ConfigError e = LoadError();
        EXPECT_EQ(e.resource, c.resource) << c.member;
        EXPECT_EQ(e.member, c.member);
        EXPECT_NE(e.detail.find(c.detail), std::string::npos) << e.what();
        // The full message must also carry the place as "resource: member", since what() is the
        // text an author gets to see.
        EXPECT_NE(std::string(e.what()).find(std::string(c.resource) + ": " + c.member), std::string::npos) << e.what();
    }
}

TEST_F(ConfigGameData, LinkPassesRejectDanglingAndRepeatedIds) {
    struct Case {
        // A list of edits, because the cases about pass order have to break two files at once.
        std::vector<std::pair<const char*, std::function<void(Json&)>>> edits;
        const char* resource;
        const char* member;
        const char* detail;
    };
    // Each stage lists two manufactures, so the one appended gets index 2 in the expected path.
    // For cards and chests the error points at the row that repeats the id, but for missions it
    // names just the list. In the last two cases both files are broken, and the error must come
    // from the earlier pass.
    const std::vector<Case> cases = {
        {{{"Data/StageResources", [](Json& j) { j["resources"][1]["manufactures"].push_back(105); }}},
         "Data/StageResources", "resources[1].manufactures[2]", "manufacture 105 is not in Data/Manufactures"},
        {{{"Data/Cards", [](Json& j) { j["cards"][0]["upgrade"]["upgradableItemId"] = 777; }}},
         "Data/Cards", "cards[0].upgrade.upgradableItemId", "manufacture 777 is not in Data/Manufactures"},
        {{{"Data/Cards", [](Json& j) { j["cards"][4]["id"] = 2; }}}, "Data/Cards", "cards[4].id", "2 is given twice"},
        {{{"Data/Chests", [](Json& j) { j["chests"][1]["id"] = 1; }}}, "Data/Chests", "chests[1].id",
         "1 is given twice"},
        {{{"Data/Missions", [](Json& j) { j["missions"][3]["id"] = 11; }}}, "Data/Missions", "missions",
         "11 is given twice"},
        // The passes run in order: missions before stage resources before cards.
        {{{"Data/Missions", [](Json& j) { j["missions"][3]["id"] = 11; }},
          {"Data/StageResources", [](Json& j) { j["resources"][0]["manufactures"].push_back(105); }}},
         "Data/Missions", "missions", "is given twice"},
        {{{"Data/StageResources", [](Json& j) { j["resources"][0]["manufactures"].push_back(105); }},
          {"Data/Cards", [](Json& j) { j["cards"][0]["upgrade"]["upgradableItemId"] = 777; }}},
         "Data/StageResources", "resources[0].manufactures[2]", "manufacture 105"},
    };
    for (const Case& c : cases) {
        FixtureData fresh;
        for (const auto& [resource, edit] : c.edits) fresh.Edit(resource, edit);
        ConfigError e = LoadError();
        EXPECT_EQ(e.resource, c.resource) << c.member;
        EXPECT_EQ(e.member, c.member);
        EXPECT_NE(e.detail.find(c.detail), std::string::npos) << e.what();
    }
}

TEST_F(ConfigGameData, AFailedLoadLeavesNothingHalfFilled) {
    // Card links are checked after the missions and stage resources, so this load fails late, when
    // the tables have already been read. An error in the first file would prove much less about
    // data_ staying empty.
    files_.Edit("Data/Cards", [](Json& j) { j["cards"][0]["upgrade"]["upgradableItemId"] = 777; });
    EXPECT_THROW(data_.Init(), ConfigError);
    EXPECT_FALSE(data_.Inited());
    EXPECT_TRUE(data_.AppStore.inAppProducts.empty());
    EXPECT_TRUE(data_.Manufactures.manufactures.empty());
    // Manufacture 101 exists in the fixtures, so finding nothing shows that lookups on an object
    // whose load failed see no leftover rows.
    EXPECT_EQ(data_.Manufactures.GetManufactureById(101), nullptr);
}

TEST_F(ConfigGameData, CardMapsPointIntoTheLoadedTableAfterAMove) {
    Load();
    // Card maps hold pointers to rows of the card table, so a move has to keep those rows at their
    // addresses, as moving a std::vector does. Copying the rows elsewhere would leave the maps
    // pointing into the old table.
    GameData moved = std::move(data_);
    const CardData* card = moved.Manufactures.GetManufactureById(101)->cards.Get(CardUpgradeType::Automatization);
    // Compares addresses, not ids: an equal card at another address would mean that the map no
    // longer points into the moved table.
    EXPECT_EQ(card, moved.Cards.GetCardById(1));
}
