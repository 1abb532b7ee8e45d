// CardCollection.h — the card collection as the Cards page shows it, and the card upgrade
// as its windows offer it.
//
//   auto cards = CardCollection::Sorted(data.Cards, planet, CardSortBy::Rarity);
//   for (const CardEntry& c : cards) place(c, c.group);          // owned, missing, locked
//   int missing = CardCollection::ExperienceShortfall(player, *save);   // 0: pay now
//   CardEffect e = CardCollection::EffectOf(row, *save);          // x2 → x4, x10 → x100
//
// A card is open from the planet level its row names; an open card with a copy is owned,
// without one it is missing, and a card not open yet is locked whatever its count. The
// collection lists every row of the table in one of those three groups, each group sorted
// by the row's display order, or by rarity (Common first) and then that order; both sorts
// keep table order for ties. Upgrading is CardRules::UpgradeCardWithExperience: when the
// copies are there but the experience is short, the screens offer the shortfall through
// the resource exchange and upgrade at the price of that moment.
#pragma once

#include <vector>

#include "game/numbers/BigInt.h"

namespace zaridid {

struct CardData;
struct CardsData;
class CardSave;
class PlanetSave;
class PlayerData;

enum class CardSortBy { CardUpgradeType = 0, Rarity = 1 };
enum class CardGroup { Owned = 0, Missing = 1, Locked = 2 };

struct CardEntry {
    const CardData* data = nullptr;
    CardSave* save = nullptr;  // null when the planet has no save for the row
    CardGroup group = CardGroup::Missing;
};

// What a level of a card multiplies: now and after the next level. Discount kinds grow
// tenfold (D), the others double (M); a card with no copy multiplies by 1.
struct CardEffect {
    BigInt current{1};
    BigInt next{1};
    bool discount = false;
};

namespace CardCollection {

bool IsOpen(const CardData& card, int planetLevel);
CardGroup GroupOf(const CardData& card, const CardSave* save, int planetLevel);
// Every row of the table with its save and group, in the order the sort gives.
std::vector<CardEntry> Sorted(const CardsData& cards, const PlanetSave& planet, CardSortBy sortBy);
// Cards with at least one copy on the planet.
int OwnedCount(const PlanetSave& planet);
// Cards of the planet marked new since the player last saw the collection.
int NewCount(const PlanetSave& planet);
// The collection has been seen: no card of the planet is new any more.
void ClearNewCards(PlanetSave& planet);

// The copies are there and the experience covers the price.
bool CanUpgradeNow(const PlayerData& player, const CardSave& card);
// Experience still missing for the next level's price; 0 when the player has it.
int ExperienceShortfall(const PlayerData& player, const CardSave& card);
bool IsDiscount(const CardData& card);
bool IsAllItems(const CardData& card);
CardEffect EffectOf(const CardData& card, const CardSave& save);

}  // namespace CardCollection

}  // namespace zaridid
