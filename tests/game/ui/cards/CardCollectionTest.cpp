// The card collection's groups and order: owned, missing and locked by the planet level and
// the copies, each group by display order or by rarity then order.
#include <gtest/gtest.h>

#include <vector>

#include "game/config/CardsData.h"
#include "game/model/CardSave.h"
#include "game/model/PlanetSave.h"
#include "game/rules/cards/CardCollection.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;

namespace {

// What the tests change on a card of the fixture's table. The other fields of the card, and cards
// without a row here, stay as the fixture has them.
struct Row {
    int id;
    Rarity rarity;
    int order;
    int openOnLevel;
};
// Table order differs from display order, and rarity order from both.
constexpr Row kRows[] = {
    {1, Rarity::Common, 3, 1},    {2, Rarity::Epic, 1, 1},       {3, Rarity::Common, 2, 3},
    {10, Rarity::Rare, 4, 1},     {11, Rarity::Common, 6, 1},    {12, Rarity::Legendary, 5, 2},
    {13, Rarity::Common, 7, 1},   {14, Rarity::Common, 7, 1},    {15, Rarity::Common, 8, 1},
};

// Sets the table first and starts the game after it, then gives copies to cards 1, 2, 3 and 10;
// the remaining cards start with none.
class CardCollectionTest : public testing_support::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        InstallGameData(testing_support::MakeGameData([](GameData& d) {
            for (CardData& c : d.Cards.cards)
                for (const Row& r : kRows)
                    if (r.id == c.id) {
                        c.rarity = r.rarity;
                        c.order = r.order;
                        c.openOnLevel = r.openOnLevel;
                    }
        }));
        NewGame();
        // Card 3 has copies but is not open before level 3.
        for (auto [id, n] : {std::pair{1, 1}, {2, 2}, {10, 1}, {3, 5}}) Card(id).SetValue(n);
    }
    // Keeps the sorted order while picking out one group, so a comparison with a list of ids
    // checks both who is in the group and in what order.
    std::vector<int> Ids(CardSortBy sortBy, CardGroup group) {
        std::vector<int> ids;
        for (const CardEntry& e : CardCollection::Sorted(data_->Cards, planet(), sortBy))
            if (e.group == group) ids.push_back(e.data->id);
        return ids;
    }
};

TEST_F(CardCollectionTest, GroupsAndOrders) {
    using V = std::vector<int>;
    // Traced at level 1: cards 3 and 12 open at levels 3 and 2, so both are locked, card 3 despite
    // its five copies. The owned cards 2, 1, 10 have orders 1, 3, 4, while by rarity the Common 1
    // comes first, then the Rare 10 and the Epic 2.
    struct Case {
        int level;
        CardSortBy sortBy;
        V owned, missing, locked;
    } cases[] = {
        // Ties of order (13, 14) keep table order.
        {1, CardSortBy::CardUpgradeType, {2, 1, 10}, {11, 13, 14, 15}, {3, 12}},
        {1, CardSortBy::Rarity, {1, 10, 2}, {11, 13, 14, 15}, {3, 12}},
        {3, CardSortBy::CardUpgradeType, {2, 3, 1, 10}, {12, 11, 13, 14, 15}, {}},
        {3, CardSortBy::Rarity, {3, 1, 10, 2}, {11, 13, 14, 15, 12}, {}},
    };
    for (const Case& c : cases) {
        // Raising the level alone moves card 3 from locked to owned and card 12 from locked to
        // missing; the copies stay as they were.
        planet().currentLevel = c.level;
        SCOPED_TRACE("level " + std::to_string(c.level) + " sort " + std::to_string(int(c.sortBy)));
        EXPECT_EQ(Ids(c.sortBy, CardGroup::Owned), c.owned);
        EXPECT_EQ(Ids(c.sortBy, CardGroup::Missing), c.missing);
        EXPECT_EQ(Ids(c.sortBy, CardGroup::Locked), c.locked);
    }
    EXPECT_EQ(CardCollection::OwnedCount(planet()), 4) << "copies count, not levels or open cards";
}

TEST_F(CardCollectionTest, ShortfallAndEffects) {
    // Goals [2, 5], a Common level costs 10 × 2^level.
    Card(1).SetValue(2);
    // At level 0 the cost is 10 × 2^0 = 10, so 4 held leaves 6 missing. The two copies already
    // meet the first goal, which leaves experience as the only obstacle.
    player().SetMoneyExperience(BigInt(4));
    EXPECT_EQ(CardCollection::ExperienceShortfall(player(), Card(1)), 6);
    EXPECT_FALSE(CardCollection::CanUpgradeNow(player(), Card(1)));
    player().SetMoneyExperience(BigInt(10));
    EXPECT_EQ(CardCollection::ExperienceShortfall(player(), Card(1)), 0);
    EXPECT_TRUE(CardCollection::CanUpgradeNow(player(), Card(1)));
    Card(11).SetValue(0);
    EXPECT_FALSE(CardCollection::CanUpgradeNow(player(), Card(11))) << "no copies, whatever the experience";

    // With at least one copy the effect is the card's base raised to level + 1: card 1 at level 2
    // gives 2^3 = 8, then 16. Without copies the current effect is 1, which changes nothing, and
    // next is what the first copy would bring.
    struct Case {
        int id, copies, level;
        const char *current, *next;
    } cases[] = {
        {14, 0, 0, "1", "10"},  {14, 1, 0, "10", "100"}, {15, 1, 1, "100", "1000"},  // discounts grow tenfold
        {11, 0, 0, "1", "2"},   {11, 1, 0, "2", "4"},    {1, 2, 2, "8", "16"},
    };
    for (const Case& c : cases) {
        CardSave& card = Card(c.id);
        card.SetValue(c.copies);
        // Set directly, without paying for upgrades. Some cards appear in two rows, so copies and
        // level are both written each time.
        card.currentLevel = c.level;
        const CardEffect e = CardCollection::EffectOf(*data_->Cards.GetCardById(c.id), card);
        EXPECT_EQ(e.current.ToString(), c.current) << "card " << c.id;
        EXPECT_EQ(e.next.ToString(), c.next) << "card " << c.id;
    }
}

TEST_F(CardCollectionTest, NewCardsCountedAndCleared) {
    EXPECT_EQ(CardCollection::NewCount(planet()), 4) << "the first copy marks a card new";
    Card(1).SetValue(3);
    EXPECT_EQ(CardCollection::NewCount(planet()), 4) << "more copies do not";
    CardCollection::ClearNewCards(planet());
    EXPECT_EQ(CardCollection::NewCount(planet()), 0);
    // Card 11 had no copies until now, so this is its first and it counts as new even after the
    // clearing.
    Card(11).SetValue(1);
    EXPECT_EQ(CardCollection::NewCount(planet()), 1);
}

}  // namespace
