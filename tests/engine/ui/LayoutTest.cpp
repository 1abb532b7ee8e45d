/*
 * Puts children of known size under layout groups and compares where they end up with sums worked
 * out by hand. A group's settings and children only take effect when LayoutGroup::RebuildAll runs
 * or a frame is drawn, so each test builds its tree, triggers one of these and then reads
 * positions through At. Units equal pixels here, which lets the expected values be written in
 * layout units.
 */
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class LayoutTest : public testing_support::UiTest {
protected:
    // A child with its own size, placed anywhere (the group moves it).
    GameObject& Item(GameObject& parent, const char* name, float w, float h) {
        // The far-off start makes a child that its group failed to move stand out at once.
        GameObject& obj = Box(parent, name, {999, 999, w, h});
        obj.AddComponent<Image>();
        return obj;
    }
    Rect At(const GameObject& obj) { return Canvas::ResolveRect(obj, CanvasLayout::Current()); }
};

}  // namespace

TEST_F(LayoutTest, AVerticalListStacksRowsAndFitsItsHeight) {
    GameObject& list = Box("List", {100, 100, 800, 10});
    list.rect.pivot = {0, 0};  // grows downwards from its top edge
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    // The second value is the top and the fourth the bottom. A starts at 100 + 20 = 120 and 100 +
    // 30 = 130, and is 800 - 20 - 20 = 760 wide.
    group.padding = {20, 30, 20, 40};
    group.spacing = 10;
    group.controlChildWidth = true;
    group.fitToContent = true;
    GameObject& a = Item(list, "A", 50, 100);
    GameObject& hidden = Item(list, "Hidden", 50, 500);
    hidden.SetActive(false);
    GameObject& b = Item(list, "B", 50, 200);
    GameObject& free = Item(list, "Free", 70, 70);
    free.AddComponent<LayoutElement>().ignoreLayout = true;
    LayoutGroup::RebuildAll();
    EXPECT_EQ(At(a), (Rect{120, 130, 760, 100}));
    EXPECT_EQ(At(b), (Rect{120, 240, 760, 200})) << "the inactive row takes no room";
    EXPECT_EQ(At(list), (Rect{100, 100, 800, 30 + 100 + 10 + 200 + 40}));
    EXPECT_EQ(At(free), (Rect{1099, 1099, 70, 70})) << "an ignored child stays where it was put";
    hidden.SetActive(true);
    Frames(1);  // drawing applies the layout
    // The row shown again sits between A and B and pushes B down by its own height and one more
    // gap.
    EXPECT_EQ(At(b).y, 130 + 100 + 10 + 500 + 10);
}

TEST_F(LayoutTest, AHorizontalBarSharesItsWidthByFlexibleWeights) {
    // A tab bar: five tabs, the middle one twice as wide, 1080 units with 20 of spacing.
    GameObject& bar = Box("Bar", {0, 1700, 1080, 220});
    auto& group = bar.AddComponent<HorizontalLayoutGroup>();
    group.spacing = 20;
    group.controlChildWidth = group.controlChildHeight = true;
    group.childForceExpand = true;
    GameObject* tabs[5];
    for (int i = 0; i < 5; ++i) {
        // The tabs have no size of their own, so their width comes entirely from the shared space.
        tabs[i] = &Item(bar, "Tab", 0, 0);
        // The other tabs have no LayoutElement and count as 1 through childForceExpand.
        if (i == 2) tabs[i]->AddComponent<LayoutElement>().flexibleWidth = 2;
    }
    LayoutGroup::RebuildAll();
    // (1080 - 4 * 20) = 1000 shared 1:1:2:1:1.
    const float widths[5] = {1000 / 6.0f, 1000 / 6.0f, 2000 / 6.0f, 1000 / 6.0f, 1000 / 6.0f};
    float x = 0;
    for (int i = 0; i < 5; ++i) {
        Rect r = At(*tabs[i]);
        EXPECT_NEAR(r.x, x, 0.01) << i;
        EXPECT_NEAR(r.w, widths[i], 0.01) << i;
        EXPECT_FLOAT_EQ(r.h, 220);
        // The left edges run 0, 186.67, 373.33, 726.67 and 913.33, and the last tab ends at
        // exactly 1080.
        x += widths[i] + 20;
    }
}

