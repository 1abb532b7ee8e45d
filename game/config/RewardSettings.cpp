#include "game/config/RewardSettings.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "game/config/JsonRead.h"
#include "game/startup/Core.h"
#include "game/services/Localization.h"

namespace zaridid {

std::string CardRewardSettings::AmountString() const { return fmt::format("{}", value); }

std::string CardRewardSettings::Name() const {
    const Localization* loc = Core::Localizator();
    return loc ? loc->Get("cards") : "cards";
}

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

std::vector<Reward> ExperienceRewardSettings::GenerateReward() const {
    return {Reward(zaridid::RewardType::MoneyExperienceRandom, BigInt(engine::Random::Shared().Range(min, max)))};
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
