/*
 * Turns a reward kind and an id into the path of its picture. GetSprite first deals with kinds
 * whose id is zero or below, then switches on the kind; each branch looks in the settings and
 * hands what it finds, with a built-in path, to Pick. A null or empty entry counts as not set, so
 * partly filled settings still give a path.
 */
#include "game/rules/cards/RewardSpriteProvider.h"

#include "game/config/GameSettings.h"

namespace zaridid {

namespace {
// The settings' entry, else the game's own file.
std::string Pick(const std::string* set, std::string fallback) { return set && !set->empty() ? *set : fallback; }
// Gives a single icon the same null-for-missing form as the set lookups; the pointer refers to the
// settings' own string.
const std::string* Single(const std::string& icon) { return icon.empty() ? nullptr : &icon; }
}  // namespace

std::string RewardSpriteProvider::GetSprite(RewardType type, int uid) const {
    const GameSettings* s = settings_;
    using Set = GameSettings::IconSet;
    auto inSet = [s](Set set, int id) { return s ? s->Icon(set, id) : nullptr; };
    const std::string id = std::to_string(uid);
    // A kind drawn by its id, without one (a summary of the kind): the kind's own picture.
    if (uid <= 0 && (type == RewardType::Manufacture || type == RewardType::Resource || type == RewardType::Chest)) {
        const char* kind = type == RewardType::Manufacture ? "manufacture" : type == RewardType::Resource ? "resource" : "chest";
        // Keyed by the number of the kind, not by the reward's id: a chest with uid 0 falls back
        // to Sprites/Rewards/chest, while uid 6 skips this branch and falls back to
        // Sprites/Chests/chest_6.
        return Pick(inSet(Set::rewardIcons, int(type)), std::string("Sprites/Rewards/") + kind);
    }
    switch (type) {
        case RewardType::Manufacture: return Pick(inSet(Set::manufactureIcons, uid), "Sprites/Manufactures/m_" + id);
        case RewardType::Resource: return Pick(inSet(Set::stageResourceIcons, uid), "Sprites/Resources/r_" + id);
        case RewardType::MoneySoft: return Pick(s ? Single(s->Icons.SoftMoneySmall) : nullptr, "Sprites/Icons/soft_small");
        case RewardType::MoneyExperienceRandom:
        case RewardType::MoneyExperience:
            return Pick(s ? Single(s->Icons.ExperienceIcon) : nullptr, "Sprites/Icons/experience");
        case RewardType::MoneyHard: return Pick(s ? Single(s->Icons.HardMoneySmall) : nullptr, "Sprites/Icons/hard_small");
        case RewardType::Exchange: return Pick(inSet(Set::rewardIcons, 6), "Sprites/Rewards/exchange");
        case RewardType::CardsRangeByRarity:
        case RewardType::CardById:
            return Pick(s ? Single(s->Icons.CardRewardIcon) : nullptr, "Sprites/Icons/card_reward");
        case RewardType::Chest: return Pick(inSet(Set::chestIcons, uid), "Sprites/Chests/chest_" + id);
        case RewardType::RewindTimeBronse:
        case RewardType::RewindTimeSilver:
        case RewardType::RewindTimeGold: {
            static const char* kMetal[] = {"1_bronze", "2_silver", "3_gold"};
            int entry = type == RewardType::RewindTimeBronse ? 1 : type == RewardType::RewindTimeSilver ? 2 : 3;
            const std::string* icon = s ? s->rewindIcons.GetIcon(entry) : nullptr;
            // Entries count from 1 and the array from 0: silver is entry 2, so kMetal[1] makes the
            // path end in rewind_2_silver.
            return Pick(icon, std::string("Sprites/Rewind/rewind_") + kMetal[entry - 1]);
        }
    }
    // Reached by kinds without a case above, since every case returns.
    return Pick(s ? Single(s->Icons.QuestionMark) : nullptr, "Sprites/Icons/question");
}

}  // namespace zaridid
