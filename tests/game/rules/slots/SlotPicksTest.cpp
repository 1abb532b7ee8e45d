// The slot machine's picks: the set a spin number uses, the weighted choices with a fixed
// seed and over many draws, and the plan of a spin over three reels.
#include <gtest/gtest.h>

#include <map>

#include "game/rules/slots/SlotPicks.h"

using namespace zaridid;

namespace {

// Builds small slot tables whose outcome is either forced or statistically bounded, and checks the
// picks from the bottom up: which set a spin number selects, how weights steer a draw, how a
// symbol is excluded, and finally how a whole spin is planned from these picks. A list with a
// single symbol makes a draw certain, so many tests need no luck at all. Every pick advances the
// generator passed to it, so a fixed seed also fixes the sequence of results.
SlotSetWeightedItem W(SlotItem item, int weight, bool combo = false, bool tease = false) {
    SlotSetWeightedItem w;
    w.itemType = item;
    w.weight = weight;
    w.hasCombo = combo ? 1 : 0;
    w.teasering = tease ? 1 : 0;
    return w;
}

// Both ends of the range belong to the set. A list may be empty as long as the test never draws
// from it.
SlotSet Set(int min, int max, std::vector<SlotSetWeightedItem> main, std::vector<SlotSetWeightedItem> nocombo,
            std::vector<SlotSetWeightedItem> tease) {
    SlotSet s;
    s.conditions = {min, max};
    s.mainRandom = std::move(main);
    s.nocomboRandom = std::move(nocombo);
    s.teaseringRandom = std::move(tease);
    return s;
}

// Set 0 for spins 1..3 lands only MoneyHard; set 1 for 4..10 only Creature1; set 2 (last)
// for 20..30 only Spin: which symbol comes out names the set.
SlotsData ThreeSets() {
    SlotsData d;
    d.sets.push_back(Set(1, 3, {W(SlotItem::MoneyHard, 1)}, {W(SlotItem::MoneyHard, 1)}, {W(SlotItem::MoneyHard, 1)}));
    d.sets.push_back(Set(4, 10, {W(SlotItem::Creature1, 1)}, {W(SlotItem::Creature1, 1)}, {W(SlotItem::Creature1, 1)}));
    d.sets.push_back(Set(20, 30, {W(SlotItem::Spin, 1)}, {W(SlotItem::Spin, 1)}, {W(SlotItem::Spin, 1)}));
    return d;
}

}  // namespace

TEST(SlotPicksTest, ASpinNumberPicksTheFirstSetThatHoldsItOrElseTheLast) {
    const struct {
        int spin;
        SlotItem item;
    } cases[] = {
        {1, SlotItem::MoneyHard}, {3, SlotItem::MoneyHard},   {4, SlotItem::Creature1}, {10, SlotItem::Creature1},
        {11, SlotItem::Spin},     {0, SlotItem::Spin},        {-5, SlotItem::Spin},     {25, SlotItem::Spin},
        {31, SlotItem::Spin},
    };
    SlotsData d = ThreeSets();
    engine::Random rng(1);
    // 11 falls in the gap between the second and third sets, 0 and -5 lie below the first, and 31
    // lies above the last. All of them fall back to the last set, just as 25 reaches it by its
    // range.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spin);
        // Checked before the pointer is used. The check makes a draw of its own, which is harmless
        // because each list has one symbol.
        ASSERT_NE(GetMainRandom(d, c.spin, rng), nullptr);
        EXPECT_EQ(GetMainRandom(d, c.spin, rng)->itemType, c.item);
        EXPECT_EQ(GetNoComboRandom(d, c.spin, rng)->itemType, c.item);
        EXPECT_EQ(GetTeaseringItem(d, c.spin, rng)->itemType, c.item);
    }
    SlotsData none;
    EXPECT_EQ(GetMainRandom(none, 1, rng), nullptr);
    EXPECT_FALSE(GetNoComboRandomExcept(none, 1, SlotItem::Spin, rng).has_value());
}

TEST(SlotPicksTest, NoComboExceptNeverGivesTheSymbolAndNothingWhenItIsAllTheList) {
    SlotsData d;
    // The excluded symbol stands on both sides of the other one, so removing only its first entry
    // would still let it through in about half of the draws.
    d.sets.push_back(Set(1, 100, {}, {W(SlotItem::MoneySoft1, 5), W(SlotItem::Spin, 5), W(SlotItem::MoneySoft1, 5)}, {}));
    engine::Random rng(3);
    for (int i = 0; i < 200; ++i) {
        auto other = GetNoComboRandomExcept(d, 1, SlotItem::MoneySoft1, rng);
        ASSERT_TRUE(other.has_value());
        EXPECT_EQ(other->itemType, SlotItem::Spin);
    }
    SlotsData single;
    // Two entries with the same symbol: once it is excluded nothing is left, and the answer is
    // empty instead of a forbidden symbol.
    single.sets.push_back(Set(1, 100, {}, {W(SlotItem::Creature2, 1), W(SlotItem::Creature2, 9)}, {}));
    EXPECT_FALSE(GetNoComboRandomExcept(single, 1, SlotItem::Creature2, rng).has_value());
    EXPECT_EQ(single.sets[0].nocomboRandom.size(), 2u) << "the set's own list is left whole";
}

