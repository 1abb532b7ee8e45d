// The document: a rich state saved and loaded gives the same state and the same bytes; every
// object's keys in their order and with their JSON types; amounts as decimal text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/config/RewardSettings.h"
#include "game/config/ConfigError.h"
#include "game/config/JsonRead.h"
#include "game/config/MissionsData.h"
#include "game/save/SaveDocument.h"
#include "tests/game/save/SaveTestSupport.h"

using namespace zaridid;
using save_test::Fixture;

namespace {

// Fills a player with known values, saves it, and compares the loaded state, the JSON structure or
// the raw bytes with what is expected. BuildRichState supplies the shared starting state and
// SaveAndRead turns the current player into text; a round trip needs FreshPlayer and LoadLocal
// between two calls, or the second would only write the same objects again. Mission rewards are
// tested both alone, through the tagged functions of SaveDocument, and inside a mission of a whole
// save. The indexes and amounts in the checks come from what the builders put in, so both must
// change together.
class DocumentTest : public save_test::SaveTest {
public:
    // Sixty digits, where a signed 64-bit integer holds at most nineteen, so an amount that passed
    // through a built-in number on its way would come back different. Public because
    // EveryRewardClass, a free function, uses it too.
    static constexpr const char* kHugeText = "123456789012345678901234567890123456789012345678901234567890";

protected:
    static constexpr const char* kHuge = kHugeText;

