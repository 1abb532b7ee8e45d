/*
 * Plays named keyframe clips on a widget. Play picks a clip by name and samples its first frame,
 * Update advances the clock and samples again, and End runs once a clip reaches its end or Finish
 * jumps there. Sample turns the clock into values and writes them to the canvas group, the scale
 * and the anchored position. These steps share current_, an index into clips_ that stays set after
 * a clip ends, and rest_, the position that offset tracks are added to.
 */
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Holds the first value before the first key and the last value after the last, so a short track
// keeps its end value for the rest of the clip. In "PopupShow", scale at 0.26 s falls between the
// keys at 0.2 and 0.32, so Evaluate gets 0.06 / 0.12 = 0.5 and the result moves from 1.05 towards
// 1.
float SampleTrack(const AnimTrack& track, float t) {
    const auto& keys = track.keys;
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const AnimKey& a = keys[i - 1];
        const AnimKey& b = keys[i];
        // Of two keys at the same time, the earlier one answers at exactly that time and the later
        // one just after it, which makes a jump.
        if (t > b.time) continue;
        float span = b.time - a.time;
        float k = span > 0 ? Evaluate(b.ease, (t - a.time) / span) : 1;
        return a.value + (b.value - a.value) * k;
    }
    return keys.back().value;
}

AnimClip Clip(std::string name, float duration, std::vector<AnimTrack> tracks, bool loop = false) {
    AnimClip c;
    c.name = std::move(name);
    c.duration = duration;
    c.loop = loop;
    c.tracks = std::move(tracks);
    return c;
}
}  // namespace

// Built on the first call and shared from then on; AddStandardClips gives each animator its own
// copies, so replacing a clip on one leaves the others alone.
const std::vector<AnimClip>& AnimClip::Standard() {
    using P = AnimProperty;
    // A popup grows out of the middle with a small overshoot; hides shrink and fade quickly.
    static const std::vector<AnimClip> clips = {
        Clip("PopupShow", 0.32f,
             {{P::Alpha, {{0, 0}, {0.12f, 1, Ease::OutQuad}}},
              {P::Scale, {{0, 0.72f}, {0.2f, 1.05f, Ease::OutQuad}, {0.32f, 1, Ease::InOutSine}}}}),
        Clip("PopupHide", 0.18f,
             {{P::Alpha, {{0, 1}, {0.18f, 0, Ease::InQuad}}}, {P::Scale, {{0, 1}, {0.18f, 0.86f, Ease::InQuad}}}}),
        Clip("SimpleShow", 0.2f, {{P::Alpha, {{0, 0}, {0.2f, 1, Ease::OutQuad}}}}),
        Clip("SimpleHide", 0.15f, {{P::Alpha, {{0, 1}, {0.15f, 0, Ease::InQuad}}}}),
        Clip("Show", 0.3f,
             {{P::Alpha, {{0, 0}, {0.15f, 1, Ease::OutQuad}}},
              {P::Scale, {{0, 0.5f}, {0.2f, 1.08f, Ease::OutQuad}, {0.3f, 1, Ease::InOutSine}}}}),
        Clip("Hide", 0.2f,
             {{P::Alpha, {{0, 1}, {0.1f, 1}, {0.2f, 0, Ease::InQuad}}}, {P::Scale, {{0, 1}, {0.2f, 0.4f, Ease::InBack}}}}),
        Clip("ShowButton", 0.35f, {{P::Scale, {{0, 0}, {0.25f, 1.12f, Ease::OutQuad}, {0.35f, 1, Ease::InOutSine}}}}),
        Clip("Pulse", 0.8f, {{P::Scale, {{0, 1}, {0.4f, 1.06f, Ease::InOutSine}, {0.8f, 1, Ease::InOutSine}}}}, true),
    };
    return clips;
}

// Replacing in place keeps the clip's index, so current_ still refers to the same name. It also
// keeps names unique, which the search in Play relies on.
void Animator::AddClip(AnimClip clip) {
    for (auto& c : clips_)
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    clips_.push_back(std::move(clip));
}

void Animator::AddStandardClips() {
    for (const auto& c : AnimClip::Standard()) AddClip(c);
}

bool Animator::HasClip(std::string_view name) const {
    for (const auto& c : clips_)
        if (c.name == name) return true;
    return false;
}

