// The game clock and the player timers, which the economy's boosters and offers run on.
#include <gtest/gtest.h>

#include <vector>

#include "game/startup/TimersManager.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;
using testing_support::EconomyTest;

namespace {
// Lets the clock run through real engine frames, so that sampling and ticking happen in the order
// the game has them.
class EconomyClockTest : public EconomyTest {
protected:
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine_->Frame(dt);
    }
    // Next to the game clock made last.
    TimersManager& MakeTimersManager() {
        return engine_->Scenes().ActiveScene()->CreateObject("Timers").AddComponent<TimersManager>();
    }
};
}  // namespace

TEST_F(EconomyClockTest, TheClockIsSampledInTheFirstFrameThePlayerIsReady) {
    TimeManager& clock = GameClock();
    int loaded = 0;
    clock.onTimeLoaded.Add([&] { ++loaded; });
    Frames(20, 0.25f);  // five seconds with no player data
    EXPECT_FALSE(clock.Initialized());
    EXPECT_NEAR(double(clock.serverTime()) / T, 5.0, 1e-3) << "the zero date plus the seconds since creation";

    NewGame();
    // Taken before the frame. The exact comparison below therefore also says that the sampling
    // frame does not add its own 0.25 s on top of the sample.
    int64_t sampledAt = Now();
    Frames(1, 0.25f);
    EXPECT_TRUE(clock.Initialized());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(clock.serverTime(), sampledAt);

    // From the sample on the clock runs on frame time, whatever the device clock does.
    Advance(-7200);
    Frames(4, 0.25f);
    EXPECT_NEAR(double(clock.serverTime() - sampledAt) / T, 1.0, 1e-3);
    EXPECT_EQ(loaded, 1);
}

TEST_F(EconomyClockTest, TheGameClockDoesNotDriftOverALongSession) {
    TimeManager& clock = GameClock();
    NewGame();
    clock.requestTime();
    const int frames = 60 * 60 * 60 * 6;  // six hours at 60 fps
    // Adds a sixtieth of a second 1,296,000 times. A sum kept in float would miss the 0.05 s limit
    // by far: beyond 16384 s its steps are 1/512 s wide, too coarse for 1/60.
    for (int i = 0; i < frames; ++i) clock.secondsFromRequest += 1.0f / 60;
    EXPECT_NEAR(double(clock.serverTime() - Now()) / T, 6 * 3600.0, 0.05);
}

TEST_F(EconomyClockTest, TheSecondTickCarriesTheAccumulatedTime) {
    TimeManager& clock = GameClock();
    NewGame();
    std::vector<float> ticks;
    clock.TickPerSeconds.Add([&](float s) { ticks.push_back(s); });
    // The long frame ticks once with 2.5 and takes 1 off the counter, leaving 1.5. The next frame
    // makes it 1.51 and ticks again, leaving 0.51, and the third reaches only 0.52.
    Frames(1, 2.5f);
    Frames(1, 0.01f);
    Frames(1, 0.01f);
    ASSERT_EQ(ticks.size(), 2u) << "once per frame at most, then the counter falls below 1";
    EXPECT_FLOAT_EQ(ticks[0], 2.5f);
    EXPECT_NEAR(ticks[1], 1.51f, 1e-5);
}

