// RewardLook.h — how a reward reads on screen: its picture, name, description and colour.
//
//   image.sprite = rewards::PictureOf(reward.GetRewardType(), reward.GetId());
//   name.SetText(rewards::NameOf(reward));   description.SetText(rewards::DescriptionOf(reward));
//   glow.color = Palette::Get(rewards::AccentOf(reward));
//
// A card shows its own portrait ("Sprites/Cards/card_<id>", 256×320) and a chest its own
// picture; every other kind shows the picture of its kind from the settings asset's
// rewardIcons (the same pictures stand in when the asset is not loaded). Names and
// descriptions are in the player's language: manufactures and stage resources by their
// names, experience and gems by their money texts, cards by their name and effect; coins
// keep their brand word. Used by the reward popup and the reward details window.
#pragma once

#include <string>

#include "game/config/GameTypes.h"
#include "game/config/Reward.h"

namespace zaridid {
struct CardData;
}

namespace zaridid::rewards {

// The card of the table a reward stands for (CardById, or a drawn CardsRangeByRarity whose
// id is a card id); nothing for card templates and every other kind.
const CardData* CardOf(RewardType type, int id);
// The picture of a reward of that kind and id.
std::string PictureOf(RewardType type, int id);
// The picture of the kind alone (the summed cards of a list, an unknown chest).
std::string KindPicture(RewardType type);
// The rarity frame drawn over a card portrait.
std::string RarityFrame(Rarity rarity);
// "rarity_rare" and so on, localized.
std::string RarityName(Rarity rarity);
// The palette colour of a rarity ("rarity_rare").
const char* RarityColor(Rarity rarity);

std::string NameOf(const IReward& reward);
// Empty for the kinds that need none (manufactures, resources, coins).
std::string DescriptionOf(const IReward& reward);
// The palette colour that suits the reward: its amount and the glow behind its picture.
const char* AccentOf(const IReward& reward);

}  // namespace zaridid::rewards
