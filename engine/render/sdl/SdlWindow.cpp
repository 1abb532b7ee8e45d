/*
 * Opens the game window with its SDL renderer and turns SDL's event queue into calls on the shared
 * Input object, the pause callback and the renderer. Create builds everything or returns null, and
 * the destructor undoes the same steps in reverse. PumpEvents and WaitEvents pass what they take
 * from the queue to HandleEvent, which does the translation and keeps the closed, paused and
 * finger state. Pointer positions from both mouse and touch leave here in output pixels.
 */
#include "engine/render/sdl/SdlWindow.h"

#include <SDL.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Create(const SdlWindowOptions& options) {
    // On Android the back key must reach us as a key instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // SDL counts subsystem starts, so once this succeeds, each later exit from Create must be
    // matched by one SDL_QuitSubSystem, as must the life of a finished window.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("window: no video: {}", SDL_GetError());
        return nullptr;
    }
    // SDL falls back to drivers that draw nowhere when there is no display; a window there
    // would be a game nobody can see. Asked for by name (SDL_VIDEODRIVER) they stay allowed.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    // SDL picks its driver during initialisation, so the name can only be tested after it, and
    // refusing has to undo that start.
    if ((name == "offscreen" || name == "dummy" || name == "evdev") && !SDL_getenv("SDL_VIDEODRIVER")) {
        Log::Error("window: no display to open a window on (video driver '{}')", name);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error("window: cannot create a {}x{} window: {}", options.width, options.height, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, options.minWidth, options.minHeight);
    auto renderer = SdlRenderer::ForWindow(window);
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach, hence the plain new. From
    // here the object owns both the window and the video start.
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, std::move(renderer)));
}

SdlWindow::SdlWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer)
    : window_(window), renderer_(std::move(renderer)) {}

SdlWindow::~SdlWindow() {
    renderer_.reset();  // its textures belong to the window's device
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    return !closed_;
}

// On a timeout no event is handled first, but the queue is still drained and the result is still
// the open or closed state, not whether something arrived.
bool SdlWindow::WaitEvents(int timeoutMs) {
    SDL_Event event;
    // A successful wait removes the event from the queue, so it must be handled here or PumpEvents
    // would never see it.
    if (SDL_WaitEventTimeout(&event, timeoutMs)) HandleEvent(event);
    return PumpEvents();
}

void SdlWindow::Present() { SDL_RenderPresent(renderer_->Native()); }

// With a 540x960 window on a 1080x1920 output, the point (270, 480) becomes (540, 960).
Vec2 SdlWindow::ToOutputPixels(float x, float y) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_->Native(), &ow, &oh);
    // A window without a size would divide by zero, so the position is returned unscaled.
    if (ww <= 0 || wh <= 0) return {x, y};
    return {x * float(ow) / float(ww), y * float(oh) / float(wh)};
}

void SdlWindow::SetPaused(bool paused) {
    // Minimise, background and terminate can arrive together; the game saves once.
    if (paused == paused_) return;
    // Stored before the callback runs, so a callback that asks Paused() sees the new state.
    paused_ = paused;
    Log::Debug("app: {}", paused ? "paused" : "resumed");
    if (onPause_) onPause_(paused);
}

void SdlWindow::HandleEvent(const SDL_Event& event) {
    Input& input = Input::Get();
    auto fingerPosition = [&](float nx, float ny) {
        // Finger positions are fractions of the window, so they map straight onto the output.
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_->Native(), &ow, &oh);
        return Vec2{nx * float(ow), ny * float(oh)};
    };
    switch (event.type) {
        case SDL_QUIT:
            // Nothing sets this back to false, so every later pump also reports the window as
            // closed.
            closed_ = true;
            input.OnQuit();
            break;
        case SDL_APP_TERMINATING:
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) SetPaused(false);
            // A restored event matches here as well as above: it both resumes the game and asks
            // for a redraw.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESTORED)
                renderer_->LosePicture();
            break;
        case SDL_RENDER_TARGETS_RESET: renderer_->LosePicture(); break;
        // A device reset invalidates the textures themselves, while a target reset loses only what
        // was drawn into targets, so only this case drops textures.
        case SDL_RENDER_DEVICE_RESET:
            renderer_->DropTextures();
            renderer_->LosePicture();
            break;

        // Touches also arrive as synthetic mouse events and the reverse; each is taken once.
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.OnPointerMove(ToOutputPixels(float(event.motion.x), float(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input.OnPointerDown(ToOutputPixels(float(event.button.x), float(event.button.y)));
            else
                input.OnPointerUp(ToOutputPixels(float(event.button.x), float(event.button.y)));
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // Flipped marks a system with reversed scrolling. Negating undoes that: a preciseY
                // of 1 is passed on as -1.
                float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                input.OnWheel({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            }
            break;
        case SDL_FINGERDOWN:
            // While one finger is down, further ones are ignored, so the pointer cannot jump
            // between them.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || fingerDown_) break;
            fingerDown_ = true;
            finger_ = event.tfinger.fingerId;
            input.OnPointerDown(fingerPosition(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID && fingerDown_ && event.tfinger.fingerId == finger_)
                input.OnPointerMove(fingerPosition(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            // Only the finger that pressed can release. If a second finger is still held then, it
            // does not take over; the next press has to be a new touch.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || !fingerDown_ || event.tfinger.fingerId != finger_) break;
            fingerDown_ = false;
            input.OnPointerUp(fingerPosition(event.tfinger.x, event.tfinger.y));
            break;

        case SDL_KEYDOWN:
            // Holding Escape gives one Back, not a stream of them.
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) input.OnBack();
            if (event.key.keysym.sym == SDLK_F1) input.OnDebugKey();
            break;
        case SDL_KEYUP:
            // Letter keycodes are consecutive, so SDLK_c minus SDLK_a is 2 and gives 'c'. Letters
            // are reported on release only, and other keys are left out.
            if (event.key.keysym.sym >= SDLK_a && event.key.keysym.sym <= SDLK_z)
                input.OnKeyUp(char('a' + (event.key.keysym.sym - SDLK_a)));
            break;
        default: break;
    }
}

}  // namespace engine

namespace engine {

void SdlWindow::ShowError(const std::string& title, const std::string& message) const {
    // Passing the window makes it the parent of the message box.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), window_);
}

}  // namespace engine