TEST(SlotPicksTest, PicksWithAFixedSeedRepeatAndFollowTheWeights) {
    auto weighted = [] {
        SlotsData d;
        d.sets.push_back(Set(1, 100, {W(SlotItem::MoneySoft1, 60), W(SlotItem::MoneyHard, 30), W(SlotItem::Spin, 10),
                                      W(SlotItem::Creature1, 0)},
                             {}, {}));
        return d;
    };
    // Two separate tables with equal content and two generators with the same seed, so the
    // sequences can match only by being computed alike.
    SlotsData a = weighted(), b = weighted();
    engine::Random ra(42), rb(42);
    std::vector<SlotItem> first, second;
    for (int i = 0; i < 50; ++i) {
        first.push_back(GetMainRandom(a, 1, ra)->itemType);
        second.push_back(GetMainRandom(b, 1, rb)->itemType);
    }
    EXPECT_EQ(first, second) << "the same seed draws the same symbols";

    constexpr int kDraws = 20000;
    std::map<SlotItem, int> counts;
    engine::Random rng(7);
    // The weights add up to 100, so 60 means a share of 0.6, or about 12000 of the 20000 draws.
    // The seed is fixed, so the result is the same on each run.
    for (int i = 0; i < kDraws; ++i) ++counts[GetMainRandom(a, 1, rng)->itemType];
    const struct {
        SlotItem item;
        double share;
    } expected[] = {{SlotItem::MoneySoft1, 0.6}, {SlotItem::MoneyHard, 0.3}, {SlotItem::Spin, 0.1}, {SlotItem::Creature1, 0}};
    for (const auto& e : expected) {
        SCOPED_TRACE(int(e.item));
        // Four standard deviations of a binomial share over kDraws draws, at most 0.014.
        EXPECT_NEAR(double(counts[e.item]) / kDraws, e.share, 0.015);
    }
    // Needed besides the share check, whose tolerance of 0.015 would let almost 300 draws through.
    EXPECT_EQ(counts[SlotItem::Creature1], 0) << "a weight of 0 is never drawn";
}

TEST(SlotPicksTest, ASpinLandsAComboOnlyWhenTheMainPickHasOne) {
    const struct {
        const char* what;
        SlotSetWeightedItem main;
    } cases[] = {
        {"combo", W(SlotItem::MoneyHard, 1, true)},
        {"combo of spins", W(SlotItem::Spin, 1, true)},
        {"no combo", W(SlotItem::MoneySoft1, 1)},
        {"no combo, teasing", W(SlotItem::Creature2, 1, false, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SlotsData d;
        // The no-combo list is mostly the main symbol: only the rule keeps three from matching.
        d.sets.push_back(Set(1, 100, {c.main}, {W(c.main.itemType, 50), W(SlotItem::MoneySoft2, 1)},
                             {W(SlotItem::Creature1, 1)}));
        d.comboRewards.push_back({SlotItem::MoneyHard, Reward(0, RewardType::MoneyHard, BigInt(25))});
        d.noComboRewards.push_back({SlotItem::MoneySoft1, Reward(0, RewardType::MoneySoft, BigInt(50))});
        // Called once both reward lists are filled, before any reward is looked up.
        d.Init();
        engine::Random rng(11);
        // If the other two reels were simply drawn from the no-combo list, both would repeat the
        // main symbol with a chance of 50/51 squared, about 96%. A hundred spins would then hardly
        // pass.
        for (int spin = 0; spin < 100; ++spin) {
            SpinPlan p = PlanSpin(d, 1, rng);
            const bool alike = p.landing[0] == p.landing[1] && p.landing[1] == p.landing[2];
            ASSERT_EQ(p.combo, c.main.HasCombo());
            EXPECT_EQ(alike, p.combo);
            EXPECT_EQ(p.landing[0], c.main.itemType);
            if (p.combo) {
                // Only three Spin symbols award free spins; a combo of anything else must leave
                // the count at 0.
                EXPECT_EQ(p.spinsWon, c.main.itemType == SlotItem::Spin ? SpinPlan::kSpinsForSpinCombo : 0);
                EXPECT_EQ(p.prize, d.GetComboRewardForItem(c.main.itemType));
            } else {
                EXPECT_EQ(p.prize, d.GetNoComboRewardForItem(c.main.itemType));
                // The third reel teases with the main symbol when that pick is flagged for it.
                // Otherwise the symbol comes from the teasing list, which holds only Creature1.
                EXPECT_EQ(p.teasing[2], c.main.Teasering() ? c.main.itemType : SlotItem::Creature1);
            }
            EXPECT_EQ(p.teasing[0], SlotItem::Creature1);
        }
    }
}
