// RewardModel.h — handing out a reward list: templates become concrete rewards.
//
//   std::vector<Reward> got = ExpandRewards(chest->rewards, player);   // then GiveReward each, in order
//   std::vector<Reward> cards = CardRewardGenerator::GenerateCards(templates, player);
//   auto cards = CardRewardGenerator::GenerateCards(templates, data.Cards, /*planetLevel*/ 3, rng);
//
// ExpandRewards keeps the list order for concrete rewards and experience templates and
// draws every card template together at the end, so the Common cards of one call can be
// handed back as the consolation of a rarer template. The short forms take the card table, the
// current planet's level and the random source from the player and its context; the long
// forms take each, for tests and tools. Granting is PlanetSave::GiveReward's, not this file's.
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "game/config/Reward.h"
#include "game/config/RewardSettings.h"

namespace zaridid {

struct CardsData;
class PlayerData;

class CardRewardGenerator {
public:
    // Card copies as CardsRangeByRarity rewards (id = card id), one per card in order of
    // first appearance with the copies summed.
    static std::vector<Reward> GenerateCards(const std::vector<CardRewardSettings>& templates, const PlayerData& player);
    static std::vector<Reward> GenerateCards(const std::vector<CardRewardSettings>& templates, const CardsData& cards,
                                             int planetLevel, engine::Random& rng);

    // The extra-card chance of a template in ten-thousandths: the first four decimals of
    // `value` (2.5 → 5000, 0.25 → 2500). The card is won when a draw in [0, 10000) is at
    // most this, so the odds are (chance + 1) / 10000.
    static int ExtraCardChance(double value);
};

std::vector<Reward> ExpandRewards(const RewardList& rewards, const PlayerData& player);
std::vector<Reward> ExpandRewards(const RewardList& rewards, const CardsData& cards, int planetLevel,
                                  engine::Random& rng);

}  // namespace zaridid
