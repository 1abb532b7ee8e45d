/*
 * Steps the engine in fixed frames of 0.1 s and checks where tweens have brought a box, and how
 * often their callbacks ran. The curve test needs no engine and samples Evaluate directly; the
 * others use a box placed on the fixture's canvas. Most use linear easing where a midpoint is
 * checked, so the expected value is a plain fraction of the way. Lifetime is covered as well:
 * kills, links, hidden objects and destruction.
 */
#include "engine/ui/Tween.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class TweenTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, because Box parents the icon to the canvas object
        // created there.
        UiTest::SetUp();
        icon_ = &Box("Icon", {0, 0, 100, 100});
        // With the anchors and the pivot all in the same corner, the anchored position starts at
        // (0, 0), which the half-way values below rely on.
        icon_->rect.pivot = {0, 0};
    }
    // Frames of 0.1 s: durations below read in tenths.
    void Tenths(int n) { Frames(n, 0.1f); }
    // Only a borrowed pointer: the object lives in the scene, and the pointer must not be followed
    // once the object is destroyed.
    GameObject* icon_ = nullptr;
};

}  // namespace

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    const Ease all[] = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                        Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,    Ease::OutSine,   Ease::InOutSine,
                        Ease::InExpo,    Ease::OutExpo,   Ease::InOutExpo,  Ease::InCirc,    Ease::OutCirc,
                        Ease::InOutCirc, Ease::InBack,    Ease::OutBack,    Ease::InOutBack, Ease::InElastic,
                        Ease::OutElastic, Ease::InBounce, Ease::OutBounce};
    for (Ease e : all) {
        SCOPED_TRACE(int(e));
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-3);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-3);
        EXPECT_NEAR(Evaluate(e, -1), 0, 1e-3) << "clamped";
        EXPECT_NEAR(Evaluate(e, 2), 1, 1e-3);
    }
    // The shapes: in-curves lag, out-curves lead, in-out ones cross the middle at the middle.
    EXPECT_LT(Evaluate(Ease::InCubic, 0.5f), 0.2f);
    // A cubic out-curve gives 1 - 0.5^3 = 0.875 at the middle.
    EXPECT_GT(Evaluate(Ease::OutCubic, 0.5f), 0.8f);
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-4);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f) << "overshoots";
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f) << "pulls back first";
    // 1 - sqrt(1 - 0.36) = 0.2.
    EXPECT_NEAR(Evaluate(Ease::InCirc, 0.6f), 0.2f, 1e-5);
}

