/*
 * Checks how a player's balances are changed, reported, tested for affordability and paid, and
 * what a new game or a copied save does to them. Apart from the test of an uninitialised player,
 * each one calls NewGame() first and then drives the player, planet, stage and manufacture objects
 * of the economy fixture. Tests about reports call Watch() after NewGame(), so seen_ holds just
 * the events raised from then on and can be read by index. Expected amounts are literals worked
 * out by hand from the balances set at the top of each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Prefs.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;
using testing_support::EconomyTest;
using testing_support::MakePrice;

namespace {
// Adds a recorder for balance events to the economy fixture. A test that never calls Watch()
// leaves seen_ empty, so an assertion on it there would prove nothing.
class PlayerDataTest : public EconomyTest {
protected:
    void Watch() {
        // The payload is copied out of the event, so it can still be inspected after the call that
        // raised it has returned.
        player().ConsumableChanged.Add([this](const EventArgsGeneric<MoneyData>& e) { seen_.push_back(e.Object1); });
    }
    std::vector<MoneyData> seen_;
};
}  // namespace

// The object is built directly and never started, so Initialized() stays false. Soft money and
// experience writes are dropped without an error and read back as 0, while hard money is kept.
TEST_F(PlayerDataTest, BeforeInitialisationOnlyHardMoneyExists) {
    PlayerData fresh(&Core::Context());
    fresh.SetMoneySoft(BigInt(50));
    fresh.SetMoneyExperience(BigInt(50));
    fresh.AddMoney(MoneyType::Soft, BigInt(5), true);
    EXPECT_EQ(fresh.MoneySoft(), BigInt(0));
    EXPECT_EQ(fresh.MoneyExperience(), BigInt(0));
    EXPECT_EQ(fresh.TempMoneySoft(), BigInt(0));
    fresh.SetMoneyHard(BigInt(12), false);
    EXPECT_EQ(fresh.MoneyHard(), BigInt(12));
    EXPECT_FALSE(fresh.Initialized());
}

TEST_F(PlayerDataTest, HardMoneyThroughAddMoneyCountsAsAChangeButAPriceDoesNot) {
    NewGame();
    Watch();
    int changed = 0;
    player().OnChanged.Add([&] { ++changed; });
    int64_t version = player().Version;

    // A new game starts with no hard money, so writing 0 is a write without a change.
    player().SetMoneyHard(BigInt(0), false);
    EXPECT_TRUE(seen_.empty()) << "the same amount raises nothing";

    // Going from 0 to 30 raises one event with both amounts, one OnChanged call and one step of
    // Version.
    player().AddMoney(MoneyType::Hard, BigInt(30), true);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].moneyType, MoneyType::Hard);
    EXPECT_EQ(seen_[0].currentValue, BigInt(30));
    EXPECT_EQ(seen_[0].lastValue, BigInt(0));
    EXPECT_FALSE(seen_[0].isForceApply);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(player().Version, version + 1);

    // One unit at 10 leaves 30 - 10 = 20. The event now carries isForceApply, and OnChanged stays
    // at 1: this overload reports the balance but does not count as a change of the player.
    player().SpendMoney(MakePrice(ProductType::MoneyHard, 0, 10), BigInt(1), BigInt(1), true);
    ASSERT_EQ(seen_.size(), 2u);
    EXPECT_TRUE(seen_[1].isForceApply);
    EXPECT_EQ(player().MoneyHard(), BigInt(20));
    EXPECT_EQ(changed, 1);

    // 21 against a balance of 20 is refused, and exactly 20 is accepted. The counter ends at 2, so
    // the refused attempt raised no OnChanged.
    EXPECT_FALSE(player().SpendMoney(MoneyType::Hard, BigInt(21), GameCategory::booster, GameScreen::boosters, "x", true));
    EXPECT_TRUE(player().SpendMoney(MoneyType::Hard, BigInt(20), GameCategory::booster, GameScreen::boosters, "x", true));
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(player().MoneyHard(), BigInt(0));
}

TEST_F(PlayerDataTest, ExperienceChangesAreReportedTwice) {
    NewGame();
    Watch();
    std::vector<BigInt> hub;
    // The balance starts at 0, so the 40 received here equals both the amount added and the new
    // total; this test does not tell the two apart.
    planet().OnProductValueChanged.AddListener(GoalType::Collect, [&](GoalType, ProductType t, int id, const BigInt& d) {
        EXPECT_EQ(t, ProductType::MoneyExperience);
        EXPECT_EQ(id, 0);
        hub.push_back(d);
    });
    player().AddMoney(MoneyType::Experience, BigInt(40), true);
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_EQ(seen_[0].moneyType, MoneyType::Experience);
    EXPECT_EQ(seen_[0].currentValue, BigInt(40));
    EXPECT_EQ(seen_[0].lastValue, BigInt(0));
    EXPECT_EQ(hub, std::vector<BigInt>{BigInt(40)});
}

TEST_F(PlayerDataTest, TheDisplayedExperienceCatchesUpWhileAnEffectHoldsIt) {
    NewGame();
    player().AddMoney(MoneyType::Experience, BigInt(100), true);
    // While the holder count is above zero, a gain added with false reaches the real balance (150)
    // but not the displayed one (100). AddTempMoney then moves only the display, to 120, and
    // dropping the count to 0 makes it read 150 with no further call.
    planet().ExpSyncHoldersCount = 1;
    player().AddMoney(MoneyType::Experience, BigInt(50), false);
    EXPECT_EQ(player().MoneyExperience(), BigInt(150));
    EXPECT_EQ(player().TempMoneyExperience(), BigInt(100));
    player().AddTempMoney(MoneyType::Experience, BigInt(20));
    EXPECT_EQ(player().TempMoneyExperience(), BigInt(120));
    planet().ExpSyncHoldersCount = 0;
    EXPECT_EQ(player().TempMoneyExperience(), BigInt(150));

    planet().SoftSyncHoldersCount = 1;
    // With true the display follows at once even though a holder is set, hence 9. The next gain,
    // with false, leaves it at 9 while the balance reaches 10.
    player().AddMoney(MoneyType::Soft, BigInt(9), true);
    EXPECT_EQ(player().TempMoneySoft(), BigInt(9));
    player().AddMoney(MoneyType::Soft, BigInt(1), false);
    EXPECT_EQ(player().TempMoneySoft(), BigInt(9));
    EXPECT_EQ(player().MoneySoft(), BigInt(10));
}

TEST_F(PlayerDataTest, CountingWhatCanBeBought) {
    NewGame();
    player().SetMoneySoft(BigInt(1000));
    // The experience balance is large on purpose: the row expecting 0 for experience then cannot
    // pass merely because the player has too little.
    player().SetMoneyExperience(BigInt(1'000'000));
    Stage(1).SetValue(BigInt(700));
    Manufacture(101).SetValue(BigInt(3));
    struct Case {
        const char* name;
        std::vector<InGamePrice> prices;
        int64_t discount;
        int64_t expected;
    };
    // The unit price is divided by the discount in whole numbers and raised to at least 1. With
    // 700 in the stage, 100 / 4 = 25 gives 28 units, and 3 / 4 = 0 becomes 1 and gives 700. A list
    // yields its smallest count: min(700 / 100, 1000 / 333) = 3.
    const Case cases[] = {
        {"soft money ignores the discount", {MakePrice(ProductType::MoneySoft, 0, 100)}, 4, 10},
        {"a stage price is divided", {MakePrice(ProductType::StageResource, 1, 100)}, 4, 28},
        {"a unit never costs less than 1", {MakePrice(ProductType::StageResource, 1, 3)}, 4, 700},
        {"a free price costs 1", {MakePrice(ProductType::StageResource, 1, 0)}, 1, 700},
        {"manufacture counts", {MakePrice(ProductType::Manufacture, 101, 2)}, 1, 1},
        {"experience is never counted", {MakePrice(ProductType::MoneyExperience, 0, 1)}, 1, 0},
        {"the smallest of the list",
         {MakePrice(ProductType::StageResource, 1, 100), MakePrice(ProductType::MoneySoft, 0, 333)},
         1,
         3},
        {"one unaffordable price makes it 0",
         {MakePrice(ProductType::MoneySoft, 0, 1), MakePrice(ProductType::StageResource, 1, 701)},
         1,
         0},
        {"an unknown item is 0", {MakePrice(ProductType::StageResource, 9, 1)}, 1, 0},
        {"an empty list is -1", {}, 1, -1},
        {"a broken discount counts as none", {MakePrice(ProductType::StageResource, 1, 100)}, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(player().MaxAvailableResources(c.prices, BigInt(c.discount)), BigInt(c.expected));
    }
}

TEST_F(PlayerDataTest, TestingWhatCanBePaid) {
    NewGame();
    player().SetMoneySoft(BigInt(100));
    player().SetMoneyExperience(BigInt(5));
    player().SetMoneyHard(BigInt(2), true);
    struct Case {
        InGamePrice price;
        int64_t count;
        bool expected;
    };
    // Stage and manufacture rows rest on what NewGame() hands out, as nothing is set here: stage 1
    // must cover 100 and manufacture 101 must cover 1. The card row is refused even at price 0, so
    // a free price passes only for kinds that can be paid with.
    const Case cases[] = {
        {MakePrice(ProductType::MoneySoft, 0, 25), 4, true},
        {MakePrice(ProductType::MoneySoft, 0, 25), 5, false},
        {MakePrice(ProductType::StageResource, 1, 100), 1, true},
        {MakePrice(ProductType::StageResource, 1, 0), 1000, true},  // free: always passes
        {MakePrice(ProductType::MoneyExperience, 0, 6), 1, false},
        {MakePrice(ProductType::MoneyHard, 0, 2), 1, true},
        {MakePrice(ProductType::Manufacture, 101, 1), 1, true},
        {MakePrice(ProductType::Manufacture, 102, 1), 1, false},
        {MakePrice(ProductType::Card, 10, 0), 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.price.type));
        EXPECT_EQ(player().EnoughMoney(c.price, BigInt(c.count)), c.expected);
    }
    // An empty list has nothing that could fail, so it passes. In the next list soft money
    // suffices, but 3 hard against a balance of 2 fails the whole list.
    EXPECT_TRUE(player().EnoughMoney(std::vector<InGamePrice>{}, BigInt(1)));
    EXPECT_FALSE(player().EnoughMoney(
        std::vector<InGamePrice>{MakePrice(ProductType::MoneySoft, 0, 1), MakePrice(ProductType::MoneyHard, 0, 3)},
        BigInt(1)));
    EXPECT_TRUE(player().EnoughMoney(Price{MoneyType::Experience, "5", BigInt(5)}));
    EXPECT_FALSE(player().EnoughMoney(MoneyType::Spins, BigInt(0)));
}

TEST_F(PlayerDataTest, PayingACostListTakesTheDiscountedUnitOfEachPart) {
    NewGame();
    player().SetMoneySoft(BigInt(1000));
    Stage(1).SetValue(BigInt(1000));
    Manufacture(101).SetValue(BigInt(10));
    std::vector<InGamePrice> prices{MakePrice(ProductType::MoneySoft, 0, 100),
                                    MakePrice(ProductType::StageResource, 1, 100),
                                    MakePrice(ProductType::Manufacture, 101, 3)};
    // Affordability is asked without the discount, at the full 200, 200 and 6, so it is stricter
    // than the payment that follows.
    ASSERT_TRUE(player().EnoughMoney(prices, BigInt(2)));
    player().SpendMoney(prices, BigInt(2), BigInt(4));
    EXPECT_EQ(player().MoneySoft(), BigInt(800)) << "soft money: 2 × 100";
    EXPECT_EQ(Stage(1).Value(), BigInt(950)) << "2 × (100 / 4)";
    EXPECT_EQ(Manufacture(101).Value(), BigInt(8)) << "2 × max(1, 3 / 4)";
    EXPECT_EQ(player().TempMoneySoft(), BigInt(800));

    player().SpendMoney(1, ProductType::StageResource, BigInt(0));
    EXPECT_EQ(Stage(1).Value(), BigInt(949)) << "a free price costs 1 when paid";

    // This takes the whole remaining 800, which is why a single unit more is refused below.
    EXPECT_TRUE(player().SpendMoney(Price{MoneyType::Soft, "800", BigInt(800)}, GameCategory::upgrade,
                                    GameScreen::game, "cell"));
    EXPECT_EQ(player().MoneySoft(), BigInt(0));
    EXPECT_FALSE(player().SpendMoney(MoneyType::Soft, BigInt(1), GameCategory::upgrade, GameScreen::game, "", true));
}

TEST_F(PlayerDataTest, ANewGameWipesTheGamesPreferencesButNotTheDevicesOnes) {
    // The keys are written before NewGame(), since the wipe under test happens inside it.
    engine::Prefs::SetInt("gdpr", 1);
    engine::Prefs::SetInt("difygc34ne98rtycnerfcefcr4", 3);
    engine::Prefs::SetInt("MUSIC", 0);
    engine::Prefs::SetString("LANGUAGE", "German");
    NewGame();
    // Pins the size of the list of wiped keys, so adding or removing a key there means changing
    // this number too.
    EXPECT_EQ(PlayerPrefsKeys().size(), 29u);
    EXPECT_FALSE(engine::Prefs::HasKey("gdpr"));
    EXPECT_FALSE(engine::Prefs::HasKey("difygc34ne98rtycnerfcefcr4"));
    EXPECT_TRUE(engine::Prefs::HasKey("MUSIC"));
    EXPECT_EQ(engine::Prefs::GetString("LANGUAGE"), "German");
    EXPECT_TRUE(player().Initialized());
    EXPECT_EQ(player().Timers.lastIncomeTime, Now());
    EXPECT_EQ(player().PlanetsSave.currentPlanetId, 1);
    EXPECT_EQ(player().Version, 0);
}

TEST_F(PlayerDataTest, CopyingFromALoadedPlayerTakesItsObjects) {
    NewGame();
    PlayerData loaded(&Core::Context());
    loaded.DefaultStart();
    loaded.SetMoneyHard(BigInt(77), true);
    loaded.NoAds = 1;
    loaded.PlanetsSave.CurrentPlanet()->MoneySoft = BigInt(5);
    // Kept from before the copy, so that the comparison below shows the very same planet object
    // changing owner rather than a clone of it.
    PlanetSave* loadedPlanet = loaded.PlanetsSave.CurrentPlanet();
    player().CopyPlayerFrom(loaded);
    EXPECT_EQ(player().PlanetsSave.CurrentPlanet(), loadedPlanet);
    EXPECT_EQ(loadedPlanet->Player(), &player()) << "the planet now reaches its new player";
    EXPECT_EQ(player().MoneyHard(), BigInt(77));
    EXPECT_EQ(player().MoneySoft(), BigInt(5));
    EXPECT_EQ(player().NoAds, 1);
    // The planet and the player's save must point at one manufactures object; with two, a change
    // made through one would be missed by the other.
    EXPECT_EQ(planet().manufactures.get(), player().ManufacturesSave.manufactures.get());
}

TEST_F(PlayerDataTest, TheIncomeProgressFollowsTheDeviceClock) {
    // Set ahead of NewGame(), so the game starts with a four-second income interval.
    data_->Gameplay.baseSoftIncomeTime = 4.0f;
    NewGame();
    EXPECT_FLOAT_EQ(player().ProgressToNextIncome(), 0.0f);
    // The bar covers only the last second before the income: 1 minus the seconds left, held at 0
    // from below. After 3.5 s there is 0.5 s left and it shows 0.5, while the elapsed time is
    // reported in whole seconds as 3.
    Advance(3.0);
    EXPECT_FLOAT_EQ(player().ProgressToNextIncome(), 0.0f);  // 1 − 1 s left
    Advance(0.5);
    EXPECT_FLOAT_EQ(player().ProgressToNextIncome(), 0.5f);
    EXPECT_FLOAT_EQ(player().TimeSinceLastIncomeInSeconds(), 3.0f);
    Advance(-100);  // the clock went back: the bar stays in range
    EXPECT_FLOAT_EQ(player().ProgressToNextIncome(), 0.0f);
}
