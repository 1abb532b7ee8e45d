// EconomyUiFixture.h — the economy fixture (configuration in code, manual clock, a new game)
// with a 1080 × 1920 null renderer and a UI canvas, for driving the economy windows.
#pragma once

#include "engine/core/Input.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDriver.h"
#include "tests/support/EconomyFixture.h"

namespace testing_support {

class EconomyUiTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        engine::EventSystem::Reset();
        engine::Input::Get().Reset();
        engine_->SetRenderer(&renderer_);
        engine_->onDraw.Add([](engine::Renderer& r) { engine::Canvas::DrawAll(r, {}); });
        engine::SceneManager::Register("EconomyUi", [](engine::Scene&) {});
        engine_->Scenes().LoadSceneAsync("EconomyUi");
        engine_->Frame(0);
        ui_ = &engine_->Scenes().ActiveScene()->CreateObject("UI");
        ui_->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::EventSystem::Reset();
        engine_->Scenes().UnloadAll();
        engine_->SetRenderer(nullptr);
        EconomyTest::TearDown();
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine_->Frame(dt);
    }
    // A game clock sampled now (the start of a session), in the registry.
    zaridid::TimeManager& NewSessionClock() {
        time_ = &engine_->Scenes().ActiveScene()->CreateObject("Time").AddComponent<zaridid::TimeManager>();
        zaridid::Core::SetTime(time_);
        time_->requestTime();
        return *time_;
    }

    engine::NullRenderer renderer_{1080, 1920};
    engine::GameObject* ui_ = nullptr;
};

}  // namespace testing_support
