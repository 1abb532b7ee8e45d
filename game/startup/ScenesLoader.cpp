/*
 * Starts an asynchronous scene load and polls it with a routine that calls back once the load and
 * an optional delay are over.
 */
#include "game/startup/ScenesLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace zaridid {

void ScenesLoader::LoadScene(const std::string& name, OnSceneLoaded callback, float waitTime) {
    auto op = engine::Engine::Get().Scenes().LoadSceneAsync(name);
    float wait = waitTime;
    StartRoutine([op, wait, callback = std::move(callback)]() mutable {
        if (!op->isDone) return false;
        if (wait > 0) {
            // With waitTime 0.5 and frames of 0.2 s, wait goes 0.3, 0.1, -0.1, so the third such
            // poll calls back.
            wait -= engine::Time::DeltaTime();
            if (wait > 0) return false;
        }
        if (callback) callback();
        return true;
    });
}

bool ScenesLoader::IsGameScene() const {
    auto* scene = engine::Engine::Get().Scenes().ActiveScene();
    return scene && scene->Name() == Game;
}

}  // namespace zaridid
