// GameManager.h — the economy tick of the Game scene.
//
//   EconomyTick tick;
//   tick.Update(*Core::Player(), *Core::GameData(), engine::Clock::UtcNowTicks());   // one frame
//
// Every frame GameManager runs EconomyTick over the current planet: it delivers the cycles
// of every production that has ended (all whole cycles since an automated one last started,
// in one step however long the game was closed; the next cycle keeps their phase, so what is
// produced does not depend on the frame rate), restarts automated production, unlocks
// manufactures, counts experience ready to collect and pays soft money once per
// baseSoftIncomeTime. Production and income stamps are device UTC ticks. A device clock
// that moved back is taken as the new present: running cycles and the income period start
// again from it, so nothing stalls until the old time returns and nothing owned shrinks.
// When it starts GameManager creates the pools of the flying reward effects; at quit it logs
// the session summary.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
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

private:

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

// The developer shortcuts on an attached keyboard, active only in developer mode (F1):
// A toggles automation of the first manufacture, E adds 100 experience. Returns whether a
// shortcut acted. The level-up, tutorial, reset and mission keys join when those exist.
bool ApplyDeveloperShortcuts(PlayerData& player, const GameData& data, int64_t now);

class GameManager : public engine::Component {
public:
    static constexpr const char* ExpEffect = "ExpEffect";
    static constexpr const char* SoftEffect = "SoftEffect";
    static constexpr const char* HardEffect = "HardEffect";

    // Set when the Game scene's manager has started; the tutorial waits for it.
    static inline bool IsGameLoaded = false;

protected:
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

public:
    // Off in normal play; F1 switches it. It shows the developer panel (UIDeveloperPanel)
    // and enables the keyboard shortcuts.
    static inline bool developerMode = false;

private:
    // The box asks the game clock; before its first sample the check waits for it, and soft
    // income waits with it so the tick cannot pay the absence first.
    void AskMoneyBox();
    void CheckMoneyBox();

    EconomyTick tick_;
    SessionSummary summary_;
    engine::EventToken quitToken_ = 0;
    engine::EventToken timeLoadedToken_ = 0;
};

}  // namespace zaridid
