#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "game/ui/GameManager.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;

namespace {

class DeveloperShortcutsTest : public testing_support::EconomyTest {
protected:
    bool Release(char key) {
        engine::Input::Get().OnKeyUp(key);
        bool acted = ApplyDeveloperShortcuts(player(), *data_, Now());
        engine::Input::Get().EndFrame();
        return acted;
    }
};

TEST_F(DeveloperShortcutsTest, ATogglesAutomationOfTheFirstManufactureAndStartsItsCycle) {
    NewGame();
    ManufactureSave& m = Manufacture(101);
    ASSERT_FALSE(m.isAuto);
    EXPECT_TRUE(Release('a'));
    EXPECT_TRUE(m.isAuto);
    EXPECT_EQ(m.productCreationStartTime, Now());
    EXPECT_EQ(m.productCreationEndTime, Now() + 3 * engine::Clock::TICKS_IN_SECOND);
    EXPECT_TRUE(Release('a'));
    EXPECT_FALSE(m.isAuto);
}

TEST_F(DeveloperShortcutsTest, EAddsOneHundredExperienceAndOtherKeysDoNothing) {
    NewGame();
    BigInt before = player().MoneyExperience();
    EXPECT_TRUE(Release('e'));
    EXPECT_EQ(player().MoneyExperience(), before + BigInt(100));
    EXPECT_FALSE(Release('q'));
    EXPECT_FALSE(ApplyDeveloperShortcuts(player(), *data_, Now()));  // a key counts in its own frame only
    EXPECT_EQ(player().MoneyExperience(), before + BigInt(100));
}

}  // namespace
