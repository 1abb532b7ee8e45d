// CardSave.h — the per-planet state of one card, and the card rules the economy applies.
//
//   CardSave* card = planet.GetCardSaveById(12);
//   card->SetValue(card->Value() + 3);           // first copy: isNew, planet.OnNewCard
//   int64_t speed = card->GetX2Multiplier();     // 1 while not owned, else 2^(level + 1)
//   if (CardRules::UpgradeCardWithExperience(player, *card)) ...   // pays and upgrades
//
// A card does nothing until its first copy; from then on its effect is a multiplier that
// doubles (or grows tenfold, for discounts) with every level. Copies are never spent. The
// card table is the configuration's Cards; its rows are attached to the items they upgrade by
// the configuration's card link pass. Field names are the save file's keys.
#pragma once

#include <cstdint>
#include <string>

#include "game/config/GameTypes.h"
#include "game/numbers/BigInt.h"

namespace zaridid {

struct CardData;
struct GameplayData;
class GameData;
struct GameContext;
class PlanetSave;
class PlayerData;

class CardSave {
public:
    CardSave() = default;
    // Count 0, level 0, not new; the price of level 0 when the id is in the card table.
    // The upgrade price starts from the card's row of `data` when there is one.
    explicit CardSave(int cardId, const GameData* data = nullptr);

    int Value() const { return _value; }
    // Sets the count. The first copy of a card not yet new marks it new and raises the
    // planet's OnNewCard; every assignment raises the planet's OnCardsValueChanged with the
    // difference.
    void SetValue(int count);

    // After loading: a missing price is recomputed from the table.
    void Init();
    // The planet whose events this card raises.
    void Bind(PlanetSave* planet) { planet_ = planet; }

    // Copies needed for the next level: cardUpgradeGoals[level], the last entry beyond the list.
    int GetCurrentGoal() const;
    // Copies over the current goal; 1 or more means the next level can be bought.
    float GetProgress() const;
    int GetCurrentUpgradePrice() const;
    // One level up, the planet's OnCardUpgraded, the price refreshed. Checks and spends nothing.
    void UpgradeCard();

    // 1 for a card with no copy at level 0, else 2^(level + 1) (saturating at the int64 limit).
    int64_t GetX2Multiplier() const;
    // 1 for a card with no copy at level 0, else 10^(level + 1).
    BigInt GetX10Multiplier() const;
    bool IsActive() const { return _value != 0 || currentLevel != 0; }

    // Saved.
    int id = 0;
    int _value = 0;
    bool isNew = false;
    int currentLevel = 0;
    int currentUpgradePrice = 0;

private:
    // The configuration, through the planet's context.
    const GameData* Data() const;

    PlanetSave* planet_ = nullptr;
};

namespace CardRules {

// The rarity's base price × 2^level, limited to the int32 range so that a high level never
// wraps into a negative price.
int GetUpgradePrice(const CardData& card, int level, const GameplayData& gameplay);
// "{kind} <color=lime>{target}</color>", in the language of `text`.
std::string GetCardDescription(const CardData& card, const GameData& data, const GameContext& text);
// With the context's configuration; empty without one.
std::string GetCardDescription(const CardData& card, const GameContext& context);

bool CanUpgrade(const CardSave& card);
// The upgrade rule: with enough copies and experience, pays the price in experience and
// raises the level. False (nothing spent) when either is missing; the caller then offers
// the exchange window for the missing experience.
bool UpgradeCardWithExperience(PlayerData& player, CardSave& card);

}  // namespace CardRules

}  // namespace zaridid
