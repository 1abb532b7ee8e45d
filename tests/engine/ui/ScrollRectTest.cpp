/*
 * Tests scrolling by sending pointer and wheel input through the engine and then reading the
 * position, velocity, page and clicks that result. Each fixture builds a masked viewport whose
 * content is sized by a layout group, and runs one frame so that the sizes exist before a test
 * reads them. Positions are zero at the start and go negative as later content comes into view,
 * which decides the direction of the comparisons. Callbacks append to vectors, so tests can check
 * the order and number of events as well as the final state.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// A 1080 x 1000 list at y 200 of twenty 200-unit rows: 3000 units of travel.
class ScrollRectTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view_ = &Box("List", {0, 200, 1080, 1000});
        view_->AddComponent<HitArea>();
        view_->AddComponent<RectMask>();
        content_ = &view_->CreateChild("Content");
        // Anchored along the top edge with the pivot at the top, so the content grows downwards
        // when the layout fits it to its rows.
        content_->rect.anchorMin = {0, 0};
        content_->rect.anchorMax = {1, 0};
        content_->rect.pivot = {0.5f, 0};
        auto& layout = content_->AddComponent<VerticalLayoutGroup>();
        layout.controlChildWidth = true;
        layout.fitToContent = true;
        for (int i = 0; i < 20; ++i) {
            GameObject& row = content_->CreateChild("Row" + std::to_string(i));
            row.rect.anchorMin = row.rect.anchorMax = {0, 0};
            // Only the height of 200 matters here: the layout controls the child width and
            // replaces the 100.
            row.rect.offsetMax = {100, 200};
            row.AddComponent<Image>();
            row.AddComponent<Button>().onClick.Add([this, i] { clicked_.push_back(i); });
        }
        scroll_ = &view_->AddComponent<ScrollRect>();
        scroll_->content = content_;
        Frames(1);
    }
    float Y() const { return scroll_->Position().y; }

    GameObject* view_ = nullptr;
    GameObject* content_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    std::vector<int> clicked_;
};

// Three 1080-wide pages in a 1080 x 600 viewport.
class PagerTest : public testing_support::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject& view = Box("Pager", {0, 300, 1080, 600});
        view.AddComponent<HitArea>();
        view.AddComponent<RectMask>();
        GameObject& content = view.CreateChild("Content");
        content.rect.anchorMin = {0, 0};
        // Spans the viewport's height and hangs from its left edge, so fitting the three pages
        // widens it to the right: 3 x 1080 = 3240 units, of which 2160 are travel.
        content.rect.anchorMax = {0, 1};
        content.rect.pivot = {0, 0.5f};
        auto& layout = content.AddComponent<HorizontalLayoutGroup>();
        layout.controlChildHeight = true;
        layout.fitToContent = true;
        for (int i = 0; i < 3; ++i) {
            GameObject& page = content.CreateChild("Page" + std::to_string(i));
            page.AddComponent<LayoutElement>().preferredWidth = 1080;
            page.AddComponent<Image>();
        }
        pager_ = &view.AddComponent<ScrollRect>();
        pager_->content = &content;
        pager_->horizontal = true;
        pager_->vertical = false;
        pager_->snapPages = true;
        pager_->onPageChanged.Add([this](int p) { pages_.push_back(p); });
        Frames(1);
    }
    // Drags horizontally by dx over the given number of frames, releases, and lets it settle.
    void Swipe(float dx, int frames) {
        UIDriver::Drag({800, 600}, {800 + dx, 600}, frames);
        Frames(60);
    }
    ScrollRect* pager_ = nullptr;
    std::vector<int> pages_;
};

}  // namespace

TEST_F(ScrollRectTest, TheContentFollowsTheFingerOnceItMovesPastTheThreshold) {
    EXPECT_EQ(scroll_->PageCount(), 1);
    EXPECT_FLOAT_EQ(content_->rect.SizeDelta().y, 4000) << "the layout fitted the content to its rows";
    // The final false leaves the pointer down, so the position can be read in the middle of the
    // drag. The test has to release it itself.
    UIDriver::Drag({540, 1000}, {540, 700}, 10, 1.0f / 60, false);
    EXPECT_TRUE(scroll_->IsDragging());
    // The drag began at the first move (30 units, past the 24-unit threshold).
    EXPECT_FLOAT_EQ(Y(), -270);
    EXPECT_TRUE(clicked_.empty());
    Input::Get().OnPointerUp({540, 700});
    Frames(1);
    EXPECT_TRUE(clicked_.empty()) << "a drag over a row is not a tap on it";
    // y 250 is 50 units into the view; with 270 scrolled that is 320 in the content, inside Row1's
    // span of 200 to 400.
    EXPECT_EQ(UIDriver::HitAt({540, 250})->Name(), "Row1") << "rows moved with the content";
}

TEST_F(ScrollRectTest, AReleasedFlingGlidesSlowsAndStops) {
    UIDriver::Drag({540, 1100}, {540, 500}, 6);
    float atRelease = Y();
    ASSERT_LT(scroll_->Velocity().y, -1000) << "a fast upward fling";
    Frames(10);
    float later = Y();
    // Further down the list means a smaller Y, so less than the release position means it moved
    // on.
    EXPECT_LT(later, atRelease - 100) << "it keeps going";
    float speed = scroll_->Velocity().y;
    Frames(30);
    // The velocity is negative, so slowing down makes it greater.
    EXPECT_GT(scroll_->Velocity().y, speed) << "and slows down";
    Frames(600);
    EXPECT_EQ(scroll_->Velocity().y, 0);
    EXPECT_GE(Y(), -3000);
    EXPECT_LE(Y(), 0);
}

TEST_F(ScrollRectTest, EdgesStretchAndSpringBackOrHoldWhenClamped) {
    UIDriver::Drag({540, 400}, {540, 1000}, 12, 1.0f / 60, false);
    float pulled = Y();
    EXPECT_GT(pulled, 0) << "past the top edge";
    // The finger travels 600 units, and 576 is what is left after the 24-unit threshold. The
    // stretch has to stay below half of that, 288.
    EXPECT_LT(pulled, 576 * 0.5f) << "with resistance";
    Input::Get().OnPointerUp({540, 1000});
    Frames(60);
    EXPECT_NEAR(Y(), 0, 0.01) << "springs back to the edge";

    scroll_->movementType = ScrollRect::MovementType::Clamped;
    UIDriver::Drag({540, 400}, {540, 1000}, 12, 1.0f / 60, false);
    EXPECT_FLOAT_EQ(Y(), 0);
    Input::Get().OnPointerUp({540, 1000});
    Frames(2);

    // And the far end: the last row rests at the bottom of the viewport.
    scroll_->SetNormalizedPosition({0, 1});
    EXPECT_FLOAT_EQ(Y(), -3000);
    // y 1150 is 950 units into the view; with 3000 scrolled that is 3950, inside Row19's span of
    // 3800 to 4000.
    EXPECT_EQ(UIDriver::HitAt({540, 1150})->Name(), "Row19");
    EXPECT_FLOAT_EQ(scroll_->NormalizedPosition().y, 1);
}

TEST_F(ScrollRectTest, ATapOnARowStillClicksAndTheWheelScrolls) {
    UIDriver::TapAt({540, 350});
    Frames(1);
    EXPECT_EQ(clicked_, std::vector<int>{0});
    // A wheel event carries only a delta, so the pointer has to be over the list first.
    Input::Get().OnPointerMove({540, 600});
    Input::Get().OnWheel({0, -1});
    Frames(1);
    EXPECT_FLOAT_EQ(Y(), -scroll_->scrollSensitivity);
    Input::Get().OnWheel({0, 50});
    Frames(1);
    EXPECT_FLOAT_EQ(Y(), 0) << "the wheel never pulls past an edge";
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewRestsAtTheTop) {
    // Leaves four rows, 800 units in a view of 1000, so there is nothing to scroll.
    for (int i = 4; i < 20; ++i) content_->Child(size_t(i))->SetActive(false);
    Frames(1);
    UIDriver::Drag({540, 1000}, {540, 400}, 10);
    Frames(120);
    EXPECT_NEAR(Y(), 0, 0.01);
}

TEST_F(PagerTest, ReleasedPagesSnapToTheNearestOrTheFlickedOne) {
    EXPECT_EQ(pager_->PageCount(), 3);
    Swipe(-300, 60);  // slow and short: back to where it was
    EXPECT_EQ(pager_->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(pager_->Position().x, 0);
    EXPECT_TRUE(pages_.empty());

    Swipe(-700, 60);  // slow but past half a page
    EXPECT_EQ(pager_->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(pager_->Position().x, -1080);

    // 240 units is less than half a page, 540, but at 80 units a frame the speed decides, where
    // the first swipe moved 5 units a frame.
    Swipe(-240, 3);  // short and quick: a flick turns the page
    EXPECT_EQ(pager_->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(pager_->Position().x, -2160);

    Swipe(-240, 3);  // nothing after the last page
    EXPECT_EQ(pager_->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(pager_->Position().x, -2160);

    Swipe(300, 3);
    EXPECT_EQ(pager_->CurrentPage(), 1);
    // Only real changes are reported: the swipe that fell back and the one past the last page add
    // no entry.
    EXPECT_EQ(pages_, (std::vector<int>{1, 2, 1}));
}

TEST_F(PagerTest, PagesCanBeTurnedFromCodeAndByTheWheel) {
    // With false the page is in place at once, and the position is checked without running a
    // frame. The call below leaves the argument out and glides.
    pager_->SetPage(2, false);
    EXPECT_FLOAT_EQ(pager_->Position().x, -2160);
    pager_->SetPage(0);
    Frames(5);
    EXPECT_GT(pager_->Position().x, -2160) << "on its way";
    EXPECT_LT(pager_->Position().x, 0);
    Frames(30);
    EXPECT_FLOAT_EQ(pager_->Position().x, 0);
    Input::Get().OnPointerMove({540, 600});
    Input::Get().OnWheel({0, -1});
    Frames(30);
    EXPECT_EQ(pager_->CurrentPage(), 1);
    EXPECT_EQ(pages_, (std::vector<int>{2, 0, 1}));
}
