/*
 * Restarts a planet's economy for a new level, pays out a stretch of production at once, and picks
 * the cards to show for a level. Raise moves the level on, runs the reset and then tells the
 * listeners; End is a separate call for when the level-up is over. RewindTime walks the stages,
 * adds up the soft income itself and leaves each stage's manufactures to RewindManufactures. These
 * changes go straight into the PlanetSave, while OpenedCards just reads the card table.
 */
#include "game/rules/economy/LevelUp.h"

#include <algorithm>
#include <memory>

#include "engine/core/Random.h"
#include "game/config/CardsData.h"
#include "game/config/GameData.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/rules/economy/ProductionRules.h"
#include "game/services/AnalyticsManager.h"

namespace zaridid::LevelUp {

namespace {
constexpr int64_t T = PlayerTimers::kTicksInSecond;

// Ten regions, each inserted at a random place before the ones already in (the first at 0).
void ShuffleRegions(PlanetSave& planet, engine::Random& rng) {
    planet.regions.clear();
    planet.regionsById.clear();
    for (int id = 1; id <= PlanetSave::kRegionsCount; ++id) {
        int at = planet.regions.empty() ? 0 : rng.Range(0, int(planet.regions.size()));
        auto region = std::make_unique<RegionSave>(id);
        // Taken before the move below empties `region`. The vector owns the regions and this index
        // holds bare pointers to them, so both are cleared and filled together.
        planet.regionsById[id] = region.get();
        planet.regions.insert(planet.regions.begin() + at, std::move(region));
    }
}
}  // namespace

void Raise(PlanetSave& planet) {
    GameContext& context = planet.Context();
    ++planet.currentLevel;
    if (AnalyticsManager* analytics = context.Analytics()) analytics->SendEventLevelUp(planet.currentLevel);
    // Runs before OnLevelUp is raised, so its listeners find the new level's economy already in
    // place.
    ResetOnNewLevel(planet, planet.currentLevel, context.random);
    planet.OnLevelUp.Raise(planet.currentLevel);
}

void ResetOnNewLevel(PlanetSave& planet, int level, engine::Random& rng) {
    planet.currentLevel = level;
    planet.MoneySoft = BigInt(1);
    // Stands until the next economy tick writes the income it computes.
    planet.currentSoftPerSecond = 1;
    // Reset first, then the gift of one: the other way round the reset would wipe the gift. The
    // stage amounts below follow the same order.
    for (const auto& m : *planet.manufactures) m->Reset();
    const GameData* data = planet.Context().data;
    const StageResourceData* first = data ? data->StageResources.GetStageResourceById(1) : nullptr;
    if (first && !first->manufactures.empty())
        if (ManufactureSave* m = planet.GetManufacture(first->manufactures.front())) m->SetValue(BigInt(1));
    for (const auto& s : planet.stageResources) s->Reset();
    if (StageResourceSave* s = planet.GetStageResources(1)) s->SetValue(BigInt(100));
    // The missions let go of their regions before the regions are replaced.
    planet.missions.DefaultStart();
    ShuffleRegions(planet, rng);
}

void End(PlanetSave& planet) {
    planet.OnLevelUpEnd.Raise(planet.currentLevel);
    PlanetSave::LevelUpEnded.Raise(planet.currentLevel);
}

BigInt RewindTime(PlanetSave& planet, int64_t seconds, int64_t multiplier, int64_t now) {
    const GameData* data = planet.Context().data;
    BigInt soft;
    if (!data || seconds <= 0) return soft;
    for (const auto& resource : planet.stageResources) {
        StageResourceSave& s = *resource;
        const StageResourceData* d = data->StageResources.GetStageResourceById(s.id);
        if (!d) continue;
        int64_t productMultiplier = ProductionRules::StageProductMultiplier(*d, planet);
        // Exact: the per-second income of a stage times the seconds, in big integers.
        if (!s.isLocked) soft += ProductionRules::StageSoftIncome(*d, s, planet) * BigInt(seconds);
        RewindManufactures(planet, *d, s, productMultiplier, seconds, now);
    }
    // The multiplier scales soft money alone; the products were delivered without it. An income of
    // 5 per second over 3600 seconds times 2 pays 36000, and a negative multiplier pays 0.
    soft *= BigInt(std::max<int64_t>(0, multiplier));
    planet.MoneySoft += soft;
    return soft;
}

void RewindManufactures(PlanetSave& planet, const StageResourceData& data, StageResourceSave& save,
                        int64_t productMultiplier, int64_t seconds, int64_t now) {
    const GameData* config = planet.Context().data;
    if (!config) return;
    int sum = 0;
    for (int id : data.manufactures) {
        // A locked stage delivers nothing and ends with an experience sum of 0.
        if (save.isLocked) break;
        ManufactureSave* m = planet.GetManufacture(id);
        const ManufactureData* md = config->Manufactures.GetManufactureById(id);
        if (!m || !md) continue;
        ManufactureDrive drive = ProductionRules::Drive(*md, *m, planet);
        int64_t cycles = 0;
        if (drive.automated && !m->isLocked) {
            m->StartProductCreation(drive.cycleTicks, now);
            // T × seconds ÷ cycle, without forming T × seconds (no overflow for any length).
            const int64_t t = drive.cycleTicks;
            // With small numbers, T = 10, a cycle of 25 ticks and 60 seconds: 2 * 10 + 10 * 10 /
            // 25 = 24, the same as 600 / 25. A part cycle left over is dropped, and the cycle
            // length must be above zero.
            cycles = (seconds / t) * T + (seconds % t) * T / t;
        } else if (!m->isLocked && m->IsProducing()) {
            // Stopped as it is paid, so the next tick does not deliver the same cycle again. The
            // whole cycle counts, however short `seconds` is.
            m->StopProductCreation();
            cycles = 1;
        }
        BigInt amount = m->Value() * BigInt(cycles);
        amount *= BigInt(ProductionRules::AdsBoostFactor(planet, config->Gameplay));
        amount *= BigInt(productMultiplier);
        planet.GiveProducts(md->products, amount);
        ProductionRules::TryUnlock(*md, *m, planet);
        sum += ProductionRules::ExperienceReady(*m);
    }
    save.manufactureExperienceSum = sum;
}

// The result points into `cards.cards`, so it is valid only while that list stays unchanged.
std::vector<const CardData*> OpenedCards(const CardsData& cards, int newLevel) {
    std::vector<const CardData*> opening;
    for (const CardData& card : cards.cards)
        if (card.openOnLevel == newLevel) opening.push_back(&card);
    if (opening.size() < 3) return opening;
    auto first = [&](Rarity rarity, const CardData* except) -> const CardData* {
        for (const CardData* c : opening)
            if (c->rarity == rarity && c != except) return c;
        return nullptr;
    };
    std::vector<const CardData*> shown;
    for (Rarity wanted : {Rarity::Common, Rarity::Rare}) {
        const CardData* pick = first(wanted, nullptr);
        // The first pick is passed as the exception so that one card cannot fill both places. With
        // one Epic and two Legendary cards, the Epic stands for the Common and the first Legendary
        // for the Rare.
        for (Rarity stand : {Rarity::Epic, Rarity::Legendary})
            if (!pick) pick = first(stand, shown.empty() ? nullptr : shown.front());
        if (pick) shown.push_back(pick);
    }
    // Three Common cards and nothing else give a single pick, so the first two cards of the list
    // are shown instead.
    if (shown.size() < 2) return {opening[0], opening[1]};
    return shown;
}

}  // namespace zaridid::LevelUp
