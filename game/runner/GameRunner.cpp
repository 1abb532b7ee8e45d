/*
 * Carries one run from set-up to teardown. The constructor resets the registry, hooks the drawing
 * and registers the scenes; Start requests the first scene, and each Frame advances the clock, the
 * engine and the preferences in that order. Quit and the destructor both end in Stop, which clears
 * the shared registries, so two runs must not overlap.
 */
#include "game/runner/GameRunner.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/runner/Scenes.h"
#include "game/services/SocialSdk.h"
#include "game/startup/Core.h"
#include "game/startup/ScenesLoader.h"
#include "game/ui/GameManager.h"
#include "game/ui/tutorial/TutorialPanel.h"

namespace zaridid {

GameRunner::GameRunner(engine::Engine& engine, Options options) : engine_(engine), clock_(options.clock) {
    if (clock_) clockStart_ = clock_->UtcNowTicks();
    Core::ResetRegistry();
    SocialSdk::Reset();
    // Seeded after the registry reset, so that the reset cannot undo it.
    if (options.seed) Core::Context().random.Seed(*options.seed);
    TutorialPanel::skipped = !options.tutorial;
    if (options.renderer) engine_.SetRenderer(options.renderer);
    if (options.audio) engine_.SetAudio(options.audio);
    // A frame that would draw the picture already shown draws nothing.
    drawToken_ = engine_.onDraw.Add([this](engine::Renderer& r) {
        if (engine::Canvas::DrawIfChanged(r, kBackdrop)) engine_.NoteDrawn();
    });
    RegisterScenes();
}

GameRunner::~GameRunner() {
    if (!stopped_) Stop();
}

void GameRunner::Start() { engine_.Scenes().LoadSceneAsync(ScenesLoader::First); }

int GameRunner::RunUntil(const std::function<bool()>& done, int maxFrames, float dt) {
    int n = 0;
    // The condition is asked before each frame, so one that already holds runs no frame and
    // returns 0.
    while (n < maxFrames && !done() && !engine_.QuitRequested()) {
        Frame(dt);
        ++n;
    }
    return n;
}

bool GameRunner::GameRunning() { return Core::Initialized() && GameManager::IsGameLoaded; }

bool GameRunner::RunUntilGame(int maxFrames, float dt) {
    RunUntil(&GameRunner::GameRunning, maxFrames, dt);
    // Asked again because the frame count is ambiguous: a game that starts on the last allowed
    // frame also gives maxFrames.
    return GameRunning();
}

int64_t GameRunner::ClockAt(double seconds) const {
    // Computed from the start and the total played, so rounding to whole ticks does not build up
    // from frame to frame.
    return clockStart_ + std::llround(seconds * double(engine::Clock::TICKS_IN_SECOND));
}

void GameRunner::Frame(float dt) {
    played_ += dt;
    // The frame's tick sees the instant the frame plays.
    if (clock_) clock_->Set(ClockAt(played_));
    engine_.Frame(dt);
    if (engine::Prefs::Dirty()) engine::Prefs::SaveIfDue();
}

void GameRunner::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
}

void GameRunner::Away(double seconds) {
    played_ += seconds;
    if (clock_) clock_->Set(ClockAt(played_));
}

void GameRunner::Quit() {
    if (stopped_) return;
    // Raised while the scenes and the registry still exist, since Stop takes both away.
    engine_.onQuit.Raise();
    Stop();
}

void GameRunner::Stop() {
    if (stopped_) return;
    // Set before the teardown, so a second Stop during the unloading returns at once.
    stopped_ = true;
    // The handler holds a pointer to this runner, and the engine may outlive it, so it has to come
    // off here.
    engine_.onDraw.Remove(drawToken_);
    engine_.Scenes().UnloadAll();
    Core::ResetRegistry();
    engine::SceneManager::ClearRegistry();
}

}  // namespace zaridid
