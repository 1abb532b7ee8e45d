// A first session played through the screen only, on the game's own data: the bot finds the
// buttons by their object paths and taps them as a player would (produce, buy, open cells,
// collect experience, buy an exchange level, open stage 2), quits, comes back two hours later
// and takes the money box. Every frame the balances are checked against what the rules make
// of the taps and the cycles that ended.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/Clock.h"
#include "engine/platform/Resources.h"
#include "engine/ui/UIDriver.h"
#include "game/config/GameData.h"
#include "game/startup/Core.h"
#include "game/ui/GameManager.h"
#include "game/numbers/NUtils.h"
#include "game/rules/economy/StageUnlock.h"
#include "game/model/PlayerData.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

constexpr int64_t T = engine::Clock::TICKS_IN_SECOND;
constexpr float kDt = 0.1f;

std::string CellPath(int stage, int k) {
    return "UI/Game/Main/Stages/Stage" + std::to_string(stage) + "/List/Content/Cell_" + std::to_string(k);
}

class FirstSessionTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        if (!HasGameData()) GTEST_SKIP() << "no game data";
        folder_ = std::make_unique<save_test::TempDataFolder>();
        StartGame();
    }
    void TearDown() override {
        StopGame();
        folder_.reset();
        GameTest::TearDown();
    }

    PlayerData& player() { return *GameTest::player(); }
    PlanetSave& planet() { return *GameTest::planet(); }
    const GameData& config() { return *Core::GameData(); }


    // ---- the ledger: what the rules make of the cycles that end in one frame ----
    struct Snapshot {
        std::map<int, BigInt> counts;  // manufacture id → units
        std::map<int, bool> locked;
        BigInt stage1, soft, xp;
        int64_t lastIncome = 0;
    };
    Snapshot Take() {
        Snapshot s;
        for (const auto& m : *planet().manufactures) {
            s.counts[m->ID()] = m->Value();
            s.locked[m->ID()] = m->isLocked;
        }
        s.stage1 = planet().GetStageResources(1)->Value();
        s.soft = player().MoneySoft();
        s.xp = player().MoneyExperience();
        s.lastIncome = player().Timers.lastIncomeTime;
        return s;
    }
    // A manufacture that opens with no units gets its first one.
    void AddOpeningUnits(const Snapshot& before, const Snapshot& after, std::map<int, BigInt>& expect) {
        for (const auto& [id, wasLocked] : before.locked) {
            if (!wasLocked || after.locked.at(id)) continue;
            ++opened_;
            if (expect[id].IsZero()) expect[id] = BigInt(1);
        }
    }
    // One frame with no taps: every cycle that ends delivers income × units of its maker,
    // and soft money comes as whole seconds of the planet's income.
    void IdleFrameChecked() {
        Snapshot before = Take();
        std::map<int, BigInt> expectCounts = before.counts;
        BigInt expectStage1 = before.stage1;
        int64_t next = start_ + std::llround((played_ + kDt) * double(T));
        for (int stage = 1; stage <= 2; ++stage) {
            if (planet().GetStageResources(stage)->isLocked) continue;
            for (int id : config().StageResources.GetStageResourceById(stage)->manufactures) {
                ManufactureSave& m = *planet().GetManufacture(id);
                if (!m.IsProducing() || m.productCreationEndTime > next) continue;
                const ManufactureData& d = *config().Manufactures.GetManufactureById(id);
                for (const ProductIncome& p : d.products) {
                    BigInt out = p.basicIncome * before.counts[id];
                    if (p.type == ProductType::StageResource && p.productId == 1) expectStage1 += out;
                    if (p.type == ProductType::Manufacture) expectCounts[p.productId] += out;
                }
                ++cycles_;
            }
        }
        const int64_t softPerSecond = planet().currentSoftPerSecond;
        Frame(kDt);
        Snapshot after = Take();
        AddOpeningUnits(before, after, expectCounts);
        ASSERT_EQ(after.stage1, expectStage1) << "at " << played_ << " s";
        for (const auto& [id, count] : expectCounts) ASSERT_EQ(after.counts[id], count) << "manufacture " << id;
        // Whole seconds of income, each second paying the per-second amount.
        int64_t paidSeconds = (after.lastIncome - before.lastIncome) / T;
        ASSERT_EQ(after.soft - before.soft, BigInt(paidSeconds * softPerSecond)) << "at " << played_ << " s";
        ASSERT_EQ(after.xp, before.xp);
    }

    // One round of a player's taps over the shown stage, each checked on the spot.
    void PlayerTaps(int stage) {
        // The timed offer presented at the start of the session: the player declines it.
        if (Shown("UI/EventOffer")) TapAsPlayer("UI/EventOffer/Frame/Offer/Close");
        const auto& ids = config().StageResources.GetStageResourceById(stage)->manufactures;
        for (size_t k = 1; k <= ids.size(); ++k) {
            const std::string cell = CellPath(stage, int(k));
            const ManufactureData& d = *config().Manufactures.GetManufactureById(ids[k - 1]);
            ManufactureSave& m = *planet().GetManufacture(d.id);

            Snapshot before = Take();
            int pending = m.GetReachedExperienceLevel() - m.experienceLevel;
            if (TapAsPlayer(cell + "/CollectXp")) {
                EXPECT_EQ(player().MoneyExperience() - before.xp, BigInt(int64_t(pending) * d.experienceRewardPerGoal));
                ++collected_;
            }
            before = Take();
            if (TapAsPlayer(cell + "/Buy")) {
                // The quantity button stays at x1: one unit for its listed price.
                BigInt bought = m.Value() - before.counts[d.id];
                EXPECT_EQ(bought, BigInt(1)) << d.id;
                BigInt stage1 = before.stage1, soft = before.soft;
                std::map<int, BigInt> counts = before.counts;
                for (const InGamePrice& p : d.price) {
                    if (p.type == ProductType::MoneySoft) soft -= p.value;
                    if (p.type == ProductType::StageResource && p.resourceId == 1) stage1 -= p.value;
                    if (p.type == ProductType::Manufacture) counts[p.resourceId] -= p.value;
                }
                counts[d.id] += BigInt(1);
                Snapshot after = Take();
                AddOpeningUnits(before, after, counts);
                EXPECT_EQ(after.stage1, stage1) << "buying " << d.id;
                EXPECT_EQ(after.soft, soft) << "buying " << d.id;
                for (const auto& [id, c] : counts) EXPECT_EQ(after.counts[id], c) << "manufacture " << id << " after buying " << d.id;
                ++bought_;
            }
            if (TapAsPlayer(cell + "/Produce")) {
                EXPECT_TRUE(m.IsProducing()) << d.id;
                ++produced_;
            }
        }
    }

    // Plays for `seconds`: taps twice a second, the frames in between checked.
    void Play(double seconds, int stage, const std::function<bool()>& until = nullptr) {
        double end = played_ + seconds;
        int frame = 0;
        while (played_ < end) {
            if (frame++ % 5 == 0) PlayerTaps(stage);
            if (until && until()) return;
            IdleFrameChecked();
            if (HasFatalFailure()) return;
        }
    }

    std::unique_ptr<save_test::TempDataFolder> folder_;
    int cycles_ = 0, opened_ = 0, collected_ = 0, bought_ = 0, produced_ = 0;
};

