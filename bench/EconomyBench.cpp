// The economy tick of a late-game planet: five open stages of twelve manufactures each, every
// manufacture automated by its card and sped up, amounts of 40 to 90 digits, the double
// income in force. Frames at 60 fps: an ordinary one (a few manufactures deliver), a quiet
// one (none does) and a busy one (every one does); a step in which every manufacture
// delivers thousands of cycles, and the catch-up after 30 days away, whose peer steps the
// same absence minute by minute (the same result, since the cycles keep their phase) to
// show what the closed form saves. Then the save: written as the game writes it (the first
// save of a run and the later ones), loaded as the game loads it at start, and each half
// apart. Every benchmark reports "allocs/iter".
//
// Budgets (tools/bench-check reads these lines from the output of a release build):
//   budget BM_Tick_LateGameQuietFrame / BM_Tick_LateGameBusyFrame <= 0.25
//   budget BM_Tick_CatchUp30Days / BM_Tick_LateGameBusyFrame <= 2
//   budget BM_Save_LateGameDocumentReadOnly / BM_Save_LateGameDocumentOnly <= 3
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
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
// yields soft money. Cycles run from 0.5 s to 6 s, times `cycleScale`.
std::unique_ptr<GameData> LateGameConfig(float cycleScale) {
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
            m.basicTime = 0.5f * float(k) * cycleScale;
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

    explicit LateGame(int cardLevel = 4, float cycleScale = 1) {
        engine::Prefs::Open("");
        engine::Clock::Install(&clock);
        Core::ResetRegistry();
        Core::SetGameData(LateGameConfig(cycleScale));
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

// Cards at level 0: cycles of 0.125 s to 1.5 s, so a frame sees a few manufactures deliver
// (about two of the sixty) and the rest only test their stamps.
void BM_Tick_LateGameFrame(benchmark::State& state) {
    LateGame game(0);
    TickEvery(state, game, T / 60);
}
BENCHMARK(BM_Tick_LateGameFrame);

// Cycles a thousand times longer (two minutes and more): no manufacture delivers, every one
// only tests its stamps.
void BM_Tick_LateGameQuietFrame(benchmark::State& state) {
    LateGame game(0, 1000);
    TickEvery(state, game, T / 60);
}
BENCHMARK(BM_Tick_LateGameQuietFrame);

// Cards at level 4: cycles of 0.5 ms to 6 ms, so every manufacture delivers in every frame.
void BM_Tick_LateGameBusyFrame(benchmark::State& state) {
    LateGame game;
    TickEvery(state, game, T / 60);
}
BENCHMARK(BM_Tick_LateGameBusyFrame);

// Seven seconds in one step: every manufacture delivers thousands of cycles at once.
void BM_Tick_LateGameEveryCycleDelivers(benchmark::State& state) {
    LateGame game;
    TickEvery(state, game, 7 * T);
}
BENCHMARK(BM_Tick_LateGameEveryCycleDelivers);

// `steps` ticks of `step` ticks each per iteration. Long absences move the clock decades per
// iteration; before it would pass a century of play the game starts again (the time not
// measured), so the clock stays a plain date however many iterations run.
void CatchUp(benchmark::State& state, int64_t step, int steps) {
    constexpr int64_t kCentury = int64_t(100) * 365 * 86'400 * T;
    auto game = std::make_unique<LateGame>();
    const int64_t start = game->clock.UtcNowTicks();
    AllocationsInLoop allocations;
    for (auto _ : state) {
        if (game->clock.UtcNowTicks() - start > kCentury) {
            state.PauseTiming();
            const uint64_t before = zaridid::bench::AllocationCount();
            game.reset();
            game = std::make_unique<LateGame>();
            allocations.Exclude(zaridid::bench::AllocationCount() - before);
            state.ResumeTiming();
        }
        for (int i = 0; i < steps; ++i) {
            game->clock.Advance(step);
            game->Update();
        }
    }
    allocations.Report(state);
}

// The first frame after 30 days away: every cycle of the absence, in one step.
void BM_Tick_CatchUp30Days(benchmark::State& state) { CatchUp(state, 30 * 86'400 * T, 1); }
BENCHMARK(BM_Tick_CatchUp30Days);

void BM_Tick_CatchUp30Days_Peer(benchmark::State& state) { CatchUp(state, 60 * T, 30 * 1440); }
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
    saver.playerSource = [] { return Core::Player(); };
    const AllocationsInLoop allocations;
    for (auto _ : state)
        if (!saver.SaveLocal()) state.SkipWithError("the save was not written");
    allocations.Report(state);
    state.counters["bytes"] = double(SaveDocument::Write(*Core::Player()).size());
}
BENCHMARK(BM_Save_LateGameAsTheGameSaves)->Unit(benchmark::kMicrosecond);

// The first save of a run: the save on disk comes from an earlier run, so it is read and
// checked before it may become the backup. Each iteration is a new run's saver.
void BM_Save_LateGameFirstOfARun(benchmark::State& state) {
    LateGame game;
    SaveFolder folder;
    std::optional<UserDataManager> saver;
    saver.emplace().playerSource = [] { return Core::Player(); };
    if (!saver->SaveLocal()) state.SkipWithError("the earlier run's save was not written");
    AllocationsInLoop allocations;
    for (auto _ : state) {
        state.PauseTiming();
        const uint64_t before = zaridid::bench::AllocationCount();
        saver.emplace().playerSource = [] { return Core::Player(); };
        allocations.Exclude(zaridid::bench::AllocationCount() - before);
        state.ResumeTiming();
        if (!saver->SaveLocal()) state.SkipWithError("the save was not written");
    }
    allocations.Report(state);
}
BENCHMARK(BM_Save_LateGameFirstOfARun)->Unit(benchmark::kMicrosecond);

// Loading the late-game save as the game does at start: the file read, the document read,
// migrated and repaired, and handed to the player data.
void BM_Save_LateGameLoad(benchmark::State& state) {
    LateGame game;
    SaveFolder folder;
    UserDataManager saver;
    saver.playerSource = [] { return Core::Player(); };
    if (!saver.SaveLocal()) state.SkipWithError("the save was not written");
    const std::string path = UserDataManager::SavePath();
    std::string error;
    const AllocationsInLoop allocations;
    for (auto _ : state)
        if (saver.LoadDataFromFile(path, &error) != UserDataManager::LoadResult::Loaded) state.SkipWithError(error.c_str());
    allocations.Report(state);
}
BENCHMARK(BM_Save_LateGameLoad)->Unit(benchmark::kMicrosecond);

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
    const AllocationsInLoop allocations;
    for (auto _ : state) benchmark::DoNotOptimize(SaveDocument::Write(*Core::Player()));
    allocations.Report(state);
}
BENCHMARK(BM_Save_LateGameDocumentOnly)->Unit(benchmark::kMicrosecond);

// The document read back into a new player data, the load's counterpart of the one above.
void BM_Save_LateGameDocumentReadOnly(benchmark::State& state) {
    LateGame game;
    const std::string text = SaveDocument::Write(*Core::Player());
    const AllocationsInLoop allocations;
    for (auto _ : state) {
        PlayerData loaded(&Core::Player()->Context());
        SaveDocument::Read(text, loaded);
        benchmark::DoNotOptimize(&loaded);
    }
    allocations.Report(state);
    state.counters["bytes"] = double(text.size());
    // What was measured must be the whole save: handed to the player, it writes the same bytes.
    PlayerData loaded(&Core::Player()->Context());
    SaveDocument::Read(text, loaded);
    Core::Player()->CopyPlayerFrom(loaded);
    if (SaveDocument::Write(*Core::Player()) != text) state.SkipWithError("the read save does not write the same bytes");
}
BENCHMARK(BM_Save_LateGameDocumentReadOnly)->Unit(benchmark::kMicrosecond);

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
