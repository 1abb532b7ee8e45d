#include "game/config/RewardSettings.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "game/config/JsonRead.h"

namespace zaridid {

std::string CardRewardSettings::AmountString() const { return fmt::format("{}", value); }

// The text key: a record of the configuration knows no language, and a save written in one
// language must read the same in another.
std::string CardRewardSettings::Name() const { return "cards"; }

const FieldTable<CardRewardSettings>& CardRewardSettings::JsonFields() {
    static const FieldTable<CardRewardSettings> table{
        {"id", &CardRewardSettings::id},
        {"value", &CardRewardSettings::value},
        {"rarity", &CardRewardSettings::rarity},
        {"maxDifferentCardsCount", &CardRewardSettings::maxDifferentCardsCount},
    };
    return table;
}

std::string ExperienceRewardSettings::AmountString() const { return fmt::format("{} - {}", min, max); }

std::vector<Reward> ExperienceRewardSettings::GenerateReward(engine::Random& rng) const {
    return {Reward(zaridid::RewardType::MoneyExperienceRandom, BigInt(rng.Range(min, max)))};
}

const FieldTable<ExperienceRewardSettings>& ExperienceRewardSettings::JsonFields() {
    static const FieldTable<ExperienceRewardSettings> table{
        {"id", &ExperienceRewardSettings::id},
        {"min", &ExperienceRewardSettings::min},
        {"max", &ExperienceRewardSettings::max},
    };
    return table;
}

}  // namespace zaridid
