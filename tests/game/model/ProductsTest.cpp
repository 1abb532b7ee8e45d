/*
 * Exercises StageResourceSave and ManufactureSave on their own, without a player or a planet.
 * SetValue and Reset send the difference through the object's goal hub, which Seen records, while
 * writing _value directly sets up an amount without going through SetValue. The remaining tests
 * cover unlocking, exchange upgrades, experience levels, the production end time and the trip of
 * an amount through its text form, where BeforeWrite fills valueStr and AfterRead parses it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Errors.h"
#include "game/model/ManufactureSave.h"
#include "game/model/StageResourceSave.h"

using namespace zaridid;

namespace {
// Records each Collect change as type and difference. The listener keeps the address of this
// object, so a Seen must stay in place for as long as the hub may raise events.
struct Seen {
    std::vector<std::pair<ProductType, BigInt>> changes;
    void Listen(GoalHub& hub) {
        hub.AddListener(GoalType::Collect, [this](GoalType, ProductType t, int, const BigInt& d) {
            changes.emplace_back(t, d);
        });
    }
};
}  // namespace

TEST(ProductsTest, EveryAssignmentReportsItsChangeEvenWhenNothingChanged) {
    StageResourceSave stage(2);
    ManufactureSave manufacture(101);
    Seen s, m;
    s.Listen(stage.OnProductValueChanged);
    m.Listen(manufacture.OnProductValueChanged);
    // The differences are 50 - 0 = 50, then 50 - 50 = 0, then 20 - 50 = -30. The zero is reported
    // too, so listeners have to cope with it.
    for (int64_t v : {50, 50, 20}) {
        stage.SetValue(BigInt(v));
        manufacture.SetValue(BigInt(v));
    }
    const std::vector<std::pair<ProductType, BigInt>> stageExpected{
        {ProductType::StageResource, 50}, {ProductType::StageResource, 0}, {ProductType::StageResource, -30}};
    EXPECT_EQ(s.changes, stageExpected);
    ASSERT_EQ(m.changes.size(), 3u);
    EXPECT_EQ(m.changes[2], std::make_pair(ProductType::Manufacture, BigInt(-30)));
}

TEST(ProductsTest, StageUnlockExchangeAndReset) {
    StageResourceSave stage(3);
    stage.isLocked = true;
    int unlocked = 0, upgraded = 0;
    stage.OnStageUnlocked.AddListener(GoalType::UnlockStage, [&](GoalType, ProductType t, int id, const BigInt& d) {
        EXPECT_EQ(t, ProductType::StageResource);
        EXPECT_EQ(id, 3);
        EXPECT_EQ(d, BigInt(1));
        ++unlocked;
    });
    stage.OnExchangeUpgraded.AddListener(GoalType::Upgrade, [&](GoalType, ProductType t, int, const BigInt&) {
        EXPECT_EQ(t, ProductType::Exchange);
        ++upgraded;
    });
    stage.UnlockStageResource();
    stage.UnlockStageResource();  // already open: nothing
    stage.UpgradeExchange();
    stage.UpgradeExchange();
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(upgraded, 2);
    // The index starts at 1 and each of the two upgrades adds one.
    EXPECT_EQ(stage.currentGoalIndex, 3);

    stage.SetValue(BigInt(900));
    stage.isLocked = true;
    stage.Reset();
    EXPECT_EQ(stage.Value(), BigInt(0));
    EXPECT_EQ(stage.currentGoalIndex, 1);
    EXPECT_TRUE(stage.isLocked) << "a reset keeps the lock as it was";
}

TEST(ProductsTest, ReachedExperienceLevelIsTheDigitCountOrTheRecordedMaximum) {
    struct Case {
        const char* count;
        int maximumReached;
        int expected;
    };
    // The result is the larger of the digit count and the record: 12345 has 5 digits against a
    // record of 3 and gives 5, while 5 has one digit and gives the recorded 3. The last amount has
    // 31 digits, far more than a 64-bit integer holds.
    const Case cases[] = {
        {"0", 1, 1},    {"9", 1, 1},    {"10", 1, 2},   {"99", 1, 2},  {"999", 1, 3},
        {"1000", 1, 4}, {"5", 3, 3},    {"12345", 3, 5}, {"-50", 2, 2},
        {"1000000000000000000000000000000", 1, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        ManufactureSave m(1);
        m._value = BigInt::Parse(c.count);
        m.maximumReachedLevel = c.maximumReached;
        EXPECT_EQ(m.GetReachedExperienceLevel(), c.expected);
    }
}

TEST(ProductsTest, TheMaximumReachedLevelOnlyRisesPastTheCollectedLevel) {
    ManufactureSave m(1);
    m.experienceLevel = 3;
    m.maximumReachedLevel = 3;
    m.UpdateMaximumReachedLevel(2);
    m.UpdateMaximumReachedLevel(3);
    EXPECT_EQ(m.maximumReachedLevel, 3);
    m.UpdateMaximumReachedLevel(5);
    EXPECT_EQ(m.maximumReachedLevel, 5);
    // Level 4 is past the collected level 3 but below the record 5, so the record must stay.
    m.UpdateMaximumReachedLevel(4);
    EXPECT_EQ(m.maximumReachedLevel, 5);
}

TEST(ProductsTest, AManufactureResetLocksAndStopsEverything) {
    ManufactureSave m(7);
    m.SetValue(BigInt(40));
    m.StartProductCreation(30, 1000);
    m.experienceLevel = m.maximumReachedLevel = 3;
    // Attached only now, so that the single event seen is the reset's own, 0 - 40 = -40.
    Seen seen;
    seen.Listen(m.OnProductValueChanged);
    m.Reset();
    EXPECT_TRUE(m.isLocked);
    EXPECT_FALSE(m.IsProducing());
    EXPECT_EQ(m.productCreationEndTime, 0);
    EXPECT_EQ(m.experienceLevel, 1);
    EXPECT_EQ(m.maximumReachedLevel, 1);
    ASSERT_EQ(seen.changes.size(), 1u);
    EXPECT_EQ(seen.changes[0].second, BigInt(-40));
}

TEST(ProductsTest, AmountsComeBackFromTheirTextWithoutEvents) {
    ManufactureSave m(3);
    StageResourceSave s(1);
    Seen seen;
    seen.Listen(m.OnProductValueChanged);
    m._value = BigInt::Parse("123456789012345678901234567890");
    m.BeforeWrite();
    ManufactureSave loaded(3);
    // Only the text is handed over, so the amount in loaded can come from nowhere but AfterRead.
    loaded.valueStr = m.valueStr;
    loaded.AfterRead();
    EXPECT_EQ(loaded.Value(), m.Value());

    s.SetValue(BigInt(12));
    s.valueStr.clear();  // a save without the text keeps what the constructor gave
    StageResourceSave fresh(1);
    fresh.AfterRead();
    EXPECT_EQ(fresh.Value(), BigInt(0));
    EXPECT_TRUE(seen.changes.empty());

    // Trailing characters make the whole text invalid; it is not read as 12.
    fresh.valueStr = "12x";
    EXPECT_THROW(fresh.AfterRead(), engine::FormatError);
}

TEST(ProductsTest, AnEndlessCycleEndsAtTheLastTickInsteadOfWrapping) {
    ManufactureSave m(1);
    // The start plus this duration would exceed the 64-bit range. The end is held at the largest
    // value, because a wrapped sum would be negative and lie before the start.
    m.StartProductCreation(std::numeric_limits<int64_t>::max(), 1'000'000);
    EXPECT_EQ(m.productCreationEndTime, std::numeric_limits<int64_t>::max());
    EXPECT_GT(m.productCreationEndTime, m.productCreationStartTime);
}
