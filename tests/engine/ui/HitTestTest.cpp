/*
 * Stacks overlapping images and asks UIDriver which object a point hits, or whether a click gets
 * through to a button. The answer depends on sibling order, canvas sort order, masks and
 * CanvasGroups, and each test varies one or two of these. Where it matters, the test points are
 * chosen so that several objects cover them and only the rule under test can decide.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class HitTestTest : public testing_support::UiTest {
protected:
    // The rectangle is relative to the parent's corner. The Image is what gives the object
    // something to hit, as a bare box has no graphic.
    GameObject& Widget(GameObject& parent, const char* name, Rect r) {
        GameObject& obj = Box(parent, name, r);
        obj.AddComponent<Image>();
        return obj;
    }
};

}  // namespace

TEST_F(HitTestTest, TheTopmostGraphicWinsAndLabelsPassTheirTapToTheButton) {
    GameObject& back = Widget(*ui_, "Back", {0, 0, 1080, 1920});
    // The card covers 100 to 700 both ways and the later sibling 400 to 1000, so (500, 500) is on
    // both and (200, 200) only on the card and the back.
    GameObject& card = Widget(back, "Card", {100, 100, 600, 600});
    GameObject& later = Widget(*ui_, "Later", {400, 400, 600, 600});  // a later sibling draws on top
    EXPECT_EQ(UIDriver::HitAt({200, 200}), &card);
    EXPECT_EQ(UIDriver::HitAt({500, 500}), &later);
    EXPECT_EQ(UIDriver::HitAt({50, 1800}), &back);

    // A label inside a button takes the hit, and the press goes up to the button.
    GameObject& button = Widget(later, "Button", {50, 50, 300, 150});
    int clicks = 0;
    button.AddComponent<Button>().onClick.Add([&] { ++clicks; });
    GameObject& label = Widget(button, "Label", {20, 20, 100, 100});
    EXPECT_EQ(UIDriver::HitAt(UIDriver::Centre(label)), &label);
    UIDriver::Click(label);
    EXPECT_EQ(clicks, 1);
    label.GetComponent<Image>()->raycastTarget = false;
    // The label's centre, (520, 520), is also inside the button, which now takes the hit itself.
    EXPECT_EQ(UIDriver::HitAt(UIDriver::Centre(label)), &button);
}

TEST_F(HitTestTest, MasksClipHitsToTheirRectangle) {
    GameObject& view = Widget(*ui_, "View", {100, 100, 400, 400});
    view.AddComponent<RectMask>();
    // The row spans y 400 to 700 and the view ends at 500. So y 450 is on the part that shows and
    // y 550 on the part cut off.
    GameObject& row = Widget(view, "Row", {0, 300, 400, 300});  // half of it scrolled out of view
    EXPECT_EQ(UIDriver::HitAt({300, 450}), &row);
    EXPECT_EQ(UIDriver::HitAt({300, 550}), nullptr) << "below the mask nothing of the list is there";
    // Masks nest: an inner mask cannot reach outside the outer one.
    GameObject& inner = Widget(row, "Inner", {0, 0, 400, 300});
    inner.AddComponent<RectMask>();
    GameObject& deep = Widget(inner, "Deep", {0, 0, 400, 300});
    EXPECT_EQ(UIDriver::HitAt({300, 450}), &deep);
    EXPECT_EQ(UIDriver::HitAt({300, 550}), nullptr);
}

TEST_F(HitTestTest, CanvasGroupsLetTapsThroughOrSwallowThem) {
    GameObject& below = Widget(*ui_, "Below", {0, 0, 1080, 1920});
    int belowClicks = 0;
    below.AddComponent<Button>().onClick.Add([&] { ++belowClicks; });
    GameObject& overlay = Widget(*ui_, "Overlay", {0, 0, 1080, 1920});
    auto& group = overlay.AddComponent<CanvasGroup>();

    // Click taps the screen at the object rather than calling its button, so whatever lies above
    // can take the tap.
    UIDriver::Click(below);
    EXPECT_EQ(belowClicks, 0) << "the overlay covers it";
    group.interactable = false;
    UIDriver::Click(below);
    EXPECT_EQ(belowClicks, 0) << "a non-interactable group still blocks";
    group.blocksRaycasts = false;
    EXPECT_EQ(UIDriver::HitAt({540, 960}), &below);
    UIDriver::Click(below);
    EXPECT_EQ(belowClicks, 1) << "a group that does not block lets the tap through";
    overlay.SetActive(false);
    // Blocking is switched back on after the overlay is deactivated, so only its being inactive
    // can let the next tap through.
    group.blocksRaycasts = true;
    UIDriver::Click(below);
    EXPECT_EQ(belowClicks, 2) << "an inactive overlay takes nothing";
    EXPECT_TRUE(UIDriver::IsReachable(below));
}

TEST_F(HitTestTest, HigherSortOrderCanvasesAreOnTop) {
    GameObject& base = Widget(*ui_, "Base", {0, 0, 1080, 1920});
    GameObject& popupRoot = ActiveScene().CreateObject("Popups");
    popupRoot.AddComponent<Canvas>().sortOrder = 10;
    GameObject& popup = Widget(popupRoot, "Popup", {200, 200, 400, 400});
    // Made later but drawn lower: sort order decides, not creation.
    GameObject& lowRoot = ActiveScene().CreateObject("Backdrop");
    lowRoot.AddComponent<Canvas>().sortOrder = -5;
    Widget(lowRoot, "Stars", {0, 0, 1080, 1920});
    // All three images cover (300, 300). The popup ends at 600, so (900, 1500) is left to the
    // base, which lies above the stars.
    EXPECT_EQ(UIDriver::HitAt({300, 300}), &popup);
    EXPECT_EQ(UIDriver::HitAt({900, 1500}), &base);
    Frames(1);
    const auto& calls = renderer_.Calls();
    // One call for each of the three images; the list is in drawing order, so the topmost comes
    // last.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls.back().rect, (Rect{200, 200, 400, 400})) << "and drawn last";
}
