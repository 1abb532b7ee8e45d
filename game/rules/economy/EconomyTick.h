// EconomyTick.h — one frame of the economy of the player's current planet.
//
//   EconomyTick tick;
//   tick.Update(player, data, engine::Clock::UtcNowTicks());   // every frame (the Game scene's manager)
//
// The tick delivers the cycles of every production that has ended (all whole cycles since
// an automated one last started, in one step however long the game was closed; the next
// cycle keeps their phase, so what is produced does not depend on the frame rate), restarts
// automated production, unlocks manufactures, counts experience ready to collect and pays
// soft money once per baseSoftIncomeTime. Production and income stamps are device UTC
// ticks. A device clock that moved back is taken as the new present: running cycles and the
// income period start again from it, so nothing stalls until the old time returns and
// nothing owned shrinks. What each cycle yields is ProductionRules'.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/numbers/BigInt.h"

namespace zaridid {

class GameData;
class PlayerData;
class PlanetSave;
class StageResourceSave;
struct StageResourceData;

class EconomyTick {
public:
    // One frame of the economy of the player's current planet at the instant `now`.
    void Update(PlayerData& player, const GameData& data, int64_t now);

private:
    void UpdateStageResources(PlanetSave& planet, int64_t now);
    void UpdateManufactures(PlanetSave& planet, StageResourceSave& resourceSave, const std::vector<int>& manufactureIds,
                            int64_t productMultiplier, int64_t now);
    void UpdateSoftMoney(const BigInt& softIncome, int64_t now);

public:
    // While set, soft income waits (the money box has not decided yet whether it pays the
    // absence). Nothing is lost: income counts from the last payment.
    bool holdSoftIncome = false;
    // How long the last Update waited for a clock set back to reach the paid time again (0:
    // it ran). The developer panel shows it.
    int64_t WaitingTicks() const { return waitingTicks_; }

private:

    int64_t waitingTicks_ = 0;
    // Set for the duration of Update.
    PlayerData* player_ = nullptr;
    const GameData* data_ = nullptr;
    // Per frame; kept as members so their digits are reused instead of rebuilt.
    BigInt softIncome_;
    BigInt amount_;
    int64_t boostFactor_ = 1;
};

// The player-facing balances of a session, logged at quit.
struct SessionSummary {
    void Begin(PlayerData& player, double gameSeconds);
    std::string Line(PlayerData& player, double gameSeconds) const;

    double startSeconds = 0;
    BigInt soft, experience, hard, stage1;
};

}  // namespace zaridid
