/*
 * Sends taps and drags to one Button drawn by an Image, then checks the click count, state,
 * sprite, tint and scale. Raw Input calls only queue the pointer events, so a test runs Frames
 * before it looks at the button, while UIDriver::Click can be followed by a check directly. The
 * handler added in SetUp counts into clicks_, and the static clickSound hook is shared by the
 * tests, so it is cleared after each one.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class ButtonTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        obj_ = &Box("Buy", {300, 800, 480, 150});
        image_ = &obj_->AddComponent<Image>();
        image_->sprite = "Sprites/UI/Skin/button_primary";
        button_ = &obj_->AddComponent<Button>();
        button_->onClick.Add([this] { ++clicks_; });
    }
    void TearDown() override {
        // A test may store a lambda that captures its own locals by reference. Left in this static
        // hook, it would outlive them and a later click would write to a dead vector.
        Button::clickSound = nullptr;
        UiTest::TearDown();
    }
    // The button covers x 300 to 780 and y 800 to 950. kInside is its exact centre, and kOutside
    // lies 250 units below its bottom edge.
    static constexpr Vec2 kInside{540, 875}, kOutside{540, 1200};
    GameObject* obj_ = nullptr;
    Image* image_ = nullptr;
    Button* button_ = nullptr;
    int clicks_ = 0;
};

}  // namespace

TEST_F(ButtonTest, ATapOnTheButtonClicksItOnceWithTheSound) {
    std::vector<Button*> sounds;
    Button::clickSound = [&](Button& b) { sounds.push_back(&b); };
    UIDriver::Click(*obj_);
    EXPECT_EQ(clicks_, 1) << "press and release in one frame still make a click";
    EXPECT_EQ(sounds, std::vector<Button*>{button_});
    button_->playClickSound = false;
    UIDriver::Click(*obj_);
    EXPECT_EQ(clicks_, 2);
    EXPECT_EQ(sounds.size(), 1u);
    UIDriver::TapAt(kOutside);
    Frames(1);
    EXPECT_EQ(clicks_, 2) << "a tap elsewhere";
}

TEST_F(ButtonTest, LooksFollowPressDragAndRelease) {
    button_->pressedSprite = "Sprites/UI/Skin/button_primary_pressed";
    button_->pressedScale = 0.9f;
    Input& in = Input::Get();
    in.OnPointerDown(kInside);
    Frames(1);
    EXPECT_EQ(button_->CurrentState(), Button::State::Pressed);
    EXPECT_EQ(image_->sprite, "Sprites/UI/Skin/button_primary_pressed");
    EXPECT_EQ(obj_->rect.scale, (Vec2{0.9f, 0.9f}));

    in.OnPointerMove(kOutside);
    Frames(1);
    EXPECT_EQ(button_->CurrentState(), Button::State::Normal) << "dragged off, the button lets go";
    EXPECT_EQ(image_->sprite, "Sprites/UI/Skin/button_primary");
    EXPECT_EQ(obj_->rect.scale, (Vec2{1, 1}));
    in.OnPointerUp(kOutside);
    Frames(1);
    EXPECT_EQ(clicks_, 0) << "released elsewhere: no click";

    // Off and back on before releasing is still a click.
    in.OnPointerDown(kInside);
    // Press and drag-off arrive in the same frame here, so the button must take the events in
    // order and remember the press although the pointer ends the frame outside.
    in.OnPointerMove(kOutside);
    Frames(1);
    in.OnPointerMove(kInside);
    Frames(1);
    EXPECT_EQ(button_->CurrentState(), Button::State::Pressed);
    in.OnPointerUp(kInside);
    Frames(1);
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(button_->CurrentState(), Button::State::Normal);
}

TEST_F(ButtonTest, DisabledButtonsIgnoreTapsAndStillStopThem) {
    // A button below the disabled one must not get the tap either.
    GameObject& below = Box("Below", {300, 800, 480, 150});
    // It has the same rectangle as the button and was made later, so without this it would lie on
    // top and take the taps itself.
    below.SetSiblingIndex(0);
    below.AddComponent<Image>();
    int belowClicks = 0;
    below.AddComponent<Button>().onClick.Add([&] { ++belowClicks; });

    struct Case {
        const char* name;
        // A button can be off through its own flag or through a CanvasGroup; each case turns off
        // just one of the two.
        bool interactable, groupInteractable;
    } cases[] = {{"button off", false, true}, {"group off", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button_->SetInteractable(c.interactable);
        auto* group = obj_->GetComponent<CanvasGroup>();
        // The first pass adds the group and the second finds it again.
        if (!group) group = &obj_->AddComponent<CanvasGroup>();
        group->interactable = c.groupInteractable;
        // The group's flag is a plain field, so the button can notice the change only when a frame
        // runs.
        Frames(1);
        EXPECT_EQ(button_->CurrentState(), Button::State::Disabled);
        EXPECT_EQ(image_->tint, button_->disabledColor);
        UIDriver::Click(*obj_);
        button_->Click();  // from code as well
        EXPECT_EQ(clicks_, 0);
        EXPECT_EQ(belowClicks, 0);
        EXPECT_FALSE(UIDriver::IsInteractable(*obj_));
        group->interactable = true;
        button_->SetInteractable(true);
        Frames(1);
        EXPECT_EQ(image_->tint, button_->normalColor) << "the look comes back with the group";
    }
    // With both flags back on a tap counts again, so the ignored ones left nothing stuck.
    UIDriver::Click(*obj_);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, ADisabledSpriteComesAndGoesWithTheState) {
    button_->disabledSprite = "Sprites/UI/Skin/button_disabled";
    button_->SetInteractable(false);
    // No frame runs in between: SetInteractable has to change the look at once, and going back
    // must restore the sprite the Image had before.
    EXPECT_EQ(image_->sprite, "Sprites/UI/Skin/button_disabled");
    button_->SetInteractable(true);
    EXPECT_EQ(image_->sprite, "Sprites/UI/Skin/button_primary");
}

TEST_F(ButtonTest, HidingAHeldButtonReleasesItWithoutAClick) {
    button_->pressedScale = 0.9f;
    Input::Get().OnPointerDown(kInside);
    Frames(1);
    // The release comes while the button is inactive, so it cannot be what ends the press. Without
    // a reset on hiding, the button would come back pressed and at scale 0.9.
    obj_->SetActive(false);
    Input::Get().OnPointerUp(kInside);
    Frames(1);
    obj_->SetActive(true);
    Frames(1);
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(button_->CurrentState(), Button::State::Normal);
    EXPECT_EQ(obj_->rect.scale, (Vec2{1, 1}));
}

TEST_F(ButtonTest, AClickHandlerMayDestroyItsButton) {
    // Runs after the counting handler from SetUp, with the button's own click code still on the
    // stack, so the object has to live until the handlers return.
    button_->onClick.Add([this] { Engine::Get().Destroy(obj_); });
    Handle<GameObject> handle(obj_);
    UIDriver::Click(*obj_);
    EXPECT_EQ(clicks_, 1);
    EXPECT_FALSE(handle) << "gone at the end of the frame";
    // obj_ and button_ dangle by now, so the test taps the old place by position to see that input
    // no longer reaches the destroyed button.
    UIDriver::TapAt(kInside);
    Frames(1);
}
