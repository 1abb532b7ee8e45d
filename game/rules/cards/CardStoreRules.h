// CardStoreRules.h — the card store block: which card each slot offers this period, and
// buying a slot with experience.
//
//   if (planet.IsCurrentCardOfferOver()) { planet.ResetCardOfferStartTime(); planet.ClearCardStoreItems(); }
//   std::vector<CardStoreItemSave*> slots = CardStoreRules::FillSlots(planet, block, cards, rng);
//   if (CardStoreRules::BuyWithExperience(player, *slots[0], price)) ... GetRewards(*slots[0]) ...
//
// A slot draws from the open cards of its rarities (open on the planet's level), avoiding the
// cards the last period offered, then those the other slots offer now, preferring cards the
// player has no copy of when the slot asks for that; the copies come from the slot's count for
// the drawn card's rarity. Every drawn card joins the planet's old list at once, so one build's
// slots avoid each other while other cards remain. Slots fill from the highest priority down;
// a slot with no open card stops the build for itself and every lower one.
#pragma once

#include <vector>

#include "game/config/Reward.h"

namespace engine {
class Random;
}

namespace zaridid {

struct CardStoreItemData;
struct CardStoreItemSave;
struct CardsData;
struct CardsStoreBlockSettings;
struct InGamePrice;
class PlanetSave;
class PlayerData;

namespace CardStoreRules {

// Draws the slot's card into `save` (cardId, count); false, with cardId 1, when none is open.
bool GenerateNewCardId(CardStoreItemSave& save, const CardStoreItemData& data, const PlanetSave& planet,
                       const CardsData& cards, engine::Random& rng);
// A new save for the slot on the planet, its card drawn; null (and nothing added) when no card
// is open for it.
CardStoreItemSave* CreateCardStoreSave(PlanetSave& planet, const CardStoreItemData& data, const CardsData& cards,
                                       engine::Random& rng);
// The saves of this period's slots, highest priority first: the planet's own, or new ones.
std::vector<CardStoreItemSave*> FillSlots(PlanetSave& planet, const CardsStoreBlockSettings& block,
                                          const CardsData& cards, engine::Random& rng);
// What the slot hands out: its card, its copies.
RewardList GetRewards(const CardStoreItemSave& save);
// Pays the experience price and marks the slot bought; false (nothing spent) when the
// experience held is short or the slot was bought already.
bool BuyWithExperience(PlayerData& player, CardStoreItemSave& save, const InGamePrice& price);

}  // namespace CardStoreRules
}  // namespace zaridid