TEST_F(LayoutTest, AlignmentCentresWhatIsSmallerThanTheGroup) {
    GameObject& row = Box("Row", {0, 0, 1000, 300});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.spacing = 100;
    group.childAlignment = Align::MiddleCenter;
    GameObject& a = Item(row, "A", 200, 100);
    GameObject& b = Item(row, "B", 200, 200);
    LayoutGroup::RebuildAll();
    // The content is 200 + 100 + 200 = 500 wide, so 250 is left on either side. Each child is
    // centred in height by itself: (300 - 100) / 2 = 100 for A and (300 - 200) / 2 = 50 for B.
    EXPECT_EQ(At(a), (Rect{250, 100, 200, 100}));
    EXPECT_EQ(At(b), (Rect{550, 50, 200, 200}));
}

TEST_F(LayoutTest, AGridFillsRowsByTheColumnsThatFit) {
    GameObject& grid = Box("Grid", {40, 0, 1000, 10});
    grid.rect.pivot = {0, 0};
    auto& group = grid.AddComponent<GridLayoutGroup>();
    group.cellSize = {300, 400};
    group.spacing = {20, 30};
    group.fitToContent = true;
    std::vector<GameObject*> cards;
    // The children's own size of 1 x 1 must not matter, since the grid gives them cellSize.
    for (int i = 0; i < 7; ++i) cards.push_back(&Item(grid, "Card", 1, 1));
    LayoutGroup::RebuildAll();
    // Three columns need 3 * 300 + 2 * 20 = 940 units; a fourth would need 1260.
    EXPECT_EQ(group.Columns(), 3) << "three 300s and two 20s fit in 1000";
    // Card 4 is in the second row and second column, one step of 300 + 20 across and 400 + 30
    // down. Card 6 opens the third row at 2 * 430 = 860.
    EXPECT_EQ(At(*cards[4]), (Rect{40 + 320, 430, 300, 400}));
    EXPECT_EQ(At(*cards[6]), (Rect{40, 860, 300, 400}));
    EXPECT_FLOAT_EQ(At(grid).h, 3 * 400 + 2 * 30);
    // A fixed count replaces the number that fits. With two columns card 4 opens the third row.
    group.constraintCount = 2;
    LayoutGroup::RebuildAll();
    EXPECT_EQ(At(*cards[4]), (Rect{40, 860, 300, 400}));
}

TEST_F(LayoutTest, FittedCellsInsideAFittedListAreRightInTheSameFrame) {
    // A list of cells whose height comes from their own rows, as store and mission lists do.
    GameObject& list = Box("List", {0, 0, 1080, 10});
    list.rect.pivot = {0, 0};
    auto& outer = list.AddComponent<VerticalLayoutGroup>();
    outer.controlChildWidth = true;
    outer.fitToContent = true;
    outer.spacing = 10;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 3; ++i) {
        GameObject& cell = Item(list, "Cell", 1, 1);
        cell.rect.pivot = {0, 0};
        auto& inner = cell.AddComponent<VerticalLayoutGroup>();
        inner.fitToContent = true;
        inner.controlChildWidth = true;
        inner.padding = {10, 10, 10, 10};
        // Cell i gets i + 1 lines of 50 and 20 of padding, so the cells are 70, 120 and 170 high.
        for (int k = 0; k <= i; ++k) Item(cell, "Line", 1, 50);
        cells.push_back(&cell);
    }
    // Just one frame: heights have to come up from the lines to the list and widths go down from
    // the list to the lines, both before anything is drawn.
    Frames(1);
    EXPECT_EQ(At(*cells[0]), (Rect{0, 0, 1080, 70}));
    // The first cell's 70 and a gap of 10 put this one at 80. The next starts at 80 + 120 + 10 =
    // 210 and ends at 380, the height of the list.
    EXPECT_EQ(At(*cells[1]), (Rect{0, 80, 1080, 120}));
    EXPECT_EQ(At(*cells[2]), (Rect{0, 210, 1080, 170}));
    EXPECT_EQ(At(*cells[2]->Child(2)), (Rect{10, 210 + 10 + 100, 1060, 50})) << "the outer width reached the lines";
    EXPECT_FLOAT_EQ(At(list).h, 380);
}
