/*
 * Gives a reward its type tag, display name, formatted amount and JSON form. Reading stores the
 * amount as text first; once all members are read, AfterRead turns it into the count that the
 * other methods use.
 */
#include "game/config/Reward.h"

#include "game/config/JsonRead.h"
#include "game/numbers/NUtils.h"

namespace zaridid {

std::string RewardTypeTag(const char* simpleName) {
    return std::string(kRewardTypeNamespace) + "." + simpleName + ", " + kRewardTypeModule;
}

std::string Reward::Name() const {
    switch (rewardType_) {
        case zaridid::RewardType::MoneySoft: return "Coins";
        case zaridid::RewardType::MoneyHard: return "Gems";
        default: return "";
    }
}

std::string Reward::AmountString() const { return NUtils::FormatMoney(count_); }

const FieldTable<Reward>& Reward::JsonFields() {
    static const FieldTable<Reward> table{
        {"id", &Reward::id},
        {"RewardType",
         [](const Json& j, Reward& r, ReadContext& ctx) {
             zaridid::RewardType t{};
             ReadValue(j, t, ctx);
             r.SetRewardType(t);
         }},
        {"valueStr", &Reward::valueStr},
    };
    return table;
}

void Reward::AfterRead(ReadContext& ctx) {
    // Only empty text becomes 1; a written "0" is parsed and stays 0.
    count_ = valueStr.empty() ? BigInt(1) : ctx.ParseAmount(valueStr, "valueStr");
}

}  // namespace zaridid
