// The pinned title of a grouped list: which group it names and how far the next group's
// title has pushed it.
#include <gtest/gtest.h>

#include <vector>

#include "game/ui/PinnedGroupTitle.h"

using namespace zaridid;

namespace {

// Each row is one scroll position, with what as the label printed when it fails.
struct Case {
    const char* what;
    // The bottom edges run downward through the whole list, so an edge equal to the one before it,
    // or a first edge of 0, means an empty group.
    std::vector<float> bottoms;
    float y;
    PinnedTitlePlace expected;
};

TEST(PinnedGroupTitleTest, NamesTheGroupInViewAndSlidesAwayBeforeTheNext) {
    constexpr float h = 100;
    // At y 460 the first group ends 40 further down; a title of 100 no longer fits, so it is
    // pushed by 100 - 40 = 60. At 400 it just fits and the push is 0.
    const Case cases[] = {
        {"pulled past the top", {500, 900}, -1, {}},
        {"at the top: the first group", {500, 900}, 0, {true, 0, 0}},
        {"at the top, the first group empty", {0, 400, 900}, 0, {true, 1, 0}},
        {"inside the first group", {500, 900}, 350, {true, 0, 0}},
        {"its bottom exactly a title away", {500, 900}, 400, {true, 0, 0}},
        {"the next title pushes it", {500, 900}, 460, {true, 0, 60}},
        {"on the boundary the next group is pinned", {500, 900}, 500, {true, 1, 0}},
        {"an empty group in between is skipped", {500, 500, 900}, 520, {true, 2, 0}},
        {"past the last group nothing is pinned", {500, 900}, 900, {}},
        {"no groups", {}, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlacePinnedTitle(c.bottoms, c.y, h), c.expected) << c.what;
}

}  // namespace
