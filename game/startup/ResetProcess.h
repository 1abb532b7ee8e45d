// ResetProcess.h — the scene "ResetScene": wipes the progress and starts a new game.
//
//   Core::Screens()->ShowLoading();
//   engine::Engine::Get().Scenes().LoadSceneAsync(ResetProcess::SceneName);   // the rest is here
//
// The one component of the scene runs, one second apart: the stored preferences of the game
// and the save file go; a new game is made in the registry's player data and saved; the
// scene "Game" is loaded and the UI returns to the game state. The services stay as they
// are. The backup is left in place (the first saves after the reset replace it).
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace zaridid {

class ResetProcess : public engine::Component {
public:
    static constexpr const char* SceneName = "ResetScene";
    static constexpr float kStepSeconds = 1.0f;

    // The builder registered under SceneName.
    static void BuildScene(engine::Scene& scene);

    bool Done() const { return done_; }

protected:
    void Start() override;

private:
    void WipeProgress();
    void StartNewGame();
    void BackToTheGame();

    bool done_ = false;
};

}  // namespace zaridid
