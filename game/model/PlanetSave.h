// PlanetSave.h — the state of one planet: its money, stage resources, manufactures, cards,
// regions, card-store slots, missions, tutorial stage, level and timestamps.
//
//   PlanetSave* planet = Core::Player()->PlanetsSave.CurrentPlanet();
//   planet->GiveProducts(data.products, count);        // production output
//   planet->GiveReward(Reward(RewardType::MoneySoft, BigInt(500)), false);
//   IProduct* p = planet->GetProduct(2, ProductType::StageResource);
//   if (planet->isAdsWindowBoosterReady()) ...
//
// A planet is created by PlanetsSave::AddPlanet, filled by DefaultResources(true) (a new
// game), made usable by Init(), and repaired by DefaultResources(false) after loading a save
// written by another version. Lookups of ids that have no entry return nothing. The planet
// reaches its player through the PlanetsSave that holds it and the configuration, clock
// and random source through the player's GameContext. Field names are the save file's keys.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "game/model/CardSave.h"
#include "game/model/CardStoreItemSave.h"
#include "game/config/ManufacturesData.h"
#include "game/model/MissionAction.h"
#include "game/model/ManufactureSave.h"
#include "game/model/MissionsSave.h"
#include "game/model/PlanetRecords.h"
#include "game/model/StageResourceSave.h"

namespace zaridid {

class Reward;
class PlayerData;
struct GameContext;
struct GameplayData;

using StageResourceList = std::vector<std::unique_ptr<StageResourceSave>>;
using CardList = std::vector<std::unique_ptr<CardSave>>;
using RegionList = std::vector<std::unique_ptr<RegionSave>>;
using CardStoreItemList = std::vector<std::unique_ptr<CardStoreItemSave>>;

class PlanetSave {
public:
    static constexpr int kRegionsCount = 10;

    // Raised when a level-up has been shown to its end, with the level.
    static inline engine::Event<int> LevelUpEnded;

    explicit PlanetSave(int id = 0);
    ~PlanetSave();
    PlanetSave(const PlanetSave&) = delete;
    PlanetSave& operator=(const PlanetSave&) = delete;

    // The player whose money and manufacture list this planet uses (PlanetsSave binds it).
    void Bind(PlayerData* player) { player_ = player; }
    PlayerData* Player() const { return player_; }
    // The player's context; an empty one before Bind.
    GameContext& Context() const;

    // After loading or creation: takes the player's manufacture list, rebuilds every lookup
    // and initialises the card saves and missions. Two entries with one id in a list are a
    // broken save: throws std::runtime_error naming the list and the id.
    void Init();
    // Fills (overwrite: a new game) or completes (a save from another version) the planet
    // from the configuration.
    void DefaultResources(bool overwrite);

    // ---- money ----
    const BigInt& MoneyExperience() const { return _moneyExperience; }
    // Raises OnProductValueChanged (MoneyExperience, 0, new - old).
    void SetMoneyExperience(const BigInt& value);

    // ---- lookups ----
    ManufactureSave* GetManufacture(int id) const;
    StageResourceSave* GetStageResources(int id) const;
    CardSave* GetCardSaveById(int id) const;
    RegionSave* GetRegion(int id) const;
    CardStoreItemSave* GetCardSaveItemById(int id) const;
    // StageResource: the stage resource, else the manufacture; any other type: the
    // manufacture, else the stage resource.
    IProduct* GetProduct(int id, ProductType searchPriorityType) const;

    // ---- amounts ----
    // StageResource or Manufacture with that id, through the value setters; anything else
    // changes nothing.
    void AddResources(int id, const BigInt& value, ProductType type);
    void SubstractResources(int id, const BigInt& value, ProductType type);
    // Production output: basicIncome × count of every listed product. Soft money goes to the
    // real amount only; the displayed one catches up by itself.
    void GiveProducts(const std::vector<ProductIncome>& products, const BigInt& count);
    void GiveReward(const Reward& reward, bool isInApp);

    // ---- regions ----
    // The first free region in list order; 0 when none is free.
    int GetFreeRegionId() const;

    // ---- card-store slots ----
    bool CardStoreItemExists(int id) const { return cardStoreItemsById.count(id) != 0; }
    void ClearCardStoreItems();
    void UpdateOldCardIds();
    void CleanCardSaveItems();
    void AddOldCardId(int id) { oldCardsOfferIds.push_back(id); }
    bool OldCardIdsContains(int id) const;

    // ---- card offer period (whole seconds since 1970) ----
    bool IsCurrentCardOfferOver() const;
    void ResetCardOfferStartTime();
    std::string GetCardOfferTimeLeft() const;

    // ---- ads booster (game clock) ----
    void InitLastAdsBoosterTick();
    void HandleAdsTimerFinished() { IsHandledAdsTimerFinished = true; }
    // In force: started no more than adsWindowBoostSec ago on the game clock, or the double
    // income bought. Never in force from the clock before the game clock has been sampled.
    bool isAdsWindowBoosterReady() const;
    bool IsAdsTimerActive() const;
    bool IsAdsTimerFinished() const;

    void UpdateGameVersion();

    // The save writer and reader call these hooks on every object they handle, each for its
    // own mirrors. Before writing: the amounts' texts.
    void BeforeWrite();
    // After reading: the amounts from their texts (a bad or missing text throws
    // engine::FormatError); experience through its setter; both displayed amounts equal to
    // the real ones.
    void AfterRead();

    // ---- saved ----
    int planetId = 0;
    BigInt MoneySoft;
    std::string MoneySoftStr;
    BigInt _moneyExperience;
    std::string MoneyExperienceStr;
    // The player's ManufacturesSave list (the same object).
    std::shared_ptr<ManufactureList> manufactures = std::make_shared<ManufactureList>();
    StageResourceList stageResources;
    CardList cards;
    RegionList regions;
    CardStoreItemList cardStoreItems;
    zaridid::TutorSave TutorSave;
    int currentLevel = 0;
    int64_t currentSoftPerSecond = 0;
    DailyCounter pushNotificationCount;
    int64_t lastFreeChestTakenTicks = 0;
    int64_t lastFreeMoneyTakenTicks = 0;
    int64_t lastAdsBoosterTick = 0;
    std::string lastGameVersion = "0";
    int numberOfInterstitialsShown = 0;
    int64_t cardOfferTimerStartSec = 0;
    MissionsSave missions;

    // ---- not saved ----
    BigInt _tempMoneySoft;
    BigInt _tempMoneyExperience;
    int ExpSyncHoldersCount = 0;
    int SoftSyncHoldersCount = 0;
    std::unordered_map<int, ManufactureSave*> manufacturesById;
    std::unordered_map<int, StageResourceSave*> stageResourcesById;
    std::unordered_map<int, CardSave*> cardsById;
    std::unordered_map<int, RegionSave*> regionsById;
    std::unordered_map<int, CardStoreItemSave*> cardStoreItemsById;
    std::vector<int> oldCardsOfferIds;
    bool IsHandledAdsTimerFinished = false;

    engine::Event<CardSave&> OnNewCard;
    GoalHub OnProductValueChanged;
    GoalHub OnCardsValueChanged;
    GoalHub OnCardUpgraded;
    engine::Event<int> OnLevelUp;
    engine::Event<int> OnLevelUpEnd;

private:
    // Whole seconds since the booster started on the game clock; false when the game clock
    // has not been sampled yet.
    bool AdsBoosterElapsed(int64_t& elapsed) const;
    void CreateRegions();
    int64_t CardOfferPeriod() const;
    const GameplayData* Gameplay() const;

    PlayerData* player_ = nullptr;
};

}  // namespace zaridid
