// A reel stepped frame by frame: it lands the target symbol exactly on the pay line with the
// teasing one just below, never before initTargetTime, and always arrives even when the
// slowing curve goes flat.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "game/ui/slots/SlotLane.h"
#include "tests/support/EngineFixture.h"

using namespace zaridid;

namespace {

// Drives a lane by calling Step itself, with no game running, so each test chooses its own frame
// length.
class SlotLaneTest : public testing_support::EngineTest {
protected:
    SlotLane& Lane() {
        engine::GameObject& reel = ActiveScene().CreateObject("Reel");
        SlotLane& lane = reel.AddComponent<SlotLane>();
        // With an item size of 150 the reel gets the seven views and the positions that the layout
        // test spells out.
        lane.Layout(150);
        return lane;
    }
    // Steps until the spin has fully ended; the seconds it took, or -1 after 20 s.
    static float RunSpin(SlotLane& lane, bool& finished, float dt = 1.0f / 60) {
        // The callback keeps a reference to the caller's flag, so that flag must live as long as
        // the lane may still be stepped.
        finished = false;
        lane.onFinished = [&finished] { finished = true; };
        for (float t = 0; t < 20; t += dt) {
            lane.Step(dt);
            // t is the time before this step, so the step's own dt is added to the result.
            if (finished) return t + dt;
        }
        return -1;
    }
    // Finds the view within 0.01 of targetY, or null when the reel stands between two symbols.
    static const SlotItemUI* OnLine(const SlotLane& lane) {
        for (const SlotItemUI* v : lane.items)
            if (std::abs(v->y - lane.targetY) < 0.01f) return v;
        return nullptr;
    }
};

}  // namespace

TEST_F(SlotLaneTest, TheReelIsBuiltAndLaidOutAroundThePayLine) {
    SlotLane& lane = Lane();
    // The band is 1000 high: 1000 / 150 gives 6 whole items, plus 1 makes 7.
    ASSERT_EQ(lane.items.size(), 7u) << "(maxY - minY) / itemSize + 1 views";
    EXPECT_EQ(lane.items[0]->gameObject().Name(), "item0");
    // The prevItem links form a ring, so the first view's neighbour is the last one.
    EXPECT_EQ(lane.items[0]->prevItem, lane.items[6]);
    EXPECT_EQ(lane.items[3]->prevItem, lane.items[2]);
    // The lowest position is three items of 150 below the pay line at -35, that is -485. The
    // fourth view, three items up from there, is on the line again.
    EXPECT_FLOAT_EQ(lane.minY, -35 - 450);
    EXPECT_FLOAT_EQ(lane.maxY, lane.minY + 1000);
    EXPECT_FLOAT_EQ(lane.items[3]->y, -35) << "the fourth view starts on the pay line";
}

TEST_F(SlotLaneTest, ASpinLandsItsTargetOnThePayLineWithTheTeasingSymbolBelow) {
    // Each case changes one thing against the defaults. With frames of a tenth of a second the
    // reel moves in coarse steps and still has to stop exactly on the line.
    const struct {
        const char* what;
        float delay, initTarget, spinTime, dt;
        SlotItem target, tease;
    } cases[] = {
        {"defaults", 0, 0, 2, 1.0f / 60, SlotItem::MoneyHard, SlotItem::Spin},
        {"start delay", 0.5f, 0, 2, 1.0f / 60, SlotItem::Creature2, SlotItem::MoneySoft1},
        {"late target", 0, 1.5f, 2, 1.0f / 60, SlotItem::Spin, SlotItem::Creature1},
        {"slow frames", 0, 0, 2, 1.0f / 10, SlotItem::MoneySoft2, SlotItem::MoneyHard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new reel for each case, so no position or symbol is carried over from the spin before.
        SlotLane& lane = Lane();
        lane.delayTime = c.delay;
        lane.initTargetTime = c.initTarget;
        lane.spinTime = c.spinTime;
        int ticks = 0, stops = 0;
        lane.onTick = [&ticks] { ++ticks; };
        lane.onStop = [&stops] { ++stops; };
        lane.Spin(c.target, c.tease);
        EXPECT_TRUE(log_->Contains("GO TEASERING"));
        bool finished = false;
        const float took = RunSpin(lane, finished, c.dt);
        ASSERT_TRUE(finished);
        // For the late target this means at least 1.5 s, and for the start delay at least 0.5 s.
        EXPECT_GE(took, c.delay + c.initTarget) << "the target is placed only after initTargetTime";
        const SlotItemUI* line = OnLine(lane);
        ASSERT_NE(line, nullptr) << "a view sits exactly on the pay line";
        EXPECT_EQ(line, lane.targetItem);
        EXPECT_EQ(line->item, c.target);
        // prevItem is the neighbour just below the line, which has to carry the teasing symbol.
        EXPECT_EQ(line->prevItem->item, c.tease);
        EXPECT_EQ(lane.ShownItem(), c.target);
        EXPECT_FALSE(lane.spinning);
        EXPECT_FALSE(lane.bouncing);
        // Counted rather than flagged, so a stop reported twice would fail too.
        EXPECT_EQ(stops, 1);
        EXPECT_GT(ticks, 0);
    }
}

TEST_F(SlotLaneTest, AFlatSlowingCurveStillBringsTheTargetIn) {
    SlotLane& lane = Lane();
    // The curve starts at its end value: every slowing step is the least step, 5.
    lane.spinEndingCurve = engine::Ease::Linear;
    lane.spinTime = 0.6f;
    lane.spinEndingTime = 0.6f;
    lane.endingDistance = 0;
    lane.Spin(SlotItem::MoneyHard, SlotItem::Spin);
    bool finished = false;
    // RunSpin gives -1 when 20 s pass without an end, so a positive time is the proof that the
    // reel arrived.
    ASSERT_GT(RunSpin(lane, finished), 0);
    ASSERT_NE(OnLine(lane), nullptr);
    EXPECT_EQ(OnLine(lane)->item, SlotItem::MoneyHard);
}
