// The economy tick of a late-game planet: five open stages of twelve manufactures each, every
// manufacture automated by its card and sped up, amounts of 40 to 90 digits, the double
// income in force. Frames at 60 fps (busy and quiet), a frame in which every cycle delivers, and the
// catch-up after 30 days away; the catch-up's peer steps the same absence minute by minute
// (the same result, since the cycles keep their phase) to show what the closed form saves.
// Every benchmark reports "allocs/iter".
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "game/config/GameData.h"
#include "game/startup/Core.h"
#include "game/ui/GameManager.h"
#include "game/save/UserDataManager.h"
#include "game/model/PlayerData.h"
#include "game/save/SaveDocument.h"

namespace {

using namespace zaridid;
constexpr int64_t T = engine::Clock::TICKS_IN_SECOND;
constexpr int kStages = 5;
constexpr int kPerStage = 12;

using zaridid::bench::AllocationsInLoop;

InGamePrice Price(ProductType type, int id, const char* value) {
    InGamePrice p;
    p.type = type;
    p.resourceId = id;
    p.valueStr = value;
    p.value = BigInt::Parse(value);
    return p;
}

CardData Card(int id, ProductType target, int targetId, CardUpgradeType kind) {
    CardData c;
    c.id = id;
    c.upgrade = {target, targetId, kind};
    return c;
}

// Manufacture s*100 + k of stage s yields the stage's resource; the first of each stage also
// yields soft money. Cycles run from 0.5 s to 6 s.
std::unique_ptr<GameData> LateGameConfig() {
    auto d = std::make_unique<GameData>();
    d->Gameplay.baseSoftIncomeTime = 1.0f;
    d->Gameplay.adsWindowBoostMultiplier = 2.0f;
    d->Gameplay.cardUpgradeGoals = {2, 5, 10, 20, 50};
    d->Gameplay.cardUpgradeBasePriceByRarity = {{Rarity::Common, 10}};
    int cardId = 1;
    for (int s = 1; s <= kStages; ++s) {
        StageResourceData stage;
        stage.id = s;
        stage.defaultUpgradeIncome = 1000 * s;
        for (int k = 1; k <= kPerStage; ++k) {
            int id = s * 100 + k;
            stage.manufactures.push_back(id);
            ManufactureData m;
            m.id = id;
            m.basicTime = 0.5f * float(k);
            m.unlockAtLevel = 1;
            m.unlockPrice = {Price(ProductType::StageResource, s, "1")};
            ProductIncome income;
            income.type = ProductType::StageResource;
            income.productId = s;
            income.basicIncome = BigInt::Pow(BigInt(10), uint32_t(2 * k));
            m.products.push_back(income);
            if (k == 1) {
                ProductIncome soft;
                soft.type = ProductType::MoneySoft;
                soft.basicIncome = BigInt(12345);
                m.products.push_back(soft);
            }
            d->Manufactures.manufactures.push_back(m);
            d->Cards.cards.push_back(Card(cardId++, ProductType::Manufacture, id, CardUpgradeType::Automatization));
        }
        d->StageResources.resources.push_back(stage);
        for (CardUpgradeType kind : {CardUpgradeType::ExchangeBoost, CardUpgradeType::IncreasedProductIncome,
                                     CardUpgradeType::PriceDiscount})
            d->Cards.cards.push_back(Card(cardId++, ProductType::StageResource, s, kind));
    }
    for (CardUpgradeType kind : {CardUpgradeType::AllIndustriesAutomatization, CardUpgradeType::AllExchangeBoost,
                                 CardUpgradeType::AllIndustriesDiscount})
        d->Cards.cards.push_back(Card(cardId++, ProductType::StageResource, 1, kind));
    d->Link();
    return d;
}

// The registry's player on the late-game configuration, at `now`, everything open, owned,
// upgraded and running.
struct LateGame {
    engine::ManualClock clock{engine::Clock::UNIX_EPOCH_TICKS + int64_t(1'900'000'000) * T};
    EconomyTick tick;

    explicit LateGame(int cardLevel = 4) {
        engine::Prefs::Open("");
        engine::Clock::Install(&clock);
        Core::ResetRegistry();
        Core::SetGameData(LateGameConfig());
        PlayerData& p = *Core::Player();
        p.DefaultStart();
        p.PlayerConfig.DoubleIncome = 1;
        PlanetSave& planet = *p.PlanetsSave.CurrentPlanet();
        planet.currentLevel = 40;
        p.SetMoneySoft(BigInt::Parse("123456789012345678901234567890123456789012345678901234567890"));
        for (auto& s : planet.stageResources) {
            s->isLocked = false;
            s->currentGoalIndex = 250;
            s->SetValue(BigInt::Parse("98765432109876543210987654321098765432109876543210"));
        }
        for (auto& m : *planet.manufactures) {
            m->isLocked = false;
            m->SetValue(BigInt::Parse("4000000000000000000000000000000000000000"));
            m->experienceLevel = m->maximumReachedLevel = 41;
        }
        for (auto& c : planet.cards) {
            c->SetValue(20);
            c->currentLevel = cardLevel;
        }
        Update();  // starts every production
    }
    ~LateGame() {
        Core::ResetRegistry();
        engine::Clock::Install(nullptr);
        engine::Prefs::Close();
    }
    void Update() { tick.Update(*Core::Player(), *Core::GameData(), clock.UtcNowTicks()); }
};

// One tick per iteration, each after `step` ticks of the device clock.
void TickEvery(benchmark::State& state, LateGame& game, int64_t step) {
    const AllocationsInLoop allocations;
    for (auto _ : state) {
        game.clock.Advance(step);
        game.Update();
    }
    allocations.Report(state);
}

// Cards at level 4: cycles of 0.5 ms to 6 ms, so every manufacture delivers every frame.
void BM_Tick_LateGameFrame(benchmark::State& state) {
    LateGame game;
    TickEvery(state, game, T / 60);
}
BENCHMARK(BM_Tick_LateGameFrame);

// Cards at level 0: cycles of 0.125 s to 1.5 s, so most frames only test the stamps.
void BM_Tick_LateGameQuietFrame(benchmark::State& state) {
    LateGame game(0);
    TickEvery(state, game, T / 60);
}
BENCHMARK(BM_Tick_LateGameQuietFrame);

// Every manufacture delivers in this frame: the worst frame of the planet.
void BM_Tick_LateGameEveryCycleDelivers(benchmark::State& state) {
    LateGame game;
    TickEvery(state, game, 7 * T);
}
BENCHMARK(BM_Tick_LateGameEveryCycleDelivers);

// The first frame after 30 days away: every cycle of the absence, in one step.
void BM_Tick_CatchUp30Days(benchmark::State& state) {
    LateGame game;
    TickEvery(state, game, 30 * 86'400 * T);
}
BENCHMARK(BM_Tick_CatchUp30Days);

void BM_Tick_CatchUp30Days_Peer(benchmark::State& state) {
    LateGame game;
    const AllocationsInLoop allocations;
    for (auto _ : state) {
        for (int minute = 0; minute < 30 * 1440; ++minute) {
            game.clock.Advance(60 * T);
            game.Update();
        }
    }
    allocations.Report(state);
}
BENCHMARK(BM_Tick_CatchUp30Days_Peer)->Unit(benchmark::kMillisecond);

// Saving the late game as the game does, beside the same bytes written the plainest way
// (write + fsync over the previous file), and the two halves of the game's save apart.

// A data folder of its own for the save benches; the game's data folder points at it while
// it lives.
struct SaveFolder {
    std::string dir;
    SaveFolder() {
        std::string pattern = "/tmp/zaridid-bench-XXXXXX";
        dir = ::mkdtemp(pattern.data()) ? pattern : "/tmp";
        engine::DataFolder::Set(dir);
    }
    ~SaveFolder() {
        engine::DataFolder::Set("");
        std::filesystem::remove_all(dir);
    }
};

// The game's own save of a late-game state, as every 10 s and after every change of gems:
// the document, the temp file written and fsynced, the previous save kept as the backup,
// the rename and the folder's fsync.
void BM_Save_LateGameAsTheGameSaves(benchmark::State& state) {
    LateGame game;
    SaveFolder folder;
    UserDataManager saver;
    for (auto _ : state)
        if (!saver.SaveLocal()) state.SkipWithError("the save was not written");
    state.counters["bytes"] = double(SaveDocument::Write(*Core::Player()).size());
}
BENCHMARK(BM_Save_LateGameAsTheGameSaves)->Unit(benchmark::kMicrosecond);

// The same bytes with a plain write and fsync over the previous file: no document, no
// safety.
void BM_Save_SameBytesPlainWriteFsync(benchmark::State& state) {
    LateGame game;
    SaveFolder folder;
    const std::string path = folder.dir + "/plain";
    const std::string text = SaveDocument::Write(*Core::Player());
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || !engine::Files::WriteAll(fd, text) || ::fsync(fd) != 0) state.SkipWithError("plain write failed");
        if (fd >= 0) ::close(fd);
    }
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_Save_SameBytesPlainWriteFsync)->Unit(benchmark::kMicrosecond);

// The two halves of the game's save apart: the document alone, and the safe write of ready
// bytes alone.
void BM_Save_LateGameDocumentOnly(benchmark::State& state) {
    LateGame game;
    for (auto _ : state) benchmark::DoNotOptimize(SaveDocument::Write(*Core::Player()));
}
BENCHMARK(BM_Save_LateGameDocumentOnly)->Unit(benchmark::kMicrosecond);

void BM_Save_SameBytesSafeWrite(benchmark::State& state) {
    LateGame game;
    SaveFolder folder;
    UserDataManager saver;
    const std::string path = folder.dir + "/save";
    const std::string text = SaveDocument::Write(*Core::Player());
    for (auto _ : state)
        if (!saver.WriteAllTextWithBackup(path, text)) state.SkipWithError("the save was not written");
}
BENCHMARK(BM_Save_SameBytesSafeWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
