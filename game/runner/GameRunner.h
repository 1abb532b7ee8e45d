// GameRunner.h — one run of the game, from launch to quit: the registry, the scenes, the
// outputs, the device clock that follows the time played, and the preferences.
//
//   engine::Engine engine;
//   GameRunner run(engine, {.renderer = &renderer, .audio = &mixer, .clock = &manualClock});
//   run.Start();                                  // loads "First"; Core takes it from there
//   if (!run.RunUntilGame(900)) ...               // frames until the Game scene runs
//   run.Frame(1.0f / 60);                         // the clock moves first, then the frame
//   run.Quit();                                   // the quit save, scenes unloaded, registry reset
//
// The app, the web build, the test fixtures and the benches all start the game through
// this type, so a frame is the same everywhere: the clock (when given) is set to the instant
// the frame plays, the engine runs the frame, and preferences changed in it are written.
// Away moves the clock without a frame, as time spent with the game closed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Math.h"

namespace engine {
class AudioMixer;
class Engine;
class ManualClock;
class Renderer;
}  // namespace engine

namespace zaridid {

class GameRunner {
public:
    // The backdrop behind every window.
    static constexpr engine::Color kBackdrop = engine::Color::Hex(0x05060F);

    struct Options {
        // Set on the engine when given; otherwise the engine keeps what it has.
        engine::Renderer* renderer = nullptr;
        engine::AudioMixer* audio = nullptr;
        // Made to follow the time played: at each frame it reads its starting value plus
        // the seconds played (not owned).
        engine::ManualClock* clock = nullptr;
        // Seeds the rules' random source (mission ids, rewards, cards); from the device
        // otherwise.
        std::optional<uint64_t> seed;
        // False: every planet starts with its tutorial done (tests of other screens).
        bool tutorial = true;
    };

    // A fresh registry with every scene registered and the outputs set; nothing is loaded yet.
    explicit GameRunner(engine::Engine& engine, Options options);
    explicit GameRunner(engine::Engine& engine) : GameRunner(engine, Options{}) {}
    // Stops the run when Quit or Stop has not.
    ~GameRunner();
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;

    // Loads the scene "First", as a launch does.
    void Start();
    // Frames of `dt` until `done` holds or the run is asked to end (a start-up that stopped
    // on a broken configuration), at most `maxFrames`; the number of frames run.
    int RunUntil(const std::function<bool()>& done, int maxFrames, float dt = 1.0f / 60);
    // Until the Game scene runs with its manager started; whether it does.
    bool RunUntilGame(int maxFrames, float dt = 1.0f / 60);
    // Whether the start-up is through and the Game scene's manager has started.
    static bool GameRunning();

    void Frame(float dt);
    void Frames(int count, float dt = 1.0f / 60);
    // Time with the game closed: the clock moves, no frame runs.
    void Away(double seconds);
    double Played() const { return played_; }
    // The instant of the clock given, `seconds` into the run.
    int64_t ClockAt(double seconds) const;

    // The player closes the app: the quit event (which saves), then Stop.
    void Quit();
    // Every scene unloaded, the registry reset, the scene builders forgotten; once.
    void Stop();
    bool Stopped() const { return stopped_; }

private:
    engine::Engine& engine_;
    engine::ManualClock* clock_;
    int64_t clockStart_ = 0;
    uint64_t drawToken_ = 0;
    double played_ = 0;
    bool stopped_ = false;
};

}  // namespace zaridid
