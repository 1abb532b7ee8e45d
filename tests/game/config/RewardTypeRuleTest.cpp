// The reward-type rule: which class each element of a reward list declared as IReward becomes.
#include <gtest/gtest.h>

#include "game/config/JsonKnownTypeConverter.h"
#include "game/config/RewardSettings.h"
#include "game/config/JsonRead.h"

using namespace zaridid;

namespace {

// A record with one list declared as IReward, as missions and chests have.
struct RewardHolder {
    RewardList rewards;
    // The table ties the JSON key to the member and is built once, on the first call. The key must
    // stay the same as the one in the text ReadOne builds.
    static const FieldTable<RewardHolder>& JsonFields() {
        static const FieldTable<RewardHolder> t{{"rewards", &RewardHolder::rewards}};
        return t;
    }
};

// Puts the argument between the array brackets as it stands, so it may hold several elements
// separated by commas. With useConverter false the reward-type rule is left out of the read.
RewardHolder ReadOne(const std::string& reward, bool useConverter = true) {
    RewardHolder h;
    // The JSON is passed as text; "Data/Test" is the name that a ConfigError reports as its
    // resource.
    ReadJsonText(R"({"rewards": [)" + reward + "]}", "Data/Test", useConverter, h);
    return h;
}

enum class Cls { Card, Experience, Plain };

// Whatever is neither template must be a Reward. The check is an EXPECT because a gtest ASSERT
// cannot be used in a function that returns a value; a miss is recorded and Plain still returned.
Cls ClassOf(const IReward& r) {
    if (dynamic_cast<const CardRewardSettings*>(&r)) return Cls::Card;
    if (dynamic_cast<const ExperienceRewardSettings*>(&r)) return Cls::Experience;
    EXPECT_NE(dynamic_cast<const Reward*>(&r), nullptr);
    return Cls::Plain;
}

}  // namespace

TEST(ConfigRewardTypeRule, PlacesEachRewardByTypeTagThenByRewardType) {
    struct Case {
        const char* json;
        Cls cls;
        // Checked apart from the class, as the two can differ: a "$type" of Reward with
        // "rewardType" 7 is a plain reward of kind CardsRangeByRarity.
        RewardType type;
        int id;
        // A plain reward counts its "valueStr", or 1 when that is absent or empty. The templates
        // here report 1 whatever their own numbers: "value" 2.5 and "value" 3 both give 1.
        int count;
    };
    // Without a "$type", kinds 7 and 4 become the card and experience templates, while the related
    // kinds 10 and 9 stay plain rewards.
    const Case cases[] = {
        {R"({"$type": "Zaridid.CardRewardSettings, Zaridid", "id": 3, "value": 2.5, "rarity": 2})", Cls::Card,
         RewardType::CardsRangeByRarity, 3, 1},
        {R"({"$type": "Zaridid.ExperienceRewardSettings, Zaridid", "min": 10, "max": 11})", Cls::Experience,
         RewardType::MoneyExperienceRandom, 0, 1},
        {R"({"$type": "Zaridid.Reward, Zaridid", "id": 4, "RewardType": 8, "valueStr": "2"})", Cls::Plain,
         RewardType::Chest, 4, 2},
        // Any namespace and module: the class name between a point and a comma decides.
        {R"({"$type": "Some.Other.Namespace.Reward, Assembly-CSharp", "RewardType": 5})", Cls::Plain,
         RewardType::MoneyHard, 0, 1},
        // "$type" wins over "rewardType"; "rewardType" still sets the plain reward's kind.
        {R"({"$type": "Zaridid.Reward, Zaridid", "rewardType": 7, "id": 12, "valueStr": "3"})", Cls::Plain,
         RewardType::CardsRangeByRarity, 12, 3},
        {R"({"rewardType": 7, "id": 1, "value": 3, "rarity": 1, "maxDifferentCardsCount": 1})", Cls::Card,
         RewardType::CardsRangeByRarity, 1, 1},
        {R"({"rewardType": 4, "min": 5, "max": 9})", Cls::Experience, RewardType::MoneyExperienceRandom, 0, 1},
        {R"({"rewardType": 9, "valueStr": "50"})", Cls::Plain, RewardType::MoneyExperience, 0, 50},
        {R"({"rewardType": 1, "id": 101})", Cls::Plain, RewardType::Manufacture, 101, 1},
        {R"({"rewardType": 10, "id": 7, "valueStr": ""})", Cls::Plain, RewardType::CardById, 7, 1},
        // An unknown kind is no template: it is read as the plain reward it says it is.
        {R"({"rewardType": 99, "valueStr": "4"})", Cls::Plain, RewardType(99), 0, 4},
    };
    for (const Case& c : cases) {
        RewardHolder h = ReadOne(c.json);
        ASSERT_EQ(h.rewards.size(), 1u) << c.json;
        const IReward& r = *h.rewards[0];
        EXPECT_EQ(ClassOf(r), c.cls) << c.json;
        EXPECT_EQ(r.GetRewardType(), c.type) << c.json;
        EXPECT_EQ(r.GetId(), c.id) << c.json;
        EXPECT_EQ(r.Count(), c.count) << c.json;
    }
}

