// JsonKnownTypeConverter.h — the reward-type rule: which reward class a JSON object becomes.
//
//   JsonKnownTypeConverter conv;
//   std::shared_ptr<IReward> r = conv.ReadJson(obj, ctx);   // CardRewardSettings, ...
//
// Used for the reward lists declared as IReward: missions and chests in the configuration,
// and the mission rewards of the save file. The class comes from "$type" when present
// (the first known class whose ".Name," occurs in it), else from the lower-case
// "rewardType" (4 → ExperienceRewardSettings, 7 → CardRewardSettings, else Reward), else
// reading fails with "No supported type". It never writes: writers put "$type" themselves
// from IReward::TypeTag().
#pragma once

#include <array>
#include <memory>
#include <type_traits>

#include "game/config/Reward.h"
#include "game/config/RewardSettings.h"
#include "game/config/JsonRead.h"

namespace zaridid {

class JsonKnownTypeConverter {
public:
    // The known reward classes, in the order the "$type" rule tries them.
    enum class KnownType { CardRewardSettings, ExperienceRewardSettings, Reward };
    static constexpr std::array<KnownType, 3> KnownTypes{KnownType::CardRewardSettings,
                                                        KnownType::ExperienceRewardSettings, KnownType::Reward};
    static const char* SimpleName(KnownType type);

    // Values declared as an abstract type that a known class implements: IReward, not Reward.
    template <class Declared>
    static constexpr bool CanConvert() {
        return std::is_abstract_v<Declared> &&
               (std::is_base_of_v<Declared, zaridid::CardRewardSettings> ||
                std::is_base_of_v<Declared, zaridid::ExperienceRewardSettings> ||
                std::is_base_of_v<Declared, zaridid::Reward>);
    }

    // The class for an object; fails through ctx with the rule's errors.
    static KnownType Choose(const Json& obj, ReadContext& ctx);
    // An empty instance of the chosen class.
    static std::shared_ptr<IReward> Create(const Json& obj, ReadContext& ctx);
    // The chosen class, filled from the same object by the ordinary reading rules.
    static std::shared_ptr<IReward> ReadJson(const Json& obj, ReadContext& ctx);
};

}  // namespace zaridid