TEST_F(EconomyClockTest, TimersGetIdsInOrderAndLeaveOnlyWhenALaterOneIsAdded) {
    NewGame();
    PlayerTimers& timers = player().Timers;
    int changed = 0;
    player().OnChanged.Add([&] { ++changed; });
    PlayerTimer& a = timers.AddTimer(1);
    PlayerTimer& b = timers.AddTimer(60);
    EXPECT_EQ(a.tId, 1);
    EXPECT_EQ(b.tId, 2);
    EXPECT_EQ(changed, 2);
    EXPECT_TRUE(timers.timers.empty()) << "new timers join at the next update";
    EXPECT_EQ(timers.GetTimerById(2), &b);
    // Moves the waiting timers into the list. The reference a is used again afterwards, so a timer
    // must keep its address in the move.
    timers.AddTaggedTimers();
    ASSERT_EQ(timers.timers.size(), 2u);

    int elapsed = 0;
    a.Elapsed.Add([&](PlayerTimer&) { ++elapsed; });
    a.Step(1);
    EXPECT_TRUE(a.IsFinished());
    EXPECT_EQ(elapsed, 1);
    timers.RemoveTaggedTimers();
    EXPECT_EQ(timers.timers.size(), 2u) << "a finished timer stays until another is added";

    // Adding a timer is what tags the finished one for removal. Two timers in the list plus two
    // new ones less the finished one make the three expected below.
    PlayerTimer& c = timers.AddTimer(5);
    timers.AddTimer(6);  // tags nothing twice
    EXPECT_EQ(c.tId, 3);
    // Four timers have been added by now, so nextTimerId holds the last id given out, not the one
    // to come.
    EXPECT_EQ(timers.nextTimerId, 4);
    timers.AddTaggedTimers();
    timers.RemoveTaggedTimers();
    EXPECT_EQ(timers.timers.size(), 3u);
    EXPECT_EQ(timers.GetTimerById(1), nullptr);
    EXPECT_NE(timers.GetTimerById(2), nullptr);
}

TEST_F(EconomyClockTest, SecondsCountedBeforeTheSampleStayCounted) {
    NewGame();
    PlayerTimer& t = player().Timers.AddTimer(1800);
    for (int i = 0; i < 10; ++i) t.Step(1);
    EXPECT_EQ(t.SecondsLeft(), 1790);
    int64_t sample = Now();
    // The ten seconds already counted put the start ten seconds before the sample. Five seconds
    // after the sample the timer has therefore run 15 s, and 1800 - 15 = 1785 are left.
    t.InitializeStartTime(sample);
    EXPECT_EQ(t.tStart, sample - 10 * T);
    EXPECT_TRUE(log_->Contains("InitializeStartTime "));
    t.InitializeStartTime(sample + 99 * T);  // placed once only
    EXPECT_EQ(t.tStart, sample - 10 * T);
    t.StepServerTime(sample + 5 * T);
    EXPECT_EQ(t.SecondsLeft(), 1785);
    EXPECT_EQ(t.TicksLeft(), 1785 * T);
}

TEST_F(EconomyClockTest, ATimerCountsTheTimeAwayAndFinishesOnce) {
    NewGame();
    TimeManager& clock = GameClock();
    TimersManager& timers = MakeTimersManager();
    PlayerTimer& t = player().Timers.AddTimer(1800);
    player().Timers.AddTaggedTimers();
    timers.Init();
    EXPECT_EQ(t.tStart, 0) << "not placed while the clock is unsampled";
    clock.requestTime();
    EXPECT_EQ(t.tStart, Now()) << "placed as soon as the clock is sampled";

    int elapsed = 0;
    t.Elapsed.Add([&](PlayerTimer&) { ++elapsed; });
    // The game is closed for an hour; the next run's clock samples an hour later.
    Advance(3600);
    // Sampling again brings the timer up to date: 3600 s away exceed its 1800 s. The update that
    // follows must not raise Elapsed a second time.
    clock.requestTime();
    EXPECT_TRUE(t.IsFinished());
    timers.UpdateTimers(true);
    EXPECT_EQ(elapsed, 1);

    // A clock set back before the timer's start never gives it more than its length.
    PlayerTimer& u = player().Timers.AddTimer(60);
    u.InitializeStartTime(Now());
    // The time since the start is minus one day here. It has to count as zero, or the timer would
    // show more than its 60 seconds.
    u.StepServerTime(Now() - 86'400 * T);
    EXPECT_EQ(u.SecondsLeft(), 60);
}
