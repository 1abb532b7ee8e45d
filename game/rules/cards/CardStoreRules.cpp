/*
 * Draws cards into the store's slots and sells them for experience. FillSlots walks the slots by
 * priority, reusing a slot's save or asking CreateCardStoreSave for a new one, which records its
 * card in the planet's old list before the next slot draws. The planet owns the saves, so the
 * pointers returned are borrowed. BuyWithExperience takes the payment and sets the flag but grants
 * nothing; the caller hands out what GetRewards returns.
 */
#include "game/rules/cards/CardStoreRules.h"

#include <algorithm>
#include <memory>

#include "engine/core/Random.h"
#include "game/config/CardsData.h"
#include "game/config/CardsStoreBlockSettings.h"
#include "game/model/PlayerData.h"

namespace zaridid::CardStoreRules {

namespace {

bool Offered(const PlanetSave& planet, int cardId) {
    return std::any_of(planet.cardStoreItems.begin(), planet.cardStoreItems.end(),
                       [cardId](const auto& item) { return item->cardId == cardId; });
}

bool Owned(const PlanetSave& planet, int cardId) {
    const CardSave* card = planet.GetCardSaveById(cardId);
    return card && card->Value() > 0;
}

}  // namespace

bool GenerateNewCardId(CardStoreItemSave& save, const CardStoreItemData& data, const PlanetSave& planet,
                       const CardsData& cards, engine::Random& rng) {
    std::vector<const CardData*> open;
    for (const CardData& card : cards.cards) {
        const bool rarity = std::find(data.possibleRarity.begin(), data.possibleRarity.end(), card.rarity) !=
                            data.possibleRarity.end();
        if (card.openOnLevel <= planet.currentLevel && rarity) open.push_back(&card);
    }
    std::vector<const CardData*> candidates;
    for (const CardData* card : open)
        if (!planet.OldCardIdsContains(card->id)) candidates.push_back(card);
    // The old list already holds this build's earlier draws. Once it covers every open card, the
    // test relaxes to cards no slot is offering now.
    if (candidates.empty())
        for (const CardData* card : open)
            if (!Offered(planet, card->id)) candidates.push_back(card);
    if (data.onlyMissingCards) {
        std::vector<const CardData*> missing;
        for (const CardData* card : candidates)
            if (!Owned(planet, card->id)) missing.push_back(card);
        // The narrowing is dropped when it would leave nothing, so a player who owns every
        // candidate is still offered one of them.
        if (!missing.empty()) candidates = std::move(missing);
    }
    // Reached empty when every open card is both old and on offer; a repeat is then allowed rather
    // than leaving the slot without a card.
    if (candidates.empty()) candidates = open;
    save.cardId = 1;
    if (candidates.empty()) return false;
    // The size is passed as the upper bound, so the index is valid only because Range excludes it.
    const CardData& card = *candidates[size_t(rng.Range(0, int(candidates.size())))];
    // possibleRarity and count are parallel lists: with counts {10, 3}, a card of the second
    // listed rarity gives 3 copies. A count list too short for the index gives 1.
    const size_t rarityIndex = size_t(
        std::find(data.possibleRarity.begin(), data.possibleRarity.end(), card.rarity) - data.possibleRarity.begin());
    save.count = rarityIndex < data.count.size() ? data.count[rarityIndex] : 1;
    save.cardId = card.id;
    return true;
}

CardStoreItemSave* CreateCardStoreSave(PlanetSave& planet, const CardStoreItemData& data, const CardsData& cards,
                                       engine::Random& rng) {
    auto save = std::make_unique<CardStoreItemSave>(data.id);
    if (!GenerateNewCardId(*save, data, planet, cards, rng)) return nullptr;
    planet.AddOldCardId(save->cardId);
    // Taken before the move empties `save`. The object stays where it is on the heap when the
    // vector grows, so this pointer can also serve the lookup by id.
    CardStoreItemSave* added = save.get();
    planet.cardStoreItems.push_back(std::move(save));
    planet.cardStoreItemsById[added->id] = added;
    return added;
}

std::vector<CardStoreItemSave*> FillSlots(PlanetSave& planet, const CardsStoreBlockSettings& block,
                                          const CardsData& cards, engine::Random& rng) {
    std::vector<const CardStoreItemData*> slots;
    for (const CardStoreItemData& item : block.items) slots.push_back(&item);
    // Slots of equal priority keep the block's order, which matters because earlier slots draw
    // first.
    std::stable_sort(slots.begin(), slots.end(), [](auto* a, auto* b) { return a->priority > b->priority; });
    std::vector<CardStoreItemSave*> filled;
    for (const CardStoreItemData* slot : slots) {
        CardStoreItemSave* save = planet.GetCardSaveItemById(slot->id);
        if (!save) save = CreateCardStoreSave(planet, *slot, cards, rng);
        if (!save) break;
        filled.push_back(save);
    }
    return filled;
}

RewardList GetRewards(const CardStoreItemSave& save) {
    return {std::make_shared<Reward>(save.cardId, RewardType::CardById, BigInt(save.count))};
}

bool BuyWithExperience(PlayerData& player, CardStoreItemSave& save, const InGamePrice& price) {
    if (save.isBought || player.MoneyExperience() < price.value) return false;
    // The flag is set only after the spend succeeds, so a refused payment leaves the slot on sale.
    if (!player.SpendMoney(MoneyType::Experience, price.value, GameCategory::planet, GameScreen::upgrades,
                           std::to_string(save.cardId), true))
        return false;
    save.isBought = true;
    return true;
}

}  // namespace zaridid::CardStoreRules