TEST_F(FirstSessionTest, TenMinutesOfTapsThenTwoHoursAwayAndTheMoneyBox) {
    ASSERT_EQ(planet().currentLevel, 1);
    ASSERT_EQ(planet().GetManufacture(1)->Value(), BigInt(1)) << "a new game starts with one unit";
    ASSERT_EQ(player().MoneySoft(), BigInt(0));

    // The first ten minutes on stage 1 until the first exchange level is affordable.
    const BigInt firstExchange = config().StageResources.GetStageResourceById(1)->GetGoal(1);
    Play(600, 1);
    if (HasFatalFailure()) return;
    EXPECT_GT(produced_, 100);
    EXPECT_GE(bought_, 10);
    EXPECT_GE(opened_, 1) << "tier 2 opens, with its first unit";
    std::printf("[session] 10 min: %d taps on produce, %d buys, %d cells opened, %d collections, %d cycles; "
                "stage 1 %s, soft %s, xp %s\n",
                produced_, bought_, opened_, collected_, cycles_, NUtils::FormatMoney(Take().stage1).c_str(),
                NUtils::FormatMoney(player().MoneySoft()).c_str(), NUtils::FormatMoney(player().MoneyExperience()).c_str());
    EXPECT_GE(collected_, 1);
    EXPECT_GT(cycles_, 100);
    ASSERT_GE(planet().GetStageResources(1)->Value(), firstExchange) << "the first exchange level in reach";

    // The upgrades page: one exchange level of stage 1 doubles its soft income.
    ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Upgrade"));
    Frames(20);
    const int64_t incomeBefore = planet().currentSoftPerSecond;
    Snapshot before = Take();
    ASSERT_TRUE(TapAsPlayer("UI/Game/UpgradesPage/SoftUpgrades/List/Content/Cell1/Buy"));
    EXPECT_EQ(planet().GetStageResources(1)->currentGoalIndex, 2);
    EXPECT_EQ(Take().stage1, before.stage1 - firstExchange);
    Frames(20);
    EXPECT_EQ(planet().currentSoftPerSecond, 2 * incomeBefore);
    ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Main"));
    Frames(20);

    // Stage 2 comes with the second level-up. The way there through the map is
    // ProgressionSessionTest's; this ledger keeps to stage 1's economy, so the level is set
    // here and the rest is taps again: play on until stage 2's lock panel asks for what
    // stage 1 holds, then open it.
    planet().currentLevel = 3;
    Play(60, 1);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TapAsPlayer("UI/Game/Main/StageTabs/Stage2"));
    Frames(20);
    ASSERT_TRUE(UI::IsShown(*UI::Find("UI/Game/Main/LockPanel")));
    ASSERT_TRUE(TapAsPlayer("UI/Game/Main/StageTabs/Stage1"));
    const InGamePrice& unlock =
        *StageUnlock::UnlockPrice(*config().StageResources.GetStageResourceById(2), config().Manufactures);
    ASSERT_EQ(unlock.type, ProductType::StageResource);
    ASSERT_EQ(unlock.resourceId, 1);
    Play(2400, 1, [&] { return planet().GetStageResources(1)->Value() >= unlock.value; });
    if (HasFatalFailure()) return;
    std::printf("[session] stage 2 affordable after %.0f s of play\n", played_);
    ASSERT_TRUE(TapAsPlayer("UI/Game/Main/StageTabs/Stage2"));
    Frames(20);
    before = Take();
    ASSERT_TRUE(TapAsPlayer("UI/Game/Main/LockPanel/Open")) << "stage 1 holds " << before.stage1.ToString();
    EXPECT_FALSE(planet().GetStageResources(2)->isLocked);
    EXPECT_EQ(Take().stage1, before.stage1) << "opening a stage spends nothing";
    Frames(40);
    Play(30, 2);
    if (HasFatalFailure()) return;
    EXPECT_GT(planet().GetManufacture(config().StageResources.GetStageResourceById(2)->manufactures.front())->Value(),
              BigInt(0))
        << "the first cell of stage 2 bought";

    // Quit, two hours away, back. The cycles running at the quit end while the game is
    // closed and are delivered at the first frame; the money box offers the whole absence at
    // the planet's income.
    Snapshot expected = Take();
    for (const auto& m : *planet().manufactures) {
        if (!m->IsProducing()) continue;
        for (const ProductIncome& p : config().Manufactures.GetManufactureById(m->ID())->products) {
            BigInt out = p.basicIncome * m->Value();
            if (p.type == ProductType::StageResource && p.productId == 1) expected.stage1 += out;
            if (p.type == ProductType::Manufacture) expected.counts[p.productId] += out;
        }
    }
    const int64_t perSecond = planet().currentSoftPerSecond;
    const float period = config().Gameplay.baseSoftIncomeTime;
    StopGame();
    Away(7200);
    StartGame();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Take().counts, expected.counts) << "everything came back from the save";
    EXPECT_EQ(Take().stage1, expected.stage1);
    // The box is decided when the game scene starts, before the first tap; from then on the
    // income period counts afresh (less than a second has passed: nothing paid yet).
    ASSERT_TRUE(UI::IsShown(*UI::Find("UI/MoneyBox"))) << "the money box after two hours away";
    const int64_t shownAt = player().Timers.lastIncomeTime;
    EXPECT_EQ(player().MoneySoft(), expected.soft) << "the tick left the absence to the box";
    const int64_t away = (shownAt - expected.lastIncome) / T;
    EXPECT_GE(away, 7200);
    const BigInt offered = BigInt(int64_t(float(period * float(perSecond)) * float(away)));
    EXPECT_EQ(UI::TextOf(*UI::Find("UI/MoneyBox/Frame/Content/Reward/Amount")), NUtils::FormatMoney(offered));
    BigInt soft = player().MoneySoft();
    ASSERT_TRUE(TapAsPlayer("UI/MoneyBox/Frame/Content/Take"));
    EXPECT_EQ(player().MoneySoft() - soft, offered);
    Frames(40);
    EXPECT_FALSE(UI::IsShown(*UI::Find("UI/MoneyBox")));
    // And the tick does not pay the absence a second time.
    soft = player().MoneySoft();
    Frame(kDt);
    EXPECT_LE(player().MoneySoft() - soft, BigInt(perSecond));
}

}  // namespace
