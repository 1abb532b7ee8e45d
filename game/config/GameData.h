// GameData.h — the configuration: every balance data file, loaded once at start-up.
//
//   Core::GameData()->Init();      // reads the ten files of Data/, runs the link passes;
//                                  // throws ConfigError naming the file and the member
//   data.Link();                   // the same passes over tables a test or a bench built
//   const ManufactureData* m = Core::GameData()->Manufactures.GetManufactureById(101);
//   const AppStoreProduct* p = Core::GameData()->GetAppStoreProductById("starter_pack");
//
// Members are named as the rules name them and hold plain records (see each member's
// header). Nothing changes after Init. Init is all or nothing: when a file is missing or
// wrong the object stays empty and the error propagates, so the start-up never goes on with
// half a configuration. The link passes work on this object's own members, so a GameData
// can be loaded in a test without the service registry.
#pragma once

#include <array>
#include <string>

#include "game/config/CardsData.h"
#include "game/config/CardsStoreBlockSettings.h"
#include "game/config/ChestsData.h"
#include "game/config/AppStoreData.h"
#include "game/config/GameplayData.h"
#include "game/config/InstertialRewards.h"
#include "game/config/ManufacturesData.h"
#include "game/config/SlotsData.h"
#include "game/config/StageResourcesData.h"
#include "game/config/WelcomeBackSettings.h"
#include "game/config/MissionsData.h"

namespace zaridid {

class GameData {
public:
    // The resources in the order Init reads them.
    static constexpr std::array<const char*, 10> ResourcePaths{
        "Data/AppStore",         "Data/Gameplay",   "Data/Missions",       "Data/Chests",
        "Data/CardsStoreBlock",  "Data/InstertialRewards", "Data/WelcomeBack", "Data/StageResources",
        "Data/Manufactures",     "Data/Cards"};

    GameData() = default;
    // The card maps of manufactures and stage resources point at rows of Cards: a copy would
    // point into the original. Moving keeps every row where it is.
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;
    GameData(GameData&&) = default;
    GameData& operator=(GameData&&) = default;

    // Loads every resource in order (Missions and Chests with the reward-type rule), then
    // links them (Link).
    void Init();
    // The link passes over the tables as they stand, whether read by Init or built in code
    // (tests, benchmarks, tools): every index is rebuilt, then the rows are attached to one
    // another: Missions, Chests, StageResources, Manufactures, Cards. A broken link throws
    // ConfigError naming the file and member. Running it again changes nothing.
    void Link();
    bool Inited() const { return inited_; }

    // The first catalogue product, in file order, whose id is exactly `id`; nothing otherwise.
    const AppStoreProduct* GetAppStoreProductById(const std::string& id) const {
        return AppStore.GetAppStoreProductById(id);
    }
    const InGameProduct* GetInGameProductById(const std::string& id) const { return AppStore.GetInGameProductById(id); }

    AppStoreData AppStore;
    GameplayData Gameplay;
    MissionsData Missions;
    ChestsData Chests;
    zaridid::CardsStoreBlockSettings CardsStoreBlockSettings;
    zaridid::InstertialRewards InstertialRewards;
    WelcomeBackSettings WelcomeBack;
    StageResourcesData StageResources;
    ManufacturesData Manufactures;
    CardsData Cards;
    // No resource fills it.
    SlotsData Slots;

private:
    bool inited_ = false;
};

}  // namespace zaridid
