#include "tools/sim/Simulator.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "fmt/format.h"
#include "game/config/GameData.h"
#include "game/model/CardSave.h"
#include "game/model/GameContext.h"
#include "game/model/PlayerData.h"
#include "game/numbers/NUtils.h"
#include "game/rules/cards/ChestRules.h"
#include "game/rules/cards/RewardGrant.h"
#include "game/rules/economy/EconomyTick.h"
#include "game/rules/economy/LevelUp.h"
#include "game/rules/economy/ManufacturePurchase.h"
#include "game/rules/economy/ProductionRules.h"
#include "game/rules/economy/SoftUpgrades.h"
#include "game/rules/economy/StageUnlock.h"
#include "game/rules/map/MapBubbles.h"
#include "game/rules/missions/MissionRules.h"

namespace zaridid::sim {

namespace {

constexpr int64_t T = engine::Clock::TICKS_IN_SECOND;
// The new game starts on 2030-01-01T00:00:00Z: any fixed date would do.
constexpr int64_t kStart = engine::Clock::UNIX_EPOCH_TICKS + int64_t(1'893'456'000) * T;
// A run keeps at most this many fault lines: the first ones tell the story.
constexpr size_t kMaxFaults = 20;
// A wait at least this long that is the longest of its level so far is a milestone.
constexpr double kNotedWaitSec = 120;

int64_t Ticks(double seconds) { return int64_t(std::llround(seconds * double(T))); }
double Seconds(int64_t ticks) { return double(ticks) / double(T); }

// Installs a clock for the lifetime of the object and puts the previous one back.
class ClockScope {
public:
    explicit ClockScope(const engine::IClock& clock) : previous_(&engine::Clock::Current()) {
        engine::Clock::Install(&clock);
    }
    ~ClockScope() { engine::Clock::Install(previous_); }
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

private:
    const engine::IClock* previous_;
};

// Every error line the rules log during the run is a fault of the run.
class FaultSink : public engine::LogSink {
public:
    explicit FaultSink(std::vector<std::string>& faults) : faults_(faults) {}
    void Write(engine::LogLevel level, std::string_view line) override {
        if (level == engine::LogLevel::Error && faults_.size() < kMaxFaults)
            faults_.push_back("a rule logged an error: " + std::string(line));
    }

private:
    std::vector<std::string>& faults_;
};

class SinkScope {
public:
    explicit SinkScope(std::shared_ptr<engine::LogSink> sink) : sink_(std::move(sink)) { engine::Log::AddSink(sink_); }
    ~SinkScope() { engine::Log::RemoveSink(sink_); }
    SinkScope(const SinkScope&) = delete;
    SinkScope& operator=(const SinkScope&) = delete;

private:
    std::shared_ptr<engine::LogSink> sink_;
};

// An amount the player keeps instead of spending it.
struct Keep {
    ProductType type{};
    int id = 0;
    BigInt amount;
};

// One open cell as the shopping pass sees it.
struct Cell {
    const ManufactureData* data = nullptr;
    ManufactureSave* save = nullptr;
};

// One run: the player's state on its own context and clock, and the model player's habits.
class Play {
public:
    Play(const GameData& data, const Options& options)
        : data_(data), options_(options), model_(options.player), clock_(kStart) {}

    Result Run();

private:
    // ---- the look: what the player does when it looks at the game ----
    // Returns whether the player bought, claimed, opened, collected, upgraded or levelled up.
    bool Look(int64_t now);
    bool ClaimCompleted();
    bool LevelUpIfOpen(int64_t now);
    bool OpenStages(int64_t now);
    bool CollectExperience();
    bool UpgradeCards();
    bool BuyStoreChests();
    bool BuyExchangeLevels();
    bool BuyManufactures(int64_t now);
    void TapFinishedCycles(int64_t now);
    // The map's free bubble, tapped as soon as it shows (not an action that ends a wait:
    // it comes every minute and a half whatever the economy does).
    void TapBubble(int64_t now);

    // ---- the clock ----
    // The economy up to `now`: first the last whole second of the income period (income is
    // paid in whole periods, so a tick between them would drop the part of a second since
    // the last whole one), then `now` itself.
    void TickTo(int64_t now);
    // When the player looks next: a second after an action, later while idle, and never
    // after a manual cycle has waited for its tap.
    int64_t NextLook(int64_t now, bool acted) const;

    // ---- the model player's bookkeeping ----
    void ComputeKeeps();
    BigInt Kept(ProductType type, int id) const;
    BigInt Held(const InGamePrice& price) const;
    // Buys `count` units with the buy button's quantities (MAX, a share, or a fixed count),
    // as many presses as it takes; returns the units bought.
    BigInt BuyExactly(const ManufactureData& data, ManufactureSave& save, const BigInt& count);
    bool Automated(const ManufactureData& data, const ManufactureSave& save) const;
    // The cells the player can use now (unlocked manufactures of open stages, in stage and
    // tier order); notes the first opening of each.
    void RefreshCells(int64_t now);
    void CheckAmounts(int64_t now);
    void Note(int64_t now, std::string text);
    // Notes a wait that ends now when it is long and the longest of the level so far.
    void NoteWait(int64_t now, double wait);
    PlanetSave& Planet() const { return *player_->PlanetsSave.CurrentPlanet(); }
    double Since(int64_t ticks) const { return Seconds(ticks - kStart); }

    const GameData& data_;
    const Options& options_;
    const PlayerModel& model_;
    engine::ManualClock clock_;
    GameContext context_;
    std::unique_ptr<PlayerData> player_;
    EconomyTick tick_;
    MapBubbles bubbles_;
    int64_t lastLook_ = kStart;
    Result result_;

    int64_t lastActive_ = kStart;
    int64_t levelStart_ = kStart;
    double levelWait_ = 0;
    double longestWait_ = 0;
    bool purchased_ = false;
    std::vector<Keep> keeps_;
    // The soft money set aside for each open cell (the model player spreads its coins evenly
    // over the cells and lets each save up for its own price).
    std::vector<std::pair<int, BigInt>> pots_;
    std::set<int> everUnlocked_;
    std::vector<Cell> cells_;
};

Result Play::Run() {
    ClockScope clockScope(clock_);
    SinkScope sinkScope(std::make_shared<FaultSink>(result_.faults));

    context_.data = &data_;
    context_.random.Seed(options_.seed);
    player_ = std::make_unique<PlayerData>(&context_);
    player_->DefaultStart();
    MissionRules::UpdateLevelMissions(Planet());

    LevelRow first;
    first.level = Planet().currentLevel;
    first.soft = player_->MoneySoft();
    first.experience = player_->MoneyExperience();
    first.hard = player_->MoneyHard();
    result_.levels.push_back(first);

    const int64_t horizon = kStart + Ticks(std::max(0.0, options_.days) * 86400.0);
    int64_t now = kStart;
    for (;;) {
        clock_.Set(now);
        TickTo(now);
        RefreshCells(now);
        TapBubble(now);
        const int levelBefore = Planet().currentLevel;
        const double gap = Seconds(now - lastActive_);
        const bool acted = Look(now);
        ++result_.activity.looks;
        CheckAmounts(now);
        if (acted) {
            // A level-up wrote the stretch before it into its row and starts the level afresh.
            if (Planet().currentLevel == levelBefore) {
                NoteWait(now, gap);
                levelWait_ = std::max(levelWait_, gap);
                longestWait_ = std::max(longestWait_, gap);
            }
            lastActive_ = now;
        }
        if (options_.levels > 0 && Planet().currentLevel >= options_.levels) break;
        if (now >= horizon) break;
        now = std::min(NextLook(now, acted), horizon);
    }

    const double idle = Seconds(now - lastActive_);
    result_.playedSec = Since(now);
    result_.level = Planet().currentLevel;
    result_.levelSec = Seconds(now - levelStart_);
    result_.levelWaitSec = std::max(levelWait_, idle);
    result_.longestWaitSec = std::max(longestWait_, idle);
    result_.soft = player_->MoneySoft();
    result_.experience = player_->MoneyExperience();
    result_.hard = player_->MoneyHard();
    // The player's objects listen to one another; they go while the clock is still ours.
    player_.reset();
    return std::move(result_);
}

// ---- the clock ----

void Play::TickTo(int64_t now) {
    const int64_t last = player_->Timers.lastIncomeTime;
    if (last > 0 && last < now) {
        const int64_t whole = last + (now - last) / T * T;
        if (whole > last && whole < now) {
            clock_.Set(whole);
            tick_.Update(*player_, data_, whole);
            clock_.Set(now);
        }
    }
    tick_.Update(*player_, data_, now);
}

int64_t Play::NextLook(int64_t now, bool acted) const {
    const int64_t step = Ticks(model_.lookEverySec);
    int64_t next = now + step;
    if (!acted) {
        const double idle = Seconds(now - lastActive_) * model_.idleStepShare;
        const double wait = std::clamp(idle, model_.lookEverySec, std::max(model_.lookEverySec, model_.maxIdleStepSec));
        // Whole looks: the income is paid in whole seconds.
        next = now + std::max<int64_t>(1, int64_t(wait / model_.lookEverySec)) * step;
    }
    // The free bubble shows once the map time is past its interval since it hid.
    if (model_.tapsFreeBubbles && Planet().currentLevel >= 3 && !bubbles_.free.active) {
        const double due = double(data_.Gameplay.mapEventFreeBubbleIntervalSec) -
                           double(bubbles_.MapTime() - bubbles_.free.timeToHide);
        next = std::min(next, now + std::max<int64_t>(1, int64_t(std::floor(due)) + 1) * T);
    }
    const int64_t tapDelay = Ticks(model_.tapDelaySec);
    for (const Cell& cell : cells_)
        if (cell.save->IsProducing() && !Automated(*cell.data, *cell.save))
            next = std::min(next, cell.save->productCreationEndTime + tapDelay);
    return std::max(next, now + 1);
}

// ---- the look ----

bool Play::Look(int64_t now) {
    bool acted = false;
    // Claims first: an Own goal is only completed while the amount is held.
    for (;;) {
        acted |= ClaimCompleted();
        if (!LevelUpIfOpen(now)) break;
        acted = true;
        RefreshCells(now);
    }
    if (OpenStages(now)) {
        acted = true;
        RefreshCells(now);
    }
    acted |= CollectExperience();
    ComputeKeeps();
    acted |= UpgradeCards();
    acted |= BuyStoreChests();
    acted |= BuyExchangeLevels();
    acted |= BuyManufactures(now);
    // A purchase may have completed an Own goal on a count.
    acted |= ClaimCompleted();
    TapFinishedCycles(now);
    return acted;
}

bool Play::ClaimCompleted() {
    bool any = false;
    for (int guard = 0; guard < 64; ++guard) {
        std::string id;
        int missionId = 0;
        for (const auto& m : Planet().missions.activeMissions)
            if (m->isCompleted) {
                id = m->missionSaveId;
                missionId = m->missionId;
                break;
            }
        if (id.empty()) break;
        if (!MissionRules::Claim(*player_, id)) {
            if (result_.faults.size() < kMaxFaults)
                result_.faults.push_back(fmt::format("mission {} is completed but its claim failed", missionId));
            break;
        }
        ++result_.activity.missionsClaimed;
        Note(clock_.UtcNowTicks(), fmt::format("mission {} claimed, {:.1f} min into the level", missionId,
                                               Seconds(clock_.UtcNowTicks() - levelStart_) / 60.0));
        any = true;
    }
    return any;
}

bool Play::LevelUpIfOpen(int64_t now) {
    PlanetSave& planet = Planet();
    if (!MissionRules::CanLevelUp(planet)) return false;

    LevelRow row;
    row.level = planet.currentLevel + 1;
    row.reachedSec = Since(now);
    row.soft = player_->MoneySoft();
    row.experience = player_->MoneyExperience();
    row.hard = player_->MoneyHard();
    const double idle = Seconds(now - lastActive_);
    NoteWait(now, idle);
    row.levelWaitSec = std::max(levelWait_, idle);
    row.longestWaitSec = std::max(longestWait_, idle);
    longestWait_ = row.longestWaitSec;
    result_.levels.push_back(row);
    Note(now, fmt::format("level {} reached after {:.1f} min on level {}", row.level,
                          Seconds(now - levelStart_) / 60.0, planet.currentLevel));

    // The next-level button, the rank window's prize, its end: as the level-up windows do.
    LevelUp::Raise(planet);
    if (const ChestData* chest = data_.Chests.GetChestById(data_.Gameplay.nextLevelRewardChestid))
        GrantRewards(*player_, chest->rewards);
    LevelUp::End(planet);
    MissionRules::UpdateLevelMissions(planet);

    levelStart_ = now;
    levelWait_ = 0;
    lastActive_ = now;
    pots_.clear();
    return true;
}

bool Play::OpenStages(int64_t now) {
    bool any = false;
    PlanetSave& planet = Planet();
    for (const StageResourceData& stage : data_.StageResources.resources) {
        const StageResourceSave* save = planet.GetStageResources(stage.id);
        if (!save || !save->isLocked) continue;
        if (StageUnlock::IsTabLocked(stage, data_.Manufactures, planet.currentLevel)) continue;
        if (!StageUnlock::State(stage, data_.Manufactures, planet).canOpen) continue;
        if (StageUnlock::Open(stage, data_.Manufactures, planet)) {
            ++result_.activity.stageOpens;
            Note(now, fmt::format("stage {} opened", stage.id));
            any = true;
        }
    }
    return any;
}

bool Play::CollectExperience() {
    bool any = false;
    PlanetSave& planet = Planet();
    for (const Cell& cell : cells_) {
        if (ManufacturePurchase::PendingExperienceLevels(*cell.save) <= 0) continue;
        if (ManufacturePurchase::CollectExperience(*player_, *cell.data, *cell.save, planet) > 0) {
            // The flying effect lets the displayed balance go when it lands.
            if (planet.ExpSyncHoldersCount > 0) planet.ExpSyncHoldersCount -= 1;
            ++result_.activity.experienceCollected;
            any = true;
        }
    }
    return any;
}

bool Play::UpgradeCards() {
    bool any = false;
    PlanetSave& planet = Planet();
    for (int guard = 0; guard < 1000; ++guard) {
        CardSave* best = nullptr;
        const BigInt experience = player_->MoneyExperience() - Kept(ProductType::MoneyExperience, 0);
        for (const auto& card : planet.cards) {
            if (!CardRules::CanUpgrade(*card)) continue;
            if (BigInt(card->GetCurrentUpgradePrice()) > experience) continue;
            if (!best || card->GetCurrentUpgradePrice() < best->GetCurrentUpgradePrice()) best = card.get();
        }
        if (!best || !CardRules::UpgradeCardWithExperience(*player_, *best)) break;
        ++result_.activity.cardUpgrades;
        any = true;
    }
    return any;
}

bool Play::BuyStoreChests() {
    if (!(model_.chestAt > 0)) return false;
    bool any = false;
    const int64_t atPerMille = std::llround(model_.chestAt * 1000.0);
    for (const ChestData& chest : data_.Chests.chests) {
        const InGamePrice& price = chest.storePrice;
        if (price.type != ProductType::MoneyExperience || price.value.Sign() <= 0) continue;
        for (int guard = 0; guard < 64; ++guard) {
            const BigInt spare = player_->MoneyExperience() - Kept(ProductType::MoneyExperience, 0);
            if (spare * BigInt(1000) < price.value * BigInt(atPerMille)) break;
            if (ChestRules::PayForChest(*player_, chest, price) == ChestRules::Payment::NotEnough) break;
            GrantRewards(*player_, chest.rewards);
            ++result_.activity.chestsBought;
            any = true;
        }
    }
    return any;
}

bool Play::BuyExchangeLevels() {
    bool any = false;
    PlanetSave& planet = Planet();
    for (const StageResourceData& stage : data_.StageResources.resources) {
        StageResourceSave* save = planet.GetStageResources(stage.id);
        if (!save || save->isLocked) continue;
        const BigInt keep = Kept(ProductType::StageResource, stage.id);
        for (int guard = 0; guard < 64; ++guard) {
            const SoftUpgradeOffer offer = SoftUpgrades::Describe(stage, *save, planet);
            if (!offer.affordable || offer.amount - offer.price < keep) break;
            if (SoftUpgrades::Buy(*player_, stage, *save) != SoftUpgradeResult::Bought) break;
            ++result_.activity.exchangeLevels;
            any = true;
        }
    }
    return any;
}

bool Play::BuyManufactures(int64_t now) {
    if (cells_.empty()) return false;
    PlanetSave& planet = Planet();

    // Pots of cells that closed go; the coins nobody set aside are shared out evenly.
    std::vector<std::pair<int, BigInt>> pots;
    pots.reserve(cells_.size());
    for (const Cell& cell : cells_) {
        BigInt pot;
        for (auto& [id, amount] : pots_)
            if (id == cell.save->id) pot = amount;
        pots.emplace_back(cell.save->id, std::move(pot));
    }
    BigInt set;
    for (const auto& p : pots) set += p.second;
    const BigInt soft = player_->MoneySoft();
    if (soft > set) {
        const BigInt free = soft - set;
        const BigInt n(int64_t(pots.size()));
        const BigInt share = free / n;
        for (auto& p : pots) p.second += share;
        pots.back().second += free - share * n;  // the remainder to the highest cell
    }

    bool any = false;
    const int64_t gainPerMille = std::llround(std::max(0.0, model_.minGain) * 1000.0);
    // The higher cells first: they take the lower cells' units as part of their price.
    for (size_t i = cells_.size(); i-- > 0;) {
        const ManufactureData& md = *cells_[i].data;
        ManufactureSave& save = *cells_[i].save;
        BigInt& pot = pots[i].second;
        if (md.price.empty()) continue;
        BigInt least = save.Value() * BigInt(gainPerMille) / BigInt(1000);
        if (least < BigInt(1)) least = BigInt(1);
        // What each part of the price allows, soft money (the usual limit) first; a part
        // that cannot pay for the least worthwhile batch ends the cell's turn.
        const BigInt discount = ManufacturePurchase::Discount(md, planet);
        const BigInt softSpare = player_->MoneySoft() - Kept(ProductType::MoneySoft, 0);
        BigInt count(-1);
        for (int softPass = 1; softPass >= 0 && !count.IsZero(); --softPass) {
            for (const InGamePrice& price : md.price) {
                if ((price.type == ProductType::MoneySoft) != (softPass == 1)) continue;
                const BigInt unit = ManufacturePurchase::ShownPrice(price, discount);
                const BigInt available = price.type == ProductType::MoneySoft
                                             ? std::min(pot, softSpare)
                                             : Held(price) - Kept(price.type, price.resourceId);
                if (available < unit * least) {
                    count = BigInt(0);
                    break;
                }
                const BigInt n = available / unit;
                if (count.Sign() < 0 || n < count) count = n;
            }
        }
        if (count.Sign() <= 0) continue;

        const BigInt softBefore = player_->MoneySoft();
        const BigInt bought = BuyExactly(md, save, count);
        if (bought.Sign() <= 0) continue;
        const BigInt spent = softBefore - player_->MoneySoft();
        pot = pot > spent ? pot - spent : BigInt(0);
        ++result_.activity.purchases;
        if (!purchased_) {
            purchased_ = true;
            Note(now, fmt::format("first purchase: {} of manufacture {}", bought.ToString(), md.id));
        }
        any = true;
    }
    pots_ = std::move(pots);
    return any;
}

BigInt Play::BuyExactly(const ManufactureData& data, ManufactureSave& save, const BigInt& count) {
    PlanetSave& planet = Planet();
    BigInt left = count;
    static const BigInt kIntMax(int64_t(INT_MAX));
    for (int press = 0; press < 8 && left.Sign() > 0; ++press) {
        const BigInt max = ManufacturePurchase::MaxAffordable(*player_, data, planet);
        if (max.Sign() <= 0) break;
        PercentageItem item;
        if (left >= max) {
            item = {100, true, true, "ui_max"};
        } else if (left <= kIntMax) {
            item = {int(int32_t(left)), false, false, "fixed"};
        } else {
            // A share of MAX never above what is left: left × 100 / max is 0 … 99 here.
            const int share = int(int32_t(left * BigInt(100) / max));
            item = share > 0 ? PercentageItem{share, true, false, "share"} : PercentageItem{INT_MAX, false, false, "fixed"};
        }
        const BuyResult r = ManufacturePurchase::Buy(*player_, data, save, planet, &item);
        if (r.bought.Sign() <= 0) break;
        left -= r.bought;
    }
    return count - left;
}

void Play::TapBubble(int64_t now) {
    if (!model_.tapsFreeBubbles) return;
    bubbles_.Update(Planet(), true, float(Seconds(now - lastLook_)));
    lastLook_ = now;
    if (bubbles_.free.active && bubbles_.Tap(bubbles_.free, *player_) == MapBubbles::Tapped::Paid)
        ++result_.activity.bubblesTapped;
}

void Play::TapFinishedCycles(int64_t now) {
    PlanetSave& planet = Planet();
    for (const Cell& cell : cells_) {
        if (Automated(*cell.data, *cell.save) || !ManufacturePurchase::CanStartProduction(*cell.save)) continue;
        if (ManufacturePurchase::StartProduction(*cell.data, *cell.save, planet, now) > 0) ++result_.activity.taps;
    }
}

// ---- bookkeeping ----

bool Play::Automated(const ManufactureData& data, const ManufactureSave& save) const {
    return ProductionRules::Drive(data, save, Planet()).automated;
}

void Play::ComputeKeeps() {
    keeps_.clear();
    PlanetSave& planet = Planet();
    const int64_t fromPerMille = std::llround(std::clamp(model_.keepFrom, 0.0, 1.0) * 1000.0);
    auto keep = [&](ProductType type, int id, const BigInt& amount) {
        if (amount.Sign() <= 0) return;
        if (type == ProductType::MoneySoft || type == ProductType::MoneyExperience || type == ProductType::MoneyHard)
            id = 0;
        InGamePrice probe;
        probe.type = type;
        probe.resourceId = id;
        if (Held(probe) * BigInt(1000) < amount * BigInt(fromPerMille)) return;
        for (Keep& k : keeps_)
            if (k.type == type && k.id == id) {
                if (k.amount < amount) k.amount = amount;
                return;
            }
        keeps_.push_back({type, id, amount});
    };
    // What active Own missions ask the player to hold.
    for (const auto& m : planet.missions.activeMissions) {
        if (m->isCompleted) continue;
        for (const MissionGoalData& goal : m->goalsData)
            if (goal.goalType == GoalType::Own) keep(goal.goalItemType, goal.itemId, goal.value);
    }
    // What the lock panel of a stage that may open asks for, and the first cell's unlock of
    // an open stage (the economy tick unlocks it only while the amount is still owned).
    for (const StageResourceData& stage : data_.StageResources.resources) {
        const StageResourceSave* save = planet.GetStageResources(stage.id);
        const ManufactureData* first = StageUnlock::FirstManufacture(stage, data_.Manufactures);
        if (!save || !first || first->unlockPrice.empty()) continue;
        if (StageUnlock::IsTabLocked(stage, data_.Manufactures, planet.currentLevel)) continue;
        const ManufactureSave* firstSave = planet.GetManufacture(first->id);
        if (!save->isLocked && (!firstSave || !firstSave->isLocked)) continue;
        const InGamePrice& price = first->unlockPrice.front();
        keep(price.type, price.resourceId, price.value);
    }
}

BigInt Play::Kept(ProductType type, int id) const {
    for (const Keep& k : keeps_)
        if (k.type == type && k.id == id) return k.amount;
    return BigInt(0);
}

BigInt Play::Held(const InGamePrice& price) const {
    switch (price.type) {
        case ProductType::MoneySoft: return player_->MoneySoft();
        case ProductType::MoneyExperience: return player_->MoneyExperience();
        case ProductType::MoneyHard: return player_->MoneyHard();
        case ProductType::Manufacture:
        case ProductType::StageResource:
            if (const IProduct* p = Planet().GetProduct(price.resourceId, price.type)) return p->Value();
            return BigInt(0);
        default: return BigInt(0);
    }
}

void Play::RefreshCells(int64_t now) {
    cells_.clear();
    PlanetSave& planet = Planet();
    for (const StageResourceData& stage : data_.StageResources.resources) {
        const StageResourceSave* s = planet.GetStageResources(stage.id);
        if (!s || s->isLocked) continue;
        for (int id : stage.manufactures) {
            ManufactureSave* save = planet.GetManufacture(id);
            const ManufactureData* md = data_.Manufactures.GetManufactureById(id);
            if (!save || !md || save->isLocked) continue;
            cells_.push_back({md, save});
            if (everUnlocked_.insert(id).second) Note(now, fmt::format("manufacture {} opened for the first time", id));
        }
    }
}

void Play::CheckAmounts(int64_t now) {
    if (result_.faults.size() >= kMaxFaults) return;
    auto fault = [&](const std::string& what, const BigInt& v) {
        if (v.Sign() < 0 && result_.faults.size() < kMaxFaults)
            result_.faults.push_back(
                fmt::format("{} is {} at {} (level {})", what, v.ToString(), FormatPlayTime(Since(now)),
                            Planet().currentLevel));
    };
    fault("soft money", player_->MoneySoft());
    fault("experience", player_->MoneyExperience());
    fault("hard money", player_->MoneyHard());
    PlanetSave& planet = Planet();
    for (const auto& s : planet.stageResources) fault(fmt::format("stage resource {}", s->id), s->Value());
    for (const auto& m : *planet.manufactures) fault(fmt::format("manufacture {}", m->id), m->Value());
}

void Play::Note(int64_t now, std::string text) {
    result_.events.push_back({Since(now), Planet().currentLevel, std::move(text)});
}

void Play::NoteWait(int64_t now, double wait) {
    if (wait >= kNotedWaitSec && wait > levelWait_)
        Note(now, fmt::format("nothing to do for {}, the longest wait of the level so far", FormatPlayTime(wait)));
}

}  // namespace

Simulator::Simulator(const GameData& data, Options options) : data_(data), options_(std::move(options)) {}

Result Simulator::Run() { return Play(data_, options_).Run(); }

std::string FormatPlayTime(double seconds) {
    const int64_t s = std::max<int64_t>(0, int64_t(std::floor(seconds)));
    return fmt::format("{}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

std::string FormatTable(const Result& result, const Options& options) {
    std::string out = fmt::format(
        "Zaridid pacing: seed {}, {:g} days of play, model player of tools/sim/README.md\n"
        "{:>5}  {:>10}  {:>9}  {:>8}  {:>10}  {:>6}  {:>9}  {:>12}\n",
        options.seed, options.days, "level", "reached", "took", "soft", "experience", "gems", "wait", "longest wait");
    for (size_t i = 0; i < result.levels.size(); ++i) {
        const LevelRow& r = result.levels[i];
        const std::string took = i == 0 ? "-" : FormatPlayTime(r.reachedSec - result.levels[i - 1].reachedSec);
        const std::string wait = i == 0 ? "-" : FormatPlayTime(r.levelWaitSec);
        out += fmt::format("{:>5}  {:>10}  {:>9}  {:>8}  {:>10}  {:>6}  {:>9}  {:>12}\n", r.level,
                           FormatPlayTime(r.reachedSec), took, NUtils::FormatMoney(r.soft),
                           NUtils::FormatMoney(r.experience), NUtils::FormatMoney(r.hard), wait,
                           FormatPlayTime(r.longestWaitSec));
    }
    const Activity& a = result.activity;
    out += fmt::format(
        "stopped at {} of play on level {} ({} into it; longest wait there {}); soft {}, experience {}, gems {}\n"
        "{} looks, {} taps, {} purchases, {} exchange levels, {} stages opened, {} experience collections, "
        "{} card upgrades, {} chests bought, {} missions claimed, {} bubbles tapped\n",
        FormatPlayTime(result.playedSec), result.level, FormatPlayTime(result.levelSec),
        FormatPlayTime(result.levelWaitSec), NUtils::FormatMoney(result.soft), NUtils::FormatMoney(result.experience),
        NUtils::FormatMoney(result.hard), a.looks, a.taps, a.purchases, a.exchangeLevels, a.stageOpens,
        a.experienceCollected, a.cardUpgrades, a.chestsBought, a.missionsClaimed, a.bubblesTapped);
    for (const std::string& f : result.faults) out += "FAULT: " + f + "\n";
    return out;
}

}  // namespace zaridid::sim
