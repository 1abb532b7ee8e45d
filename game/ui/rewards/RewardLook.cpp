#include "game/ui/rewards/RewardLook.h"

#include "game/config/CardsData.h"
#include "game/config/ChestsData.h"
#include "game/config/GameData.h"
#include "game/config/GameSettings.h"
#include "game/config/ManufacturesData.h"
#include "game/config/StageResourcesData.h"
#include "game/model/CardSave.h"
#include "game/rules/cards/RewardSpriteProvider.h"
#include "game/startup/Core.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid::rewards {

namespace {

// The pictures of the settings asset's rewardIcons, for runs without the asset.
const ChestData* ChestOf(int id) {
    const GameData* data = Core::GameData();
    return data ? data->Chests.GetChestById(id) : nullptr;
}

}  // namespace

const CardData* CardOf(RewardType type, int id) {
    // An id means a card only for these two kinds; without the check a chest with id 3 could be
    // taken for card 3.
    if (type != RewardType::CardById && type != RewardType::CardsRangeByRarity) return nullptr;
    const GameData* data = Core::GameData();
    return data && id != 0 ? data->Cards.GetCardById(id) : nullptr;
}

// Id 0 never resolves to a card, so even the card kinds skip the portrait and ask the provider.
std::string KindPicture(RewardType type) { return PictureOf(type, 0); }

std::string PictureOf(RewardType type, int id) {
    // A card shows its own portrait; every other kind comes from the reward sprite provider.
    if (CardOf(type, id)) return "Sprites/Cards/card_" + std::to_string(id);
    // A chest that is not found is asked for as id 0, the same request KindPicture makes: an
    // unknown chest 99 becomes GetSprite(Chest, 0).
    if (type == RewardType::Chest && !ChestOf(id)) id = 0;
    static const RewardSpriteProvider kStandIn;
    const IRewardSpriteProvider* provider = Core::RewardSpriteProvider();
    return (provider ? *provider : kStandIn).GetSprite(type, id);
}

std::string RarityFrame(Rarity rarity) {
    // The settings icon wins when there is one at the index equal to the enum's value, so the icon
    // list has to follow the enum's order. The fixed paths below serve runs without settings or
    // without that entry.
    if (GameSettings* settings = Core::GameSettings())
        if (const std::string* icon = settings->Icon(GameSettings::IconSet::rarityFrameIcons, int(rarity)))
            return *icon;
    switch (rarity) {
        case Rarity::Rare: return "Sprites/Cards/Frames/rarity_2_rare";
        case Rarity::Epic: return "Sprites/Cards/Frames/rarity_3_epic";
        case Rarity::Legendary: return "Sprites/Cards/Frames/rarity_4_legendary";
        case Rarity::Common: break;
    }
    return "Sprites/Cards/Frames/rarity_1_common";
}

const char* RarityColor(Rarity rarity) {
    switch (rarity) {
        case Rarity::Rare: return "rarity_rare";
        case Rarity::Epic: return "rarity_epic";
        case Rarity::Legendary: return "rarity_legendary";
        case Rarity::Common: break;
    }
    return "rarity_common";
}

// The palette name doubles as the text key: Epic gives "rarity_epic" for both, so renaming a
// colour in RarityColor also changes the key looked up here.
std::string RarityName(Rarity rarity) { return popups::Localized(RarityColor(rarity)); }

std::string NameOf(const IReward& reward) {
    const GameData* data = Core::GameData();
    const int id = reward.GetId();
    switch (reward.GetRewardType()) {
        case RewardType::Manufacture:
            if (const ManufactureData* m = data ? data->Manufactures.GetManufactureById(id) : nullptr)
                return popups::Localized(m->name);
            return "";
        case RewardType::Resource:
            if (const StageResourceData* s = data ? data->StageResources.GetStageResourceById(id) : nullptr)
                return popups::Localized(s->name);
            return "";
        case RewardType::MoneyExperience:
        case RewardType::MoneyExperienceRandom: return popups::Localized("main_cash_mutagens");
        case RewardType::MoneyHard: return popups::Localized("main_cash");
        case RewardType::CardById:
        case RewardType::CardsRangeByRarity:
            if (const CardData* card = CardOf(reward.GetRewardType(), id)) return popups::Localized(card->name);
            // Reached when a card kind resolves to no card, as with id 0.
            return popups::Localized("cards");
        // The braces give chest its own scope; without them the later case labels would jump past
        // its initialization, which C++ rejects.
        case RewardType::Chest: {
            const ChestData* chest = ChestOf(id);
            return popups::Localized(chest ? chest->name : "chest_" + std::to_string(id));
        }
        case RewardType::RewindTimeBronse: return popups::Localized("inventory_rewind_bronze");
        case RewardType::RewindTimeSilver: return popups::Localized("inventory_rewind_silver");
        case RewardType::RewindTimeGold: return popups::Localized("inventory_rewind_gold");
        case RewardType::MoneySoft:
        case RewardType::Exchange: break;
    }
    // Soft money and Exchange show the reward's own name, with no key looked up here.
    return reward.Name();
}

std::string DescriptionOf(const IReward& reward) {
    switch (reward.GetRewardType()) {
        case RewardType::MoneyExperience:
        case RewardType::MoneyExperienceRandom: return popups::Localized("main_cash_mutagens_disc");
        case RewardType::MoneyHard: return popups::Localized("main_cash_disc");
        case RewardType::CardById:
        case RewardType::CardsRangeByRarity:
            if (const CardData* card = CardOf(reward.GetRewardType(), reward.GetId()))
                return CardRules::GetCardDescription(*card, Core::Context());
            return "";
        default: return "";
    }
}

// Each result is a string literal, so the pointer stays valid for callers that keep it.
const char* AccentOf(const IReward& reward) {
    switch (reward.GetRewardType()) {
        case RewardType::MoneySoft: return "coin_gold";
        case RewardType::MoneyHard: return "accent_cyan";
        case RewardType::MoneyExperience:
        case RewardType::MoneyExperienceRandom: return "accent_lime";
        case RewardType::CardById:
        case RewardType::CardsRangeByRarity:
            // A card that is found takes the colour of its own rarity, "rarity_epic" for an epic
            // one; otherwise the rarity is unknown and one shared colour stands for cards.
            if (const CardData* card = CardOf(reward.GetRewardType(), reward.GetId())) return RarityColor(card->rarity);
            return "sneeze_violet";
        case RewardType::Chest:
        case RewardType::RewindTimeBronse:
        case RewardType::RewindTimeSilver:
        case RewardType::RewindTimeGold: return "spore_magenta";
        default: return "accent_amber";
    }
}

}  // namespace zaridid::rewards
