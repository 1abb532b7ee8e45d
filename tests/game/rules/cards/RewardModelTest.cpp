/*
 * Checks how card reward templates become concrete cards. The whole part of a template's value
 * gives guaranteed copies, and its fraction is the chance of one extra card of that rarity, with a
 * Common as consolation when the draw is lost. Most tests call the generator directly on small
 * hand-made tables, running many fixed seeds where the outcome is random, so a failure can be
 * repeated. ExpandRewards then puts the generator to work on mixed lists, and the last test covers
 * the forms that take everything from the player.
 */
#include "game/rules/cards/RewardModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "game/config/CardsData.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;

namespace {

CardData Card(int id, Rarity rarity, int openOnLevel = 1) {
    CardData c;
    c.id = id;
    c.rarity = rarity;
    c.openOnLevel = openOnLevel;
    return c;
}

// Common 1..3 open from level 1 and 4 from level 5; Rare 10, 11; Epic 20; no Legendary.
CardsData Table() {
    // The rarities are mixed on purpose: cards of one rarity do not lie next to each other, so a
    // pick has to filter the table first.
    CardsData t;
    t.cards = {Card(1, Rarity::Common), Card(10, Rarity::Rare),    Card(2, Rarity::Common), Card(20, Rarity::Epic),
               Card(3, Rarity::Common), Card(11, Rarity::Rare), Card(4, Rarity::Common, 5)};
    t.BuildIndex();
    return t;
}

// The value may have a fraction, and by default all guaranteed copies go to one card.
CardRewardSettings Template(double value, Rarity rarity, int maxDifferent = 1) {
    CardRewardSettings t;
    t.value = value;
    t.rarity = rarity;
    t.maxDifferentCardsCount = maxDifferent;
    return t;
}

// The id must be in the table, as the lookup result is dereferenced unchecked.
Rarity RarityOf(const CardsData& table, int id) { return table.GetCardById(id)->rarity; }

// Adds up copies, not entries: one entry can stand for several copies of a card.
int64_t Copies(const std::vector<Reward>& rewards) {
    int64_t n = 0;
    for (const Reward& r : rewards) n += std::stoll(r.Count().ToString());
    return n;
}

}  // namespace

TEST(RewardModelTest, ExtraCardChanceIsTheFirstFourDecimals) {
    struct Case {
        double value;
        // The chance is in ten-thousandths and ignores the whole part, so 12.75 gives 7500. Values
        // such as 1.9999 have no exact binary form, so cutting off the scaled fraction without
        // care could land one too low.
        int chance;
    } cases[] = {{2.5, 5000}, {0.25, 2500}, {3, 0}, {1.9999, 9999}, {0.0001, 1}, {0, 0}, {12.75, 7500}};
    for (const Case& c : cases) EXPECT_EQ(CardRewardGenerator::ExtraCardChance(c.value), c.chance) << c.value;
}

TEST(RewardModelTest, OneDifferentCardMeansEveryCopyIsTheFirstPick) {
    const CardsData table = Table();
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        engine::Random rng(seed);
        auto got = CardRewardGenerator::GenerateCards({Template(3, Rarity::Common)}, table, 1, rng);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].Count(), BigInt(3));
        EXPECT_EQ(got[0].GetRewardType(), RewardType::CardsRangeByRarity);
        // A second source with the same seed replays the generator's first draw. This holds only
        // while the card pick is the first number the generator takes, from the open cards in
        // table order; a draw added before it would break the match.
        engine::Random first(seed);
        const int open[] = {1, 2, 3};  // table order; card 4 opens at level 5
        EXPECT_EQ(got[0].id, open[first.Range(0, 3)]) << "seed " << seed;
    }
}

TEST(RewardModelTest, TheGuaranteedCardsRespectTheDifferentCardBudget) {
    const CardsData table = Table();
    struct Case {
        double value;
        int maxDifferent;
        size_t mostDifferent;
    } cases[] = {{6, 2, 2}, {6, 0, 1}, {2, 9, 2}, {5, 3, 3}};
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            engine::Random rng(seed);
            auto got = CardRewardGenerator::GenerateCards({Template(c.value, Rarity::Common, c.maxDifferent)}, table, 1, rng);
            EXPECT_LE(got.size(), c.mostDifferent);
            // The budget limits variety only; a whole value is handed out in full.
            EXPECT_EQ(Copies(got), int64_t(c.value));
            for (const Reward& r : got) EXPECT_NE(r.id, 4) << "card 4 is not open at level 1";
        }
    }
}