    // Several planets, every kind of saved record, amounts far past 64 bits, timers both
    // listed and just added, and an offer queue: the state of a player some weeks in, as it
    // stands after one load (schema 101, not a fresh new game).
    void BuildRichState() {
        // NewGame comes first because everything below edits the records it creates; the version
        // and the flag after it overwrite what a new game starts with.
        PlayerData& p = NewGame();
        p.GlobalVersion = 101;
        p.DefaultData = false;
        p.SetMoneyHard(BigInt::Parse(kHuge), true);
        p.SetMoneySoft(BigInt::Parse("98765432109876543210"));
        p.SetMoneyExperience(BigInt(4321));

        ManufactureSave& m = Manufacture(101);
        m.SetValue(BigInt(1234));
        m.isAuto = true;
        m.isLocked = false;
        // Start and end depend on the clock at this call, so the round trip test checks their
        // difference, 3 * T, and not the two times themselves.
        m.StartProductCreation(3 * T);
        m.experienceLevel = 3;
        m.maximumReachedLevel = 4;
        // A negative amount, so that the sign is tested too: the key test expects "-7" at index 2
        // of the written manufactures.
        Manufacture(201).SetValue(BigInt(-7));
        Stage(1).SetValue(BigInt::Parse(std::string(40, '9')));
        // Two upgrades leave currentGoalIndex at 3, the value the round trip test looks for after
        // the load.
        Stage(1).UpgradeExchange();
        Stage(1).UpgradeExchange();
        Stage(2).UnlockStageResource();

        Card(1).SetValue(5);
        Card(1).currentLevel = 2;
        Card(1).currentUpgradePrice = 40;
        Card(10).SetValue(1);

        // Neither 0.37 nor a third has an exact binary form, so these two show whether the written
        // digits are enough to give back the very same float.
        planet().GetRegion(3)->value = 0.37f;
        planet().GetRegion(3)->isFree = false;
        planet().GetRegion(4)->value = 1.0f / 3.0f;
        // The fields are set before the push because the move leaves item empty. The second store
        // item keeps the values of its constructor, so an untouched record is saved as well.
        auto item = std::make_unique<CardStoreItemSave>(1);
        item->cardId = 12;
        item->count = 3;
        item->isBought = true;
        planet().cardStoreItems.push_back(std::move(item));
        planet().cardStoreItems.push_back(std::make_unique<CardStoreItemSave>(2));
        planet().TutorSave.tutorialStage = 1300;
        planet().currentLevel = 5;
        planet().currentSoftPerSecond = 77;
        planet().pushNotificationCount.Count = 2;
        // The three stamps lie at different distances from kStart, 100, 200 and 50 times T, so a
        // reader that mixed up two of the fields would change the bytes of the next save.
        planet().lastFreeChestTakenTicks = kStart - 100 * T;
        planet().lastFreeMoneyTakenTicks = kStart - 200 * T;
        planet().lastAdsBoosterTick = kStart - 50 * T;
        planet().numberOfInterstitialsShown = 4;
        planet().cardOfferTimerStartSec = 1'893'456'000;
        planet().missions.currentMissionIndex = 2;
        planet().missions.finishedMissions = {501, 502, 503};

        // A second planet with records of its own.
        p.PlanetsSave.AddPlanet(2, false);
        // The records of this planet are pushed by hand with values unlike those of the first, so
        // anything saved or loaded under the wrong planet shows in the comparison.
        PlanetSave& second = *p.PlanetsSave.GetPlanet(2);
        second.MoneySoft = BigInt(5);
        second.stageResources.push_back(std::make_unique<StageResourceSave>(1));
        second.stageResources.back()->SetValue(BigInt(3));
        second.cards.push_back(std::make_unique<CardSave>(11, data_));
        second.regions.push_back(std::make_unique<RegionSave>(1));
        second.currentLevel = 2;
        second.lastGameVersion = "0.0.9";

        // The order matters to the tests: index 2 is the huge amount of soft money, looked up by
        // position both in the JSON and after the load.
        p.PlayerInventory._consumables = {Reward(2, RewardType::RewindTimeSilver, BigInt(3)),
                                          Reward(5, RewardType::Chest, BigInt(1)),
                                          Reward(0, RewardType::MoneySoft, BigInt::Parse(kHuge))};

        p.Timers.AddTimer(600);
        // Takes the 600 timer into the list, which the next line needs: timers.back() would
        // otherwise not be that timer. After a load it is expected at index 0 with tSeconds 250.
        p.Timers.AddTaggedTimers();
        p.Timers.timers.back()->tSeconds = 250;
        p.Timers.AddTimer(30);  // not yet taken into the list
        p.Timers.SetRegistrationTime(kStart - 86'400 * T);
        p.Timers.t1 = kStart - 60 * T;
        p.Timers.SetIsSocialRewardTaken(true);
        p.Timers.sdid = 19;
        p.Timers.vipDailyRewards = {1, 2, 3};
        // These are the ids of the two timers added above. Id 2 belongs to the one still outside
        // the list, so the reference holds after a load only if the save kept that timer and its
        // id.
        p.Timers.incomeBoosterTimerId = 1;
        p.Timers.carnageDurationTimerId = 2;

        QfferQueueData offer;
        offer.IsVisible = true;
        offer.TimerId = 1;
        offer.TimeToEndShow = kStart + 3600 * T;
        offer.TimeToStarShow = kStart;
        offer.Uid = "starter_pack";
        // One offer filled in and one left at its defaults; the second must come back with
        // kInvalidTimerId, not with a zero or the id of its neighbour.
        p.OffersQueue._data = {offer, QfferQueueData{}};

        p.PlayerConfig.DoubleIncome = 1;
        p.NoAds = 1;
        p.Version = 999;
    }

    std::string SaveAndRead() {
        // EXPECT and not ASSERT, since gtest's fatal checks work only in functions that return
        // void. After a failed save the test is marked failed but runs on with whatever text the
        // folder gives.
        EXPECT_TRUE(saver().SaveLocal());
        return Get("save");
    }
};

TEST_F(DocumentTest, ARichStateSavesAndLoadsToTheSameStateAndTheSameBytes) {
    BuildRichState();
    const std::string first = SaveAndRead();

    // Everything below must read the loaded objects, so p is bound to the fresh player here; a
    // reference kept from before would belong to the state that was saved.
    PlayerData& p = FreshPlayer();
    saver().LoadLocal();
    ASSERT_TRUE(p.Initialized());
    // Fatal, because a save set aside as broken would leave some other state in the player, and
    // each check below would then fail for a reason that has nothing to do with its field.
    ASSERT_TRUE(folder().Named("save.broken-").empty());

    EXPECT_EQ(p.MoneyHard(), BigInt::Parse(kHuge));
    EXPECT_EQ(p.MoneySoft(), BigInt::Parse("98765432109876543210"));
    EXPECT_EQ(p.TempMoneySoft(), p.MoneySoft()) << "the displayed amount starts at the real one";
    EXPECT_EQ(p.MoneyExperience(), BigInt(4321));
    EXPECT_EQ(Manufacture(101).Value(), BigInt(1234));
    EXPECT_EQ(Manufacture(101).productCreationEndTime - Manufacture(101).productCreationStartTime, 3 * T);
    EXPECT_EQ(Manufacture(201).Value(), BigInt(-7));
    EXPECT_EQ(Stage(1).Value(), BigInt::Parse(std::string(40, '9')));
    EXPECT_EQ(Stage(1).currentGoalIndex, 3);
    EXPECT_FALSE(Stage(2).isLocked);
    EXPECT_EQ(Card(1).Value(), 5);
    // Exact equality on purpose, with no tolerance: a float that came back one step off would also
    // change the bytes of the next save.
    EXPECT_EQ(planet().GetRegion(3)->value, 0.37f);
    EXPECT_EQ(planet().GetRegion(4)->value, 1.0f / 3.0f);
    ASSERT_NE(planet().GetCardSaveItemById(1), nullptr);
    EXPECT_EQ(planet().GetCardSaveItemById(1)->cardId, 12);
    EXPECT_EQ(planet().missions.finishedMissions, (std::set<int>{501, 502, 503}));
    ASSERT_EQ(p.PlanetsSave.planets.size(), 2u);
    EXPECT_EQ(p.PlanetsSave.GetPlanet(2)->GetStageResources(1)->Value(), BigInt(3));
    ASSERT_EQ(p.PlayerInventory._consumables.size(), 3u);
    EXPECT_EQ(p.PlayerInventory._consumables[2].Count(), BigInt::Parse(kHuge));
    ASSERT_EQ(p.Timers.timers.size(), 2u) << "the timer added just before the save is kept";
    EXPECT_EQ(p.Timers.timers[0]->tSeconds, 250);
    EXPECT_EQ(p.Timers.timers[1]->tTargetSeconds, 30);
    EXPECT_NE(p.Timers.GetTimerById(2), nullptr);
    EXPECT_TRUE(p.Timers.IsSocialRewardTaken());
    EXPECT_EQ(p.Timers.vipDailyRewards, (std::vector<int64_t>{1, 2, 3}));
    ASSERT_EQ(p.OffersQueue._data.size(), 2u);
    EXPECT_EQ(p.OffersQueue._data[0].Uid, "starter_pack");
    EXPECT_EQ(p.OffersQueue._data[1].TimerId, QfferQueueData::kInvalidTimerId);
    EXPECT_EQ(p.PlayerConfig.DoubleIncome, 1);
    EXPECT_EQ(p.NoAds, 1);
    EXPECT_EQ(p.Version, 999);

    EXPECT_EQ(SaveAndRead(), first) << "loading changes nothing that is saved";
    // And it stays so over further cycles (floats do not drift).
    for (int i = 0; i < 3; ++i) {
        // Each pass loads what the pass before it wrote, yet compares with the very first text, so
        // a change that builds up over several cycles cannot slip through.
        FreshPlayer();
        saver().LoadLocal();
        EXPECT_EQ(SaveAndRead(), first);
    }
}

// Keys in the order of the save format, each with its JSON type: s text, i integer, n number,
// b boolean, o object, a list, x null.
TEST_F(DocumentTest, EveryObjectWritesItsKeysInOrderWithTheirTypes) {
    BuildRichState();
    // The test depends on Json keeping keys in the order of the text; a type that sorts them would
    // hide the order in which the save wrote them.
    Json doc = Json::parse(SaveAndRead());
    // Lists an object's keys with a letter for each type, without looking deeper:
    // {"id":1,"valueStr":"5"} becomes "id:i valueStr:s".
    auto shape = [](const Json& j) {
        std::string s;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const Json& v = it.value();
            // The float test has to come before is_number, which is true for floats as well; the
            // other way round a fraction would be marked i.
            char t = v.is_string() ? 's' : v.is_number_float() ? 'n' : v.is_number() ? 'i' : v.is_boolean() ? 'b'
                   : v.is_object() ? 'o' : v.is_array() ? 'a' : 'x';
            s += (s.empty() ? "" : " ") + it.key() + ":" + t;
        }
        return s;
    };
    const Json& planet = doc["PlanetsSave"]["planets"][0];
    const Json& timers = doc["Timers"];
    // The cases hold references into doc, so doc must stay alive and unchanged for as long as the
    // table is used.
    struct Case {
        const char* what;
        const Json& j;
        const char* keys;
    };
    // Rows that look into a list need an element that is sure to exist. The region row takes index
    // 2, which is region 3 with its 0.37, so that the value is seen as a fraction.
    for (const Case& c : std::vector<Case>{
             {"PlayerData", doc,
              "MoneyHardStr:s OffersQueue:o Timers:o PlanetsSave:o PlayerInventory:o ManufacturesSave:o "
              "PlayerConfig:o NoAds:i Version:i GlobalVersion:i Initialized:b DefaultData:b"},
             {"OffersQueue", doc["OffersQueue"], "_data:a"},
             {"QfferQueueData", doc["OffersQueue"]["_data"][0],
              "IsVisible:b TimerId:i TimeToEndShow:i TimeToStarShow:i Uid:s"},
             {"PlayerTimers", timers,
              "nextTimerId:i lastIncomeTime:i ticksInSecond:i t0:i t1:i t2:i t3:i t4:i ts:i ir:i sdid:i s:i sb:i "
              "st:i lt:i sn:i vipDailyRewards:a vipActivationTime:i l4b:i l2b:i lsr:i incomeBoosterTimerId:i "
              "incomeX4BoosterTimerId:i discountBoosterTimerId:i bubbleBoosterTimerId:i carnageCooldownTimerId:i "
              "carnageDurationTimerId:i timers:a registrationTime:i lastActionTime:i starterPackTime:i "
              "firstCreatureOfferTime:i spinsOfferTime:i IsSocialRewardTaken:b IsInstagramRewardTaken:b paidUpTo:i"},
             {"PlayerTimer", timers["timers"][0],
              "tId:i tTargetSeconds:i tSeconds:i tStart:i lastTUpdate:i tMinusSeconds:i IsFinished:b SecondsLeft:i "
              "TicksLeft:i"},
             {"PlanetsSave", doc["PlanetsSave"], "planets:a currentPlanetId:i"},
             {"PlanetSave", planet,
              "planetId:i MoneySoftStr:s MoneyExperienceStr:s stageResources:a cards:a regions:a cardStoreItems:a "
              "TutorSave:o currentLevel:i currentSoftPerSecond:i pushNotificationCount:o lastFreeChestTakenTicks:i "
              "lastFreeMoneyTakenTicks:i lastAdsBoosterTick:i lastGameVersion:s numberOfInterstitialsShown:i "
              "cardOfferTimerStartSec:i missions:o"},
             {"StageResourceSave", planet["stageResources"][0], "id:i valueStr:s currentGoalIndex:i isLocked:b"},
             {"CardSave", planet["cards"][0], "id:i _value:i isNew:b currentLevel:i currentUpgradePrice:i"},
             {"RegionSave", planet["regions"][2], "id:i value:n isFree:b"},
             {"CardStoreItemSave", planet["cardStoreItems"][0], "id:i cardId:i count:i isBought:b"},
             {"TutorSave", planet["TutorSave"], "tutorialStage:i"},
             {"DailyCounter", planet["pushNotificationCount"], "dateInTicks:i Count:i"},
             {"MissionsSave", planet["missions"], "activeMissions:a currentMissionIndex:i finishedMissions:a"},
             {"PlayerInventory", doc["PlayerInventory"], "_consumables:a"},
             {"Reward (untagged)", doc["PlayerInventory"]["_consumables"][0],
              "valueStr:s id:i RewardType:i Name:s AmountString:s"},
             {"ManufacturesSave", doc["ManufacturesSave"], "manufactures:a"},
             {"ManufactureSave", doc["ManufacturesSave"]["manufactures"][0],
              "id:i valueStr:s isAuto:b isLocked:b productCreationStartTime:i productCreationEndTime:i "
              "experienceLevel:i maximumReachedLevel:i"},
             {"PlayerConfig", doc["PlayerConfig"], "DoubleIncome:i GrantedReceipts:a"},
         }) {
        // The whole string has to match, so a key that is added, dropped, renamed, moved or given
        // another type fails here. A new saved field therefore needs its place in the table above.
        EXPECT_EQ(shape(c.j), c.keys) << c.what;
    }
    // Amounts are decimal text, never numbers.
    EXPECT_EQ(doc["MoneyHardStr"], kHuge);
    EXPECT_EQ(planet["MoneySoftStr"], "98765432109876543210");
    EXPECT_EQ(planet["stageResources"][0]["valueStr"], std::string(40, '9'));
    EXPECT_EQ(doc["ManufacturesSave"]["manufactures"][2]["valueStr"], "-7");
    EXPECT_EQ(doc["PlayerInventory"]["_consumables"][2]["Name"], "Coins");
    // Manufactures are written once, under the player; nothing under a planet carries a type tag.
    EXPECT_FALSE(planet.contains("manufactures"));
    // True of this state only because BuildRichState adds no mission: the rewards of an active
    // mission do carry "$type", as a later test expects.
    EXPECT_EQ(doc.dump().find("$type"), std::string::npos);
}

TEST_F(DocumentTest, TheDocumentIsOneLineOfUtf8) {
    BuildRichState();
    player().OffersQueue._data[0].Uid = "offre_\xC3\xA9t\xC3\xA9";
    player().OffersQueue._data[1].Uid = "broken_\xFF";  // not UTF-8: replaced, never a failed save
    std::string text = SaveAndRead();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // No space may follow the colon after a key. This is a plain text search, so no text value in
    // the state may contain a colon and a space either.
    EXPECT_EQ(text.find(": "), std::string::npos);
    EXPECT_NE(text.find("\"offre_\xC3\xA9t\xC3\xA9\""), std::string::npos);
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character: the single bad byte FF
    // becomes these three and the rest of the text stays.
    EXPECT_NE(text.find("\"broken_\xEF\xBF\xBD\""), std::string::npos);
}

TEST_F(DocumentTest, NumbersThatAreNoNumbersAreWrittenAsZeroSoTheSaveStaysReadable) {
    NewGame();
    // JSON has no way to write NaN or infinity, so the writer has to put something in their place.
    // Regions 1 and 2 are read back below as indexes 0 and 1.
    planet().GetRegion(1)->value = std::numeric_limits<float>::quiet_NaN();
    planet().GetRegion(2)->value = std::numeric_limits<float>::infinity();
    std::string text = SaveAndRead();
    PlayerData scratch(&Core::Context());
    // Reads the text directly into a scratch player instead of loading through the saver, so the
    // zeros checked are those of the document itself, and a read that throws fails the test.
    SaveDocument::Read(text, scratch);
    EXPECT_EQ(scratch.PlanetsSave.planets[0]->regions[0]->value, 0.0f);
    EXPECT_EQ(scratch.PlanetsSave.planets[0]->regions[1]->value, 0.0f);
}

// The reward list of a mission as a mix of all three classes.
RewardList EveryRewardClass() {
    auto card = std::make_shared<CardRewardSettings>();
    card->id = 7;
    card->value = 2.5;
    card->rarity = Rarity::Rare;
    card->maxDifferentCardsCount = 2;
    auto xp = std::make_shared<ExperienceRewardSettings>();
    xp->id = 9;
    xp->min = 10;
    xp->max = 20;
    // The tests find the rewards by position: 0 soft money, 1 card template, 2 experience range, 3
    // the huge chest count. Plain rewards stand at both ends, so the class must be chosen for each
    // item and not once for the list.
    return {std::make_shared<Reward>(3, RewardType::MoneySoft, BigInt(500)), card, xp,
            std::make_shared<Reward>(4, RewardType::Chest, BigInt::Parse(DocumentTest::kHugeText))};
}

TEST_F(DocumentTest, MissionRewardsCarryTheirClassAndComeBackAsIt) {
    const std::string text = SaveDocument::WriteTaggedRewards(EveryRewardClass());
    Json doc = Json::parse(text);
    ASSERT_EQ(doc.size(), 4u);
    std::vector<std::string> keys;
    for (const Json& item : doc) {
        // Joins the keys of one reward in written order. The three classes differ in both keys and
        // order, so each has its own expected line below.
        std::string k;
        for (auto it = item.begin(); it != item.end(); ++it) k += (k.empty() ? "" : " ") + it.key();
        keys.push_back(k);
    }
    EXPECT_EQ(keys[0], "$type valueStr id RewardType Name AmountString");
    EXPECT_EQ(keys[1], "$type value rarity maxDifferentCardsCount id RewardType AmountString Count CanStack Name");
    EXPECT_EQ(keys[2], "$type min max id Count CanStack RewardType AmountString Name");
    EXPECT_EQ(doc[0]["$type"], "Zaridid.Reward, Zaridid");
    EXPECT_EQ(doc[1]["$type"], "Zaridid.CardRewardSettings, Zaridid");
    EXPECT_EQ(doc[2]["$type"], "Zaridid.ExperienceRewardSettings, Zaridid");
    EXPECT_EQ(doc[0]["valueStr"], "500");
    EXPECT_EQ(doc[0]["Name"], "Coins");
    EXPECT_EQ(doc[1]["value"], 2.5);
    EXPECT_EQ(doc[1]["Count"], "1") << "a template's count, as text";
    EXPECT_EQ(doc[1]["CanStack"], false);
    EXPECT_EQ(doc[2]["AmountString"], "10 - 20");
    EXPECT_EQ(doc[3]["valueStr"], DocumentTest::kHugeText);

    // A card template's "Count" is not read back, whatever it says.
    std::string edited = text;
    // The replaced text "Count":"1" is 11 characters long with its quotes. The first match is the
    // card template's, since the plain reward before it has no Count key.
    edited.replace(edited.find("\"Count\":\"1\""), 11, "\"Count\":\"999\"");
    RewardList back = SaveDocument::ReadTaggedRewards(edited);
    ASSERT_EQ(back.size(), 4u);
    // Each cast gives null if the reward came back as an unrelated class, hence the fatal checks
    // before use. The pointers are owned by back and must not outlive it.
    auto* coins = dynamic_cast<Reward*>(back[0].get());
    auto* cards = dynamic_cast<CardRewardSettings*>(back[1].get());
    auto* xp = dynamic_cast<ExperienceRewardSettings*>(back[2].get());
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(cards, nullptr);
    ASSERT_NE(xp, nullptr);
    EXPECT_EQ(coins->id, 3);
    EXPECT_EQ(coins->Count(), BigInt(500));
    EXPECT_EQ(coins->GetRewardType(), RewardType::MoneySoft);
    EXPECT_EQ(cards->id, 7);
    EXPECT_EQ(cards->value, 2.5);
    EXPECT_EQ(cards->rarity, Rarity::Rare);
    EXPECT_EQ(cards->maxDifferentCardsCount, 2);
    EXPECT_EQ(cards->Count(), BigInt(1));
    EXPECT_EQ(xp->min, 10);
    EXPECT_EQ(xp->max, 20);
    EXPECT_EQ(back[3]->Count(), BigInt::Parse(DocumentTest::kHugeText));
    // Compared with text and not with edited: the 999 put in above must be gone, since the
    // template writes its own count of 1 again.
    EXPECT_EQ(SaveDocument::WriteTaggedRewards(back), text) << "the same bytes again";
}

TEST_F(DocumentTest, AMissionRewardThatNamesNoKnownClassFailsTheRead) {
    for (const char* text : {
             R"([{"$type":"Zaridid.Gift, Zaridid","id":1}])",          // no such class
             R"([{"$type":"Zaridid.Rewardish, Zaridid","id":1}])",     // a name inside another
             R"([{"$type":7,"id":1}])",                                // not a text
             R"([{"valueStr":"5","id":1,"RewardType":3}])",            // untagged: the save always tags
             R"([17])",                                                // not an object
             R"({"$type":"Zaridid.Reward, Zaridid"})",                 // not a list
         }) {
        // Only ConfigError counts: an exception of another type, such as one let through from the
        // JSON library, fails the check too. The text is printed to tell which case it was.
        EXPECT_THROW(SaveDocument::ReadTaggedRewards(text), ConfigError) << text;
    }
}

// A mission of every reward class on the current planet's missions.
void AddMissionOfEveryRewardClass(MissionsSave& missions) {
    MissionGoalData goal;
    // The goal holds its amount twice, as text and as a BigInt, and both are set by hand here, so
    // a change to one needs the same change to the other.
    goal.itemId = 101;
    goal.valueStr = "50";
    goal.value = BigInt(50);
    goal.goalItemType = ProductType::Manufacture;
    goal.goalType = GoalType::Own;
    auto mission = std::make_unique<MissionSave>(301, std::vector<MissionGoalData>{goal}, EveryRewardClass());
    // On a region of its own, as a running game has it, so that the load's region
    // assignment finds everything in place.
    mission->regionId = 5;
    missions.activeMissions.emplace_back(std::move(mission));
}

TEST_F(DocumentTest, AMissionOfEveryRewardClassSavesAndLoadsWithTheSameBytes) {
    BuildRichState();
    // Goes with regionId 5 of the mission: the region is already marked as taken, so the load has
    // nothing to bind and the first save can be compared directly.
    planet().GetRegion(5)->isFree = false;
    AddMissionOfEveryRewardClass(planet().missions);
    const std::string first = SaveAndRead();
    // Makes sure that the tagged rewards reached the file; without them the equal bytes below
    // would say nothing about reward classes.
    EXPECT_NE(first.find("\"$type\":\"Zaridid.CardRewardSettings, Zaridid\""), std::string::npos);
    FreshPlayer();
    saver().LoadLocal();
    ASSERT_TRUE(folder().Named("save.broken-").empty());
    EXPECT_EQ(SaveAndRead(), first);
}

// The document is written straight into text; the JSON library, given what it reads back,
// writes the very same bytes: every number, escape and replacement is in the library's form.
TEST_F(DocumentTest, TheWrittenTextIsWhatTheJsonLibraryWritesOfIt) {
    BuildRichState();
    AddMissionOfEveryRewardClass(planet().missions);
    // Floats whose text is easy to get wrong: one small enough to call for an exponent, and one
    // that needs eight digits.
    planet().GetRegion(2)->value = 1e-7f;
    planet().GetRegion(5)->value = 123456.79f;
    player().OffersQueue._data[0].Uid = "quote\" back\\slash";
    // The space after \x07 is needed: a hex escape runs on over hex digits, and the "de" of "del"
    // would be read as part of it.
    player().OffersQueue._data[1].Uid = "tab\t nl\n bell\x07 del\x7F \xC3\xA9t\xC3\xA9 \xE3\x81\x82";
    // E3 81 are the first two bytes of the three-byte character used whole in the line above, and
    // FF and FE never occur in UTF-8, so both a cut sequence and stray bytes have to be replaced.
    player().PlanetsSave.GetPlanet(2)->lastGameVersion = "cut \xE3\x81 and stray \xFF\xFE";
    const std::string text = SaveAndRead();
    EXPECT_EQ(Json::parse(text).dump(-1, ' ', false, Json::error_handler_t::replace), text);
    const std::string rewards = SaveDocument::WriteTaggedRewards(EveryRewardClass());
    EXPECT_EQ(Json::parse(rewards).dump(), rewards);

    // Escapes, replacement characters and every reward class read back into the same bytes
    // (after the first load, which binds the mission to its region).
    FreshPlayer();
    saver().LoadLocal();
    // The baseline is taken after one load and not from text above: region 5 was not marked as
    // taken here, so binding the mission may change what is saved.
    const std::string loaded = SaveAndRead();
    FreshPlayer();
    saver().LoadLocal();
    ASSERT_TRUE(folder().Named("save.broken-").empty());
    EXPECT_EQ(SaveAndRead(), loaded);
    EXPECT_NE(loaded.find(R"("Uid":"quote\" back\\slash")"), std::string::npos);
}

}  // namespace
