// SdlWindow.h — the game's window: SDL video, its renderer and the event pump.
//
//   auto window = SdlWindow::Create({.title = "Zaridid", .width = 540, .height = 960});
//   window->SetPauseCallback([&](bool paused) { if (paused) SaveNow(); });
//   while (window->PumpEvents()) { frame(window->Renderer()); window->Present(); }
//   window->WaitEvents(100);   // a still game: sleeps until an event or the timeout
//
// PumpEvents turns SDL events into engine::Input: mouse and the first touch finger become
// the one pointer, in output pixels (on HiDPI screens points are scaled up); Escape and
// the Android back key are Back; F1 is the debug key; closing the window is Quit. The
// pause callback fires once per change when the app goes to the background, is
// minimised or is about to be terminated, and when it comes back. It draws nothing; when
// the shown picture may be gone (uncovered, resized, restored) it tells the renderer
// (Renderer::LosePicture), so a frame that changed nothing still draws.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/sdl/SdlRenderer.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

struct SdlWindowOptions {
    std::string title = "Zaridid";
    int width = 540, height = 960;  // points
    int minWidth = 320, minHeight = 480;
};

class SdlWindow {
public:
    // Null (logged) when there is no video device or no renderer.
    static std::unique_ptr<SdlWindow> Create(const SdlWindowOptions& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles every pending event; false once the player closed the window.
    bool PumpEvents();
    // Like PumpEvents, but first sleeps until an event arrives or timeoutMs pass.
    bool WaitEvents(int timeoutMs);
    // Feeds one event through the same translation (PumpEvents uses it; tests call it directly).
    void HandleEvent(const SDL_Event& event);
    void Present();

    SdlRenderer& Renderer() { return *renderer_; }
    SDL_Window* Native() const { return window_; }
    bool Paused() const { return paused_; }
    void SetPauseCallback(std::function<void(bool paused)> callback) { onPause_ = std::move(callback); }

    // A blocking message over the window (the start-up's fatal errors); returns once the
    // player closed it. Nothing where the system has no message boxes.
    void ShowError(const std::string& title, const std::string& message) const;

    // A position in window points as output pixels.
    Vec2 ToOutputPixels(float x, float y) const;

private:
    SdlWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer);
    void SetPaused(bool paused);

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::function<void(bool)> onPause_;
    bool paused_ = false;
    bool closed_ = false;
    bool fingerDown_ = false;
    int64_t finger_ = 0;  // the finger that drives the pointer while it is down
};

}  // namespace engine