// With no whole part there is no guaranteed card, only the extra draw: won it gives a Rare, lost a
// Common, so one card comes out either way.
TEST(RewardModelTest, AQuarterCardIsAlwaysOneCardRareAtItsOdds) {
    const CardsData table = Table();
    engine::Random rng(77);
    const int draws = 40000;
    int rare = 0;
    for (int i = 0; i < draws; ++i) {
        auto got = CardRewardGenerator::GenerateCards({Template(0.25, Rarity::Rare)}, table, 1, rng);
        ASSERT_EQ(got.size(), 1u);
        ASSERT_EQ(got[0].Count(), BigInt(1));
        const Rarity r = RarityOf(table, got[0].id);
        ASSERT_TRUE(r == Rarity::Rare || r == Rarity::Common);
        if (r == Rarity::Rare) ++rare;
    }
    // 2501/10000 of the draws; four standard deviations either side.
    const double p = 2501.0 / 10000, sd = std::sqrt(draws * p * (1 - p));
    // That is about 10004 Rares, give or take 346.
    EXPECT_NEAR(rare, draws * p, 4 * sd);
}

TEST(RewardModelTest, TwoAndAHalfRareCardsAreTwoOfOneCardThenAThirdOrACommon) {
    const CardsData table = Table();
    int third = 0, common = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        engine::Random rng(seed);
        auto got = CardRewardGenerator::GenerateCards({Template(2.5, Rarity::Rare)}, table, 1, rng);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(RarityOf(table, got[0].id), Rarity::Rare);
        // A won extra card joins the Rare already picked, making one entry of 3 copies. A lost one
        // adds a Common as a second entry beside the 2 Rares.
        if (got.size() == 1) {
            EXPECT_EQ(got[0].Count(), BigInt(3));
            ++third;
        } else {
            ASSERT_EQ(got.size(), 2u);
            EXPECT_EQ(got[0].Count(), BigInt(2));
            EXPECT_EQ(RarityOf(table, got[1].id), Rarity::Common);
            ++common;
        }
    }
    // Each outcome is expected about 200 times in 400, with a standard deviation of 10, so 120
    // leaves wide room while still catching odds that are clearly off.
    EXPECT_GT(third, 120);
    EXPECT_GT(common, 120);
}

TEST(RewardModelTest, TheConsolationCardComesFromTheCommonCardsOfTheSameCall) {
    CardsData table;
    // With 60 Commons a fresh pick would match one of the two already handed out only about 2
    // times in 60, so a consolation card drawn anew would soon show up as a third.
    for (int id = 1; id <= 60; ++id) table.cards.push_back(Card(id, Rarity::Common));
    table.cards.push_back(Card(100, Rarity::Epic));
    table.BuildIndex();
    int consolations = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random rng(seed);
        // The Epic template comes first in the list but is drawn after the Common ones.
        auto got = CardRewardGenerator::GenerateCards(
            {Template(0.0001, Rarity::Epic), Template(1, Rarity::Common), Template(1, Rarity::Common)}, table, 1, rng);
        // One copy from each Common template, plus the Epic or its consolation.
        EXPECT_EQ(Copies(got), 3);
        std::set<int> commons;
        for (const Reward& r : got)
            if (r.id != 100) commons.insert(r.id);
        // Two Common cards were handed out; a fresh random Common would often be a third.
        EXPECT_LE(commons.size(), 2u) << "seed " << seed;
        // Output runs in rarity order, so an Epic that was won would stand last; any other last
        // card means the consolation was given.
        if (got.back().id != 100) ++consolations;
    }
    EXPECT_GT(consolations, 290);
}

TEST(RewardModelTest, OutputIsInRarityOrderAndTheSameCardIsMerged) {
    CardsData table;
    // The Rare comes first in both the table and the template list, so the Common can lead the
    // output only if it is ordered by rarity. With a single Common, the 2 and 1 copies must land
    // on the same card and merge into 3.
    table.cards = {Card(10, Rarity::Rare), Card(1, Rarity::Common)};
    table.BuildIndex();
    engine::Random rng(5);
    auto got = CardRewardGenerator::GenerateCards(
        {Template(1, Rarity::Rare), Template(2, Rarity::Common), Template(1, Rarity::Common)}, table, 1, rng);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].id, 1);
    EXPECT_EQ(got[0].Count(), BigInt(3));
    EXPECT_EQ(got[1].id, 10);
    EXPECT_EQ(got[1].Count(), BigInt(1));
}

