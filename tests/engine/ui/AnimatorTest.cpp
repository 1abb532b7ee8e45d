/*
 * Starts clips on an Animator, steps time with Frames and reads back the alpha, scale or anchored
 * position they leave on the objects. The Animator sits on a full-screen window, and motionTarget
 * can turn its movement to the frame inside. A listener on onClipEnd collects names in ended_,
 * which tells a clip that ran out from one that was replaced, stopped or looped.
 */
#include "engine/ui/Animator.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class AnimatorTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        window_ = &Box("Window", {0, 0, 1080, 1920});
        frame_ = &Box(*window_, "Frame", {100, 400, 880, 1000});
        anim_ = &window_->AddComponent<Animator>();
        anim_->AddStandardClips();
        anim_->onClipEnd.Add([this](const std::string& clip) { ended_.push_back(clip); });
    }
    // The pointer is not checked, so the window must have a CanvasGroup by the time this is
    // called.
    float Alpha() { return window_->GetComponent<CanvasGroup>()->alpha; }
    GameObject* window_ = nullptr;
    GameObject* frame_ = nullptr;
    Animator* anim_ = nullptr;
    std::vector<std::string> ended_;
};

}  // namespace

TEST_F(AnimatorTest, PopupShowFadesAndGrowsThenCallsBackAtItsEnd) {
    anim_->motionTarget = frame_;
    int done = 0;
    ASSERT_TRUE(anim_->Play("PopupShow", [&] { ++done; }));
    // The first frame of the clip applies at once: nothing shows before the next update.
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_LT(frame_->rect.scale.x, 0.8f);
    EXPECT_EQ(window_->rect.scale, (Vec2{1, 1})) << "the backdrop does not scale, the frame does";
    Frames(12, 1.0f / 60);  // 0.2 s: the overshoot
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_NEAR(frame_->rect.scale.x, 1.05f, 0.01f);
    EXPECT_TRUE(anim_->IsPlaying());
    EXPECT_EQ(done, 0);
    // 22 frames make about 0.37 s in all, which is past the end of the clip.
    Frames(10, 1.0f / 60);
    EXPECT_FALSE(anim_->IsPlaying());
    EXPECT_EQ(frame_->rect.scale, (Vec2{1, 1}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ended_, std::vector<std::string>{"PopupShow"});
    EXPECT_FLOAT_EQ(anim_->NormalizedTime(), 1);
}

TEST_F(AnimatorTest, PlayingAnotherClipDropsTheFirstOnesCallback) {
    int showDone = 0, hideDone = 0;
    anim_->Play("SimpleShow", [&] { ++showDone; });
    // Three frames leave SimpleShow unfinished, so its callback is still pending when SimpleHide
    // takes over.
    Frames(3);
    anim_->SetTrigger("SimpleHide");
    anim_->Play("SimpleHide", [&] { ++hideDone; });
    Frames(30);
    EXPECT_EQ(showDone, 0);
    EXPECT_EQ(hideDone, 1);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_EQ(ended_, std::vector<std::string>{"SimpleHide"});
}

TEST_F(AnimatorTest, LoopsNeverEndAndOffsetsMoveFromWhereTheObjectStood) {
    anim_->Play("Pulse");
    Frames(200);
    EXPECT_TRUE(anim_->IsPlaying());
    EXPECT_TRUE(ended_.empty());
    anim_->Stop();

    AnimClip slide;
    slide.name = "SlideIn";
    slide.duration = 0.5f;
    slide.tracks = {{AnimProperty::OffsetX, {{0, -300}, {0.5f, 0, Ease::OutCubic}}}};
    anim_->motionTarget = frame_;
    anim_->AddClip(slide);
    // Read before Play, because Play applies the first key at once and moves the frame by -300.
    Vec2 rest = frame_->rect.AnchoredPosition();
    anim_->Play("SlideIn");
    EXPECT_FLOAT_EQ(frame_->rect.AnchoredPosition().x, rest.x - 300);
    Frames(40);
    EXPECT_EQ(frame_->rect.AnchoredPosition(), rest);
    // The second run must start from the same rest position. Finish jumps to the last key, offset
    // 0, and counts as an end, hence the second SlideIn in ended_.
    anim_->Play("SlideIn");
    anim_->Finish();
    EXPECT_EQ(frame_->rect.AnchoredPosition(), rest);
    EXPECT_EQ(ended_, (std::vector<std::string>{"SlideIn", "SlideIn"}));
}

TEST_F(AnimatorTest, AnUnknownClipIsRefusedWithAWarning) {
    EXPECT_FALSE(anim_->Play("Dance"));
    EXPECT_FALSE(anim_->IsPlaying());
    EXPECT_TRUE(log_->Contains("has no clip Dance"));
}

TEST_F(AnimatorTest, AnEndCallbackMayStartTheNextClip) {
    // Pulse starts while Show is still ending, so the state it sets must survive the rest of that
    // ending.
    anim_->Play("Show", [this] { anim_->Play("Pulse"); });
    Frames(30);
    EXPECT_EQ(anim_->CurrentClip(), "Pulse");
    EXPECT_TRUE(anim_->IsPlaying());
}