TEST(ConfigRewardTypeRule, TemplatesKeepTheirOwnMembers) {
    RewardHolder h = ReadOne(
        R"({"rewardType": 7, "value": 2.5, "rarity": 3, "maxDifferentCardsCount": 2},
           {"rewardType": 4, "min": 10, "max": 20})");
    ASSERT_EQ(h.rewards.size(), 2u);
    // A cast to a reference throws std::bad_cast on the wrong class, so the test fails here
    // instead of reading through a null pointer.
    const auto& cards = dynamic_cast<const CardRewardSettings&>(*h.rewards[0]);
    EXPECT_DOUBLE_EQ(cards.value, 2.5);
    EXPECT_EQ(cards.rarity, Rarity::Epic);
    EXPECT_EQ(cards.maxDifferentCardsCount, 2);
    const auto& xp = dynamic_cast<const ExperienceRewardSettings&>(*h.rewards[1]);
    EXPECT_EQ(xp.min, 10);
    EXPECT_EQ(xp.max, 20);
}

// A "$type" that is present but unusable is an error even beside a valid "rewardType", as the
// Trophy case shows; the rule does not fall back to the number.
TEST(ConfigRewardTypeRule, RewardsItCannotPlaceStopTheLoadNamingTheElement) {
    struct Case {
        const char* json;
        // Ends at the element when no type can be chosen for it, and at the key when that key's
        // value is at fault.
        const char* member;
        const char* detail;
    };
    const Case cases[] = {
        // Only the lower-case "rewardType" counts; the save writer's "RewardType" does not.
        {R"({"RewardType": 3, "valueStr": "5"})", "rewards[1]", "No supported type"},
        {R"({})", "rewards[1]", "No supported type"},
        {R"({"$type": "Zaridid.Trophy, Zaridid", "rewardType": 3})", "rewards[1].$type", "names no known reward type"},
        {R"({"$type": "Reward"})", "rewards[1].$type", "names no known reward type"},
        {R"({"$type": 7})", "rewards[1].$type", "expected a text"},
        {R"({"rewardType": "7"})", "rewards[1].rewardType", "expected the number"},
        {R"("Reward")", "rewards[1]", "expected a reward object"},
        {R"({"rewardType": 3, "valueStr": "1O0"})", "rewards[1].valueStr", "not in the correct format"},
    };
    for (const Case& c : cases) {
        try {
            // A valid reward goes first, so the tested one sits at index 1 and the error has to
            // name the right element, not just the first.
            ReadOne(std::string(R"({"rewardType": 3})") + ", " + c.json);
            ADD_FAILURE() << "read " << c.json;
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.resource, "Data/Test");
            EXPECT_EQ(e.member, c.member) << c.json;
            EXPECT_NE(e.detail.find(c.detail), std::string::npos) << e.what();
        }
    }
}

TEST(ConfigRewardTypeRule, AppliesOnlyToListsDeclaredAsTheInterface) {
    // Only the interface itself qualifies; a class that implements it does not, even one the rule
    // can create.
    EXPECT_TRUE(JsonKnownTypeConverter::CanConvert<IReward>());
    EXPECT_FALSE(JsonKnownTypeConverter::CanConvert<Reward>());
    EXPECT_FALSE(JsonKnownTypeConverter::CanConvert<CardRewardSettings>());
    // Without the rule an interface list cannot be read at all.
    EXPECT_THROW(ReadOne(R"({"rewardType": 3})", false), ConfigError);
    // A list declared as Reward holds plain rewards whatever they say.
    struct Plain {
        // Elements are held by value, so no other class could be stored here.
        std::vector<Reward> rewards;
        static const FieldTable<Plain>& JsonFields() {
            static const FieldTable<Plain> t{{"rewards", &Plain::rewards}};
            return t;
        }
    } plain;
    // The converter is on, yet the declared element type decides. Kind 7 would become a card
    // template in an IReward list; here it stays a Reward, whose count of 2 comes from "valueStr".
    ReadJsonText(R"({"rewards": [{"rewardType": 7, "id": 3, "valueStr": "2"}]})", "Data/Test", true, plain);
    ASSERT_EQ(plain.rewards.size(), 1u);
    EXPECT_EQ(plain.rewards[0].GetRewardType(), RewardType::CardsRangeByRarity);
    EXPECT_EQ(plain.rewards[0].Count(), 2);
}
