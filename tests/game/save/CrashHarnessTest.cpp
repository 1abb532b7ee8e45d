// The save survives being killed at any moment: a child process saves in a loop, each save
// with a new soft-money amount, and tells the parent through a pipe which amount is safely on
// disk; the parent kills it with SIGKILL at a random moment, then loads. The load must find a
// good save (nothing moved aside as broken, no new game) holding the last amount the child
// reported or the one it was writing when it died, and a backup that reads as a save.
//
// ./test runs 60 kills; ZARIDID_CRASH_TRIALS=2000 runs more by hand.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "game/save/SaveDocument.h"
#include "tests/game/save/SaveTestSupport.h"

using namespace zaridid;

namespace {

class CrashHarnessTest : public save_test::SaveTest {};

int Trials() {
    const char* env = std::getenv("ZARIDID_CRASH_TRIALS");
    int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 60;
}

// The soft money of save n. Odd ones carry a long tail of sevens, so that the saves change
// size and one written over a longer copy must be cut to its length.
BigInt Amount(int64_t n) { return BigInt::Parse(std::to_string(n) + (n % 2 ? std::string(200, '7') : "")); }

// The child: save forever from save `amount` on, reporting each once it is on disk.
[[noreturn]] void SaveForever(UserDataManager& saver, PlayerData& player, int64_t amount, int reportFd) {
    for (;;) {
        ++amount;
        player.SetMoneySoft(Amount(amount));
        if (saver.SaveLocal()) {
            if (::write(reportFd, &amount, sizeof amount) != ssize_t(sizeof amount)) ::_exit(3);
        }
    }
}

TEST_F(CrashHarnessTest, AKilledSaverAlwaysLeavesTheLastSaveOrTheOneItWasWriting) {
    NewGame();
    player().SetMoneySoft(Amount(0));
    ASSERT_TRUE(saver().SaveLocal());
    std::mt19937 random(20261223);
    // From before the first save of a run to a few dozen saves into it.
    std::uniform_int_distribution<int> waitMicros(0, 60000);
    const int trials = Trials();
    int64_t lastReported = 0;
    int failures = 0, killedMidWrite = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const save_test::KilledChild child =
            save_test::SpawnChild([&](int fd) { SaveForever(saver(), player(), lastReported, fd); });
        ::usleep(useconds_t(waitMicros(random)));
        save_test::KillChild(child);
        if (HasFatalFailure()) return;
        int64_t reported = 0;
        while (::read(child.reports, &reported, sizeof reported) == ssize_t(sizeof reported)) lastReported = reported;
        ::close(child.reports);

        // The backup is a good save on its own, whatever the moment of the kill.
        std::string backupError;
        if (Has("save.backup")) {
            try {
                PlayerData scratch(&Core::Context());
                SaveDocument::Read(Get("save.backup"), scratch, "save.backup");
            } catch (const std::exception& e) {
                backupError = e.what();
            }
        }

        FreshPlayer();
        saver().LoadLocal();
        const BigInt loaded = player().MoneySoft();
        const bool newer = loaded == Amount(lastReported + 1);
        const bool ok = folder().Named("save.broken-").empty() && backupError.empty() &&
                        (loaded == Amount(lastReported) || newer);
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "trial " << trial << ": loaded " << loaded.ToString() << ", last reported "
                          << lastReported << ", broken files " << folder().Named("save.broken-").size()
                          << ", backup: " << (backupError.empty() ? "good" : backupError);
        }
        if (newer) {
            ++killedMidWrite;
            ++lastReported;
        }
    }
    std::printf("[crash] %d kills, %d failures, %d after the rename but before the report, %lld saves\n", trials,
                failures, killedMidWrite, static_cast<long long>(lastReported));
    EXPECT_EQ(failures, 0);
}

}  // namespace
