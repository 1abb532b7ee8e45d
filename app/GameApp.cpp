#include "app/GameApp.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <memory>
#include <thread>

#include "engine/audio/null/NullAudio.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/ui/Canvas.h"
#include "game/runner/GameRunner.h"
#include "game/save/UserDataManager.h"
#include "game/startup/Core.h"

namespace zaridid {

namespace {
// A signal handler may safely do little more than write a volatile sig_atomic_t, so it only sets
// this flag and the frame loop polls it.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

constexpr float kHeadlessStep = 1.0f / 60.0f;
// A long stall (a debugger, a suspended laptop) must not become one giant frame.
constexpr float kMaxFrameStep = 0.25f;
// After this many frames in a row that changed nothing on screen, the loop sleeps until an
// event or kStillWaitMs: a still game runs at about ten frames a second, and the first
// frame that draws brings the full rate back.
constexpr int kStillFramesBeforeWaiting = 30;
constexpr int kStillWaitMs = 100;

bool WriteScreenshot(const std::string& path, int w, int h) {
    auto offscreen = engine::SdlRenderer::Offscreen(w, h);
    if (!offscreen) {
        engine::Log::Error("screenshot: no software renderer");
        return false;
    }
    engine::Canvas::DrawAll(*offscreen, GameRunner::kBackdrop);
    if (!offscreen->SavePng(path)) return false;
    engine::Log::Info("screenshot written to {}", path);
    return true;
}
}  // namespace

int RunGame(const Options& options) {
    std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    if (!engine::Files::MakeDirectories(dataDir)) {
        std::fprintf(stderr, "zaridid: cannot create the data folder %s\n", dataDir.c_str());
        return 1;
    }
    // Before anything reads or writes the folder.
    engine::FolderLock lock(dataDir);
    if (!lock.Held()) {
        std::fprintf(stderr, "zaridid: %s\n", lock.Error().c_str());
        return 2;
    }
    auto stderrSink = std::make_shared<engine::StderrLogSink>();
    auto fileSink = std::make_shared<engine::FileLogSink>(dataDir + "/log.txt");
    if (options.verbose) stderrSink->minLevel = fileSink->minLevel = engine::LogLevel::Debug;
    engine::Log::AddSink(stderrSink);
    if (fileSink->IsOpen()) engine::Log::AddSink(fileSink);
    engine::Log::Info("Zaridid {} starting, data folder {}", engine::DeviceInfo::AppVersion(), dataDir);

    if (!options.lang.empty()) engine::DeviceInfo::OverrideLocale(options.lang);

    std::unique_ptr<engine::ScaledClock> fastClock;
    if (options.fastClock != 1.0) {
        fastClock = std::make_unique<engine::ScaledClock>(engine::Clock::Current(), options.fastClock);
        engine::Clock::Install(fastClock.get());
    }
    // A headless run plays its seconds as fast as it can; the device clock follows game
    // time so that production and income see the seconds that were played.
    std::unique_ptr<engine::ManualClock> frameClock;
    if (options.headless && !fastClock) {
        frameClock = std::make_unique<engine::ManualClock>(engine::Clock::UtcNowTicks(),
                                                           engine::Clock::Current().LocalOffsetTicks());
        engine::Clock::Install(frameClock.get());
    }

    engine::DataFolder::Set(dataDir);
    engine::Prefs::Open(dataDir + "/prefs.json");
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    int status = 0;
    {
        engine::Engine engine;
        GameRunner run(engine, {.renderer = nullptr, .audio = nullptr, .clock = frameClock.get(), .seed = {}});

        std::unique_ptr<engine::SdlWindow> window;
        std::unique_ptr<engine::NullRenderer> nullRenderer;
        std::unique_ptr<engine::AudioMixer> audio;
        if (options.headless) {
            nullRenderer = std::make_unique<engine::NullRenderer>(options.width, options.height);
            engine.SetRenderer(nullRenderer.get());
            audio = std::make_unique<engine::NullAudioMixer>();
        } else {
            engine::SdlWindowOptions wo;
            wo.width = options.width;
            wo.height = options.height;
            window = engine::SdlWindow::Create(wo);
            if (!window) {
                engine::Log::Error("no window could be opened; use --headless on a machine without a display");
                status = 2;
            } else {
                engine.SetRenderer(&window->Renderer());
                window->SetPauseCallback([&engine](bool paused) { engine.onPause.Raise(paused); });
                audio = engine::SdlAudioMixer::Open();
            }
        }

        if (status == 0) {
            engine.SetAudio(audio.get());
            run.Start();

            auto last = std::chrono::steady_clock::now();
            int stillFrames = 0;
            while (!g_stop && !engine.QuitRequested()) {
                if (options.seconds && run.Played() >= *options.seconds - 1e-9) break;
                float dt = kHeadlessStep;
                if (window) {
                    const bool still = stillFrames >= kStillFramesBeforeWaiting;
                    if (!(still ? window->WaitEvents(kStillWaitMs) : window->PumpEvents())) break;
                    auto now = std::chrono::steady_clock::now();
                    dt = std::min(kMaxFrameStep, std::chrono::duration<float>(now - last).count());
                    last = now;
                }
                if (engine::Input::Get().QuitRequested()) break;
                run.Frame(dt);
                if (window) {
                    // An unchanged frame left the last picture on screen: nothing to present.
                    if (engine.FrameDrawn()) {
                        window->Present();
                        stillFrames = 0;
                    } else {
                        ++stillFrames;
                    }
                    // Vsync usually paces us; this keeps 30 fps mode and vsync-less drivers honest.
                    auto budget = std::chrono::duration<double>(1.0 / engine::Screen::TargetFrameRate());
                    auto spent = std::chrono::steady_clock::now() - last;
                    if (spent < budget) std::this_thread::sleep_for(budget - spent);
                }
            }

            engine.onQuit.Raise();
            if (zaridid::UserDataManager* saver = Core::UserDataManager(); saver && saver->QuitSaveLost()) {
                // Said where a script and a player see it; the log has the details.
                std::fprintf(stderr, "zaridid: the game could not save on quitting: %s\n", saver->LastSaveError().c_str());
                status = 1;
            }
            engine::Log::Info("quit after {:.1f} s of game time", run.Played());
            if (!Core::StartupError().empty()) {
                status = 1;
                // A player at a window may not read the log: the reason stays on screen.
                if (window) window->ShowError("Zaridid", "The game could not start:\n\n" + Core::StartupError());
            }
            if (!options.screenshot.empty() && !WriteScreenshot(options.screenshot, options.width, options.height))
                status = 1;
        }
        run.Stop();
    }
    engine::Prefs::Close();
    engine::DataFolder::Set("");
    engine::Clock::Install(nullptr);
    engine::Log::ClearSinks();
    return status;
}

}  // namespace zaridid
