// The start-up cost of the configuration: GameData::Init over the real data/ folder, beside
// the bare JSON parse of the same files (the peer), so one run shows what the record
// reading and the link passes add to the parse.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "game/config/GameData.h"
#include "game/config/OffersConfig.h"

namespace {

using zaridid::GameData;

// ZARIDID_BENCH_DATA points the benchmarks at another data folder (a synthetic late-game set).
std::string DataRoot() {
    const char* other = std::getenv("ZARIDID_BENCH_DATA");
    return other && *other ? other : ZARIDID_DATA_DIR;
}

bool HaveData() { return engine::Files::Exists(DataRoot() + "/Data/Manufactures.json"); }

void BM_GameData_Init(benchmark::State& state) {
    if (!HaveData()) {
        state.SkipWithError("data/Data/Manufactures.json is missing");
        return;
    }
    engine::Resources::SetRoot(DataRoot());
    for (auto _ : state) {
        GameData data;
        data.Init();
        benchmark::DoNotOptimize(data.Manufactures.manufactures.data());
    }
}
BENCHMARK(BM_GameData_Init)->Unit(benchmark::kMillisecond);

void BM_GameData_Init_PeerParseOnly(benchmark::State& state) {
    if (!HaveData()) {
        state.SkipWithError("data/Data/Manufactures.json is missing");
        return;
    }
    engine::Resources::SetRoot(DataRoot());
    for (auto _ : state) {
        for (const char* path : GameData::ResourcePaths) {
            auto doc = nlohmann::ordered_json::parse(*engine::Resources::LoadText(path));
            benchmark::DoNotOptimize(doc.size());
        }
    }
}
BENCHMARK(BM_GameData_Init_PeerParseOnly)->Unit(benchmark::kMillisecond);

void BM_GameData_OffersConfig(benchmark::State& state) {
    if (!engine::Files::Exists(DataRoot() + "/Configs/OffersConfig.json")) {
        state.SkipWithError("data/Configs/OffersConfig.json is missing");
        return;
    }
    engine::Resources::SetRoot(DataRoot());
    for (auto _ : state) benchmark::DoNotOptimize(zaridid::OffersConfig::Load()._offers.size());
}
BENCHMARK(BM_GameData_OffersConfig)->Unit(benchmark::kMicrosecond);

}  // namespace
