// GameManager.h — the manager of the Game scene: runs the economy tick every frame and
// drives what follows it on screen.
//
//   GameManager::developerMode = true;      // what F1 switches: the panel and the shortcuts
//
// Every frame it runs EconomyTick over the current planet. When it starts it creates the
// pools of the flying reward effects, refreshes the exchange page and asks the money box
// whether the absence pays, once the production that ended while the game was closed has
// landed (soft income waits until the box has decided), then tries the
// timed-offer popup (once the box, if it showed, has hidden); at quit it logs the session
// summary.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/rules/economy/EconomyTick.h"
#include "game/rules/economy/OfflineIncome.h"

namespace zaridid {

class GameData;
class PlayerData;

// The developer shortcuts on an attached keyboard, active only in developer mode (F1):
// A toggles automation of the first manufacture (through its Automatization card, which
// decides automation), E adds 100 experience, L levels the planet up (the windows skipped),
// M completes and claims the first active mission, P skips the tutorial to its last step
// (stage 2500, the second stage's lock), N starts a new game. Returns whether a
// shortcut acted.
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
    static void WarnOfASaveAheadOfTheClock(const PlayerData& player);
    void CheckMoneyBox();
    // Runs the tick once with soft income held, delivering what production ended while the
    // game was closed; returns the stage resources that rose, by how much.
    std::vector<DeliveredAmount> DeliverTheAbsence(PlayerData& player, const GameData& data);
    void ShowEventOffer();

    // The missions of the level become active when the level, the finished count or the
    // planet changed since the last look.
    void ScheduleMissions(PlayerData& player);

    EconomyTick tick_;
    struct MissionsSeen {
        const void* planet = nullptr;
        int level = -1;
        size_t active = 0, finished = 0;
        bool operator==(const MissionsSeen&) const = default;
    } missionsSeen_;
    SessionSummary summary_;
    engine::EventToken quitToken_ = 0;
    engine::EventToken timeLoadedToken_ = 0;
    engine::EventToken moneyBoxHideToken_ = 0;
};

}  // namespace zaridid
