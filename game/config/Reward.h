// Reward.h — the reward model: the IReward interface and the concrete Reward.
//
//   RewardList rewards = chest.rewards;                   // shared, never copied deep
//   for (auto& r : rewards) if (r->GetRewardType() == RewardType::Chest) ...
//   Reward coins(RewardType::MoneySoft, BigInt(500));    // id 0
//
// Rewards are held as std::shared_ptr<IReward>: a mission save holds the same reward
// objects as the configured mission, and code decides by GetRewardType(), never by
// casting. Templates (card and experience settings) live in RewardSettings.h. Granting a
// reward to the player, the list expansion and the card draw are not here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/config/GameTypes.h"
#include "game/config/JsonFwd.h"
#include "game/numbers/BigInt.h"

namespace zaridid {

class Reward;

// The save file's "$type" texts: namespace, class, ", ", module.
inline constexpr const char* kRewardTypeNamespace = "Zaridid";
inline constexpr const char* kRewardTypeModule = "Zaridid";

class IReward {
public:
    virtual ~IReward() = default;

    // The properties `id` and `RewardType`; spelt Get... because the names are taken by
    // the fields and the enumeration.
    virtual int GetId() const = 0;
    virtual zaridid::RewardType GetRewardType() const = 0;
    virtual std::string AmountString() const = 0;
    virtual BigInt Count() const = 0;
    virtual void SetCount(const BigInt& count) = 0;
    virtual std::string Name() const = 0;
    virtual bool CanStack() const = 0;
    virtual std::vector<Reward> GenerateReward(engine::Random& rng) const = 0;

    // The "$type" text the save writer puts first in a tagged reward.
    virtual std::string TypeTag() const = 0;
    // Refreshes the text mirrors before the reward is written.
    virtual void BeforeWrite() {}
};

using RewardList = std::vector<std::shared_ptr<IReward>>;

// "Zaridid.<SimpleName>, Zaridid".
std::string RewardTypeTag(const char* simpleName);

class Reward : public IReward {
public:
    static constexpr const char* SimpleName = "Reward";

    Reward() = default;
    explicit Reward(zaridid::RewardType type) : rewardType_(type) {}
    Reward(zaridid::RewardType type, BigInt count) : rewardType_(type), count_(std::move(count)) {}
    Reward(int rewardId, zaridid::RewardType type, BigInt count)
        : id(rewardId), rewardType_(type), count_(std::move(count)) {}

    int id = 0;
    // The file form of Count; empty or absent reads as 1.
    std::string valueStr;

    int GetId() const override { return id; }
    zaridid::RewardType GetRewardType() const override { return rewardType_; }
    void SetRewardType(zaridid::RewardType type) { rewardType_ = type; }
    // "Coins" and "Gems" are brand words, shown untranslated.
    std::string Name() const override;
    std::string AmountString() const override;
    BigInt Count() const override { return count_; }
    void SetCount(const BigInt& count) override { count_ = count; }
    bool CanStack() const override { return true; }
    std::vector<Reward> GenerateReward(engine::Random&) const override { return {*this}; }
    std::string TypeTag() const override { return RewardTypeTag(SimpleName); }
    void BeforeWrite() override { valueStr = count_.ToString(); }

    static const FieldTable<Reward>& JsonFields();
    void AfterRead(ReadContext& ctx);

private:
    zaridid::RewardType rewardType_{};
    BigInt count_;
};

}  // namespace zaridid
