// A real-money purchase is granted exactly once whatever moment the game dies at: a child
// process buys gems in a loop through the stand-in store (confirmed without asking), each
// purchase leaving a receipt in the store's file, granted with its receipt id in one save and
// then acknowledged, and tells the parent through a pipe after each grant is on disk. The
// parent kills it with SIGKILL at a random moment after none to two of those reports, then
// starts as the game does: loads the save and grants the receipts still pending. The gems
// must be those of every receipt the store ever wrote (its counter says how many), never
// fewer and never more, and every purchase reported must be in the save.
//
// ./test runs 200 kills; ZARIDID_CRASH_TRIALS=2000 runs more by hand.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>

#include "game/config/AppStoreData.h"
#include "game/rules/offers/PurchaseLedger.h"
#include "game/rules/offers/StandInStore.h"
#include "tests/game/save/SaveTestSupport.h"

using namespace zaridid;

namespace {

constexpr int kGems = 80;
const std::string kProduct = "zaridid.gems_tiny";

int Trials() {
    const char* env = std::getenv("ZARIDID_CRASH_TRIALS");
    int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 200;
}

// One report of the child: a receipt id whose grant is on disk.
bool ReadReport(int fd, std::string& id) {
    uint32_t size = 0;
    if (::read(fd, &size, sizeof size) != ssize_t(sizeof size) || size > 256) return false;
    id.assign(size, '\0');
    return ::read(fd, id.data(), size) == ssize_t(size);
}

class PurchaseKillTest : public save_test::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        AppStoreProduct gems;
        gems.id = kProduct;
        Reward reward(RewardType::MoneyHard, BigInt(kGems));
        reward.valueStr = std::to_string(kGems);
        gems.rewards = {reward};
        catalogue_.inAppProducts = {gems};
        // Hard money saves at once, as in the game.
        Core::Context().saveNow = [this] { saver().SaveLocal(); };
    }
    PurchaseLedger Ledger() {
        return {player(), catalogue_, [this] { return saver().SaveLocal(); }};
    }
    std::string ReceiptsPath() const { return folder().Path(StandInStore::kReceiptsFile); }
    // How many receipts the store has ever written: its counter starts at 1.
    int64_t ReceiptsWritten() {
        if (!Has(StandInStore::kReceiptsFile)) return 0;
        return nlohmann::json::parse(Get(StandInStore::kReceiptsFile)).at("next").get<int64_t>() - 1;
    }

    // The child: buy for ever, reporting each purchase once its grant is on disk.
    [[noreturn]] void BuyForever(int reportFd) {
        StandInStore store(ReceiptsPath());
        store.deliver = [this](const Receipt& r, StoreReceipts& file) { return Ledger().Grant(r, file); };
        for (;;) {
            bool bought = false;
            store.Buy(kProduct, OnlyOnce([&](bool b) { bought = b; }));
            if (!bought || !saver().LastSaveSucceeded()) ::_exit(4);
            const std::string& id = player().PlayerConfig.GrantedReceipts.back();
            const uint32_t size = uint32_t(id.size());
            if (::write(reportFd, &size, sizeof size) != ssize_t(sizeof size)) ::_exit(3);
            if (::write(reportFd, id.data(), size) != ssize_t(size)) ::_exit(3);
        }
    }

    AppStoreData catalogue_;
};

TEST_F(PurchaseKillTest, AKilledBuyerHasEveryConfirmedPurchaseGrantedExactlyOnce) {
    NewGame();
    ASSERT_TRUE(saver().SaveLocal());
    std::mt19937 random(20270102);
    std::uniform_int_distribution<int> purchasesFirst(0, 2);
    // About one purchase on a quiet machine: its receipt, the save and the acknowledgement.
    std::uniform_int_distribution<int> waitMicros(0, 4000);
    const int trials = Trials();
    const auto started = std::chrono::steady_clock::now();
    int failures = 0, recovered = 0;
    int64_t reportedTotal = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const save_test::KilledChild child = save_test::SpawnChild([&](int fd) { BuyForever(fd); });
        // A few purchases in (the child's own pace, however loaded the machine), then a
        // random moment within the next one.
        std::vector<std::string> reported;
        for (int wanted = purchasesFirst(random); int(reported.size()) < wanted;) {
            std::string id;
            if (!ReadReport(child.reports, id)) break;
            reported.push_back(std::move(id));
        }
        ::usleep(useconds_t(waitMicros(random)));
        save_test::KillChild(child);
        if (HasFatalFailure()) return;
        for (std::string id; ReadReport(child.reports, id);) reported.push_back(std::move(id));
        ::close(child.reports);
        reportedTotal += int64_t(reported.size());

        // The start of the next run.
        FreshPlayer();
        saver().LoadLocal();
        StoreReceipts receipts(ReceiptsPath());
        const size_t pending = receipts.Pending().size();
        Ledger().GrantPending(receipts);
        recovered += pending > 0 ? 1 : 0;

        const BigInt gems = player().MoneyHard();
        const BigInt written = BigInt(ReceiptsWritten() * kGems);
        const auto& granted = player().PlayerConfig.GrantedReceipts;
        const bool allReported = std::all_of(reported.begin(), reported.end(), [&](const std::string& id) {
            return std::find(granted.begin(), granted.end(), id) != granted.end();
        });
        if (gems != written || !allReported || !receipts.Pending().empty()) {
            ++failures;
            ADD_FAILURE() << "trial " << trial << ": " << gems.ToString() << " gems for " << ReceiptsWritten()
                          << " receipts, " << receipts.Pending().size() << " still pending, reported all: " << allReported;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("[purchases] %d kills in %.1f s, %d failures, %d recoveries of a pending receipt, %lld receipts, "
                "%lld purchases reported\n",
                trials, seconds, failures, recovered, static_cast<long long>(ReceiptsWritten()),
                static_cast<long long>(reportedTotal));
    EXPECT_EQ(failures, 0);
    EXPECT_GT(ReceiptsWritten(), 0) << "the children bought";
    EXPECT_GT(recovered, 0) << "some kills fell between a receipt and its acknowledgement";
}

}  // namespace
