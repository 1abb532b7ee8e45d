/*
 * Reads, adds, tests and spends the player's balances, and starts, initialises or takes over a
 * player's state. Soft money and experience go through Current(), which yields no planet until
 * Init has run; hard money sits in this object and needs no planet. Held feeds the price tests,
 * while UnitCost serves both the maximum count and the spending, which keeps their rounding equal.
 * DefaultStart and CopyPlayerFrom replace the saved parts first and end in Init, which binds them
 * to this player and announces it as ready.
 */
#include "game/model/PlayerData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Prefs.h"
#include "game/config/GameData.h"

namespace zaridid {

using engine::Clock;

const std::vector<const char*>& PlayerPrefsKeys() {
    static const std::vector<const char*> keys{
        "wuyfn283rtycn83etfc3rt4c", "ueicyn5784t35yc83457cty", "ruy3n874xz3948rymx34r", "o54iubym4u59846vm345",
        "43v89netyc8nert3cn834crt", "eruycberuwtfxb832tb46tr384", "starterpack", "gdpr", "rateus", "rateValue",
        "isRateIsShown", "eruicty8n574t6yvn34yxt23", "uewytn86b382txr7b2z23ex23", "vippopup",
        "timeOfLastBubbleSpawn", "timeOfLastBubbleChargeSpawn", "timeOfLastKillableCreatureSpawn",
        "ruetvhnruivghrnite", "cr2tbct34bc72tbx32dx56v3r", "2ctynyv5vb4n572c4334", "tutorPressDropPod",
        "difygc34ne98rtycnerfcefcr1", "difygc34ne98rtycnerfcefcr2", "difygc34ne98rtycnerfcefcr3",
        "difygc34ne98rtycnerfcefcr4", "difygc34ne98rtycnerfcefcr5", "difygc34ne98rtycnerfcefcr6",
        "pushChestReadyCode", "pushAdsBoosterReadyCode"};
    return keys;
}

void DeleteAllPlayerPrefs() {
    for (const char* key : PlayerPrefsKeys()) engine::Prefs::DeleteKey(key);
}

// A null context is replaced by the shared empty one, so context_ can be dereferenced without a
// test; what it holds, such as data, may still be null.
PlayerData::PlayerData(GameContext* context) : context_(context ? context : &GameContext::Empty()) {
    PlanetsSave.Bind(this);
    Timers.Init(this);
}

// ---- money of the current planet ----

BigInt PlayerData::MoneySoft() const {
    const PlanetSave* p = Current();
    return p ? p->MoneySoft : BigInt();
}

void PlayerData::SetMoneySoft(const BigInt& value) {
    PlanetSave* p = Current();
    if (!p) return;
    p->MoneySoft = value;
    ++Version;
}

BigInt PlayerData::TempMoneySoft() {
    PlanetSave* p = Current();
    if (!p) return BigInt();
    // This read also writes: with no holder the shown amount snaps to the real balance. With a
    // balance of 100 and a shown 60, it returns 100 without holders and 60 while one is held.
    if (p->SoftSyncHoldersCount <= 0) p->_tempMoneySoft = p->MoneySoft;
    return p->_tempMoneySoft;
}

void PlayerData::SetTempMoneySoft(const BigInt& value) {
    if (PlanetSave* p = Current()) p->_tempMoneySoft = value;
}

BigInt PlayerData::MoneyExperience() const {
    const PlanetSave* p = Current();
    return p ? p->MoneyExperience() : BigInt();
}

void PlayerData::SetMoneyExperience(const BigInt& value) {
    if (PlanetSave* p = Current()) p->SetMoneyExperience(value);
}

BigInt PlayerData::TempMoneyExperience() {
    PlanetSave* p = Current();
    if (!p) return BigInt();
    if (p->ExpSyncHoldersCount <= 0) p->_tempMoneyExperience = p->MoneyExperience();
    return p->_tempMoneyExperience;
}

void PlayerData::SetTempMoneyExperience(const BigInt& value) {
    if (PlanetSave* p = Current()) p->_tempMoneyExperience = value;
}

// ---- adding ----

void PlayerData::SetMoneyHard(const BigInt& value, bool force) {
    // Setting the same amount raises no event.
    if (value == _moneyHard) return;
    MoneyData data;
    data.moneyType = MoneyType::Hard;
    data.lastValue = _moneyHard;
    data.currentValue = value;
    data.isForceApply = force;
    // Stored before the event goes out, so a listener that reads MoneyHard() sees the new balance.
    _moneyHard = value;
    ConsumableChanged.Raise(EventArgsGeneric<MoneyData>(std::move(data)));
}

void PlayerData::AddMoney(MoneyType type, const BigInt& amount, bool shouldUpdateTempMoney) {
    switch (type) {
        case MoneyType::Soft:
            if (!Current()) return;
            // The shown amount must move first. Without holders, reading it copies the balance, so
            // 100 plus 20 gives 120 for both; after the real change the read would already give
            // 120 and the sum would be 140.
            if (shouldUpdateTempMoney) SetTempMoneySoft(TempMoneySoft() + amount);
            SetMoneySoft(MoneySoft() + amount);
            break;
        case MoneyType::Experience: {
            if (!Current()) return;
            // The displayed amount is read before the real one changes, so it moves by the
            // same amount instead of snapping to the new balance.
            BigInt shown = TempMoneyExperience();
            MoneyData data;
            data.moneyType = MoneyType::Experience;
            data.lastValue = MoneyExperience();
            SetMoneyExperience(data.lastValue + amount);
            // Read back from the planet, so the event carries what its setter left.
            data.currentValue = MoneyExperience();
            ConsumableChanged.Raise(EventArgsGeneric<MoneyData>(std::move(data)));
            if (shouldUpdateTempMoney) SetTempMoneyExperience(shown + amount);
            break;
        }
        case MoneyType::Hard:
            // SetMoneyHard raises ConsumableChanged, CallOnChanged then raises Version, and the
            // save comes last so that it includes both.
            SetMoneyHard(_moneyHard + amount, false);
            CallOnChanged();
            SaveNow();
            break;
        default:
            break;
    }
}

void PlayerData::AddTempMoney(MoneyType type, const BigInt& amount) {
    if (type == MoneyType::Soft) {
        // The sum lasts only while a holder is registered; otherwise the next read returns the
        // real balance.
        SetTempMoneySoft(TempMoneySoft() + amount);
    } else if (type == MoneyType::Experience) {
        SetTempMoneyExperience(TempMoneyExperience() + amount);
    }
}

// ---- testing and counting ----

bool PlayerData::EnoughMoney(MoneyType type, const BigInt& amount) const {
    switch (type) {
        case MoneyType::Soft:
            return MoneySoft() >= amount;
        case MoneyType::Experience:
            return MoneyExperience() >= amount;
        case MoneyType::Hard:
            return MoneyHard() >= amount;
        default:
            return false;
    }
}

// On false, held is left untouched. Planet products need an initialized player with a current
// planet and a matching entry, whereas the three money types succeed at once, with 0 when there is
// no planet.
bool PlayerData::Held(const InGamePrice& price, BigInt& held) const {
    switch (price.type) {
        case ProductType::Manufacture:
        case ProductType::StageResource: {
            const PlanetSave* p = Current();
            if (!p) return false;
            const IProduct* product = price.type == ProductType::Manufacture
                                          ? static_cast<const IProduct*>(p->GetManufacture(price.resourceId))
                                          : static_cast<const IProduct*>(p->GetStageResources(price.resourceId));
            if (!product) return false;
            held = product->Value();
            return true;
        }
        case ProductType::MoneySoft:
            held = MoneySoft();
            return true;
        case ProductType::MoneyExperience:
            held = MoneyExperience();
            return true;
        case ProductType::MoneyHard:
            held = MoneyHard();
            return true;
        default:
            return false;
    }
}

bool PlayerData::EnoughMoney(const InGamePrice& price, const BigInt& count) const {
    BigInt held;
    if (!Held(price, held)) return false;
    // Tests the price without a discount. With 30 held and a value of 7, a count of 4 leaves 2 and
    // passes, while 5 leaves -5 and fails.
    return held - price.value * count >= BigInt(0);
}

bool PlayerData::EnoughMoney(int id, ProductType type, const BigInt& value) const {
    InGamePrice price;
    price.resourceId = id;
    price.type = type;
    price.value = value;
    return EnoughMoney(price, BigInt(1));
}

bool PlayerData::EnoughMoney(const std::vector<InGamePrice>& prices, const BigInt& count) const {
    // Stops at the first price that fails; an empty list passes.
    return std::all_of(prices.begin(), prices.end(), [&](const InGamePrice& p) { return EnoughMoney(p, count); });
}

BigInt PlayerData::UnitCost(const InGamePrice& price, const BigInt& discountTimes) {
    // Soft money takes no discount; a missing or broken divisor counts as none, and a unit
    // never costs less than 1.
    BigInt divisor = price.type == ProductType::MoneySoft || discountTimes < BigInt(1) ? BigInt(1) : discountTimes;
    // The division drops the remainder: 10 with a divisor of 3 costs 3, and 2 with a divisor of 5
    // gives 0, which is raised to 1.
    BigInt unit = price.value / divisor;
    return unit < BigInt(1) ? BigInt(1) : unit;
}

BigInt PlayerData::MaxAvailableResources(const InGamePrice& price, const BigInt& discountTimes) const {
    // Prices in other types, experience and hard money among them, report 0 whatever the balance.
    if (price.type != ProductType::MoneySoft && price.type != ProductType::StageResource &&
        price.type != ProductType::Manufacture)
        return BigInt(0);
    BigInt held;
    // Stopping at zero or below keeps a negative count from reaching the list version, where a
    // negative result means that no price has been seen yet.
    if (!Held(price, held) || held.Sign() <= 0) return BigInt(0);
    // UnitCost is at least 1, so this cannot divide by zero. With 10 held and a unit of 3 the
    // answer is 3.
    return held / UnitCost(price, discountTimes);
}

BigInt PlayerData::MaxAvailableResources(const std::vector<InGamePrice>& prices, const BigInt& discountTimes) const {
    BigInt result(-1);
    for (const InGamePrice& price : prices) {
        BigInt m = MaxAvailableResources(price, discountTimes);
        if (m.IsZero()) return m;
        // The starting -1 is replaced by the first count, then by smaller ones: counts of 7 and 4
        // give 4.
        if (result.Sign() < 0 || result > m) result = m;
    }
    return result;
}

// ---- spending ----

void PlayerData::SpendMoney(const InGamePrice& price, const BigInt& count, const BigInt& discountTimes,
                            bool shouldUpdateTempMoney) {
    // Rounding happens per unit, before multiplying: a value of 10 with a discount of 3 and a
    // count of 5 costs 3 * 5 = 15, not 50 / 3 = 16. That matches the units counted by
    // MaxAvailableResources.
    BigInt total = UnitCost(price, discountTimes) * count;
    switch (price.type) {
        case ProductType::Manufacture:
        case ProductType::StageResource:
            PlanetsSave.SubstractResources(price.resourceId, total, price.type);
            break;
        case ProductType::MoneySoft:
            if (!Current()) return;
            // Shown amount before real one, for the same reason as in AddMoney; the other order
            // could subtract the total twice.
            if (shouldUpdateTempMoney) SetTempMoneySoft(TempMoneySoft() - total);
            SetMoneySoft(MoneySoft() - total);
            break;
        case ProductType::MoneyExperience:
            if (!Current()) return;
            if (shouldUpdateTempMoney) SetTempMoneyExperience(TempMoneyExperience() - total);
            SetMoneyExperience(MoneyExperience() - total);
            break;
        case ProductType::MoneyHard:
            SetMoneyHard(_moneyHard - total, true);
            // Gems are bought with real money: a spend must be on disk before the game goes on.
            if (total.Sign() != 0) SaveNow();
            break;
        default:
            break;
    }
}

void PlayerData::SpendMoney(int id, ProductType type, const BigInt& value) {
    InGamePrice price;
    price.resourceId = id;
    price.type = type;
    price.value = value;
    // A count and divisor of 1 leave a value of 1 or more unchanged.
    SpendMoney(price, BigInt(1), BigInt(1), true);
}

void PlayerData::SpendMoney(const std::vector<InGamePrice>& prices, const BigInt& count, const BigInt& discountTimes) {
    // Prices are paid one after another with nothing rolled back, so the caller has to test the
    // whole list beforehand.
    for (const InGamePrice& price : prices) SpendMoney(price, count, discountTimes, true);
}

bool PlayerData::SpendMoney(MoneyType type, const BigInt& amount, GameCategory, GameScreen, const std::string&,
                            bool shouldUpdateTempMoney) {
    // Tested before anything changes, so a refusal leaves both balances as they were. Types
    // outside the three below are refused here too.
    if (!EnoughMoney(type, amount)) return false;
    switch (type) {
        case MoneyType::Soft:
            if (shouldUpdateTempMoney) SetTempMoneySoft(TempMoneySoft() - amount);
            SetMoneySoft(MoneySoft() - amount);
            break;
        case MoneyType::Experience:
            if (shouldUpdateTempMoney) SetTempMoneyExperience(TempMoneyExperience() - amount);
            SetMoneyExperience(MoneyExperience() - amount);
            break;
        case MoneyType::Hard:
            SetMoneyHard(_moneyHard - amount, false);
            CallOnChanged();
            SaveNow();
            break;
        default:
            break;
    }
    return true;
}

bool PlayerData::SpendMoney(const Price& price, GameCategory category, GameScreen screen, const std::string& itemId) {
    return SpendMoney(price.priceType, price.priceValue, category, screen, itemId, true);
}

// ---- income clock ----

int64_t PlayerData::TimeSinceLastIncomeInTicks() const { return Clock::UtcNowTicks() - Timers.lastIncomeTime; }

float PlayerData::TimeSinceLastIncomeInSeconds() const {
    // Whole seconds: the integer division drops the fraction before the conversion, so 2.9 seconds
    // read as 2.
    return float(TimeSinceLastIncomeInTicks() / PlayerTimers::kTicksInSecond);
}

float PlayerData::ProgressToNextIncome() const {
    const GameData* data = context_->data;
    if (!data) return 0.0f;
    constexpr int64_t T = PlayerTimers::kTicksInSecond;
    // The configured time loses its fraction before it becomes ticks.
    int64_t period = int64_t(std::trunc(double(data->Gameplay.baseSoftIncomeTime))) * T;
    int64_t left = Timers.lastIncomeTime + period - Clock::UtcNowTicks();
    // Progress moves during the last second alone. With a period of 10 seconds, 5 elapsed gives 1
    // - 5 = -4, clamped to 0; 9.75 elapsed gives 0.75; an overdue payment stays at 1.
    return std::clamp(1.0f - float(double(left) / double(T)), 0.0f, 1.0f);
}

void PlayerData::CallOnChanged() {
    // Raised before the event, so listeners already see the new number.
    ++Version;
    OnChanged.Raise();
}

void PlayerData::SaveNow() { context_->SaveNow(); }

// ---- life cycle ----

void PlayerData::DefaultStart() {
    DeleteAllPlayerPrefs();
    DefaultData = true;
    PlayerConfig = zaridid::PlayerConfig();
    PlanetsSave = zaridid::PlanetsSave();
    // The fresh object has no owner, so it is bound again; SetCurrentPlanet below needs the owner
    // to raise its event.
    PlanetsSave.Bind(this);
    Timers = PlayerTimers();
    Timers.Init(this);
    OffersQueue = zaridid::OffersQueue();
    ManufacturesSave = zaridid::ManufacturesSave();
    // Must follow the replacement of Timers, which would discard the value.
    Timers.lastIncomeTime = Clock::UtcNowTicks();
    NoAds = 0;
    PlayerInventory = zaridid::PlayerInventory();
    Version = 0;
    // Listeners of OnCurrentPlanetChanged run here before planet 1 exists, so CurrentPlanet()
    // still gives them null.
    PlanetsSave.SetCurrentPlanet(1, false);
    PlanetsSave.AddPlanet(1, false);
    // Asks PlanetsSave directly, because Current() returns null on a player not yet initialized.
    if (PlanetSave* planet = PlanetsSave.CurrentPlanet()) {
        planet->DefaultResources(true);
        planet->UpdateGameVersion();
    }
    SetMoneyHard(BigInt(0), true);
    GlobalVersion = GLOBAL_VERSION_VALUE;
    Init();
}

void PlayerData::Init() {
    PlanetsSave.Init(this);
    Timers.Init(this);
    OffersQueue.Init();
    // Set before the event, so its listeners can already read and change the planet's money. A
    // repeated Init raises the event again.
    initialized_ = true;
    InitializedEvent.Raise();
}

void PlayerData::CopyPlayerFrom(PlayerData& other) {
    // Raises ConsumableChanged, if the amount differs, while this player's old planets are still
    // in place.
    SetMoneyHard(other._moneyHard, true);
    Timers = std::move(other.Timers);
    // The moved object brings along the other player's back pointer; Init() below points it and
    // its planets at this player. Afterwards other no longer owns its planets and should not be
    // used as a player.
    PlanetsSave = std::move(other.PlanetsSave);
    NoAds = other.NoAds;
    Version = other.Version;
    PlayerConfig = other.PlayerConfig;
    GlobalVersion = other.GlobalVersion;
    ManufacturesSave = std::move(other.ManufacturesSave);
    PlayerInventory = std::move(other.PlayerInventory);
    OffersQueue = std::move(other.OffersQueue);
    Init();
}

// The saved text is refreshed from the number here; changes of hard money do not touch it, so this
// has to run before the fields are written.
void PlayerData::BeforeWrite() { MoneyHardStr = _moneyHard.ToString(); }

void PlayerData::AfterRead() {
    // An empty text keeps the present balance. Otherwise listeners are told of the loaded amount
    // as a forced change.
    if (!MoneyHardStr.empty()) SetMoneyHard(BigInt::Parse(MoneyHardStr), true);
}

}  // namespace zaridid
