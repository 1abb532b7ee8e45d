/*
 * Loads the balance files into a temporary object, links their tables and then moves the result
 * into place. Link can also run alone on tables built in code, where no AfterRead has built the
 * indexes.
 */
#include "game/config/GameData.h"

#include <chrono>

#include "engine/core/Log.h"
#include "game/config/JsonRead.h"

namespace zaridid {

void GameData::Init() {
    auto started = std::chrono::steady_clock::now();
    // Everything is built aside and moved in at the end, so a failure leaves this object
    // as it was instead of half filled.
    GameData d;
    d.AppStore = LoadJsonData<AppStoreData>("Data/AppStore", false);
    d.Gameplay = LoadJsonData<GameplayData>("Data/Gameplay", false);
    d.Missions = LoadJsonData<MissionsData>("Data/Missions", true);
    d.Chests = LoadJsonData<ChestsData>("Data/Chests", true);
    d.CardsStoreBlockSettings = LoadJsonData<zaridid::CardsStoreBlockSettings>("Data/CardsStoreBlock", false);
    d.InstertialRewards = LoadJsonData<zaridid::InstertialRewards>("Data/InstertialRewards", false);
    d.WelcomeBack = LoadJsonData<WelcomeBackSettings>("Data/WelcomeBack", false);
    d.StageResources = LoadJsonData<StageResourcesData>("Data/StageResources", false);
    d.Manufactures = LoadJsonData<ManufacturesData>("Data/Manufactures", false);
    d.Cards = LoadJsonData<CardsData>("Data/Cards", false);

    // Linking before the move is sound because moving a vector keeps its elements in place, so the
    // card pointers stay valid.
    d.Link();

    d.inited_ = true;
    *this = std::move(d);
    auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    engine::Log::Debug("[GameData] {} files loaded in {:.1f} ms", ResourcePaths.size(), ms);
}

// The order matters: Cards.Init looks up stage resources and manufactures by id and walks each
// stage's list, so it runs after both tables are indexed and linked.
void GameData::Link() {
    Missions.Init();
    Chests.Init();
    StageResources.BuildIndex();
    Manufactures.Init();
    Cards.BuildIndex();
    StageResources.Init(Manufactures);
    Cards.Init(StageResources, Manufactures);
}

}  // namespace zaridid
