/*
 * Reads the production buildings from JSON, checks them and looks them up by id. Inner records
 * finish first: each product row parses its income, its building then parses the default count and
 * checks the cycle time, and the whole table is indexed last. Both lookups go through that index,
 * which stores positions in the list, so code that adds, removes or reorders buildings must
 * rebuild it before the next lookup.
 */
#include "game/config/ManufacturesData.h"

#include <cmath>
#include <limits>

#include "game/config/JsonRead.h"

namespace zaridid {

const FieldTable<ProductIncome>& ProductIncome::JsonFields() {
    static const FieldTable<ProductIncome> t{{"productId", &ProductIncome::productId},
                                             {"type", &ProductIncome::type},
                                             {"basicIncomeStr", &ProductIncome::basicIncomeStr}};
    return t;
}

void ProductIncome::AfterRead(ReadContext& ctx) {
    basicIncome = ctx.ParseAmount(basicIncomeStr, "basicIncomeStr");
    if (basicIncome.Sign() < 0) ctx.FailAt("basicIncomeStr", "an income cannot be negative");
    // The member's default covers only an absent type; a 0 written in the file overwrites that
    // default and is mapped back here.
    if (int(type) == 0) type = ProductType::Manufacture;
}

int64_t ManufactureData::GetProductBasicTimeInTicks(int64_t ticksInSecond) const {
    // Keep the product in a float: 0.7f is slightly below 0.7, and times 10,000,000 it rounds to
    // 7,000,000, while a double would truncate to 6,999,999.
    float ticks = basicTime * static_cast<float>(ticksInSecond);
    // A cycle too long for 64 bits (or not a number) must not become undefined behaviour.
    if (!(ticks < 9.2e18f)) return std::isnan(ticks) ? 0 : std::numeric_limits<int64_t>::max();
    // NaN has already returned 0, since the negated comparison above is true for it. Both bounds
    // lie just inside the 64-bit limit of about 9.223e18, so the cast below stays in range.
    if (ticks <= -9.2e18f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(ticks);
}

const FieldTable<ManufactureData>& ManufactureData::JsonFields() {
    using M = ManufactureData;
    // experienceRewardPerGoal and cards are left out, so members of those names in the file are
    // ignored.
    static const FieldTable<M> t{
        {"id", &M::id},
        {"name", &M::name},
        {"rank", &M::rank},
        {"basicTime", &M::basicTime},
        {"defaultCountStr", &M::defaultCountStr},
        {"unlockAtLevel", &M::unlockAtLevel},
        {"unlockPrice", &M::unlockPrice},
        {"products", &M::products},
        {"price", &M::price},
    };
    return t;
}

void ManufactureData::AfterRead(ReadContext& ctx) {
    defaultCount = ctx.ParseAmount(defaultCountStr, "defaultCountStr");
    if (defaultCount.Sign() < 0) ctx.FailAt("defaultCountStr", "a count cannot be negative");
    // A cycle of no time would deliver without end; one too long for the clock never ends.
    if (!(basicTime > 0) || !std::isfinite(basicTime) || basicTime > 1e9f)
        ctx.FailAt("basicTime", "a production cycle takes a positive number of seconds (at most 10^9)");
    if (experienceRewardPerGoal < 0) ctx.FailAt("experienceRewardPerGoal", "experience cannot be negative");
}

const ManufactureData* ManufacturesData::GetManufactureById(int id) const {
    auto it = manufacturesById.find(id);
    return it == manufacturesById.end() ? nullptr : &manufactures[it->second];
}

ManufactureData* ManufacturesData::GetManufactureById(int id) {
    auto it = manufacturesById.find(id);
    return it == manufacturesById.end() ? nullptr : &manufactures[it->second];
}

void ManufacturesData::BuildIndex() {
    manufacturesById.clear();
    // Assignment lets the later duplicate win: ids 5, 7, 5 give 5 → 2 and 7 → 1.
    for (size_t i = 0; i < manufactures.size(); ++i) manufacturesById[manufactures[i].id] = i;
}

const FieldTable<ManufacturesData>& ManufacturesData::JsonFields() {
    static const FieldTable<ManufacturesData> t{{"manufactures", &ManufacturesData::manufactures}};
    return t;
}

}  // namespace zaridid
