/*
 * Holds one planet's state in owning lists and answers id lookups from maps of raw pointers into
 * them. Init rebuilds those maps, which must happen before the repair pass of DefaultResources,
 * since that pass decides through the maps which configured entries are absent. Production and
 * rewards then change amounts through the products' setters or the player's money, while changes
 * of experience go out through a hub that mission goals can listen to. The card offer runs on
 * device seconds, and the ads booster is measured on the game clock.
 */
#include "game/model/PlanetSave.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "fmt/format.h"
#include "game/config/Reward.h"
#include "game/config/GameData.h"
#include "game/services/TimeManager.h"
#include "game/model/PlayerData.h"

namespace zaridid {

using engine::Clock;

namespace {
// Lookup shared by the Get methods below: an unknown id gives null, so callers test the pointer
// instead of catching an exception.
template <class T>
T* Find(const std::unordered_map<int, T*>& map, int id) {
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}

// A saved list with one id twice cannot be told apart: the load must fail rather than guess.
template <class List, class Map>
void Index(const List& list, Map& map, const char* what) {
    // The map borrows pointers to objects the list's unique_ptrs own. They survive growth of the
    // vector, but not removal of the element, so whoever empties a list must empty its map too.
    map.clear();
    for (const auto& item : list) {
        if (!map.emplace(item->id, item.get()).second)
            throw std::runtime_error(fmt::format("the planet's {} hold the id {} twice", what, item->id));
    }
}

// The 32-bit counts of card rewards saturate instead of wrapping or throwing.
int SaturatedInt(const BigInt& value) {
    // The range is tested before the cast, so the conversion only sees values that fit:
    // 3,000,000,000 becomes 2,147,483,647.
    if (value > BigInt(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (value < BigInt(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}
}  // namespace

// Yields a usable reference even before a player is bound, so callers test the configuration or
// clock inside it, not the context itself.
GameContext& PlanetSave::Context() const { return player_ ? player_->Context() : GameContext::Empty(); }

// The missions keep this address for the planet's whole life, which holds because a planet cannot
// be copied.
PlanetSave::PlanetSave(int id) : planetId(id) { missions.Bind(this); }

// The planet's hubs are declared after its missions and so are destroyed before them.
// Unregistering in the destructor body happens while both still exist.
PlanetSave::~PlanetSave() { missions.RemoveAllListeners(); }

void PlanetSave::SetMoneyExperience(const BigInt& value) {
    // The difference is taken before the field is overwritten, and the event is raised after it,
    // so handlers already read the new amount. Going from 100 to 250 reports 150; setting an equal
    // amount still raises the event, with 0.
    BigInt change = value - _moneyExperience;
    _moneyExperience = value;
    OnProductValueChanged.Invoke(ProductType::MoneyExperience, 0, change);
}

// ---- creation and repair ----

void PlanetSave::Init() {
    // With a player, the player's list replaces the planet's own; without one, the planet indexes
    // the list it already has.
    if (player_) manufactures = player_->ManufacturesSave.manufactures;
    Index(*manufactures, manufacturesById, "manufactures");
    Index(stageResources, stageResourcesById, "stage resources");
    Index(cards, cardsById, "cards");
    Index(regions, regionsById, "regions");
    Index(cardStoreItems, cardStoreItemsById, "card-store items");
    for (auto& card : cards) {
        card->Bind(this);
        card->Init();
    }
    // Comes last because the goals find their products and regions through the lookups built
    // above.
    missions.Init();
}

void PlanetSave::DefaultResources(bool overwrite) {
    if (overwrite) {
        currentLevel = 1;
        currentSoftPerSecond = 1;
    }
    // The opposite direction to Init: here the planet's list becomes the player's, so entries
    // appended below are seen by both.
    if (player_) player_->ManufacturesSave.manufactures = manufactures;
    const GameData* data = Context().data;
    if (!data) {
        engine::Log::Error("[Error] the planet cannot be filled without the configuration");
        return;
    }

    for (const ManufactureData& config : data->Manufactures.manufactures) {
        // Presence is judged by the lookup, not the list. On a loaded save that has not been
        // indexed, each configured id would look absent and be appended a second time.
        ManufactureSave* m = GetManufacture(config.id);
        if (m && !overwrite) continue;
        if (!m) {
            manufactures->push_back(std::make_unique<ManufactureSave>(config.id));
            m = manufactures->back().get();
            // Entered at once so the lookup stays in step with the list without another Init.
            manufacturesById[config.id] = m;
        }
        m->valueStr = config.defaultCountStr;
        m->SetValue(config.defaultCount);
        m->isLocked = true;
        m->experienceLevel = 1;
        m->maximumReachedLevel = 1;
    }

    for (const StageResourceData& config : data->StageResources.resources) {
        StageResourceSave* s = GetStageResources(config.id);
        if (s && !overwrite) continue;
        if (!s) {
            stageResources.push_back(std::make_unique<StageResourceSave>(config.id));
            s = stageResources.back().get();
            stageResourcesById[config.id] = s;
        }
        s->valueStr = config.defaultCountStr;
        s->SetValue(config.defaultCount);
        s->isLocked = true;
        // Resource 1 starts open while the others start locked. This also applies when a repair
        // adds it to an older save.
        if (config.id == 1) s->UnlockStageResource();
    }

    for (const CardData& config : data->Cards.cards) {
        // Unlike the two loops above, an existing card is kept even when overwriting; only absent
        // ones are created.
        if (GetCardSaveById(config.id)) continue;
        cards.push_back(std::make_unique<CardSave>(config.id, data));
        cards.back()->Bind(this);
        cardsById[config.id] = cards.back().get();
    }

    // A repair stops here and leaves missions, finished ids and regions as they were loaded.
    if (!overwrite) return;
    // Missions first: their progress handlers point at the regions about to be replaced.
    missions.DefaultStart();
    CreateRegions();
}

void PlanetSave::CreateRegions() {
    regions.clear();
    regionsById.clear();
    // Ids start at 1, which leaves 0 free to mean "no region" in GetFreeRegionId.
    for (int id = 1; id <= kRegionsCount; ++id) {
        regions.push_back(std::make_unique<RegionSave>(id));
        regionsById[id] = regions.back().get();
    }
}

// ---- lookups ----

ManufactureSave* PlanetSave::GetManufacture(int id) const { return Find(manufacturesById, id); }
StageResourceSave* PlanetSave::GetStageResources(int id) const { return Find(stageResourcesById, id); }
CardSave* PlanetSave::GetCardSaveById(int id) const { return Find(cardsById, id); }
RegionSave* PlanetSave::GetRegion(int id) const { return Find(regionsById, id); }
CardStoreItemSave* PlanetSave::GetCardSaveItemById(int id) const { return Find(cardStoreItemsById, id); }

IProduct* PlanetSave::GetProduct(int id, ProductType searchPriorityType) const {
    // Both lists may use the same id, so the two are looked up and the requested type only decides
    // which wins. If id 2 exists in both, StageResource returns the stage resource; if only the
    // manufacture exists, that is returned.
    IProduct* stage = GetStageResources(id);
    IProduct* manufacture = GetManufacture(id);
    if (searchPriorityType == ProductType::StageResource) return stage ? stage : manufacture;
    return manufacture ? manufacture : stage;
}

// ---- amounts ----

void PlanetSave::AddResources(int id, const BigInt& value, ProductType type) {
    if (type == ProductType::StageResource) {
        if (StageResourceSave* s = GetStageResources(id)) s->SetValue(s->Value() + value);
    } else if (type == ProductType::Manufacture) {
        if (ManufactureSave* m = GetManufacture(id)) m->SetValue(m->Value() + value);
    }
}

// Adds the negated amount, with no check here that enough is held; callers must make sure of that
// first.
void PlanetSave::SubstractResources(int id, const BigInt& value, ProductType type) { AddResources(id, -value, type); }

void PlanetSave::GiveProducts(const std::vector<ProductIncome>& products, const BigInt& count) {
    for (const ProductIncome& p : products) {
        switch (p.type) {
            case ProductType::Manufacture:
            case ProductType::StageResource:
                AddResources(p.productId, p.basicIncome * count, p.type);
                break;
            case ProductType::MoneySoft:
                if (player_) player_->SetMoneySoft(player_->MoneySoft() + p.basicIncome * count);
                break;
            default:
                break;
        }
    }
}

void PlanetSave::GiveReward(const Reward& reward, bool /*isInApp*/) {
    const BigInt count = reward.Count();
    switch (reward.GetRewardType()) {
        // Amounts of any size: the 32-bit cast of old builds threw past two billion.
        case RewardType::Manufacture:
            AddResources(reward.id, count, ProductType::Manufacture);
            break;
        case RewardType::Resource:
            AddResources(reward.id, count, ProductType::StageResource);
            break;
        case RewardType::MoneySoft:
            if (player_) player_->AddMoney(MoneyType::Soft, count, true);
            break;
        case RewardType::MoneyExperienceRandom:
        case RewardType::MoneyExperience:
            if (player_) player_->AddMoney(MoneyType::Experience, count, true);
            break;
        case RewardType::MoneyHard:
            if (player_) {
                player_->SetMoneyHard(player_->MoneyHard() + count, false);
                player_->SaveNow();  // a gem reward is durable at once, like every change of gems
            }
            break;
        case RewardType::CardsRangeByRarity:
        case RewardType::CardById:
            if (CardSave* card = GetCardSaveById(reward.id)) {
                // Summed in 64 bits so that the addition cannot overflow before the clamp:
                // 2,147,483,640 cards plus 100 stay at 2,147,483,647, and a negative total becomes
                // 0.
                int64_t total = int64_t(card->Value()) + SaturatedInt(count);
                card->SetValue(int(std::clamp<int64_t>(total, 0, std::numeric_limits<int32_t>::max())));
            }
            break;
        default:
            // Exchange, chests and rewinds are granted by the reward's owner.
            break;
    }
}

// ---- regions ----

int PlanetSave::GetFreeRegionId() const {
    for (const auto& r : regions)
        if (r->isFree) return r->id;
    return 0;
}

// ---- card-store slots ----

void PlanetSave::ClearCardStoreItems() {
    // The offered card ids must be copied out before the slots are destroyed, or the list of old
    // offers would end up empty.
    UpdateOldCardIds();
    CleanCardSaveItems();
}

void PlanetSave::UpdateOldCardIds() {
    oldCardsOfferIds.clear();
    // Remembers the card each slot offered, not the slot's own id.
    for (const auto& item : cardStoreItems) oldCardsOfferIds.push_back(item->cardId);
}

void PlanetSave::CleanCardSaveItems() {
    cardStoreItems.clear();
    cardStoreItemsById.clear();
}

bool PlanetSave::OldCardIdsContains(int id) const {
    return std::find(oldCardsOfferIds.begin(), oldCardsOfferIds.end(), id) != oldCardsOfferIds.end();
}

// ---- card offer period ----

int64_t PlanetSave::CardOfferPeriod() const {
    const GameData* data = Context().data;
    // Without a configuration the period is 0, which ResetCardOfferStartTime must guard against
    // before dividing.
    return data ? data->CardsStoreBlockSettings.updatePeriodSec : 0;
}

bool PlanetSave::IsCurrentCardOfferOver() const {
    // A start of 0 means no offer has begun yet. The comparison is strict, so the offer still
    // counts as current in the exact second its period ends.
    return cardOfferTimerStartSec == 0 || cardOfferTimerStartSec + CardOfferPeriod() < Clock::UnixSeconds();
}

void PlanetSave::ResetCardOfferStartTime() {
    int64_t now = Clock::UnixSeconds();
    if (cardOfferTimerStartSec == 0) {
        cardOfferTimerStartSec = now;
        return;
    }
    int64_t period = CardOfferPeriod();
    // Seconds since the current period ended; negative while it is still running.
    int64_t behind = now - cardOfferTimerStartSec - period;
    if (behind < 0) {
        engine::Log::Error("[STORE] Check cards time!");
        // A start later than now means the device clock went back: keeping it would freeze
        // the card store until the clock caught up, so the period starts again now.
        if (cardOfferTimerStartSec > now) cardOfferTimerStartSec = now;
        return;
    }
    // Skips whole missed periods and keeps the original rhythm. With start 1000, period 300 and
    // now 1750, behind is 450, the remainder 150, and the new start 1600, two periods after the
    // old one. A period of 0 would divide by zero, so it starts at now.
    cardOfferTimerStartSec = period > 0 ? now - behind % period : now;
}

std::string PlanetSave::GetCardOfferTimeLeft() const {
    // Held at 0 once the offer has run out, so the text never shows negative parts. 7384 seconds
    // left gives 2 hours, 03 minutes, 04 seconds.
    int64_t left = std::max<int64_t>(0, cardOfferTimerStartSec + CardOfferPeriod() - Clock::UnixSeconds());
    // The hours part of a time span, without its days.
    int64_t hours = left / 3600 % 24, minutes = left / 60 % 60, seconds = left % 60;
    return fmt::format("{0} {1} : {2:02} {3} : {4:02} {5}", hours, Context().Text("infection_acceleration_hours"),
                       minutes, Context().Text("infection_acceleration_minutes"), seconds,
                       Context().Text("infection_acceleration_seconds"));
}

// ---- ads booster ----

void PlanetSave::InitLastAdsBoosterTick() {
    // A new booster run must clear the flag, or the end of this run would look already handled.
    IsHandledAdsTimerFinished = false;
    const TimeManager* time = Context().Clock();
    lastAdsBoosterTick = time ? time->serverTime() : Clock::UtcNowTicks();
}

bool PlanetSave::AdsBoosterElapsed(int64_t& elapsed) const {
    // Before its first sample the game clock reads a date near year 1, which would make a
    // booster of any age look as if it had just started.
    const TimeManager* time = Context().Clock();
    if (!time || !time->Initialized()) return false;
    // Integer division drops part seconds, so elapsed stays 0 throughout the first second.
    elapsed = (time->serverTime() - lastAdsBoosterTick) / Clock::TICKS_IN_SECOND;
    return true;
}

const GameplayData* PlanetSave::Gameplay() const {
    const GameData* data = Context().data;
    return data ? &data->Gameplay : nullptr;
}

bool PlanetSave::isAdsWindowBoosterReady() const {
    if (player_ && player_->PlayerConfig.DoubleIncome == 1) return true;
    const GameplayData* g = Gameplay();
    int64_t elapsed = 0;
    // A start ahead of the game clock (the device clock went back since) is not a running
    // booster: it would stay in force until the clock caught up.
    return g && AdsBoosterElapsed(elapsed) && elapsed >= 0 && elapsed <= g->adsWindowBoostSec;
}

bool PlanetSave::IsAdsTimerActive() const {
    const GameplayData* g = Gameplay();
    int64_t elapsed = 0;
    // Excludes 0, unlike isAdsWindowBoosterReady: in the first second the booster is in force but
    // its timer is not yet active. The bought double income is not considered here either.
    return g && AdsBoosterElapsed(elapsed) && elapsed > 0 && elapsed <= g->adsWindowBoostSec;
}

bool PlanetSave::IsAdsTimerFinished() const {
    const GameplayData* g = Gameplay();
    int64_t elapsed = 0;
    if (!g || !AdsBoosterElapsed(elapsed)) return false;
    // Turns true ahead of the real end and stays true afterwards. With a boost of 600 seconds and
    // a margin of 5, it holds from second 596, while the booster itself is in force through 600.
    return elapsed > g->adsWindowBoostSec - g->timeAdsTimerFinished;
}

void PlanetSave::UpdateGameVersion() { lastGameVersion = engine::DeviceInfo::AppVersion(); }

// ---- saving ----

void PlanetSave::BeforeWrite() {
    // The texts are refreshed only here, so between saves they may lag behind the amounts.
    MoneySoftStr = MoneySoft.ToString();
    MoneyExperienceStr = _moneyExperience.ToString();
}

void PlanetSave::AfterRead() {
    MoneySoft = BigInt::Parse(MoneySoftStr);
    // Going through the setter raises the change event during loading, with the loaded amount
    // minus whatever the field held before.
    SetMoneyExperience(BigInt::Parse(MoneyExperienceStr));
    // Copied after both amounts are parsed, so the displayed money starts level with the real
    // money instead of counting up from its old value.
    _tempMoneySoft = MoneySoft;
    _tempMoneyExperience = _moneyExperience;
}

}  // namespace zaridid