TEST(RewardModelTest, NothingOpenMeansNothingHandedOut) {
    const CardsData table = Table();
    CardsData closedCommons;
    // Card 1 opens at level 3, so at level 1 only the Rare can be drawn.
    closedCommons.cards = {Card(1, Rarity::Common, 3), Card(10, Rarity::Rare)};
    closedCommons.BuildIndex();
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        engine::Random rng(seed);
        // No Legendary card exists: not even the extra card.
        EXPECT_TRUE(CardRewardGenerator::GenerateCards({Template(1.9, Rarity::Legendary)}, table, 1, rng).empty());
        // Level 0 opens nothing.
        EXPECT_TRUE(CardRewardGenerator::GenerateCards({Template(2.5, Rarity::Common)}, table, 0, rng).empty());
        // A lost extra draw with no open Common card gives no consolation.
        auto got = CardRewardGenerator::GenerateCards({Template(1.0001, Rarity::Rare)}, closedCommons, 1, rng);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].id, 10);
        // One copy is guaranteed, and a rare win of the extra draw makes it two.
        EXPECT_GE(got[0].Count(), BigInt(1));
    }
}

TEST(RewardModelTest, LevelOpensCards) {
    const CardsData table = Table();
    engine::Random rng(11);
    std::set<int> seen;
    // Level 5 is exactly where card 4 opens, so the limit itself counts as open. Over 300 draws,
    // missing any of four cards is practically impossible.
    for (int i = 0; i < 300; ++i)
        for (const Reward& r : CardRewardGenerator::GenerateCards({Template(1, Rarity::Common)}, table, 5, rng))
            seen.insert(r.id);
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

TEST(RewardModelTest, ExpandRewardsKeepsOrderAndDrawsCardsLast) {
    const CardsData table = Table();
    auto xp = std::make_shared<ExperienceRewardSettings>();
    xp->min = 10;
    // The upper bound is exclusive, so 10 to 11 can yield only 10.
    xp->max = 11;
    auto cards = std::make_shared<CardRewardSettings>(Template(2, Rarity::Rare));
    // A concrete card reward in a list (a data fault) is handed over as it is.
    auto strayCard = std::make_shared<Reward>(11, RewardType::CardsRangeByRarity, BigInt(4));
    RewardList list{std::make_shared<Reward>(RewardType::MoneySoft, BigInt(100)), cards, xp, strayCard,
                    std::make_shared<Reward>(7, RewardType::Chest, BigInt(2))};
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random rng(seed);
        auto got = ExpandRewards(list, table, 1, rng);
        // Four entries keep their order, and the template from second place moves to the end. The
        // stray card has the same reward type as generated cards but stays in its place, so the
        // type alone does not decide what is drawn.
        ASSERT_EQ(got.size(), 5u);
        EXPECT_EQ(got[0].GetRewardType(), RewardType::MoneySoft);
        EXPECT_EQ(got[0].Count(), BigInt(100));
        EXPECT_EQ(got[1].GetRewardType(), RewardType::MoneyExperienceRandom);
        EXPECT_EQ(got[1].Count(), BigInt(10)) << "max is never drawn";
        EXPECT_EQ(got[2].id, 11);
        EXPECT_EQ(got[2].Count(), BigInt(4));
        EXPECT_EQ(got[3].GetRewardType(), RewardType::Chest);
        EXPECT_EQ(got[4].GetRewardType(), RewardType::CardsRangeByRarity);
        EXPECT_EQ(RarityOf(table, got[4].id), Rarity::Rare);
        EXPECT_EQ(got[4].Count(), BigInt(2));
    }
    engine::Random rng(1);
    EXPECT_EQ(xp->GenerateReward(rng)[0].Count(), BigInt(10));
}

namespace {
// The short forms need a whole player with a planet, which the hand-made tables above do without.
class RewardModelCoreTest : public testing_support::EconomyTest {};
}  // namespace

// The short forms read the card table, the level of the current planet and the random source
// from the player.
TEST_F(RewardModelCoreTest, ShortFormsDrawFromTheConfiguredTableAtTheCurrentLevel) {
    data_->Cards.cards[3].openOnLevel = 2;  // card 10, the fixture's only Rare
    NewGame();
    // The short forms draw from the player's own random source, so that is the one to seed.
    player().Context().random.Seed(8);
    auto rare = std::make_shared<CardRewardSettings>(Template(1, Rarity::Rare));
    EXPECT_TRUE(ExpandRewards({rare}, player()).empty()) << "card 10 is closed at level 1";
    // Only the level changes between the two calls, so it alone turns the empty result into card
    // 10.
    planet().currentLevel = 2;
    auto got = ExpandRewards({rare}, player());
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, 10);
    EXPECT_EQ(CardRewardGenerator::GenerateCards({Template(2, Rarity::Rare)}, player())[0].Count(), BigInt(2));
}
