// Reading of the offers asset "Configs/OffersConfig".
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/config/OffersConfig.h"
#include "tests/game/config/ConfigTestSupport.h"

using namespace zaridid;
using config_test::FixtureData;

// Load takes no arguments, so the fixture object has to be constructed before it for the asset to
// be found.
TEST(ConfigOffers, ReadsTheScheduleAndTheOffers) {
    FixtureData files;
    OffersConfig config = OffersConfig::Load();
    const IOffersConfig& i = config;
    EXPECT_EQ(i.NextOfferTime(), 600);
    EXPECT_EQ(i.CooldownAfterBuyTime(), 86400);
    // Stops the test on a wrong size, since the lines below index elements 0 and 1.
    ASSERT_EQ(i.Offers().size(), 2u);
    const OfferInfo& starter = i.Offers()[0];
    EXPECT_EQ(starter.uid, "starter_pack");
    EXPECT_EQ(starter.NameLocaleKey, "offer_starter_name");
    EXPECT_EQ(starter.DescriptionLocaleKey, "offer_starter_desc");
    EXPECT_EQ(starter.ProductKey, "starter_pack");
    EXPECT_EQ(starter.LifeTimeSec, 3600);
    EXPECT_FALSE(starter.CanBeRotated);
    EXPECT_EQ(starter.Price.type, ProductType::MoneyReal);
    EXPECT_EQ(starter.Price.inAppId, "starter_pack");
    EXPECT_TRUE(i.Offers()[1].CanBeRotated);

    RewardList rewards = starter.GetRewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->GetRewardType(), RewardType::MoneyHard);
    EXPECT_EQ(rewards[0]->Count(), 100);
    EXPECT_EQ(rewards[1]->GetRewardType(), RewardType::Chest);
    EXPECT_EQ(rewards[1]->GetId(), 1);
    EXPECT_EQ(rewards[1]->Count(), 2);

    // Compares addresses: the lookup hands out a pointer into the config's own list, not a copy,
    // so the result must not outlive the config. An unknown uid gives nullptr instead of throwing.
    EXPECT_EQ(config.GetOfferByUid("offer_chest"), &i.Offers()[1]);
    EXPECT_EQ(config.GetOfferByUid("nope"), nullptr);
}

// Each case damages the asset in one way and expects Load to throw a ConfigError that points at
// the damage.
TEST(ConfigOffers, MissingOrWrongAssetIsNamed) {
    struct Case {
        std::function<void(const FixtureData&)> breakIt;
        // Path of the failing value with zero-based indexes: "_offers[1].Rewards[0].Value" is the
        // first reward of the second offer. It is empty when the asset fails as a whole.
        const char* member;
        const char* detail;
    };
    const std::vector<Case> cases = {
        {[](const FixtureData& f) { f.Remove(OffersConfig::Resource); }, "", "resource not found"},
        {[](const FixtureData& f) { f.Write(OffersConfig::Resource, "{\"_offers\": [}"); }, "", "malformed JSON"},
        // Amounts are checked when the asset is read, not when an offer is first listed.
        {[](const FixtureData& f) {
             f.Edit(OffersConfig::Resource, [](Json& j) { j["_offers"][1]["Rewards"][0]["Value"] = "one"; });
         },
         "_offers[1].Rewards[0].Value", "not in the correct format"},
        {[](const FixtureData& f) {
             // A missing amount fails like an unreadable one; it does not fall back to a default.
             f.Edit(OffersConfig::Resource, [](Json& j) { j["_offers"][0]["Rewards"][1].erase("Value"); });
         },
         "_offers[0].Rewards[1].Value", "not in the correct format"},
        {[](const FixtureData& f) {
             f.Edit(OffersConfig::Resource, [](Json& j) { j["_offers"][0]["Price"]["valueStr"] = "9.99"; });
         },
         "_offers[0].Price.valueStr", "not in the correct format"},
        {[](const FixtureData& f) {
             // Digits in quotes are not converted for an integer member, although the reward
             // amounts are themselves texts.
             f.Edit(OffersConfig::Resource, [](Json& j) { j["_offers"][0]["LifeTimeSec"] = "3600"; });
         },
         "_offers[0].LifeTimeSec", "expected an integer"},
    };
    for (const Case& c : cases) {
        // A new fixture per case keeps one case's damage out of the next.
        FixtureData files;
        c.breakIt(files);
        try {
            OffersConfig::Load();
            ADD_FAILURE() << "loaded despite " << c.member;
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.resource, "Configs/OffersConfig");
            EXPECT_EQ(e.member, c.member);
            EXPECT_NE(e.detail.find(c.detail), std::string::npos) << e.what();
        }
    }
}

TEST(ConfigOffers, ValidateLogsABadValueWithRowAndAsset) {
    engine::ScopedLogCapture log;
    RewardInfo good{"gems", 0, "100", RewardType::MoneyHard};
    EXPECT_TRUE(good.Validate("OffersConfig", 0));
    EXPECT_TRUE(log->entries.empty());
    // The space inside the digits makes the amount unreadable.
    RewardInfo bad{"gems", 0, "1 00", RewardType::MoneyHard};
    EXPECT_FALSE(bad.Validate("OffersConfig", 3));
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].level, engine::LogLevel::Error);
    const std::string& line = log->entries[0].text;
    // The row and asset name are the two arguments given to Validate, followed by the raw value.
    EXPECT_NE(line.find("  3 OffersConfig 1 00"), std::string::npos) << line;
    EXPECT_EQ(bad.Value, "1 00") << "nothing is changed";
}
