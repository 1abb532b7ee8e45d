// ScenesLoader.h — loads a scene by name and calls back when it has loaded.
//
//   Core::Loader()->LoadScene(ScenesLoader::Game, [] { ... }, 0);
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace zaridid {

class ScenesLoader : public engine::Component {
public:
    static constexpr const char* First = "First";
    static constexpr const char* Preload = "Preload";
    static constexpr const char* Game = "Game";

    using OnSceneLoaded = std::function<void()>;
    // Replaces the active scene; after it has loaded waits waitTime seconds, then calls back.
    void LoadScene(const std::string& name, OnSceneLoaded callback, float waitTime);
    bool IsGameScene() const;
};

}  // namespace zaridid
