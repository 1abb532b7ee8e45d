// EconomyFixture.h — a small configuration built in code, a manual clock and a new game on it.
//
//   class MyTest : public testing_support::EconomyTest {};
//   TEST_F(MyTest, X) { NewGame(); Manufacture(101).isAuto = true; Tick(); Advance(3.0); Tick(); }
//
// Two stages: stage 1 (manufactures 101: 3 s cycle, 5 of stage 1 per unit; 102: 1.5 s, 7 per
// unit) and stage 2, locked (201: 10 s, 1 of stage 2). Every manufacture carries an
// Automatization card (1, 2, 3); stage 1 carries the stage cards 10..15. The base soft
// income period is 1 s, the ads booster lasts 300 s with a factor of 2, card goals are
// [2, 5] and card prices 10 (Common) and 100 (Rare).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/config/GameData.h"
#include "game/startup/Core.h"
#include "game/rules/economy/EconomyTick.h"
#include "game/services/TimeManager.h"
#include "game/model/PlayerData.h"

namespace testing_support {

using zaridid::BigInt;

inline zaridid::InGamePrice MakePrice(zaridid::ProductType type, int id, int64_t value) {
    zaridid::InGamePrice p;
    p.type = type;
    p.resourceId = id;
    p.value = BigInt(value);
    p.valueStr = p.value.ToString();
    return p;
}

inline zaridid::ProductIncome MakeIncome(zaridid::ProductType type, int id, int64_t income) {
    zaridid::ProductIncome p;
    p.type = type;
    p.productId = id;
    p.basicIncome = BigInt(income);
    p.basicIncomeStr = p.basicIncome.ToString();
    return p;
}

inline zaridid::ManufactureData MakeManufacture(int id, float basicTime, int stage, int64_t income, int64_t unlockAt) {
    zaridid::ManufactureData m;
    m.id = id;
    m.name = "manufacture_" + std::to_string(id);
    m.basicTime = basicTime;
    m.unlockAtLevel = 1;
    m.products = {MakeIncome(zaridid::ProductType::StageResource, stage, income)};
    m.unlockPrice = {MakePrice(zaridid::ProductType::StageResource, stage, unlockAt)};
    m.price = {MakePrice(zaridid::ProductType::StageResource, stage, 10)};
    return m;
}

inline zaridid::CardData MakeCard(int id, zaridid::ProductType target, int targetId, zaridid::CardUpgradeType kind,
                                  zaridid::Rarity rarity = zaridid::Rarity::Common) {
    zaridid::CardData c;
    c.id = id;
    c.name = "card_" + std::to_string(id);
    c.upgrade.upgradableItemType = target;
    c.upgrade.upgradableItemId = targetId;
    c.upgrade.upgradeType = kind;
    c.rarity = rarity;
    return c;
}

inline zaridid::MissionGoalData MakeGoal(zaridid::ProductType type, int id, zaridid::GoalType goal, int64_t amount) {
    zaridid::MissionGoalData g;
    g.itemId = id;
    g.goalItemType = type;
    g.goalType = goal;
    g.value = BigInt(amount);
    g.valueStr = g.value.ToString();
    return g;
}

// A mission paying 5 gems unless `rewards` says otherwise.
inline zaridid::MissionData MakeMission(int id, int level, int order, std::vector<zaridid::MissionGoalData> goals,
                                        zaridid::RewardList rewards = {}) {
    zaridid::MissionData m;
    m.id = id;
    m.name = "mission_" + std::to_string(id);
    m.level = level;
    m.order = order;
    m.goals = std::move(goals);
    m.rewards = rewards.empty()
                    ? zaridid::RewardList{std::make_shared<zaridid::Reward>(zaridid::RewardType::MoneyHard, BigInt(5))}
                    : std::move(rewards);
    return m;
}

// The fixture configuration; `edit` may change the records before they are linked.
template <class Edit>
std::unique_ptr<zaridid::GameData> MakeGameData(Edit edit) {
    using namespace zaridid;
    auto d = std::make_unique<GameData>();
    d->Gameplay.baseSoftIncomeTime = 1.0f;
    d->Gameplay.adsWindowBoostSec = 300;
    d->Gameplay.adsWindowBoostMultiplier = 2.0f;
    d->Gameplay.timeAdsTimerFinished = 10;
    d->Gameplay.cardUpgradeGoals = {2, 5};
    d->Gameplay.cardUpgradeBasePriceByRarity = {{Rarity::Common, 10}, {Rarity::Rare, 100}};

    StageResourceData s1;
    s1.id = 1;
    s1.name = "stage_1";
    s1.manufactures = {101, 102};
    s1.defaultUpgradeIncome = 3;
    s1.defaultCountStr = "100";
    s1.defaultCount = BigInt(100);
    StageResourceData s2;
    s2.id = 2;
    s2.name = "stage_2";
    s2.manufactures = {201};
    d->StageResources.resources = {s1, s2};

    d->Manufactures.manufactures = {MakeManufacture(101, 3.0f, 1, 5, 50), MakeManufacture(102, 1.5f, 1, 7, 1000),
                                    MakeManufacture(201, 10.0f, 2, 1, 10)};
    d->Manufactures.manufactures[1].defaultCountStr = "0";
    d->Manufactures.manufactures[1].defaultCount = BigInt(0);

    using P = ProductType;
    using K = CardUpgradeType;
    d->Cards.cards = {MakeCard(1, P::Manufacture, 101, K::Automatization),
                      MakeCard(2, P::Manufacture, 102, K::Automatization),
                      MakeCard(3, P::Manufacture, 201, K::Automatization),
                      MakeCard(10, P::StageResource, 1, K::IncreasedProductIncome, Rarity::Rare),
                      MakeCard(11, P::StageResource, 1, K::ExchangeBoost),
                      MakeCard(12, P::StageResource, 1, K::AllExchangeBoost),
                      MakeCard(13, P::StageResource, 1, K::AllIndustriesAutomatization),
                      MakeCard(14, P::StageResource, 1, K::PriceDiscount),
                      MakeCard(15, P::StageResource, 1, K::AllIndustriesDiscount)};
    edit(*d);
    d->Link();
    return d;
}

inline std::unique_ptr<zaridid::GameData> MakeGameData() {
    return MakeGameData([](zaridid::GameData&) {});
}

// A clock at a fixed date, the fixture configuration in the registry, and an engine so that
// the game clock component can exist.
class EconomyTest : public ::testing::Test {
protected:
    static constexpr int64_t T = engine::Clock::TICKS_IN_SECOND;
    // 2030-01-01T00:00:00Z.
    static constexpr int64_t kStart = engine::Clock::UNIX_EPOCH_TICKS + int64_t(1'893'456'000) * T;

    void SetUp() override {
        engine::Prefs::Open("");
        engine_ = std::make_unique<engine::Engine>();
        zaridid::Core::ResetRegistry();
        engine::Clock::Install(&clock_);
        InstallGameData(MakeGameData());
    }
    void TearDown() override {
        zaridid::Core::ResetRegistry();
        engine_->Scenes().UnloadAll();
        engine_.reset();
        engine::SceneManager::ClearRegistry();
        engine::Clock::Install(nullptr);
        engine::Prefs::Close();
    }

    void InstallGameData(std::unique_ptr<zaridid::GameData> data) {
        data_ = data.get();
        zaridid::Core::SetGameData(std::move(data));
    }

    // A new game on the registry's player data.
    zaridid::PlayerData& NewGame() {
        player().DefaultStart();
        return player();
    }
    zaridid::PlayerData& player() { return *zaridid::Core::Player(); }
    zaridid::PlanetSave& planet() { return *player().PlanetsSave.CurrentPlanet(); }
    zaridid::ManufactureSave& Manufacture(int id) { return *planet().GetManufacture(id); }
    zaridid::StageResourceSave& Stage(int id) { return *planet().GetStageResources(id); }
    zaridid::CardSave& Card(int id) { return *planet().GetCardSaveById(id); }

    int64_t Now() const { return clock_.UtcNowTicks(); }
    void Advance(double seconds) { clock_.AdvanceSeconds(seconds); }
    void Tick() { tick_.Update(player(), *data_, Now()); }

    // A new game clock in the registry (the ads booster reads it), not yet sampled.
    zaridid::TimeManager& GameClock() {
        if (!engine_->Scenes().ActiveScene()) {
            engine::SceneManager::Register("EconomyTest", [](engine::Scene&) {});
            engine_->Scenes().LoadSceneAsync("EconomyTest");
            engine_->Frame(0);
        }
        time_ = &engine_->Scenes().ActiveScene()->CreateObject("Time").AddComponent<zaridid::TimeManager>();
        zaridid::Core::SetTime(time_);
        return *time_;
    }
    zaridid::TimeManager& SampledGameClock() {
        GameClock().requestTime();
        return *time_;
    }

    engine::ManualClock clock_{kStart};
    std::unique_ptr<engine::Engine> engine_;
    zaridid::GameData* data_ = nullptr;
    zaridid::EconomyTick tick_;
    zaridid::TimeManager* time_ = nullptr;
    engine::ScopedLogCapture log_;
};

}  // namespace testing_support
