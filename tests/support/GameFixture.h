// GameFixture.h — the real game in a test: its scenes and start-up on the game's own data,
// a manual device clock that follows the time played, and null output unless a test picks
// its own renderer.
//
//   class MyTest : public testing_support::GameTest {};
//   TEST_F(MyTest, X) { StartGame(); Frames(60); ... }      // one second of play
//
// StartGame skips the test when the data folder has no game data, fails it when the
// start-up stops, and declines the timed offer a session starts with (declineFirstOffer_). DrawIntoPixels switches to the software renderer for screenshots. The run
// is a GameRunner: a frame moves the clock first, so its tick sees the instant it plays.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/null/NullAudio.h"
#include "engine/core/Clock.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/UIDriver.h"
#include "game/model/PlayerData.h"
#include "game/runner/GameRunner.h"
#include "game/services/TimeManager.h"
#include "game/startup/Core.h"
#include "game/ui/GameManager.h"
#include "game/ui/UICore.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

class GameTest : public EngineTest {
protected:
    static constexpr int64_t kSecond = engine::Clock::TICKS_IN_SECOND;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Clock::Install(&clock_);
    }
    void TearDown() override {
        StopGame();
        if (!engine_) engine_ = std::make_unique<engine::Engine>();
        engine::Clock::Install(nullptr);
        EngineTest::TearDown();
    }

    static bool HasGameData() { return engine::Resources::FindFile("Data/Manufactures", {".json"}).has_value(); }

    // A launch of the app: the start-up scenes up to the game screen (in a new engine after
    // StopGame).
    void StartGame() {
        if (!HasGameData()) GTEST_SKIP() << "no game data";
        if (!engine_) engine_ = std::make_unique<engine::Engine>();
        // The clock goes on from where the last run left it.
        clock_.Set(start_ + std::llround(played_ * double(kSecond)));
        run_ = std::make_unique<zaridid::GameRunner>(
            *engine_, zaridid::GameRunner::Options{.renderer = renderer_ ? renderer_ : &nullRenderer_,
                                                   .audio = &audio_,
                                                   .clock = &clock_,
                                                   .seed = seed_,
                                                   .tutorial = tutorial_});
        runStart_ = played_;
        run_->Start();
        run_->RunUntilGame(900);
        // Most tests play as a player who answered the consent popup of the first start.
        if (consentAnswered_) AnswerConsent();
        played_ = runStart_ + run_->Played();
        ASSERT_TRUE(zaridid::Core::Initialized()) << zaridid::Core::StartupError();
        ASSERT_TRUE(zaridid::GameManager::IsGameLoaded) << "the game scene did not start";
        Frames(10);
        ASSERT_NE(planet(), nullptr);
        // The timed offer comes with the first frame of a session; most tests play past it.
        if (declineFirstOffer_) DeclineOffer();
    }
    // The consent accepted (as its OK button stores it) and its popup gone.
    static void AnswerConsent() {
        engine::Prefs::SetInt("gdpr", 1);
        zaridid::UICore* ui = zaridid::Core::UI();
        if (zaridid::UIBase* consent = ui ? ui->gdpr.Window() : nullptr) consent->Hide();
    }
    // The player closes the app: the quit saves, then the engine and everything in it go.
    void StopGame() {
        if (!run_ || !engine_) return;
        run_->Quit();
        run_.reset();
        engine_.reset();
    }

    void Frame(float dt) {
        run_->Frame(dt);
        played_ = runStart_ + run_->Played();
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Time away from the game (the clock moves, no frame runs).
    void Away(double seconds) {
        if (run_) {
            run_->Away(seconds);
            played_ = runStart_ + run_->Played();
        } else {
            played_ += seconds;
        }
        clock_.Set(start_ + std::llround(played_ * double(kSecond)));
    }

    // The folder ZARIDID_UI_SHOTS names, for pictures people look at; empty when unset.
    static std::string ShotsFolder() {
        const char* dir = std::getenv("ZARIDID_UI_SHOTS");
        return dir ? dir : "";
    }
    // Draws past every show clip, then writes <ZARIDID_UI_SHOTS>/<file>.png when that folder
    // is set (after DrawIntoPixels).
    void ShootIfAsked(const std::string& file, int settleFrames = 40) {
        Frames(settleFrames);
        const std::string dir = ShotsFolder();
        if (!dir.empty() && sdl_) {
            EXPECT_TRUE(sdl_->SavePng(dir + "/" + file + ".png"));
        }
    }
    // From now on frames draw into pixels at phone size, over the game's dark backdrop
    // (also for a game started later). Null when the software renderer cannot start.
    engine::SdlRenderer* DrawIntoPixels(int width = 540, int height = 960) {
        sdl_ = engine::SdlRenderer::Offscreen(width, height);
        if (!sdl_) return nullptr;
        renderer_ = sdl_.get();
        if (!engine_) engine_ = std::make_unique<engine::Engine>();
        engine_->SetRenderer(renderer_);  // the run draws the windows over the backdrop
        return sdl_.get();
    }

    // Whether the object at `path` exists and is shown.
    static bool Shown(const std::string& path) {
        engine::GameObject* obj = engine::UIDriver::Find(path);
        return obj && engine::UIDriver::IsShown(*obj);
    }
    // Taps a button only when a player could: it is shown, on top and enabled.
    static bool TapAsPlayer(const std::string& path) {
        engine::GameObject* obj = engine::UIDriver::Find(path);
        if (!obj || !engine::UIDriver::IsShown(*obj) || !engine::UIDriver::IsReachable(*obj) ||
            !engine::UIDriver::IsInteractable(*obj))
            return false;
        return engine::UIDriver::Click(path);
    }

    // The timed offer the game presents a few seconds into a session, declined as a player
    // would (its close button comes a moment after it); false when none was shown.
    bool DeclineOffer() {
        if (!Shown("UI/EventOffer")) return false;
        for (int i = 0; i < 60 && !TapAsPlayer("UI/EventOffer/Frame/Offer/Close"); ++i) Frames(1);
        Frames(1);
        return true;
    }

    // Plays until the game clock has its first sample, then declines the offer it brings.
    void PastTheFirstOffer() {
        for (int i = 0; i < 600 && !(zaridid::Core::Time() && zaridid::Core::Time()->Initialized()); ++i) Frames(1);
        for (int i = 0; i < 30 && !Shown("UI/EventOffer"); ++i) Frames(1);
        DeclineOffer();
    }

    zaridid::PlayerData* player() const { return zaridid::Core::Player(); }
    zaridid::PlanetSave* planet() const {
        zaridid::PlayerData* p = player();
        return p ? p->PlanetsSave.CurrentPlanet() : nullptr;
    }

    // Cleared before StartGame to start as a player who never answered the consent popup.
    bool consentAnswered_ = true;
    // Cleared by tests of the timed offer: StartGame then leaves the offer it brings open.
    bool declineFirstOffer_ = true;
    // Set before StartGame to seed the rules' random source; from the device otherwise.
    std::optional<uint64_t> seed_;
    // Off: every planet starts with its tutorial done, so the screens are the player's own.
    bool tutorial_ = false;
    // Set before StartGame to draw into pixels instead of the null output (not owned).
    engine::Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::SdlRenderer> sdl_;
    engine::NullRenderer nullRenderer_{1080, 1920};
    engine::NullAudioMixer audio_;
    int64_t start_ = engine::Clock::UNIX_EPOCH_TICKS + int64_t(1'900'000'000) * kSecond;
    engine::ManualClock clock_{start_};
    // Seconds since the test began, over every run; runStart_ is where the current run began.
    double played_ = 0;
    double runStart_ = 0;
    std::unique_ptr<zaridid::GameRunner> run_;
};

// Pictures for people to look at: skipped unless ZARIDID_UI_SHOTS names a folder; the game
// starts in a language on the software renderer and Shoot writes <folder>/<lang>-<name>.png.
class ShotsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        dir_ = ShotsFolder();
        if (dir_.empty()) GTEST_SKIP() << "ZARIDID_UI_SHOTS is not set";
    }
    void TearDown() override {
        StopGame();
        // The language override is process-wide: later tests get the device's own again.
        engine::DeviceInfo::OverrideLocale("");
        GameTest::TearDown();
    }
    void StartIn(const std::string& lang) {
        lang_ = lang;
        engine::DeviceInfo::OverrideLocale(lang);
        ASSERT_NE(DrawIntoPixels(), nullptr);
        StartGame();
    }
    void Shoot(const std::string& name, int settleFrames = 40) {
        Frames(settleFrames);  // past every show clip
        EXPECT_TRUE(sdl_->SavePng(dir_ + "/" + lang_ + "-" + name + ".png"));
    }

    std::string dir_, lang_;
};

}  // namespace testing_support
