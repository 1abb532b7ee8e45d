/*
 * Runs the economy while the Game scene is loaded. GameManager::Start makes the effect pools,
 * notes the balances for the session summary and settles whether the money box pays for the
 * absence. Update then calls EconomyTick each frame, which advances the manufactures, gives out
 * their products and pays soft income. Cycles and income are worked out from time stamps in the
 * player data, so a long gap is caught up in one tick. The tick measures with the device's UTC
 * clock; the game clock only decides when the money box is asked.
 */
#include "game/startup/GameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "fmt/format.h"
#include "game/config/GameData.h"
#include "game/config/GameSettings.h"
#include "game/startup/Core.h"
#include "game/services/TimeManager.h"
#include "game/numbers/NUtils.h"
#include "game/model/PlayerData.h"
#include "game/ui/UICore.h"
#include "game/ui/dev/UIDeveloperPanel.h"
#include "game/ui/moneybox/UIMoneyBox.h"
#include "game/ui/upgrades/UISoftUpgrades.h"
#include "game/rules/economy/ProductionRules.h"

namespace zaridid {

namespace {
constexpr int64_t T = PlayerTimers::kTicksInSecond;

// The settings asset names what each effect draws; the reward sprites stand in without it.
engine::Prefab EffectPrefab(const char* name, const EffectTemplate* fx, const char* fallback) {
    // Copied into the lambda by value, because the prefab builds its objects later and must not
    // depend on fx still being there.
    std::string sprite = fx && !fx->sprite.empty() ? fx->sprite : fallback;
    return {name, [sprite](engine::GameObject& obj) {
                obj.rect.SetFixed({0.5f, 0.5f}, {0, 0}, {96, 96});
                obj.AddComponent<engine::Image>().sprite = sprite;
            }};
}

// Exact up to the int64 limit, saturated beyond it; never negative.
int64_t ClampToInt64(const BigInt& v) {
    // The limit has 19 digits, so a value that passes the two tests below has at most 19.
    static const BigInt kMax(std::numeric_limits<int64_t>::max());
    if (v.Sign() <= 0) return 0;
    if (v > kMax) return std::numeric_limits<int64_t>::max();
    if (v.NumeberOfDigits() <= 18) return v.FirstDigits(18);
    // A 19-digit value is put together from its first 18 digits and its last one:
    // 1234567890123456789 becomes 123456789012345678 * 10 + 9. The test against kMax above is what
    // keeps this sum from overflowing.
    return v.FirstDigits(18) * 10 + int32_t(v % BigInt(10));
}
}  // namespace

// ---- the tick ----

void EconomyTick::Update(PlayerData& player, const GameData& data, int64_t now) {
    // The current planet is looked up on each tick. Nothing is changed while the player data is
    // not initialised or has no planet.
    PlanetSave* planet = player.PlanetsSave.CurrentPlanet();
    if (!player.Initialized() || !planet) return;
    player_ = &player;
    data_ = &data;
    boostFactor_ = ProductionRules::AdsBoostFactor(*planet, data.Gameplay);
    UpdateStageResources(*planet, now);
    // The pointers serve the helpers during this call only. Clearing them keeps the tick from
    // holding on to a player that is replaced between frames.
    player_ = nullptr;
    data_ = nullptr;
}

void EconomyTick::UpdateStageResources(PlanetSave& planet, int64_t now) {
    softIncome_ = BigInt();
    for (auto& resource : planet.stageResources) {
        StageResourceSave& s = *resource;
        const StageResourceData* d = data_->StageResources.GetStageResourceById(s.id);
        if (!d) continue;
        int64_t productMultiplier = ProductionRules::StageProductMultiplier(*d, planet);
        // Added up before UpdateManufactures gives out this tick's products, and over all
        // resources before anything is paid.
        softIncome_ += ProductionRules::StageSoftIncome(*d, s, planet);
        UpdateManufactures(planet, s, d->manufactures, productMultiplier, now);
    }
    // While income is held, lastIncomeTime stays untouched, so the waiting time is not lost: it is
    // paid after the release unless the money box takes it over.
    if (!holdSoftIncome) UpdateSoftMoney(softIncome_, now);
    // Holds the income of one period, as paid by UpdateSoftMoney, without dividing by the period's
    // length. It is refreshed even while payment is held.
    planet.currentSoftPerSecond = ClampToInt64(softIncome_);
}

void EconomyTick::UpdateManufactures(PlanetSave& planet, StageResourceSave& resourceSave,
                                     const std::vector<int>& manufactureIds, int64_t productMultiplier, int64_t now) {
    int sum = 0;
    for (int id : manufactureIds) {
        // A locked resource ends the loop at once, which leaves its manufactures untouched and its
        // sum at 0.
        if (resourceSave.isLocked) break;
        ManufactureSave* m = planet.GetManufacture(id);
        const ManufactureData* md = data_->Manufactures.GetManufactureById(id);
        if (!m || !md) continue;
        ManufactureDrive drive = ProductionRules::Drive(*md, *m, planet);

        if (m->IsProducing()) {
            if (m->productCreationStartTime > now) {
                // The device clock went back past the cycle's start: the cycle starts again now
                // with its length, instead of waiting for the old time to come round.
                int64_t length = std::max<int64_t>(1, m->productCreationEndTime - m->productCreationStartTime);
                // With a start of 1000, an end of 1600 and a clock now at 400, the length of 600
                // is kept and the cycle starts again at 400.
                m->StartProductCreation(length, now);
            } else if (m->productCreationEndTime <= now) {
                int64_t cycles = 1;
                if (!drive.automated || m->isLocked) {
                    // Without automation a finished cycle pays once, however long ago it ended,
                    // and the manufacture then waits to be started again.
                    m->StopProductCreation();
                } else {
                    // Every whole cycle since the start, in one step. The next cycle keeps the
                    // phase, so output does not depend on how often the tick runs.
                    int64_t t = drive.cycleTicks;
                    int64_t oldStart = m->productCreationStartTime;
                    // With a cycle of 10 ticks, an old start of 100 and now at 137, three cycles
                    // are paid and the next one starts at 130. The division needs cycleTicks above
                    // zero.
                    cycles = (now - oldStart) / t;
                    m->StartProductCreation(t, oldStart + cycles * t);
                }
                // The count can be 0 when the cycle has become longer since it was started: with
                // 50 ticks in the example above, the cycle goes on from 100 with the new length
                // and pays nothing yet.
                if (cycles > 0) {
                    amount_ = m->Value();
                    amount_ *= BigInt(cycles);
                    // A factor of 1 or less leaves the amount as it is, so a zero never wipes out
                    // the products.
                    if (boostFactor_ > 1) amount_ *= BigInt(boostFactor_);
                    if (productMultiplier > 1) amount_ *= BigInt(productMultiplier);
                    planet.GiveProducts(md->products, amount_);
                }
            }
        }
        // Catches automated manufactures that stand idle, such as one whose automation has just
        // been switched on.
        if (!m->IsProducing() && drive.automated && !m->isLocked) m->StartProductCreation(drive.cycleTicks, now);

        // Comes after the start above, so an automated manufacture unlocked here begins its first
        // cycle on the next tick.
        ProductionRules::TryUnlock(*md, *m, planet);
        sum += ProductionRules::ExperienceReady(*m);
    }
    resourceSave.manufactureExperienceSum = sum;
}

void EconomyTick::UpdateSoftMoney(const BigInt& softIncome, int64_t now) {
    PlayerTimers& timers = player_->Timers;
    // A missing stamp (a new or repaired save) starts the period now instead of paying the
    // time since year 1; a stamp ahead of the clock (the clock went back) does the same.
    if (timers.lastIncomeTime <= 0 || timers.lastIncomeTime > now) {
        timers.lastIncomeTime = now;
        return;
    }
    double period = data_->Gameplay.baseSoftIncomeTime;
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // periods. No income is paid for such a value, and the division below is not reached.
    if (!(period > 0) || !std::isfinite(period)) return;
    int64_t e = (now - timers.lastIncomeTime) / T;
    // Less than a period pays nothing and leaves the stamp alone, so the seconds go on adding up
    // over the next ticks.
    if (double(e) < period) return;
    // The stamp moves to now, not to the end of the last whole period; the rounding up covers the
    // rest. With a period of 10 and 25 seconds gone, ceil(2.5) pays three periods and counting
    // starts again from zero.
    timers.lastIncomeTime = now;
    // Rounded up; BigInt, so no absence is long enough to overflow the count.
    amount_ = softIncome * BigInt::FromDouble(std::ceil(double(e) / period));
    player_->AddMoney(MoneyType::Soft, amount_, true);
    player_->SetMoneyExperience(player_->MoneyExperience());
}

// ---- session summary ----

void SessionSummary::Begin(PlayerData& player, double gameSeconds) {
    startSeconds = gameSeconds;
    soft = player.MoneySoft();
    experience = player.MoneyExperience();
    hard = player.MoneyHard();
    const PlanetSave* planet = player.PlanetsSave.CurrentPlanet();
    // Without a planet or without stage 1 the baseline is zero.
    const StageResourceSave* s1 = planet ? planet->GetStageResources(1) : nullptr;
    stage1 = s1 ? s1->Value() : BigInt();
}

std::string SessionSummary::Line(PlayerData& player, double gameSeconds) const {
    auto part = [](const char* name, const BigInt& now, const BigInt& before) {
        // The sign is printed separately and the amount is formatted as positive, so a fall from
        // 50 to 30 is shown as a minus and 20.
        BigInt change = now - before;
        return fmt::format("{} {} ({}{})", name, NUtils::FormatMoney(now), change.Sign() < 0 ? "-" : "+",
                           NUtils::FormatMoney(change.Sign() < 0 ? -change : change));
    };
    const PlanetSave* planet = player.PlanetsSave.CurrentPlanet();
    const StageResourceSave* s1 = planet ? planet->GetStageResources(1) : nullptr;
    int owned = 0, producing = 0;
    if (planet) {
        for (const auto& m : *planet->manufactures) {
            owned += !m->isLocked;
            producing += m->IsProducing();
        }
    }
    // Rounded to whole seconds and kept from going below zero: 125.4 seconds become 125 and are
    // printed as "2m 05s".
    int seconds = int(std::lround(std::max(0.0, gameSeconds - startSeconds)));
    return fmt::format("Session summary: {}m {:02}s played, level {}; {}, {}, {}, {}; income {} per period, {} "
                       "manufactures open, {} producing",
                       seconds / 60, seconds % 60, planet ? planet->currentLevel : 0,
                       part("coins", player.MoneySoft(), soft), part("experience", player.MoneyExperience(), experience),
                       part("gems", player.MoneyHard(), hard), part("stage 1", s1 ? s1->Value() : BigInt(), stage1),
                       NUtils::FormatMoney(BigInt(planet ? planet->currentSoftPerSecond : 0)), owned, producing);
}

// ---- the component ----

void GameManager::Start() {
    const zaridid::GameSettings* settings = Core::GameSettings();
    Core::CreatePool(EffectPrefab(ExpEffect, settings ? &settings->expFX : nullptr, "Sprites/Rewards/experience"), 10);
    Core::CreatePool(EffectPrefab(SoftEffect, settings ? &settings->softFX : nullptr, "Sprites/Rewards/soft_money"), 3);
    Core::CreatePool(EffectPrefab(HardEffect, settings ? &settings->hardFX : nullptr, "Sprites/Rewards/hard_money"), 3);
    // Set before the test below, so it is true even when the economy cannot run.
    IsGameLoaded = true;

    PlayerData* player = Core::Player();
    if (!player || !Core::GameData()) {
        engine::Log::Error("[Error] the economy cannot run without the player data and the configuration");
        return;
    }
    // The baseline is taken before the money box is asked, so whatever is paid from here on shows
    // up as a change in the summary.
    summary_.Begin(*player, engine::Time::UnscaledTime());
    if (UICore* ui = Core::UI()) {
        if (ui->softUpgrades) ui->softUpgrades->UpdateData();
    }
    AskMoneyBox();
    // The handler captures this component, which is why OnDestroy has to remove it.
    quitToken_ = engine::Engine::Get().onQuit.Add([this] {
        if (PlayerData* p = Core::Player()) engine::Log::Info("{}", summary_.Line(*p, engine::Time::UnscaledTime()));
    });
}

// Asks the money box at once if there is no game clock or it is already initialised, and otherwise
// when the clock reports its time.
void GameManager::AskMoneyBox() {
    TimeManager* time = Core::Time();
    if (!time || time->Initialized()) {
        CheckMoneyBox();
        return;
    }
    // Otherwise the next tick could pay the whole absence before the box has been asked.
    tick_.holdSoftIncome = true;
    timeLoadedToken_ = time->onTimeLoaded.Add([this] {
        // A one-time subscription; the cleared token tells OnDestroy that nothing is left to
        // remove.
        if (TimeManager* t = Core::Time()) t->onTimeLoaded.Remove(timeLoadedToken_);
        timeLoadedToken_ = 0;
        // Release and check happen in the same call, so the box can move the income stamp before
        // any tick pays again.
        tick_.holdSoftIncome = false;
        CheckMoneyBox();
    });
}

// The stamp is taken from the same device clock that Update passes to the tick; one taken from
// another clock could lie ahead of it or leave a gap to be paid.
void GameManager::CheckMoneyBox() {
    UICore* ui = Core::UI();
    PlayerData* player = Core::Player();
    // Shown, the box pays the absence; the tick must not pay it a second time.
    if (ui && player && ui->moneyBox && ui->moneyBox->Check())
        player->Timers.lastIncomeTime = engine::Clock::UtcNowTicks();
}

bool ApplyDeveloperShortcuts(PlayerData& player, const GameData& data, int64_t now) {
    const engine::Input& input = engine::Input::Get();
    PlanetSave* planet = player.PlanetsSave.CurrentPlanet();
    if (!player.Initialized() || !planet) return false;
    bool acted = false;
    if (input.KeyReleased('a')) {
        for (const auto& resource : planet->stageResources) {
            const StageResourceData* d = data.StageResources.GetStageResourceById(resource->id);
            // Passes over resources that have nothing to switch. The first one that lists a
            // manufacture is the only one tried, and the search ends there even if that entry has
            // no save or configuration.
            if (!d || d->manufactures.empty()) continue;
            ManufactureSave* m = planet->GetManufacture(d->manufactures.front());
            const ManufactureData* md = data.Manufactures.GetManufactureById(d->manufactures.front());
            if (!m || !md) break;
            m->isAuto = !m->isAuto;
            // Switching on starts a fresh cycle of the basic length, at least one tick, even if
            // one was running. Later cycles take their length from the drive in the tick.
            if (m->isAuto) m->StartProductCreation(std::max<int64_t>(1, md->GetProductBasicTimeInTicks()), now);
            engine::Log::Info("[Dev] manufacture {} automation {}", m->id, m->isAuto ? "on" : "off");
            acted = true;
            break;
        }
    }
    if (input.KeyReleased('e')) {
        player.AddMoney(MoneyType::Experience, BigInt(100), true);
        engine::Log::Info("[Dev] +100 experience");
        acted = true;
    }
    return acted;
}

void GameManager::Update(float) {
    // Looked up every frame: a reset of progress replaces the player data.
    PlayerData* player = Core::Player();
    const GameData* data = Core::GameData();
    if (engine::Input::Get().DebugPressed()) {
        developerMode = !developerMode;
        engine::Log::Info("[Dev] developer mode {}", developerMode ? "on" : "off");
    }
    UIDeveloperPanel::Follow(developerMode);
    // Runs before the tick, so automation switched here already counts in the same frame.
    if (developerMode && player && data) ApplyDeveloperShortcuts(*player, *data, engine::Clock::UtcNowTicks());
    if (player && data) tick_.Update(*player, *data, engine::Clock::UtcNowTicks());
}

// Both subscriptions hold a pointer to this component and must go before it does. The clock and
// the engine may already be gone at this point, so each is tested first.
void GameManager::OnDestroy() {
    IsGameLoaded = false;
    if (timeLoadedToken_)
        if (TimeManager* t = Core::Time()) t->onTimeLoaded.Remove(timeLoadedToken_);
    if (engine::Engine::Exists()) engine::Engine::Get().onQuit.Remove(quitToken_);
}

}  // namespace zaridid
