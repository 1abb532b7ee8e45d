// ManufacturesData.h — "Data/Manufactures": every production building, what it costs, what
// it yields per cycle and when it unlocks.
//
//   const ManufactureData* m = Core::GameData()->Manufactures.GetManufactureById(101);
//   int64_t cycle = m->GetProductBasicTimeInTicks();         // basicTime in 100 ns ticks
//   for (const ProductIncome& p : m->products) ...;          // per unit and cycle
//   const CardData* automation = m->cards.Get(CardUpgradeType::Automatization);
//
// Read once at start-up. experienceRewardPerGoal comes from the stage resource that lists
// the manufacture, `cards` from the card table (both link passes run in GameData::Init).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/config/GameTypes.h"
#include "game/config/JsonFwd.h"
#include "game/numbers/BigInt.h"

namespace zaridid {

// What one unit yields per production cycle.
struct ProductIncome {
    int productId = 0;
    // 0 or absent reads as Manufacture.
    ProductType type = ProductType::Manufacture;
    std::string basicIncomeStr;
    // Computed from basicIncomeStr.
    BigInt basicIncome;

    static const FieldTable<ProductIncome>& JsonFields();
    void AfterRead(ReadContext& ctx);
};

struct ManufactureData {
    // The timers' default ticks per second (100 ns ticks).
    static constexpr int64_t kTicksInSecond = 10'000'000;

    int id = 0;
    std::string name;
    int rank = 0;
    float basicTime = 0;
    std::string defaultCountStr = "1";
    // Computed from defaultCountStr.
    BigInt defaultCount = 1;
    int unlockAtLevel = 0;
    std::vector<InGamePrice> unlockPrice;
    std::vector<ProductIncome> products;
    std::vector<InGamePrice> price;
    // Computed by the stage resources' link pass.
    int experienceRewardPerGoal = 0;
    // Computed by the card link pass.
    CardMap cards;

    // basicTime × ticks per second, multiplied in single precision and truncated.
    int64_t GetProductBasicTimeInTicks(int64_t ticksInSecond = kTicksInSecond) const;

    static const FieldTable<ManufactureData>& JsonFields();
    void AfterRead(ReadContext& ctx);
};

struct ManufacturesData {
    std::vector<ManufactureData> manufactures;
    // Computed: id → index in `manufactures`; a later entry with the same id replaces an earlier one.
    std::unordered_map<int, size_t> manufacturesById;

    // Nothing when the id is not in the table.
    const ManufactureData* GetManufactureById(int id) const;
    ManufactureData* GetManufactureById(int id);

    // Link pass: rebuilds manufacturesById (the same result as after reading).
    void Init() { BuildIndex(); }

    static const FieldTable<ManufacturesData>& JsonFields();
    void AfterRead(ReadContext&) { BuildIndex(); }
    void BuildIndex();
};

}  // namespace zaridid
