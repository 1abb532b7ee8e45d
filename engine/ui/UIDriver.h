// UIDriver.h — using the UI as a player would, for tests and the bot: find, tap, drag, read.
//
//   UIDriver::Click("Preload/UI/Settings/Frame/Close");      // a tap, then one frame
//   EXPECT_FALSE(UIDriver::IsShown(*UIDriver::Find("Preload/UI/Settings")));
//   UIDriver::Drag({540, 1400}, {540, 600}, 8);               // eight frames of finger movement
//   EXPECT_EQ(UIDriver::TextOf(*label), "1.2K");
//
// Taps go through the real input path: a press and a release at the widget's centre are
// queued in Input and routed by the EventSystem in the next frame, so a widget covered
// by a popup, clipped away by a mask or shut off by a canvas group does not get the tap.
// Positions are output pixels of the engine's renderer (the reference size without one).
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::UIDriver {

// "Scene/Path/To/Object" or a path inside any loaded scene.
GameObject* Find(std::string_view path);
// The centre of obj's rectangle in output pixels.
Vec2 Centre(const GameObject& obj);

// Queues a press and a release at a point (or obj's centre); the next frame routes them.
void TapAt(Vec2 pixel);
bool Tap(std::string_view path);
void Tap(const GameObject& obj);
// A tap followed by one frame of dt; false when the path finds nothing.
bool Click(std::string_view path, float dt = 1.0f / 60);
void Click(const GameObject& obj, float dt = 1.0f / 60);
// Presses at `from`, moves to `to` in `steps` equal moves with one frame each, and
// releases there (when release is set) with one more frame.
void Drag(Vec2 from, Vec2 to, int steps, float dt = 1.0f / 60, bool release = true);

// The object of the topmost graphic at a point, as a tap would find it.
GameObject* HitAt(Vec2 pixel);
// A tap at obj's centre would reach obj (or something inside it).
bool IsReachable(const GameObject& obj);
// Active in the hierarchy and not faded out by a canvas group.
bool IsShown(const GameObject& obj);
// The text of the first Text on obj or below it ("" when there is none).
std::string_view TextOf(const GameObject& obj);
// The Button on obj or below reacts to taps.
bool IsInteractable(const GameObject& obj);
// The fill of the first Image on obj or below (progress bars); -1 when there is none.
float FillOf(const GameObject& obj);

}  // namespace engine::UIDriver
