// RewardSettings.h — the two reward templates, which become concrete rewards when handed out.
//
//   CardRewardSettings cards;  cards.value = 2.5;  cards.rarity = Rarity::Rare;
//   ExperienceRewardSettings xp;  xp.min = 10;  xp.max = 20;
//   std::vector<Reward> got = xp.GenerateReward(rng);   // one MoneyExperienceRandom in [10, 20)
//
// A template's Count always reads 1 and ignores writes. Card templates are expanded by the
// card draw, not by GenerateReward (which gives nothing for them).
#pragma once

#include "game/config/Reward.h"

namespace zaridid {

class CardRewardSettings : public IReward {
public:
    static constexpr const char* SimpleName = "CardRewardSettings";

    int id = 0;
    // Whole part: guaranteed cards; first four decimals: the chance, in ten-thousandths,
    // of one extra card.
    double value = 0;
    Rarity rarity{};
    int maxDifferentCardsCount = 0;

    int GetId() const override { return id; }
    zaridid::RewardType GetRewardType() const override { return zaridid::RewardType::CardsRangeByRarity; }
    std::string AmountString() const override;
    BigInt Count() const override { return 1; }
    void SetCount(const BigInt&) override {}
    std::string Name() const override;
    bool CanStack() const override { return false; }
    std::vector<Reward> GenerateReward(engine::Random&) const override { return {}; }
    std::string TypeTag() const override { return RewardTypeTag(SimpleName); }

    static const FieldTable<CardRewardSettings>& JsonFields();
};

class ExperienceRewardSettings : public IReward {
public:
    static constexpr const char* SimpleName = "ExperienceRewardSettings";

    int id = 0;
    int min = 0;
    int max = 0;

    int GetId() const override { return id; }
    zaridid::RewardType GetRewardType() const override { return zaridid::RewardType::MoneyExperienceRandom; }
    std::string AmountString() const override;
    BigInt Count() const override { return 1; }
    void SetCount(const BigInt&) override {}
    std::string Name() const override { return "Experience"; }
    bool CanStack() const override { return false; }
    // One MoneyExperienceRandom reward of a random amount in [min, max); max is never drawn.
    std::vector<Reward> GenerateReward(engine::Random& rng) const override;
    std::string TypeTag() const override { return RewardTypeTag(SimpleName); }

    static const FieldTable<ExperienceRewardSettings>& JsonFields();
};

}  // namespace zaridid
