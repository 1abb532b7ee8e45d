/*
 * Reads the timed offers, refuses bad values while reading and turns reward rows into reward
 * objects. Each row proves that its amount parses, its offer then checks the showing time, and the
 * config checks its own gaps last. A row keeps its amount as text, so making a reward parses it
 * again; a row filled by code has not passed the check at reading, and its conversion can throw.
 */
#include "game/config/OffersConfig.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "game/config/JsonRead.h"

namespace zaridid {

Reward RewardInfo::ToReward() const { return Reward(Uid, RewardType, BigInt::Parse(Value)); }

bool RewardInfo::Validate(const std::string& context, int index) const {
    try {
        BigInt::Parse(Value);
        return true;
    } catch (const std::exception& e) {
        // The parser's exception ends here as a log entry, so a caller can go on to the next row;
        // ToReward lets the same exception through.
        engine::Log::Error("{}  {} {} {}", e.what(), index, context, Value);
        return false;
    }
}

const FieldTable<RewardInfo>& RewardInfo::JsonFields() {
    static const FieldTable<RewardInfo> t{{"editorName", &RewardInfo::editorName},
                                          {"Uid", &RewardInfo::Uid},
                                          {"Value", &RewardInfo::Value},
                                          {"RewardType", &RewardInfo::RewardType}};
    return t;
}

// The parsed number is dropped; the call matters for its failure, which names the row's path.
void RewardInfo::AfterRead(ReadContext& ctx) { ctx.ParseAmount(Value, "Value"); }

RewardList OfferInfo::GetRewards() const {
    RewardList out;
    out.reserve(Rewards.size());
    // Each call makes new objects, so changing the count of a returned reward leaves the config
    // and earlier lists as they were.
    for (const RewardInfo& row : Rewards) out.push_back(std::make_shared<Reward>(row.ToReward()));
    return out;
}

void OfferInfo::AfterRead(ReadContext& ctx) {
    // An absent LifeTimeSec keeps its default of 0 and is refused too.
    if (LifeTimeSec <= 0) ctx.FailAt("LifeTimeSec", "an offer shows for at least a second");
}

void OffersConfig::AfterRead(ReadContext& ctx) {
    if (_nextOfferTime < 0) ctx.FailAt("_nextOfferTime", "a gap between offers cannot be negative");
    if (_cooldownAfterBuyTime < 0) ctx.FailAt("_cooldownAfterBuyTime", "a cool-down cannot be negative");
}

const FieldTable<OfferInfo>& OfferInfo::JsonFields() {
    using O = OfferInfo;
    static const FieldTable<O> t{{"editorName", &O::editorName},
                                 {"uid", &O::uid},
                                 {"NameLocaleKey", &O::NameLocaleKey},
                                 {"DescriptionLocaleKey", &O::DescriptionLocaleKey},
                                 {"ProductKey", &O::ProductKey},
                                 {"LifeTimeSec", &O::LifeTimeSec},
                                 {"Price", &O::Price},
                                 {"CanBeRotated", &O::CanBeRotated},
                                 {"Rewards", &O::Rewards}};
    return t;
}

// Uids are compared exactly, case included. The result points into this config's list and must not
// outlive it.
const OfferInfo* OffersConfig::GetOfferByUid(const std::string& uid) const {
    for (const OfferInfo& o : _offers)
        if (o.uid == uid) return &o;
    return nullptr;
}

// The reward-type rule stays off because offers hold plain RewardInfo rows, not IReward lists.
OffersConfig OffersConfig::Load(const std::string& path) { return LoadJsonData<OffersConfig>(path, false); }

const FieldTable<OffersConfig>& OffersConfig::JsonFields() {
    static const FieldTable<OffersConfig> t{{"_nextOfferTime", &OffersConfig::_nextOfferTime},
                                            {"_cooldownAfterBuyTime", &OffersConfig::_cooldownAfterBuyTime},
                                            {"_offers", &OffersConfig::_offers}};
    return t;
}

}  // namespace zaridid
