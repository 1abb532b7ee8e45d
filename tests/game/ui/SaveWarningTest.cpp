// The player is told when the progress does not reach the disk, until a save does.
#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"
#include "game/model/PlayerData.h"
#include "game/save/UserDataManager.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/FolderGameFixture.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;

namespace {

class SaveWarningTest : public testing_support::FolderGameTest {
protected:
    void SetUp() override {
        FolderGameTest::SetUp();
        StartGame();
    }
    void TearDown() override {
        UserDataManager::SetWriteFaultForTests(nullptr);
        engine::DataFolder::SetStoreFailing(false);
        FolderGameTest::TearDown();
    }
};

TEST_F(SaveWarningTest, ShowsWhileSavesFailAndGoesWithTheNextGoodOne) {
    constexpr const char* kBanner = "UI/SaveWarning/Banner";
    Frames(40);
    EXPECT_FALSE(Shown(kBanner));
    UserDataManager::SetWriteFaultForTests([](UserDataManager::WriteStep s) { return s == UserDataManager::WriteStep::Temp; });
    player()->AddMoney(MoneyType::Hard, BigInt(5), false);  // saved at once: fails
    Frames(40);
    EXPECT_TRUE(Shown(kBanner));
    Frames(60 * 12);  // the periodic save fails too
    EXPECT_TRUE(Shown(kBanner));
    UserDataManager::SetWriteFaultForTests(nullptr);
    player()->AddMoney(MoneyType::Hard, BigInt(5), false);
    Frames(40);
    EXPECT_FALSE(Shown(kBanner));
}

// The browser keeps the folder in its own storage after the game wrote it; when that storage
// refuses it, the player hears of it the same way.
TEST_F(SaveWarningTest, ShowsWhileTheStoreOfTheFolderFails) {
    constexpr const char* kBanner = "UI/SaveWarning/Banner";
    Frames(40);
    EXPECT_FALSE(Shown(kBanner));
    engine::DataFolder::SetStoreFailing(true);
    Frames(40);
    EXPECT_TRUE(Shown(kBanner));
    engine::DataFolder::SetStoreFailing(false);
    Frames(40);
    EXPECT_FALSE(Shown(kBanner));
}

}  // namespace

namespace {

// For people to look at: <lang>-save-warning.png in ZARIDID_UI_SHOTS.
class SaveWarningShotsTest : public testing_support::ShotsTest {
protected:
    void ShootIn(const std::string& lang) {
        folder_ = std::make_unique<save_test::TempDataFolder>();
        StartIn(lang);
        if (HasFatalFailure() || IsSkipped()) return;
        UserDataManager::SetWriteFaultForTests([](UserDataManager::WriteStep) { return true; });
        player()->AddMoney(MoneyType::Hard, BigInt(5), false);
        Shoot("save-warning");
        UserDataManager::SetWriteFaultForTests(nullptr);
    }
    void TearDown() override {
        UserDataManager::SetWriteFaultForTests(nullptr);
        ShotsTest::TearDown();
        folder_.reset();
    }
    std::unique_ptr<save_test::TempDataFolder> folder_;
};

TEST_F(SaveWarningShotsTest, English) { ShootIn("en"); }
TEST_F(SaveWarningShotsTest, Thai) { ShootIn("th"); }

}  // namespace
