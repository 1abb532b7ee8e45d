// The game run as the app runs it, twice over: the same seed, the same clock and the same
// taps must leave the same save on disk, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Prefs.h"
#include "engine/ui/UIDriver.h"
#include "game/model/PlayerData.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

class GameRunnerTest : public testing_support::GameTest {
protected:

    // A launch on an empty data folder and fresh preferences, a minute of taps on the first
    // cells, a quit (which saves): the save file as it is on disk.
    std::string PlayOnce(uint64_t seed, int* taps, bool tapping = true) {
        engine::Prefs::Close();
        engine::Prefs::Open("");
        save_test::TempDataFolder folder;
        seed_ = seed;
        played_ = 0;  // the clock starts at the same instant every launch
        StartGame();
        if (HasFatalFailure() || IsSkipped()) return {};
        const std::string cell = "UI/Game/Main/Stages/Stage1/List/Content/Cell_";
        for (int frame = 0; frame < 600; ++frame) {
            if (!tapping) {
                Frame(0.1f);
                continue;
            }
            // The timed offer presented a few seconds in: declined.
            if (Shown("UI/EventOffer")) TapAsPlayer("UI/EventOffer/Frame/Offer/Close");
            if (frame % 7 == 0) *taps += TapAsPlayer(cell + "0/Produce");
            if (frame % 50 == 0) *taps += TapAsPlayer(cell + "0/Buy");
            if (frame % 45 == 0) *taps += TapAsPlayer(cell + "0/CollectXp");
            if (frame % 60 == 0) *taps += TapAsPlayer(cell + "1/Produce");
            Frame(0.1f);
        }
        StopGame();
        return folder.Get("save");
    }
};

TEST_F(GameRunnerTest, TheSameSeedClockAndTapsWriteTheSameSaveBytes) {
    int tapsA = 0, tapsB = 0;
    const std::string a = PlayOnce(7, &tapsA);
    if (IsSkipped()) return;
    const std::string b = PlayOnce(7, &tapsB);
    ASSERT_FALSE(a.empty()) << "the quit wrote no save";
    EXPECT_GE(tapsA, 5) << "the taps reached the game";
    EXPECT_EQ(tapsA, tapsB);
    EXPECT_EQ(a, b);
    int none = 0;
    EXPECT_NE(PlayOnce(7, &none, false), a) << "the taps show in the save, so the comparison is not vacuous";
}

}  // namespace
