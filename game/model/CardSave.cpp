/*
 * Keeps one card's copy count and level, turns them into multipliers and an upgrade price, and
 * reports changes on the hubs of the planet it is bound to. Goals and prices come from the
 * configuration, which is reached through that planet, so an unbound card still counts copies but
 * raises no event and reads its goal and current price as 0. A purchase runs from
 * UpgradeCardWithExperience through CanUpgrade and the player's SpendMoney to UpgradeCard. After
 * loading, Bind has to come before Init, which needs the configuration to fill in a missing price.
 */
#include "game/model/CardSave.h"

#include <algorithm>
#include <limits>

#include "fmt/format.h"
#include "game/config/CardsData.h"
#include "game/config/GameData.h"
#include "game/config/GameplayData.h"
#include "game/model/GameContext.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"

namespace zaridid {

namespace {
const CardData* Row(const GameData* data, int id) { return data ? data->Cards.GetCardById(id) : nullptr; }
}  // namespace

CardSave::CardSave(int cardId, const GameData* data) : id(cardId) {
    if (const CardData* row = Row(data, id)) currentUpgradePrice = CardRules::GetUpgradePrice(*row, 0, data->Gameplay);
}

const GameData* CardSave::Data() const { return planet_ ? planet_->Context().data : nullptr; }

void CardSave::SetValue(int count) {
    int old = _value;
    // This runs before the count is stored, so OnNewCard handlers still read a Value() of 0, while
    // OnCardsValueChanged handlers below read the new count. isNew is saved, so a card that drops
    // to 0 and comes back while the flag is set is not announced again.
    if (count > 0 && old == 0 && !isNew) {
        isNew = true;
        if (planet_) planet_->OnNewCard.Raise(*this);
    }
    _value = count;
    // The item id sent is 0, not this card's id, so a Collect goal on cards matches only when its
    // own itemId is 0.
    if (planet_) planet_->OnCardsValueChanged.Invoke(ProductType::Card, 0, BigInt(count) - BigInt(old));
}

void CardSave::Init() {
    if (currentUpgradePrice != 0 || id == 0) return;
    const GameData* data = Data();
    if (const CardData* row = Row(data, id)) currentUpgradePrice = CardRules::GetUpgradePrice(*row, currentLevel, data->Gameplay);
}

int CardSave::GetCurrentGoal() const {
    const GameData* data = Data();
    if (!data || data->Gameplay.cardUpgradeGoals.empty()) return 0;
    const std::vector<int>& goals = data->Gameplay.cardUpgradeGoals;
    // With three goals, level 1 reads the second entry and level 5 is held at the third.
    return goals[size_t(std::clamp(currentLevel, 0, int(goals.size()) - 1))];
}

float CardSave::GetProgress() const {
    // Without a goal there is no next level to reach.
    int goal = GetCurrentGoal();
    return goal > 0 ? float(_value) / float(goal) : 0.0f;
}

int CardSave::GetCurrentUpgradePrice() const {
    const GameData* data = Data();
    const CardData* row = Row(data, id);
    return row ? CardRules::GetUpgradePrice(*row, currentLevel, data->Gameplay) : 0;
}

void CardSave::UpgradeCard() {
    ++currentLevel;
    if (planet_) planet_->OnCardUpgraded.Invoke(ProductType::Card, id, BigInt(1));
    currentUpgradePrice = GetCurrentUpgradePrice();
}

int64_t CardSave::GetX2Multiplier() const {
    if (!IsActive()) return 1;
    int power = std::clamp(currentLevel + 1, 0, 63);
    // A shift by 63 would reach the sign bit, so the limit is returned instead. Level 0 gives 2,
    // level 61 gives 2^62, and level 62 or more gives the int64 maximum.
    return power >= 63 ? std::numeric_limits<int64_t>::max() : int64_t(1) << power;
}

BigInt CardSave::GetX10Multiplier() const {
    if (!IsActive()) return BigInt(1);
    return BigInt::Pow(BigInt(10), uint32_t(std::max(0, currentLevel + 1)));
}

namespace CardRules {

int GetUpgradePrice(const CardData& card, int level, const GameplayData& gameplay) {
    auto it = gameplay.cardUpgradeBasePriceByRarity.find(card.rarity);
    if (it == gameplay.cardUpgradeBasePriceByRarity.end()) return 0;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    int64_t price = it->second;
    // Doubling stops once the price reaches the int32 limit, so a large level cannot overflow the
    // 64-bit value. A base of 100 gives 800 at level 3; at level 25 it reaches 3,355,443,200 and
    // is returned as 2,147,483,647.
    for (int i = 0; i < level && price < kMax; ++i) price *= 2;
    return int(std::clamp<int64_t>(price, std::numeric_limits<int32_t>::min(), kMax));
}

std::string GetCardDescription(const CardData& card, const GameData& data, const GameContext& text) {
    auto Localized = [&text](const std::string& key) { return text.Text(key); };
    const CardUpgradeData& up = card.upgrade;
    std::string target;
    switch (up.upgradeType) {
        case CardUpgradeType::AllIndustriesAutomatization:
        case CardUpgradeType::AllExchangeBoost:
        case CardUpgradeType::AllIndustriesDiscount:
            target = Localized("card_desc_global_all");
            break;
        default:
            if (up.upgradableItemType == ProductType::StageResource) {
                if (const StageResourceData* s = data.StageResources.GetStageResourceById(up.upgradableItemId))
                    target = Localized(s->name);
            } else if (up.upgradableItemType == ProductType::Manufacture) {
                if (const ManufactureData* m = data.Manufactures.GetManufactureById(up.upgradableItemId))
                    target = Localized(m->name);
            }
            break;
    }
    std::string kind;
    switch (up.upgradeType) {
        case CardUpgradeType::ExchangeBoost:
        case CardUpgradeType::AllExchangeBoost:
            kind = Localized("card_desc_trade");
            break;
        case CardUpgradeType::IncreasedProductIncome:
            kind = Localized("card_desc_power");
            break;
        case CardUpgradeType::PriceDiscount:
        case CardUpgradeType::AllIndustriesDiscount:
            kind = Localized("card_desc_discount");
            break;
        case CardUpgradeType::Automatization:
        case CardUpgradeType::AllIndustriesAutomatization:
            kind = Localized("card_desc_automatization");
            break;
    }
    return fmt::format("{0} <color=lime>{1}</color>", kind, target);
}

std::string GetCardDescription(const CardData& card, const GameContext& context) {
    return context.data ? GetCardDescription(card, *context.data, context) : std::string();
}

bool CanUpgrade(const CardSave& card) { return card.GetProgress() >= 1.0f; }

bool UpgradeCardWithExperience(PlayerData& player, CardSave& card) {
    if (!CanUpgrade(card)) return false;
    BigInt price(card.GetCurrentUpgradePrice());
    // Payment comes before the level change, so a refused payment leaves the card untouched.
    if (!player.SpendMoney(MoneyType::Experience, price, GameCategory::planet, GameScreen::upgrades,
                           std::to_string(card.id), true))
        return false;
    card.UpgradeCard();
    return true;
}

}  // namespace CardRules

}  // namespace zaridid
