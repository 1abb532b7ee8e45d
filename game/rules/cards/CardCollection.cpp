/*
 * Joins the card table with one planet's saves into a grouped, sorted list, and works out what an
 * upgrade would cost and multiply. Sorted walks the table rather than the saves, so a card the
 * planet has no save for still gets an entry, with a null save. No state is kept between calls,
 * and ClearNewCards is the one function here that writes to the planet.
 */
#include "game/rules/cards/CardCollection.h"

#include <algorithm>

#include "game/config/CardsData.h"
#include "game/model/CardSave.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"

namespace zaridid::CardCollection {

bool IsOpen(const CardData& card, int planetLevel) { return planetLevel >= card.openOnLevel; }

CardGroup GroupOf(const CardData& card, const CardSave* save, int planetLevel) {
    if (!IsOpen(card, planetLevel)) return CardGroup::Locked;
    return save && save->Value() > 0 ? CardGroup::Owned : CardGroup::Missing;
}

std::vector<CardEntry> Sorted(const CardsData& cards, const PlanetSave& planet, CardSortBy sortBy) {
    std::vector<CardEntry> entries;
    entries.reserve(cards.cards.size());
    for (const CardData& row : cards.cards) {
        CardSave* save = planet.GetCardSaveById(row.id);
        // The entry points into cards.cards, so the list is usable only while that table stays
        // alive and its vector is not reallocated.
        entries.push_back({&row, save, GroupOf(row, save, planet.currentLevel)});
    }
    std::stable_sort(entries.begin(), entries.end(), [sortBy](const CardEntry& a, const CardEntry& b) {
        // Groups compare by enum value, so the numbering of CardGroup is the display order. When
        // sortBy is CardUpgradeType the rarity test is skipped and the row's order decides.
        if (a.group != b.group) return a.group < b.group;
        if (sortBy == CardSortBy::Rarity && a.data->rarity != b.data->rarity) return a.data->rarity < b.data->rarity;
        return a.data->order < b.data->order;
    });
    return entries;
}

int OwnedCount(const PlanetSave& planet) {
    return int(std::count_if(planet.cards.begin(), planet.cards.end(), [](const auto& c) { return c && c->Value() > 0; }));
}

int NewCount(const PlanetSave& planet) {
    return int(std::count_if(planet.cards.begin(), planet.cards.end(), [](const auto& c) { return c && c->isNew; }));
}

void ClearNewCards(PlanetSave& planet) {
    for (auto& card : planet.cards)
        if (card) card->isNew = false;
}

bool CanUpgradeNow(const PlayerData& player, const CardSave& card) {
    return CardRules::CanUpgrade(card) && ExperienceShortfall(player, card) == 0;
}

int ExperienceShortfall(const PlayerData& player, const CardSave& card) {
    const BigInt price(card.GetCurrentUpgradePrice());
    const BigInt have = player.MoneyExperience();
    if (have >= price) return 0;
    // The early return leaves a positive difference: a price of 500 with 120 held gives 380.
    return int32_t(price - have);  // below the price, itself an int
}

bool IsDiscount(const CardData& card) {
    return card.upgrade.upgradeType == CardUpgradeType::PriceDiscount ||
           card.upgrade.upgradeType == CardUpgradeType::AllIndustriesDiscount;
}

bool IsAllItems(const CardData& card) {
    switch (card.upgrade.upgradeType) {
        case CardUpgradeType::AllIndustriesAutomatization:
        case CardUpgradeType::AllExchangeBoost:
        case CardUpgradeType::AllIndustriesDiscount: return true;
        default: return false;
    }
}

CardEffect EffectOf(const CardData& card, const CardSave& save) {
    CardEffect e;
    e.discount = IsDiscount(card);
    e.current = e.discount ? save.GetX10Multiplier() : BigInt(save.GetX2Multiplier());
    // The next value is derived from the current one, so the step must match the multiplier chosen
    // above: tenfold for discounts, double otherwise.
    e.next = e.current * BigInt(e.discount ? 10 : 2);
    return e;
}

}  // namespace zaridid::CardCollection