TEST_F(TweenTest, AMoveArrivesAtItsDurationAndCallsBackOnce) {
    int done = 0;
    Tween::Move(*icon_, {400, 200}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    Tenths(5);
    EXPECT_NEAR(icon_->rect.AnchoredPosition().x, 200, 0.01);
    EXPECT_NEAR(icon_->rect.AnchoredPosition().y, 100, 0.01);
    EXPECT_EQ(done, 0);
    Tenths(5);
    // Exact equality, unlike the half-way check: the last frame has to set the target itself, with
    // no rounding left over from adding up 0.1 s steps.
    EXPECT_EQ(icon_->rect.AnchoredPosition(), (Vec2{400, 200}));
    EXPECT_EQ(done, 1);
    Tenths(5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tween::ActiveCount(*icon_), 0);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float endScale;
    } cases[] = {
        {"pulse: up and back", 2, LoopType::Yoyo, 1.0f},
        {"three yoyo loops end up", 3, LoopType::Yoyo, 1.2f},
        {"restart ends at the target", 2, LoopType::Restart, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may leave the scale at 1.2, and a tween takes its start value from the
        // object.
        icon_->rect.scale = {1, 1};
        int done = 0;
        Tween::Scale(*icon_, 1.2f, 0.2f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++done; });
        Tenths(3);  // 1.5 loops in: half way, going back (yoyo) or again (restart)
        // One loop is two frames. After three, yoyo is on its way back at 1.2 - 0.1 and restart is
        // on its second way up at 1 + 0.1, so both read 1.1.
        EXPECT_NEAR(icon_->rect.scale.x, 1.1f, 1e-4);
        // More frames than the loops still need, so a tween that ran on past its last loop would
        // show in the scale or in the count.
        Tenths(2 * c.loops);
        EXPECT_NEAR(icon_->rect.scale.x, c.endScale, 1e-4);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(TweenTest, EndlessTweensRunUntilKilledAndKillCanComplete) {
    int done = 0;
    auto spin = Tween::Scale(*icon_, 2.0f, 0.2f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++done; });
    // Five seconds, or 25 loops of 0.2 s, with no completion.
    Tenths(50);
    EXPECT_TRUE(spin.IsActive());
    spin.Kill();
    EXPECT_FALSE(spin.IsActive());
    EXPECT_EQ(done, 0) << "a plain kill does not call back";

    auto fade = Tween::Fade(*icon_, 0, 1.0f).OnComplete([&] { ++done; });
    Tenths(2);
    // Only two of the ten frames have run, so the zero alpha and the callback can come from the
    // kill alone.
    fade.Kill(true);
    EXPECT_EQ(icon_->GetComponent<CanvasGroup>()->alpha, 0) << "killed with complete: at the end";
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadThen) {
    Tween::Move(*icon_, {100, 0}, 0.5f).SetDelay(1.0f).SetEase(Ease::Linear);
    Tenths(5);
    icon_->rect.SetAnchoredPosition({-100, 0});  // moved by someone else during the delay
    Tenths(5);
    Tenths(2);
    // The delay uses up ten frames, then two of the five moving frames run: -100 + 200 * 0.4 =
    // -20. A start value read at creation, 0, would give 40 instead.
    EXPECT_NEAR(icon_->rect.AnchoredPosition().x, -100 + 200 * 0.4f, 0.01);
}

TEST_F(TweenTest, ATweenDiesWithItsObjectOrItsLinkAndPausesWhileHidden) {
    int calls = 0;
    GameObject& owner = Box("Owner", {0, 0, 10, 10});
    auto& link = owner.AddComponent<Image>();
    // The tween belongs to the icon but is linked to a component of another object, so the end of
    // either one must stop it.
    Tween::Value(*icon_, 0, 1, 1.0f, [&](float) { ++calls; }).SetLink(link);
    Tenths(2);
    int seen = calls;
    EXPECT_GT(seen, 0);
    icon_->SetActive(false);
    Tenths(3);
    EXPECT_EQ(calls, seen) << "paused with its object";
    icon_->SetActive(true);
    Tenths(1);
    EXPECT_EQ(calls, seen + 1);
    Engine::Get().Destroy(&owner);
    Tenths(3);
    // One call comes from the frame after reactivation and one from the frame in which the
    // destruction takes effect.
    EXPECT_EQ(calls, seen + 2) << "its link died: one more frame ran before the destruction, then none";

    int done = 0;
    Tween::Move(*icon_, {500, 500}, 1.0f).OnComplete([&] { ++done; });
    Tenths(2);
    Engine::Get().Destroy(icon_);
    Tenths(20);
    EXPECT_EQ(done, 0) << "destroyed with its object: the callback never runs";
}

TEST_F(TweenTest, ACompletionMayStartTheNextTween) {
    // The hard-money fly: move, then pulse the counter, then report.
    std::vector<std::string> steps;
    // The second tween is created from inside the first one's completion, so the updating has to
    // bear a new tween arriving at that moment.
    Tween::Move(*icon_, {0, 300}, 0.5f).OnComplete([&] {
        steps.push_back("landed");
        Tween::Scale(*icon_, 1.2f, 0.1f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { steps.push_back("pulsed"); });
    });
    Tenths(5);
    EXPECT_EQ(steps, std::vector<std::string>{"landed"});
    // The pulse needs two frames of 0.1 s; the third leaves room for the frame in which it starts.
    Tenths(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"landed", "pulsed"}));
    EXPECT_EQ(icon_->rect.scale, (Vec2{1, 1}));
}

TEST_F(TweenTest, ColourAndUnscaledTime) {
    auto& image = icon_->AddComponent<Image>();
    image.color = {0, 0, 0, 255};
    Tween::Color(image, {200, 100, 50, 255}, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    // The time scale is static state shared by everything in the process, so it is set back to 1
    // straight after the frames that need it.
    Time::SetTimeScale(0);
    Tenths(5);
    Time::SetTimeScale(1);
    // Half of 200, 100 and 50; alpha runs from 255 to 255 and so stays put.
    EXPECT_EQ(image.color, (Color{100, 50, 25, 255})) << "UI time runs while the game is paused";
}
