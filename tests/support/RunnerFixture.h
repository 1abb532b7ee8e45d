// RunnerFixture.h — a game run on null outputs, made but not started, for tests of the
// start-up itself (GameFixture is the one for playing).
//
//   class MyTest : public testing_support::RunnerTest {};
//   TEST_F(MyTest, X) { run_->Start(); run_->RunUntil(&zaridid::Core::Initialized, 600); }
#pragma once

#include <memory>

#include "engine/audio/null/NullAudio.h"
#include "engine/render/null/NullRenderer.h"
#include "game/runner/GameRunner.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

class RunnerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NewRun();
    }
    void TearDown() override {
        run_->Stop();
        EngineTest::TearDown();
    }
    // A fresh run on the current engine (after a quit, on a new one).
    void NewRun() {
        run_ = std::make_unique<zaridid::GameRunner>(
            *engine_, zaridid::GameRunner::Options{
                          .renderer = &renderer_, .audio = &audio_, .clock = nullptr, .seed = {}, .tutorial = false});
    }

    engine::NullRenderer renderer_{540, 960};
    engine::NullAudioMixer audio_;
    std::unique_ptr<zaridid::GameRunner> run_;
};

}  // namespace testing_support
