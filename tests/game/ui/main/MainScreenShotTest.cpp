// The main screen drawn by the software renderer at phone size and at full 1080 x 1920, in
// English, Japanese and Thai, for people to look at and for comparing the bytes of two
// builds' pictures. With ZARIDID_UI_SHOTS naming a folder each case writes
// main-<lang>-<w>x<h>-<what>.png there:
//   producing  the first factory at work, its timer and bar running
//   still      the same screen once production stopped: frames where nothing moves
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDriver.h"
#include "tests/support/GameFixture.h"

namespace UI = engine::UIDriver;

namespace {

struct MainShot {
    const char* lang;
    int width, height;
};
void PrintTo(const MainShot& p, std::ostream* os) { *os << p.lang << " " << p.width << "x" << p.height; }

class MainScreenShotTest : public testing_support::GameTest, public testing::WithParamInterface<MainShot> {
protected:
    void TearDown() override {
        StopGame();
        engine::DeviceInfo::OverrideLocale("");
        GameTest::TearDown();
    }
    void Shoot(const std::string& what) {
        const MainShot& p = GetParam();
        ShootIfAsked("main-" + std::string(p.lang) + "-" + std::to_string(p.width) + "x" + std::to_string(p.height) +
                     "-" + what);
    }
};

TEST_P(MainScreenShotTest, Shot) {
    if (ShotsFolder().empty()) GTEST_SKIP() << "ZARIDID_UI_SHOTS is not set";
    const MainShot& p = GetParam();
    engine::DeviceInfo::OverrideLocale(p.lang);
    ASSERT_NE(DrawIntoPixels(p.width, p.height), nullptr);
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    PastTheFirstOffer();
    UI::Click("UI/Game/Main/Stages/Stage1/List/Content/Cell_1/Produce");
    Frames(30);
    EXPECT_TRUE(Shown("UI/Game/Main/Stages/Stage1/List/Content/Cell_1"));
    Shoot("producing");
    Frames(600);
    Shoot("still");
    // The pictures are meant to be compared with those of a build that drew every layer
    // each frame: they were drawn from the kept backdrop.
    EXPECT_GT(engine::Canvas::Counts().layersUsed, 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainScreenShotTest,
                         testing::Values(MainShot{"en", 540, 960}, MainShot{"ja", 540, 960}, MainShot{"th", 540, 960},
                                         MainShot{"en", 1080, 1920}, MainShot{"ja", 1080, 1920},
                                         MainShot{"th", 1080, 1920}),
                         [](const testing::TestParamInfo<MainShot>& info) {
                             return std::string(info.param.lang) + "_" + std::to_string(info.param.width);
                         });

}  // namespace
