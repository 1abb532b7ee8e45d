/*
 * Decides which concrete reward class a JSON object stands for, then creates and fills it. Choose
 * holds the whole rule, and both Create and ReadJson switch on its answer, so a new class needs a
 * KnownType entry, a name and a branch in each.
 */
#include "game/config/JsonKnownTypeConverter.h"

#include <string>

namespace zaridid {

const char* JsonKnownTypeConverter::SimpleName(KnownType type) {
    switch (type) {
        case KnownType::CardRewardSettings: return zaridid::CardRewardSettings::SimpleName;
        case KnownType::ExperienceRewardSettings: return zaridid::ExperienceRewardSettings::SimpleName;
        case KnownType::Reward: return zaridid::Reward::SimpleName;
    }
    return "";
}

JsonKnownTypeConverter::KnownType JsonKnownTypeConverter::Choose(const Json& obj, ReadContext& ctx) {
    if (!obj.is_object()) ctx.Fail(std::string("expected a reward object, got ") + JsonTypeName(obj));
    // Both keys are looked up with their exact letters: the save writer's "RewardType"
    // does not count as "rewardType".
    if (auto tag = obj.find("$type"); tag != obj.end()) {
        if (!tag->is_string()) ctx.FailAt("$type", std::string("expected a text, got ") + JsonTypeName(*tag));
        const std::string& text = tag->get_ref<const std::string&>();
        // The dot and comma make the simple name match as a whole, so a tag that ends right after
        // the name, without a comma, does not match. KnownTypes order settles a text that contains
        // several.
        for (KnownType t : KnownTypes)
            if (text.find(std::string(".") + SimpleName(t) + ",") != std::string::npos) return t;
        ctx.FailAt("$type", "'" + text + "' names no known reward type");
    }
    if (auto kind = obj.find("rewardType"); kind != obj.end()) {
        // Kept in a named variable so that it lasts through the ReadValue call below.
        auto scope = ctx.Member("rewardType");
        zaridid::RewardType type{};
        ReadValue(*kind, type, ctx);
        // Only 4 and 7 have classes of their own; MoneyExperience, 9, becomes a plain Reward
        // despite the similar name.
        if (type == zaridid::RewardType::MoneyExperienceRandom) return KnownType::ExperienceRewardSettings;
        if (type == zaridid::RewardType::CardsRangeByRarity) return KnownType::CardRewardSettings;
        return KnownType::Reward;
    }
    ctx.Fail("No supported type");
}

std::shared_ptr<IReward> JsonKnownTypeConverter::Create(const Json& obj, ReadContext& ctx) {
    switch (Choose(obj, ctx)) {
        case KnownType::CardRewardSettings: return std::make_shared<zaridid::CardRewardSettings>();
        case KnownType::ExperienceRewardSettings: return std::make_shared<zaridid::ExperienceRewardSettings>();
        case KnownType::Reward: break;
    }
    return std::make_shared<zaridid::Reward>();
}

// Each branch fills the object through its concrete type before returning it as IReward, because
// ReadValue is chosen by static type and the base pointer would not select the subclass's fields.
std::shared_ptr<IReward> JsonKnownTypeConverter::ReadJson(const Json& obj, ReadContext& ctx) {
    switch (Choose(obj, ctx)) {
        case KnownType::CardRewardSettings: {
            auto r = std::make_shared<zaridid::CardRewardSettings>();
            ReadValue(obj, *r, ctx);
            return r;
        }
        case KnownType::ExperienceRewardSettings: {
            auto r = std::make_shared<zaridid::ExperienceRewardSettings>();
            ReadValue(obj, *r, ctx);
            return r;
        }
        case KnownType::Reward: break;
    }
    auto r = std::make_shared<zaridid::Reward>();
    ReadValue(obj, *r, ctx);
    return r;
}

// The reader of IReward list elements declared in JsonRead.h lives here, beside the rule.
void ReadValue(const Json& j, std::shared_ptr<IReward>& out, ReadContext& ctx) {
    // The rule is enabled per reading context, so a file read without it reports an error here
    // before the object is examined.
    if (!ctx.UseConverter())
        ctx.Fail("Could not create an instance of type IReward: the reward-type rule is not enabled for this file");
    out = JsonKnownTypeConverter::ReadJson(j, ctx);
}

}  // namespace zaridid
