// EngineFixture.h — a fresh engine, registry and preference store for each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Preferences open before the engine exists and close after it is gone, so code running
        // during start-up or unloading can still use them.
        engine::Prefs::Open("");
        engine::Input::Get().Reset();
        engine_ = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        // Scenes go while the engine is still alive, since their objects may call it as they are
        // destroyed.
        engine_->Scenes().UnloadAll();
        engine_.reset();
        engine::SceneManager::ClearRegistry();
        engine::Prefs::Close();
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine_->Frame(dt);
    }
    engine::Scene& ActiveScene() {
        if (!engine_->Scenes().ActiveScene()) {
            engine::SceneManager::Register("Test", [](engine::Scene&) {});
            engine_->Scenes().LoadSceneAsync("Test");
            // The zero-length frame completes the requested load, so the scene returned below is
            // not null.
            engine_->Frame(0);
        }
        return *engine_->Scenes().ActiveScene();
    }
    std::unique_ptr<engine::Engine> engine_;
    engine::ScopedLogCapture log_;
};

}  // namespace testing_support
