#include "game/rules/economy/EconomyTick.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fmt/format.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"
#include "game/numbers/NUtils.h"
#include "game/rules/economy/ProductionRules.h"

namespace zaridid {

namespace {
constexpr int64_t T = PlayerTimers::kTicksInSecond;

// Exact up to the int64 limit, saturated beyond it; never negative.
int64_t ClampToInt64(const BigInt& v) {
    static const BigInt kMax(std::numeric_limits<int64_t>::max());
    if (v.Sign() <= 0) return 0;
    if (v > kMax) return std::numeric_limits<int64_t>::max();
    if (v.NumeberOfDigits() <= 18) return v.FirstDigits(18);
    return v.FirstDigits(18) * 10 + int32_t(v % BigInt(10));
}
}  // namespace

// ---- the tick ----

void EconomyTick::Update(PlayerData& player, const GameData& data, int64_t now) {
    PlanetSave* planet = player.PlanetsSave.CurrentPlanet();
    if (!player.Initialized() || !planet) return;
    // A clock set back before what has been paid: everything waits for it to come round
    // again (nothing is paid twice, nothing is lost, no cycle restarts early).
    int64_t& paid = player.Timers.paidUpTo;
    if (now < paid) {
        waitingTicks_ = paid - now;
        return;
    }
    waitingTicks_ = 0;
    paid = now;
    player_ = &player;
    data_ = &data;
    boostFactor_ = ProductionRules::AdsBoostFactor(*planet, data.Gameplay);
    UpdateStageResources(*planet, now);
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
        softIncome_ += ProductionRules::StageSoftIncome(*d, s, planet);
        UpdateManufactures(planet, s, d->manufactures, productMultiplier, now);
    }
    if (!holdSoftIncome) UpdateSoftMoney(softIncome_, now);
    planet.currentSoftPerSecond = ClampToInt64(softIncome_);
}

void EconomyTick::UpdateManufactures(PlanetSave& planet, StageResourceSave& resourceSave,
                                     const std::vector<int>& manufactureIds, int64_t productMultiplier, int64_t now) {
    int sum = 0;
    for (int id : manufactureIds) {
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
                m->StartProductCreation(length, now);
            } else if (m->productCreationEndTime <= now) {
                int64_t cycles = 1;
                if (!drive.automated || m->isLocked) {
                    m->StopProductCreation();
                } else {
                    // Every whole cycle since the start, in one step. The next cycle keeps the
                    // phase, so output does not depend on how often the tick runs.
                    int64_t t = drive.cycleTicks;
                    int64_t oldStart = m->productCreationStartTime;
                    cycles = (now - oldStart) / t;
                    m->StartProductCreation(t, oldStart + cycles * t);
                }
                if (cycles > 0) {
                    amount_ = m->Value();
                    amount_ *= BigInt(cycles);
                    if (boostFactor_ > 1) amount_ *= BigInt(boostFactor_);
                    if (productMultiplier > 1) amount_ *= BigInt(productMultiplier);
                    planet.GiveProducts(md->products, amount_);
                }
            }
        }
        if (!m->IsProducing() && drive.automated && !m->isLocked) m->StartProductCreation(drive.cycleTicks, now);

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
    if (!(period > 0) || !std::isfinite(period)) return;
    int64_t e = (now - timers.lastIncomeTime) / T;
    if (double(e) < period) return;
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
    const StageResourceSave* s1 = planet ? planet->GetStageResources(1) : nullptr;
    stage1 = s1 ? s1->Value() : BigInt();
}

std::string SessionSummary::Line(PlayerData& player, double gameSeconds) const {
    auto part = [](const char* name, const BigInt& now, const BigInt& before) {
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
    int seconds = int(std::lround(std::max(0.0, gameSeconds - startSeconds)));
    return fmt::format("Session summary: {}m {:02}s played, level {}; {}, {}, {}, {}; income {} per period, {} "
                       "manufactures open, {} producing",
                       seconds / 60, seconds % 60, planet ? planet->currentLevel : 0,
                       part("coins", player.MoneySoft(), soft), part("experience", player.MoneyExperience(), experience),
                       part("gems", player.MoneyHard(), hard), part("stage 1", s1 ? s1->Value() : BigInt(), stage1),
                       NUtils::FormatMoney(BigInt(planet ? planet->currentSoftPerSecond : 0)), owned, producing);
}

}  // namespace zaridid
