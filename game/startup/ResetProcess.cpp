/*
 * Runs the reset as three steps chained by real-time waits: the wipe at once, the new game a
 * second later, the return to the Game scene a second after that. Each step must finish before the
 * next wait starts.
 */
#include "game/startup/ResetProcess.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routines.h"
#include "game/startup/Core.h"
#include "game/startup/ScenesLoader.h"
#include "game/save/UserDataManager.h"
#include "game/model/PlayerData.h"
#include "game/startup/ScreensRoot.h"

namespace zaridid {

void ResetProcess::BuildScene(engine::Scene& scene) { scene.CreateObject("ResetProcess").AddComponent<ResetProcess>(); }

void ResetProcess::Start() {
    // Real time: the reset must finish even when something left the game's time scale at 0.
    WipeProgress();
    StartRoutine(engine::Routines::WaitRealtimeSeconds(kStepSeconds, [this] {
        StartNewGame();
        StartRoutine(engine::Routines::WaitRealtimeSeconds(kStepSeconds, [this] { BackToTheGame(); }));
    }));
}

void ResetProcess::WipeProgress() {
    engine::Log::Info("[!!!] reset of progress");
    DeleteAllPlayerPrefs();
    if (UserDataManager* saver = Core::UserDataManager()) saver->DeleteSaveFile();
}

// Resets the existing player object in place, notifies its listeners, then saves. With no player
// it does nothing, yet the return to the game still follows.
void ResetProcess::StartNewGame() {
    PlayerData* player = Core::Player();
    if (!player) return;
    player->DefaultStart();
    player->CallOnChanged();
    if (UserDataManager* saver = Core::UserDataManager()) saver->SaveLocal();
}

void ResetProcess::BackToTheGame() {
    // Means the return was requested; the asynchronous load may still be running.
    done_ = true;
    engine::Engine::Get().Scenes().LoadSceneAsync(ScenesLoader::Game);
    if (ScreensRoot* ui = Core::Screens()) ui->ShowGame();
}

}  // namespace zaridid
