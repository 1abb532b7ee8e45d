// The main screen of a running game once production stopped. Frames that play at the
// same instant (the clock has not moved) change nothing on it: they allocate nothing and
// draw nothing. The first frame the clock moves in draws again: the soft money bar fills
// towards the next income every second.
#include <gtest/gtest.h>

#include "engine/ui/Layout.h"
#include "engine/ui/UIDriver.h"
#include "game/model/PlayerData.h"
#include "tests/support/Allocations.h"
#include "tests/support/GameFixture.h"

namespace UI = engine::UIDriver;

namespace {

class StillMainScreenTest : public testing_support::GameTest {};

TEST_F(StillMainScreenTest, FramesWithNothingToShowCostNothing) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    PastTheFirstOffer();
    UI::Click("UI/Game/Main/Stages/Stage1/List/Content/Cell_1/Produce");
    Frames(60 * 30);  // the first output delivered, every clip played
    Frames(2, 0.0f);
    const int drawn = nullRenderer_.FrameCount();
    const uint64_t passes = engine::LayoutGroup::Passes();
    testing_support::AllocationCount allocations;
    Frames(120, 0.0f);
    EXPECT_EQ(allocations.Since(), 0u) << "allocations in frames that change nothing";
    EXPECT_EQ(nullRenderer_.FrameCount(), drawn) << "frames drawn while nothing changed";
    EXPECT_EQ(engine::LayoutGroup::Passes(), passes) << "layout passes while nothing changed";

    Frames(1);
    EXPECT_EQ(nullRenderer_.FrameCount(), drawn + 1) << "the clock moved the money bar";
    // Money coming in shows at once, even in a frame at the same instant.
    player()->SetMoneySoft(player()->MoneySoft() + zaridid::BigInt(int64_t(1000)));
    Frames(1, 0.0f);
    EXPECT_EQ(nullRenderer_.FrameCount(), drawn + 2) << "new money on the counter";
}

}  // namespace
