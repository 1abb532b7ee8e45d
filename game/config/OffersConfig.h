// OffersConfig.h — "Configs/OffersConfig": the timed offers, in schedule order, with the gaps
// between their showing windows.
//
//   OffersConfig config = OffersConfig::Load();            // throws ConfigError
//   for (const OfferInfo& o : config.Offers()) o.GetRewards();
//   const OfferInfo* offer = config.GetOfferByUid("offer_chest_1");
//
// The offers queue, the listing and the grant are the offers manager's; this file only
// reads the asset. Amount texts (the price's valueStr, every reward row's Value) are parsed
// when the file is read, so a bad one stops the start-up instead of the first listing.
#pragma once

#include <string>
#include <vector>

#include "game/config/Reward.h"
#include "game/config/GameTypes.h"
#include "game/config/JsonFwd.h"

namespace zaridid {

// One reward row of an offer.
struct RewardInfo {
    std::string editorName;  // a label for the editor only
    int Uid = 0;             // becomes the reward's id
    std::string Value;       // decimal amount
    zaridid::RewardType RewardType{};

    // Reward(Uid, RewardType, the amount of Value); throws engine::FormatError on a bad Value.
    zaridid::Reward ToReward() const;
    // Logs "<parser message>  <index> <context> <Value>" as an error when Value does not
    // parse; changes nothing. Returns whether it parsed.
    bool Validate(const std::string& context, int index) const;

    static const FieldTable<RewardInfo>& JsonFields();
    void AfterRead(ReadContext& ctx);
};

struct OfferInfo {
    std::string editorName;
    std::string uid;  // also the id of the catalogue product in Data/AppStore inAppProducts
    std::string NameLocaleKey;
    std::string DescriptionLocaleKey;
    std::string ProductKey;
    int LifeTimeSec = 0;
    InGamePrice Price;
    bool CanBeRotated = false;
    std::vector<RewardInfo> Rewards;

    // One Reward per row, in order.
    RewardList GetRewards() const;

    static const FieldTable<OfferInfo>& JsonFields();
    // A showing window of at least a second.
    void AfterRead(ReadContext& ctx);
};

class IOffersConfig {
public:
    virtual ~IOffersConfig() = default;
    virtual const std::vector<OfferInfo>& Offers() const = 0;
    virtual int CooldownAfterBuyTime() const = 0;
    virtual int NextOfferTime() const = 0;
};

class OffersConfig : public IOffersConfig {
public:
    static constexpr const char* Resource = "Configs/OffersConfig";

    // Seconds between one offer's window and the next in the schedule.
    int _nextOfferTime = 0;
    // Seconds a rotatable offer stays away after its product was granted.
    int _cooldownAfterBuyTime = 0;
    std::vector<OfferInfo> _offers;

    const std::vector<OfferInfo>& Offers() const override { return _offers; }
    int CooldownAfterBuyTime() const override { return _cooldownAfterBuyTime; }
    int NextOfferTime() const override { return _nextOfferTime; }

    // The first offer with that uid; nothing when none has it.
    const OfferInfo* GetOfferByUid(const std::string& uid) const;

    // Reads the asset; a missing or malformed one is a ConfigError naming file and member.
    static OffersConfig Load(const std::string& path = Resource);

    static const FieldTable<OffersConfig>& JsonFields();
    // Gaps and cool-downs of 0 or more.
    void AfterRead(ReadContext& ctx);
};

}  // namespace zaridid
