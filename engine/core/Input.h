// Input.h — pointer and key state for one frame, filled by the platform layer.
//
//   Input::Get().OnPointerDown({270, 480});   // the platform (or a test) reports events
//   Input::Get().OnPointerUp({270, 480});
//   engine.Frame(dt);                          // the UI takes the queued events in order
//
// Mouse and touch both arrive as one pointer; positions are output pixels. The
// platform calls the On* functions as events come in; the engine reads the state during
// the frame and calls EndFrame() afterwards so the per-frame flags reset. Besides the
// state, the pointer events of a frame are queued in arrival order, so a tap whose down
// and up land in the same frame is still seen as a press followed by a release. The
// queue is fixed-size and allocates nothing: consecutive moves merge into one, and when
// it is full whole taps are dropped.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct PointerState {
    Vec2 position{};
    bool down = false;      // held
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    Vec2 wheel{};           // scroll this frame
};

struct PointerEvent {
    enum class Type : uint8_t { Down, Move, Up };
    Type type = Type::Move;
    Vec2 position{};
};

class Input {
public:
    static constexpr size_t kMaxPointerEvents = 64;
    static constexpr int kLetters = 26;

    static Input& Get();

    const PointerState& Pointer() const { return pointer_; }
    bool BackPressed() const { return back_; }
    // A key of the developer panel (F1 on desktop).
    bool DebugPressed() const { return debug_; }
    bool QuitRequested() const { return quit_; }
    // A letter key ('a'..'z') that was let go this frame; the developer shortcuts use them.
    bool KeyReleased(char letter) const {
        int i = letter - 'a';
        return i >= 0 && i < kLetters && keysReleased_[size_t(i)];
    }

    void OnPointerMove(Vec2 p) {
        pointer_.position = p;
        Queue(PointerEvent::Type::Move, p);
    }
    void OnPointerDown(Vec2 p) {
        pointer_.position = p;
        pointer_.down = true;
        pointer_.pressed = true;
        Queue(PointerEvent::Type::Down, p);
    }
    void OnPointerUp(Vec2 p) {
        pointer_.position = p;
        pointer_.down = false;
        pointer_.released = true;
        Queue(PointerEvent::Type::Up, p);
    }
    void OnWheel(Vec2 d) { pointer_.wheel = pointer_.wheel + d; }
    void OnBack() { back_ = true; }
    void OnDebugKey() { debug_ = true; }
    void OnQuit() { quit_ = true; }
    void OnKeyUp(char letter) {
        int i = letter - 'a';
        if (i >= 0 && i < kLetters) keysReleased_[size_t(i)] = true;
    }

    // The events of this frame not taken yet. The UI takes them once per frame, so a
    // second reader in the same frame sees none.
    size_t PendingPointerEvents() const { return count_ - taken_; }
    const PointerEvent& PendingPointerEvent(size_t i) const { return events_[taken_ + i]; }
    void TakePointerEvents() { taken_ = count_; }
    // The wheel movement of this frame, once.
    Vec2 TakeWheel() {
        Vec2 w = wheelTaken_ ? Vec2{} : pointer_.wheel;
        wheelTaken_ = true;
        return w;
    }

    void EndFrame() {
        pointer_.pressed = pointer_.released = false;
        pointer_.wheel = {};
        back_ = debug_ = false;
        keysReleased_.fill(false);
        count_ = taken_ = 0;
        wheelTaken_ = false;
    }
    void Reset() { *this = Input(); }

private:
    void Queue(PointerEvent::Type type, Vec2 p) {
        // A move after a move only updates the position: the path between frames is not needed.
        if (type == PointerEvent::Type::Move && count_ > taken_ && events_[count_ - 1].type == type) {
            events_[count_ - 1].position = p;
            return;
        }
        // The last place is kept for a release, so a flood of taps (a stuck device, a test)
        // can lose whole taps but never leaves a press without its release.
        if (type == PointerEvent::Type::Up) {
            if (droppedPress_) {
                droppedPress_ = false;  // its press never made it in
                return;
            }
            if (count_ < kMaxPointerEvents) events_[count_++] = {type, p};
            return;
        }
        if (count_ >= kMaxPointerEvents - 1) {
            if (type == PointerEvent::Type::Down) droppedPress_ = true;
            return;
        }
        events_[count_++] = {type, p};
    }

    PointerState pointer_;
    bool back_ = false, debug_ = false, quit_ = false;
    std::array<PointerEvent, kMaxPointerEvents> events_{};
    size_t count_ = 0, taken_ = 0;
    bool wheelTaken_ = false;
    std::array<bool, kLetters> keysReleased_{};
    bool droppedPress_ = false;
};

}  // namespace engine
