/*
 * Turns an absence into a soft-money offer and pays an opened claim. Gather copies player,
 * configuration and clock values into a plain struct, Compute decides from that struct alone, and
 * Amount does the exact arithmetic once the readiness and absence checks pass. The claim holds its
 * own state and must be opened before Pay adds anything.
 */
#include "game/rules/economy/OfflineIncome.h"

#include <cmath>

#include "game/config/GameData.h"
#include "game/services/TimeManager.h"
#include "game/model/PlayerData.h"

namespace zaridid {

namespace OfflineIncome {

BigInt Amount(float baseSoftIncomeTime, int64_t softPerSecond, int64_t seconds) {
    // Written as !(x > 0) so that NaN is refused too.
    if (softPerSecond <= 0 || seconds <= 0 || !(baseSoftIncomeTime > 0) || !std::isfinite(baseSoftIncomeTime))
        return BigInt();
    // A float is mantissa × 2^exponent with a 24-bit mantissa: multiply by the mantissa
    // exactly, then shift, so the product is exact for any period, income and absence.
    int exponent = 0;
    double mantissa = std::frexp(double(baseSoftIncomeTime), &exponent);
    int64_t m = int64_t(std::ldexp(mantissa, 24));
    int shift = exponent - 24;
    BigInt amount = BigInt(softPerSecond) * BigInt(seconds) * BigInt(m);
    BigInt two(2);
    for (; shift > 0; --shift) amount *= two;
    // Dividing once at the end means only one truncation. For 0.5 × 100 × 60, m is 2^23 and shift
    // is -24, giving 6000 × 2^23 ÷ 2^24 = 3000.
    if (shift < 0) {
        BigInt divisor(1);
        for (; shift < 0; ++shift) divisor *= two;
        amount /= divisor;
    }
    return amount;
}

OfflineIncomeOffer Compute(const OfflineIncomeInput& in) {
    OfflineIncomeOffer offer;
    if (!in.clockReady || !in.playerReady || in.lastActionTime <= 0) return offer;
    offer.seconds = (in.serverTime - in.lastIncomeTime) / PlayerTimers::kTicksInSecond;
    // A negative absence also leaves here, with seconds kept in the offer and show still false.
    if (offer.seconds <= kMinSecondsAway) return offer;
    if (!(in.minSecondsToFire > double(offer.seconds))) return offer;
    offer.amount = Amount(in.baseSoftIncomeTime, in.softPerSecond, offer.seconds);
    offer.show = offer.amount.Sign() > 0;
    return offer;
}

OfflineIncomeInput Gather(const PlayerData& player, const GameData& data, const TimeManager* clock) {
    OfflineIncomeInput in;
    in.clockReady = clock && clock->Initialized();
    in.playerReady = player.Initialized();
    in.lastActionTime = player.Timers.t1;
    in.lastIncomeTime = player.Timers.lastIncomeTime;
    // The 0 for a null clock is never used as a time, because clockReady is then false and Compute
    // returns first.
    in.serverTime = clock ? clock->serverTime() : 0;
    const PlanetSave* planet = player.PlanetsSave.CurrentPlanet();
    in.softPerSecond = planet ? planet->currentSoftPerSecond : 0;
    in.baseSoftIncomeTime = data.Gameplay.baseSoftIncomeTime;
    in.minSecondsToFire = data.WelcomeBack.MinSecondsToFire;
    return in;
}

}  // namespace OfflineIncome

BigInt MoneyBoxClaim::Pay(PlayerData& player, int times) {
    if (!open_) return BigInt();
    // Closed before the money is added, so Take and TakeDoubled share one payment.
    open_ = false;
    BigInt paid = amount_ * BigInt(times);
    player.AddMoney(MoneyType::Soft, paid, true);
    return paid;
}

}  // namespace zaridid
