// Input.h — pointer and key state for one frame, filled by the platform layer.
//
// Mouse and touch both arrive as one pointer; positions are output pixels. The
// platform calls the On* functions as events come in; the engine reads the state during
// the frame and calls EndFrame() afterwards so the per-frame flags reset.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct PointerState {
    Vec2 position{};
    bool down = false;      // held
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    Vec2 wheel{};           // scroll this frame
};

class Input {
public:
    static Input& Get();

    const PointerState& Pointer() const { return pointer_; }
    bool BackPressed() const { return back_; }
    // A key of the developer panel (F1 on desktop).
    bool DebugPressed() const { return debug_; }
    bool QuitRequested() const { return quit_; }

    void OnPointerMove(Vec2 p) { pointer_.position = p; }
    void OnPointerDown(Vec2 p) { pointer_.position = p; pointer_.down = true; pointer_.pressed = true; }
    void OnPointerUp(Vec2 p) { pointer_.position = p; pointer_.down = false; pointer_.released = true; }
    void OnWheel(Vec2 d) { pointer_.wheel = pointer_.wheel + d; }
    void OnBack() { back_ = true; }
    void OnDebugKey() { debug_ = true; }
    void OnQuit() { quit_ = true; }

    void EndFrame() {
        pointer_.pressed = pointer_.released = false;
        pointer_.wheel = {};
        back_ = debug_ = false;
    }
    void Reset() { *this = Input(); }

private:
    PointerState pointer_;
    bool back_ = false, debug_ = false, quit_ = false;
};

}  // namespace engine
