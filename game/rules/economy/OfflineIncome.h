// OfflineIncome.h — the soft money earned while the player was away, offered in the money box.
//
//   OfflineIncomeInput in = OfflineIncome::Gather(*Core::Player(), *Core::GameData(), Core::Time());
//   OfflineIncomeOffer offer = OfflineIncome::Compute(in);
//   MoneyBoxClaim claim;  if (offer.show) claim.Open(offer.amount);
//   claim.Take(player);           // pays once; a second take, or a late doubling, pays nothing
//
// The time away runs from the last soft-income payment (lastIncomeTime) to the game clock.
// The amount is baseSoftIncomeTime × currentSoftPerSecond × whole seconds away, truncated,
// computed exactly (a float product would drift once amounts pass seven digits). The box is
// offered only to a returning player (lastActionTime set), after more than 5 minutes and
// less than WelcomeBack.MinSecondsToFire, and only for an amount above 0. A clock that went
// back gives a negative absence: no box, and nothing is owed.
#pragma once

#include <cstdint>

#include "game/numbers/BigInt.h"

namespace zaridid {

class GameData;
class PlayerData;
class TimeManager;

struct OfflineIncomeInput {
    bool clockReady = false;
    bool playerReady = false;
    // PlayerTimers.t1 (game-clock ticks; 0 before the first session).
    int64_t lastActionTime = 0;
    // PlayerTimers.lastIncomeTime and the game clock, both device UTC ticks.
    int64_t lastIncomeTime = 0;
    int64_t serverTime = 0;
    int64_t softPerSecond = 0;
    float baseSoftIncomeTime = 0;
    double minSecondsToFire = 0;
};

// A stage resource the production of an absence raised, and by how much (shown beside the
// coins; the box grants only the coins).
struct DeliveredAmount {
    int stageResourceId = 0;
    BigInt amount;
};

struct OfflineIncomeOffer {
    bool show = false;
    // Whole seconds away (negative when the clock went back).
    int64_t seconds = 0;
    BigInt amount;
};

namespace OfflineIncome {

// Absences this short or shorter get no box.
inline constexpr int64_t kMinSecondsAway = 300;

// baseSoftIncomeTime × softPerSecond × seconds, truncated toward zero; 0 for anything not
// positive or not finite.
BigInt Amount(float baseSoftIncomeTime, int64_t softPerSecond, int64_t seconds);
OfflineIncomeOffer Compute(const OfflineIncomeInput& in);
// Reads the inputs from the player, the configuration and the game clock (null: not ready).
OfflineIncomeInput Gather(const PlayerData& player, const GameData& data, const TimeManager* clock);

}  // namespace OfflineIncome

// One offered amount, paid at most once: by Take (the amount) or TakeDoubled (twice it).
class MoneyBoxClaim {
public:
    void Open(const BigInt& amount) {
        amount_ = amount;
        open_ = amount.Sign() > 0;
    }
    bool IsOpen() const { return open_; }
    const BigInt& Amount() const { return amount_; }
    // Adds the amount as soft money (displayed balance advanced too) and closes the claim.
    // Returns what was paid: 0 when the claim was already closed.
    BigInt Take(PlayerData& player) { return Pay(player, 1); }
    BigInt TakeDoubled(PlayerData& player) { return Pay(player, 2); }

private:
    BigInt Pay(PlayerData& player, int times);

    BigInt amount_;
    bool open_ = false;
};

}  // namespace zaridid
