// Animator.h — named animation clips on one widget: keyframed alpha, scale and offset.
//
//   auto& anim = window.AddComponent<Animator>();
//   anim.AddStandardClips();                                  // "PopupShow", "SimpleShow", ...
//   anim.Play("PopupShow", [this] { ShowEnded(); });          // the callback runs at the end
//   anim.SetTrigger("Show");                                  // triggers name clips here
//   anim.onClipEnd.Add([](const std::string& clip) { ... });
//
// One clip plays at a time: playing another stops the current one, whose end callback is
// then dropped (it did not end). A clip samples its tracks every frame while the object
// is active; Play samples its first frame at once, so nothing flickers before the next
// update. Alpha drives the CanvasGroup of the object (added when a clip needs it), scale
// the RectTransform scale, and offsets move the object (or motionTarget) from where it
// stood when the clip began. Looping clips never end. Clips are built in code: windows do not load assets.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Ease.h"

namespace engine {

class CanvasGroup;

enum class AnimProperty { Alpha, Scale, ScaleX, ScaleY, OffsetX, OffsetY };

struct AnimKey {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // the curve from the previous key to this one
};

struct AnimTrack {
    AnimProperty property = AnimProperty::Alpha;
    std::vector<AnimKey> keys;  // in time order
};

struct AnimClip {
    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<AnimTrack> tracks;

    // The clips windows and cells use: "PopupShow", "PopupHide", "SimpleShow",
    // "SimpleHide", "Show", "Hide", "ShowButton" and the looping "Pulse".
    static const std::vector<AnimClip>& Standard();
};

class Animator : public Component {
public:
    bool unscaledTime = false;
    // The object that scale and offset tracks move (this one when unset): a popup scales
    // its frame while its dimmed backdrop only fades with the alpha track.
    Handle<GameObject> motionTarget;
    Event<const std::string&> onClipEnd;

    // Replaces a clip of the same name.
    void AddClip(AnimClip clip);
    void AddStandardClips();
    bool HasClip(std::string_view name) const;

    // Plays a clip from its start; false (and a warning) when there is no such clip.
    bool Play(std::string_view name, std::function<void()> onEnd = {});
    // Animator triggers of the windows ("Show", "Hide", "ShowButton") play the clip of that name.
    bool SetTrigger(std::string_view name) { return Play(name); }
    // Stops where it is, without the end callback.
    void Stop();
    // Jumps to the end of the current clip and ends it (callback included).
    void Finish();

    bool IsPlaying() const { return playing_; }
    // The clip playing or last played; empty before the first.
    std::string_view CurrentClip() const;
    // 0..1 through the current clip (looping clips wrap).
    float NormalizedTime() const;

protected:
    void Update(float dt) override;

private:
    void Sample(const AnimClip& clip, float t);
    void End();

    std::vector<AnimClip> clips_;
    int current_ = -1;
    float time_ = 0;
    bool playing_ = false;
    Vec2 rest_{};
    std::function<void()> onEnd_;
    CanvasGroup* group_ = nullptr;
};

}  // namespace engine
