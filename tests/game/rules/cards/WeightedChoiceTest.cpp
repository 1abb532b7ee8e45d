/*
 * Exercises the weighted random choice in both directions: Choose favours heavy items,
 * ChooseReverse favours light ones. Some weight lists leave a single possible outcome and are
 * tried over many seeds, while the open ones are judged by statistics or by a recorded sequence.
 * ChooseReverse also writes a reverse weight into each item, so the tests read those back after
 * the call.
 */
#include "game/rules/cards/WeightedRandomization.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

using namespace zaridid;


namespace {

// The smallest weighted item. The reverse weight starts at -1, which no choice below is expected
// to leave behind, so an item that was never written to stands out.
struct Item : IWeighted {
    int weight = 0;
    int reverse = -1;
    explicit Item(int w) : weight(w) {}
    int GetWeight() const override { return weight; }
    int GetReverseWeight() const override { return reverse; }
    void SetReverseWeight(int value) override { reverse = value; }
};

std::vector<Item> Items(std::initializer_list<int> weights) {
    std::vector<Item> out;
    for (int w : weights) out.emplace_back(w);
    return out;
}

// Pointer subtraction gives the index only when the chosen item lies inside this very vector, so
// the list must not be copied or grown between the choice and this call. Null becomes -1.
int IndexOf(const std::vector<Item>& list, const Item* chosen) { return chosen ? int(chosen - list.data()) : -1; }

}  // namespace

TEST(WeightedChoiceTest, ForcedOutcomesHoldForEverySeed) {
    struct Case {
        std::vector<int> weights;
        int choose;         // index Choose always gives, -1 for none
        int chooseReverse;  // index ChooseReverse always gives, or -2
    } cases[] = {
        {{}, -1, -1},
        {{0, 0}, 0, 0},
        {{0, 5}, 1, 0},
        {{0, 0, 7}, 2, -2},
        {{1, 3}, -2, 0},  // -2: not forced
        {{4, 4}, -2, 0},
        {{9}, 0, 0},
        {{3, 3, 1}, -2, 2},
    };
    // Reverse weights are the maximum minus the weight. {3, 3, 1} becomes 0, 0, 2, which forces
    // index 2. {4, 4} becomes 0, 0, and a total of zero gives the first item. {0, 0, 7} becomes 7,
    // 7, 0, which leaves two candidates, so its reverse outcome is not checked.
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            engine::Random rng(seed);
            std::vector<Item> list;
            for (int w : c.weights) list.emplace_back(w);
            if (c.choose != -2) {
                EXPECT_EQ(IndexOf(list, WeightedRandomization::Choose(list, rng)), c.choose);
            }
            if (c.chooseReverse != -2) {
                EXPECT_EQ(IndexOf(list, WeightedRandomization::ChooseReverse(list, rng)), c.chooseReverse)
                    << "weights " << testing::PrintToString(c.weights) << " seed " << seed;
            }
        }
    }
}

TEST(WeightedChoiceTest, ReverseChoiceLeavesMaxMinusWeightOnEveryItem) {
    engine::Random rng(3);
    auto list = Items({1, 3});
    WeightedRandomization::ChooseReverse(list, rng);
    EXPECT_EQ(list[0].reverse, 2);
    EXPECT_EQ(list[1].reverse, 0);
    auto zeros = Items({0, 0, 0});
    WeightedRandomization::ChooseReverse(zeros, rng);
    for (const Item& i : zeros) EXPECT_EQ(i.reverse, 0);
}

TEST(WeightedChoiceTest, AFixedSeedGivesAFixedSequence) {
    auto list = Items({1, 2, 3, 4});
    engine::Random rng(42);
    std::vector<int> got;
    for (int i = 0; i < 12; ++i) got.push_back(IndexOf(list, WeightedRandomization::Choose(list, rng)));
    engine::Random again(42);
    std::vector<int> replay;
    for (int i = 0; i < 12; ++i) replay.push_back(IndexOf(list, WeightedRandomization::Choose(list, again)));
    EXPECT_EQ(got, replay);
    // The replay alone would still match if the generator or the way a draw maps to an item
    // changed. The literal sequence catches that.
    EXPECT_EQ(got, (std::vector<int>{2, 3, 0, 2, 3, 2, 3, 2, 3, 3, 3, 1}));
}

// Chi-square against the weights; 16.27 is the 0.1 % tail for three degrees of freedom
// (and 18.47 for four), so a fair choice fails about once in a thousand seeds, and this
// seed is fixed.
TEST(WeightedChoiceTest, DrawsFollowTheWeights) {
    struct Case {
        std::vector<int> weights;
        bool reverse;
        double bound;
    } cases[] = {
        {{1, 2, 3, 4}, false, 16.27},
        {{10, 0, 30, 60, 0}, false, 18.47},
        {{1, 2, 3, 4}, true, 16.27},  // reverse weights 3, 2, 1, 0
    };
    for (const Case& c : cases) {
        std::vector<Item> list;
        for (int w : c.weights) list.emplace_back(w);
        engine::Random rng(2024);
        const int draws = 100000;
        std::vector<int> counts(list.size());
        for (int i = 0; i < draws; ++i) {
            const Item* chosen = c.reverse ? WeightedRandomization::ChooseReverse(list, rng)
                                           : WeightedRandomization::Choose(list, rng);
            ++counts[size_t(IndexOf(list, chosen))];
        }
        double total = 0;
        // Summed after the draws, because ChooseReverse is what fills in the reverse weights. For
        // {1, 2, 3, 4} they total 6, so the first item is expected 100000 * 3 / 6 = 50000 times.
        for (const Item& i : list) total += c.reverse ? i.reverse : i.weight;
        double chi = 0;
        for (size_t k = 0; k < list.size(); ++k) {
            const double w = c.reverse ? list[k].reverse : list[k].weight;
            // A weight of 0 would make the expected count 0 and the division below meaningless, so
            // such an item is held to exactly no draws instead.
            if (w == 0) {
                EXPECT_EQ(counts[k], 0) << "an item of weight 0 was chosen";
                continue;
            }
            const double expected = draws * w / total;
            chi += (counts[k] - expected) * (counts[k] - expected) / expected;
        }
        EXPECT_LT(chi, c.bound) << testing::PrintToString(counts);
    }
}

TEST(WeightedChoiceTest, ListsOfPointersAndWeightsBeyondInt) {
    std::vector<std::shared_ptr<Item>> list{std::make_shared<Item>(INT_MAX), std::make_shared<Item>(INT_MAX),
                                            std::make_shared<Item>(INT_MAX)};
    engine::Random rng(9);
    int seen[3] = {};
    for (int i = 0; i < 3000; ++i) {
        Item* chosen = WeightedRandomization::Choose(list, rng);
        for (int k = 0; k < 3; ++k)
            if (chosen == list[size_t(k)].get()) ++seen[k];
    }
    // A total that wrapped to a negative number would always give the first item.
    for (int k = 0; k < 3; ++k) EXPECT_GT(seen[k], 800) << k;
}
