// A rewarded video's gems are the player's once the reward is shown, and never twice: a child
// process watches videos in a loop through the mediation and the simulated network, each
// paying 5 gems (granted, which saves at once, before it is shown), and tells the parent
// through a pipe after each one it showed; the parent kills it with SIGKILL at a random moment
// and loads. The gems loaded are those of every video reported, or of one more (killed after
// the grant saved but before the report), never fewer and never more.
//
// ./test runs 40 kills; ZARIDID_CRASH_TRIALS=1000 runs more by hand.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "game/config/Reward.h"
#include "game/rules/ads/AdsMediationManager.h"
#include "game/rules/ads/SimulatedAdNetwork.h"
#include "game/rules/cards/RewardGrant.h"
#include "tests/game/save/SaveTestSupport.h"

using namespace zaridid;

namespace {

constexpr int kGems = 5;

int Trials() {
    const char* env = std::getenv("ZARIDID_CRASH_TRIALS");
    int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 40;
}

class RewardedKillTest : public save_test::SaveTest {
protected:
    // The child: watch videos for ever, reporting each reward after it was handed out.
    [[noreturn]] void WatchForever(int reportFd) {
        engine::Scene& scene = *engine_->Scenes().ActiveScene();
        auto& network = scene.CreateObject("Network").AddComponent<SimulatedAdNetwork>();
        network.settings.loadSeconds = 0.01f;
        network.settings.adSeconds = 0.01f;
        auto& ads = scene.CreateObject("Ads").AddComponent<AdsMediationManager>();
        ads.interstitialAdUnitId = "i";
        ads.rewardedAdUnitId = {"r"};
        ads.SetNetwork(&network);
        ads.Init();
        RewardList gems{std::make_shared<Reward>(RewardType::MoneyHard, BigInt(kGems))};
        for (int64_t shown = 0;;) {
            while (!ads.IsVideoReady(AdsPlacement::free_chest)) engine_->Frame(0.02f);
            bool paid = false;
            ads.ShowRewarded(
                [&] {
                    GrantRewards(player(), gems);
                    paid = true;
                },
                AdsPlacement::free_chest, "chest");
            while (!paid) engine_->Frame(0.02f);
            // The reward popup would show now.
            ++shown;
            if (::write(reportFd, &shown, sizeof shown) != ssize_t(sizeof shown)) ::_exit(3);
        }
    }
};

TEST_F(RewardedKillTest, AKilledRunKeepsEveryGemRewardShownAndNeverPaysOneTwice) {
    NewGame();
    // Gems save at once, as in the game.
    Core::Context().saveNow = [this] { saver().SaveLocal(); };
    ASSERT_TRUE(saver().SaveLocal());
    std::mt19937 random(20270101);
    std::uniform_int_distribution<int> waitMicros(0, 40000);
    const int trials = Trials();
    int64_t watched = 0;  // videos paid so far, over every run
    int failures = 0, afterGrant = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const save_test::KilledChild child = save_test::SpawnChild([&](int fd) { WatchForever(fd); });
        ::usleep(useconds_t(waitMicros(random)));
        save_test::KillChild(child);
        if (HasFatalFailure()) return;
        int64_t reported = 0, last = 0;
        while (::read(child.reports, &last, sizeof last) == ssize_t(sizeof last)) reported = last;
        ::close(child.reports);

        FreshPlayer();
        saver().LoadLocal();
        const BigInt gems = player().MoneyHard();
        const BigInt shown = BigInt((watched + reported) * kGems);
        const bool oneMore = gems == shown + BigInt(kGems);
        if (gems != shown && !oneMore) {
            ++failures;
            ADD_FAILURE() << "trial " << trial << ": " << gems.ToString() << " gems after " << watched + reported
                          << " rewards shown";
        }
        watched += reported + (oneMore ? 1 : 0);
        afterGrant += oneMore ? 1 : 0;
    }
    std::printf("[rewarded] %d kills, %d failures, %d between the grant and the report, %lld videos paid\n",
                trials, failures, afterGrant, static_cast<long long>(watched));
    EXPECT_EQ(failures, 0);
    EXPECT_GT(watched, 0) << "the children watched videos";
}

}  // namespace
