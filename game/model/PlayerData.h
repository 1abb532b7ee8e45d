// PlayerData.h — the root of the player's saved state and the one place money is read,
// added, tested and spent.
//
//   PlayerData p(&context);                                   // the start-up's: *Core::Player()
//   p.DefaultStart();                                          // a new game
//   p.AddMoney(MoneyType::Soft, BigInt(100), true);
//   if (p.EnoughMoney(data.price, 5)) p.SpendMoney(data.price, 5, discount);
//   BigInt canBuy = p.MaxAvailableResources(data.price, discount);   // -1 for an empty list
//   p.ConsumableChanged.Add([](const EventArgsGeneric<MoneyData>& e) { ... });
//
// Made empty with the registry; the save load or a new game fills it and calls Init(), after
// which it is Initialized. Soft money and experience belong to the current planet, hard
// money to the player. The displayed ("temp") amounts let flying reward effects count up to
// a balance that has already changed. Price operations spend without checking: the caller
// tests with EnoughMoney or MaxAvailableResources first. Member names are the save file's
// keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/config/GameTypes.h"
#include "game/events/EventArgs.h"
#include "game/model/GameContext.h"
#include "game/numbers/BigInt.h"
#include "game/model/ManufactureSave.h"
#include "game/model/PlanetsSave.h"
#include "game/model/PlayerRecords.h"
#include "game/model/PlayerTimers.h"

namespace zaridid {

struct MoneyData {
    BigInt currentValue;
    bool isForceApply = false;
    BigInt lastValue;
    MoneyType moneyType = MoneyType::Soft;
};

class PlayerData {
public:
    static constexpr int GLOBAL_VERSION_VALUE = 100;

    // `context` is what the player's rules read from outside (configuration, clock, texts,
    // random source, the save); it outlives this object. Without one, nothing is there.
    explicit PlayerData(GameContext* context = nullptr);
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // ---- events ----
    engine::Event<> InitializedEvent;
    engine::Event<const EventArgsGeneric<MoneyData>&> ConsumableChanged;
    engine::Event<> OnChanged;
    engine::Event<> OnCurrentPlanetChanged;

    bool Initialized() const { return initialized_; }
    GameContext& Context() const { return *context_; }

    // ---- money of the current planet (0, and writes ignored, before Initialized) ----
    BigInt MoneySoft() const;
    // Also counts as a change (Version + 1); raises nothing.
    void SetMoneySoft(const BigInt& value);
    BigInt TempMoneySoft();
    void SetTempMoneySoft(const BigInt& value);
    BigInt MoneyExperience() const;
    // Through the planet's setter, which reports the change on its goal hub.
    void SetMoneyExperience(const BigInt& value);
    BigInt TempMoneyExperience();
    void SetTempMoneyExperience(const BigInt& value);
    // Readable (and settable) before Initialized.
    const BigInt& MoneyHard() const { return _moneyHard; }

    // ---- operations ----
    void SetMoneyHard(const BigInt& value, bool force);
    void AddMoney(MoneyType type, const BigInt& amount, bool shouldUpdateTempMoney);
    void AddTempMoney(MoneyType type, const BigInt& amount);

    bool EnoughMoney(MoneyType type, const BigInt& amount) const;
    bool EnoughMoney(const InGamePrice& price, const BigInt& count) const;
    bool EnoughMoney(int id, ProductType type, const BigInt& value) const;
    bool EnoughMoney(const std::vector<InGamePrice>& prices, const BigInt& count) const;
    bool EnoughMoney(const Price& price) const { return EnoughMoney(price.priceType, price.priceValue); }

    // How many units of the price can be paid for with the discount applied (soft-money
    // prices take no discount; a unit never costs less than 1).
    BigInt MaxAvailableResources(const InGamePrice& price, const BigInt& discountTimes) const;
    // The smallest count over the list; 0 as soon as one is 0; -1 for an empty list.
    BigInt MaxAvailableResources(const std::vector<InGamePrice>& prices, const BigInt& discountTimes) const;

    void SpendMoney(const InGamePrice& price, const BigInt& count, const BigInt& discountTimes,
                    bool shouldUpdateTempMoney);
    void SpendMoney(int id, ProductType type, const BigInt& value);
    void SpendMoney(const std::vector<InGamePrice>& prices, const BigInt& count, const BigInt& discountTimes);
    // Tests the amount first and returns whether it paid. category, screen and itemId are the
    // analytics context and change nothing here.
    bool SpendMoney(MoneyType type, const BigInt& amount, GameCategory category, GameScreen screen,
                    const std::string& itemId, bool shouldUpdateTempMoney);
    bool SpendMoney(const Price& price, GameCategory category, GameScreen screen, const std::string& itemId);

    // Device UTC time since the last soft-money payment.
    int64_t TimeSinceLastIncomeInTicks() const;
    float TimeSinceLastIncomeInSeconds() const;
    // 1 minus the seconds left until the next soft-money payment, kept within 0..1.
    float ProgressToNextIncome() const;

    void CallOnChanged();
    void ClearTimers() { Timers.ClearTimers(); }

    // ---- life cycle ----
    // A new game: the game's stored preferences wiped, planet 1 filled from the
    // configuration, every amount at its start.
    void DefaultStart();
    void Init();
    // Takes over a separately loaded player data (its objects, not copies), then Init().
    void CopyPlayerFrom(PlayerData& other);

    void BeforeWrite();
    // Hard money from its text when there is one (a bad text throws engine::FormatError).
    void AfterRead();

    // ---- saved ----
    std::string MoneyHardStr;
    zaridid::OffersQueue OffersQueue;
    PlayerTimers Timers;
    zaridid::PlanetsSave PlanetsSave;
    zaridid::PlayerInventory PlayerInventory;
    zaridid::ManufacturesSave ManufacturesSave;
    zaridid::PlayerConfig PlayerConfig;
    int NoAds = 0;
    int64_t Version = 0;
    int GlobalVersion = 0;
    bool DefaultData = false;
    BigInt _moneyHard;

    // Writes the save now; every change of hard money calls it before the game goes on.
    void SaveNow();

private:
    PlanetSave* Current() const { return initialized_ ? PlanetsSave.CurrentPlanet() : nullptr; }
    // The amount held of a price's product; false for a type that is not held.
    bool Held(const InGamePrice& price, BigInt& held) const;
    static BigInt UnitCost(const InGamePrice& price, const BigInt& discountTimes);

    GameContext* context_;
    bool initialized_ = false;
};

// The stored preferences of a game in progress (the device settings are not among them).
const std::vector<const char*>& PlayerPrefsKeys();
// Deletes every key of PlayerPrefsKeys() from the preference store.
void DeleteAllPlayerPrefs();

}  // namespace zaridid
