// The browser entry point: the same game run as the desktop's, driven by the page's
// animation frames. The data folder lives in memory and is kept in IndexedDB by the page
// (engine/web); the art, texts and data are the data/ folder, packed with the program.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UIDriver.h"
#include "engine/web/WebAudio.h"
#include "engine/web/WebPage.h"
#include "engine/web/WebRenderer.h"
#include "game/runner/GameRunner.h"
#include "game/startup/Core.h"

extern "C" {
void zw_interactive();
void zw_prefetch_sprites();
void zw_run_frames(int (*frame)());
}

namespace {

// A tab brought back after minutes must not play them as one frame (the game's own
// offline income covers time away).
constexpr double kMaxFrameStep = 0.25;
// Frames in a row without a change on screen after which the game counts as still.
constexpr int kStillFrames = 30;

struct WebGame {
    engine::Engine engine;
    engine::WebRenderer renderer;
    engine::WebAudioMixer audio;
    std::unique_ptr<zaridid::GameRunner> run;
    double last = 0;
    bool interactiveReported = false;
    size_t stepsMarked = 0;  // start-up steps marked on the page's timeline so far
    int stillFrames = 0;     // frames in a row that changed nothing on screen
    // The work of recent frames (the game's frame and the storage's look), for the figures.
    double workMs[120] = {};
    uint64_t frames = 0;
};

WebGame* g_game = nullptr;

// Follows the start-up until the first interactive frame: its steps become marks on the
// page's performance timeline ("zw:Game loaded"), so the time to that frame can be broken
// down, and once the loading screen is up (the start-up waits half a second there) the
// page decodes the sprite files of the first screen.
void FollowStartup(WebGame& game) {
    const auto& steps = zaridid::Core::StartupSteps();
    for (; game.stepsMarked < steps.size(); ++game.stepsMarked) {
        const std::string& step = steps[game.stepsMarked];
        EM_ASM({ performance.mark('zw:' + UTF8ToString($0)); }, step.c_str());
        if (step == "Preload loaded") zw_prefetch_sprites();
    }
}

// One frame of the game; 1 while frames should follow one another at the screen's rate,
// 0 once kStillFrames frames in a row changed nothing on screen (the page then runs a frame
// every 100 ms, and at once on input).
int Frame() {
    WebGame& game = *g_game;
    double now = emscripten_get_now();
    // The game's 30 fps mode: every other animation frame of a 60 Hz screen is skipped.
    const double budget = 1000.0 / engine::Screen::TargetFrameRate();
    if (now - game.last < budget * 0.8) return 1;
    double dt = std::min(kMaxFrameStep, (now - game.last) / 1000.0);
    game.last = now;
    game.renderer.BeforeFrame();
    game.run->Frame(float(dt));
    engine::WebPage::AfterFrame();
    game.workMs[game.frames++ % std::size(game.workMs)] = emscripten_get_now() - now;
    game.stillFrames = game.engine.FrameDrawn() ? 0 : game.stillFrames + 1;
    if (!game.interactiveReported) FollowStartup(game);
    if (!game.interactiveReported && zaridid::GameRunner::GameRunning() && engine::WebRenderer::PendingSprites() == 0) {
        game.interactiveReported = true;
        zw_interactive();
    }
    return game.stillFrames < kStillFrames ? 1 : 0;
}

}  // namespace

extern "C" {
// For the page and its tests: whether the Game scene runs.
EMSCRIPTEN_KEEPALIVE int zw_game_running() { return zaridid::GameRunner::GameRunning() ? 1 : 0; }

// The mean work of the last 120 frames in milliseconds (fewer at the start).
EMSCRIPTEN_KEEPALIVE double zw_frame_work_ms() {
    if (!g_game || g_game->frames == 0) return 0;
    const uint64_t n = std::min<uint64_t>(g_game->frames, std::size(g_game->workMs));
    double sum = 0;
    for (uint64_t i = 0; i < n; ++i) sum += g_game->workMs[i];
    return sum / double(n);
}

// For the browser tests: the game's scaled time runs at `scale` (0 stops every animation
// that follows it; the clock of the economy runs on).
EMSCRIPTEN_KEEPALIVE void zw_time_scale(float scale) { engine::Time::SetTimeScale(scale); }

// For the browser tests, which look at the screen as a player does: a widget by its object
// path, as JSON {"found","shown","reachable","interactable","x","y","text"}, its centre in
// canvas pixels. Nothing is changed.
EMSCRIPTEN_KEEPALIVE const char* zw_widget(const char* path) {
    namespace UI = engine::UIDriver;
    static std::string out;
    nlohmann::json j;
    engine::GameObject* obj = UI::Find(path ? path : "");
    j["found"] = obj != nullptr;
    if (obj) {
        engine::Vec2 c = UI::Centre(*obj);
        j["shown"] = UI::IsShown(*obj);
        j["reachable"] = UI::IsReachable(*obj);
        j["interactable"] = UI::IsInteractable(*obj);
        j["x"] = c.x;
        j["y"] = c.y;
        j["text"] = std::string(UI::TextOf(*obj));
    }
    out = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return out.c_str();
}
}

int main() {
    engine::Log::AddSink(std::make_shared<engine::StderrLogSink>());
    engine::Resources::SetRoot(engine::WebPage::kResourceRoot);
    engine::DataFolder::Set(engine::WebPage::kDataFolder);
    engine::Prefs::Open(std::string(engine::WebPage::kDataFolder) + "/prefs.json");
    engine::DeviceInfo::OverrideLocale(engine::WebPage::Locale());
    engine::Haptics::SetVibrator(engine::WebPage::Vibrate);
    engine::Log::Info("Zaridid {} starting in the browser, language {}", engine::DeviceInfo::AppVersion(),
                      engine::DeviceInfo::LocaleCode());

    g_game = new WebGame();  // lives as long as the page
    WebGame& game = *g_game;
    game.run = std::make_unique<zaridid::GameRunner>(
        game.engine, zaridid::GameRunner::Options{.renderer = &game.renderer, .audio = &game.audio});
    engine::WebPage::SetPauseCallback([](bool hidden) { g_game->engine.onPause.Raise(hidden); });
    engine::WebPage::SetStorageCallback([](engine::WebPage::Storage s) {
        engine::DataFolder::SetStoreFailing(s != engine::WebPage::Storage::Fine);
        if (s == engine::WebPage::Storage::Full)
            engine::Log::Error("storage: the browser's storage is full; the last stored save is kept");
        else if (s == engine::WebPage::Storage::Refused)
            engine::Log::Error("storage: the browser refuses to store the game; progress lasts until the tab closes");
        else
            engine::Log::Info("storage: the game is stored again");
    });
    game.run->Start();
    game.last = emscripten_get_now();
    zw_run_frames(Frame);
    return 0;
}