bool Animator::Play(std::string_view name, std::function<void()> onEnd) {
    int found = -1;
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) found = int(i);
    if (found < 0) {
        Log::Warning("animator on {} has no clip {}", gameObject().Name(), name);
        return false;
    }
    // The object's resting place is where it stands when nothing is playing.
    GameObject* moved = motionTarget.Get() ? motionTarget.Get() : &gameObject();
    // Taken only when idle. If a clip had pushed the object from x 100 to 140 and another
    // interrupted it, reading the position now would make 140 the new rest and the object would
    // drift with every interruption.
    if (!playing_) rest_ = moved->rect.AnchoredPosition();
    current_ = found;
    time_ = 0;
    playing_ = true;
    // Overwriting drops the callback of an interrupted clip without running it.
    onEnd_ = std::move(onEnd);
    Sample(clips_[size_t(current_)], 0);
    return true;
}

// The last sampled values stay on the object, and the next Play takes that position as rest_.
void Animator::Stop() {
    playing_ = false;
    onEnd_ = nullptr;
}

// Also the one way a looping clip reaches End, since Update returns before it for loops.
void Animator::Finish() {
    if (!playing_) return;
    const AnimClip& clip = clips_[size_t(current_)];
    Sample(clip, clip.duration);
    End();
}

// The view points into the stored clip's name, so copy it before adding or replacing clips.
std::string_view Animator::CurrentClip() const {
    return current_ >= 0 ? std::string_view(clips_[size_t(current_)].name) : std::string_view();
}

float Animator::NormalizedTime() const {
    if (current_ < 0) return 0;
    float d = clips_[size_t(current_)].duration;
    if (d <= 0) return 1;
    // A loop of 0.8 s at time 1.0 gives 0.2 / 0.8 = 0.25; a clip that does not loop is capped at 1
    // because the last frame usually overshoots its duration.
    return clips_[size_t(current_)].loop ? std::fmod(time_, d) / d : std::min(1.0f, time_ / d);
}

void Animator::Update(float dt) {
    if (!playing_) return;
    if (unscaledTime) dt = Time::UnscaledDeltaTime();
    time_ += dt;
    const AnimClip& clip = clips_[size_t(current_)];
    if (clip.loop) {
        // time_ itself keeps growing; only the sampled time wraps.
        Sample(clip, clip.duration > 0 ? std::fmod(time_, clip.duration) : 0);
        return;
    }
    if (time_ < clip.duration) {
        Sample(clip, time_);
        return;
    }
    // Samples the exact end rather than time_, so the final values do not depend on the frame
    // length.
    Sample(clip, clip.duration);
    // Must stay last: callbacks run inside may add clips and move the storage that the clip
    // reference points into.
    End();
}

void Animator::End() {
    // Cleared before the callbacks, so that a Play inside them counts as starting from idle and
    // takes a fresh resting place.
    playing_ = false;
    // Both may start another clip or add clips; take what we need first.
    auto action = std::move(onEnd_);
    onEnd_ = nullptr;
    std::string name = clips_[size_t(current_)].name;
    if (action) action();
    onClipEnd.Raise(name);
}

// Scale and offset go to motionTarget when it is set, while alpha goes to the canvas group of the
// animator's own object. Scale values are absolute and replace whatever scale was there.
void Animator::Sample(const AnimClip& clip, float t) {
    RectTransform& rt = motionTarget.Get() ? motionTarget.Get()->rect : gameObject().rect;
    Vec2 offset{};
    bool moved = false;
    for (const auto& track : clip.tracks) {
        float v = SampleTrack(track, t);
        switch (track.property) {
            case AnimProperty::Alpha:
                if (!group_) {
                    group_ = gameObject().GetComponent<CanvasGroup>();
                    if (!group_) group_ = &gameObject().AddComponent<CanvasGroup>();
                }
                group_->alpha = v;
                break;
            case AnimProperty::Scale: rt.scale = {v, v}; break;
            case AnimProperty::ScaleX: rt.scale.x = v; break;
            case AnimProperty::ScaleY: rt.scale.y = v; break;
            case AnimProperty::OffsetX:
                offset.x = v;
                moved = true;
                break;
            case AnimProperty::OffsetY:
                offset.y = v;
                moved = true;
                break;
        }
    }
    // Set once after all tracks, so X and Y offsets combine; an axis without a track stays at its
    // resting coordinate, and a clip without offset tracks never touches the position.
    if (moved) rt.SetAnchoredPosition(rest_ + offset);
}

}  // namespace engine
