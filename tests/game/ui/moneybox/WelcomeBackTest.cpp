// The start of a session as the player meets it, on the game's own data and a data folder:
// the money box is decided before the first tap, it shows what the cells made while the
// game was closed, and coins flow from the first second.
#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"
#include "game/numbers/NUtils.h"
#include "game/startup/Core.h"
#include "game/ui/UICore.h"
#include "game/ui/moneybox/UIMoneyBox.h"
#include "tests/support/FolderGameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

const std::string kCell1 = "UI/Game/Main/Stages/Stage1/List/Content/Cell_1";

class WelcomeBackTest : public testing_support::FolderGameTest {};

TEST_F(WelcomeBackTest, CoinsComeInTheFirstSecondsOfANewGame) {
    StartGame();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_GT(planet()->currentSoftPerSecond, 0);
    Frames(90);
    EXPECT_GT(player()->MoneySoft(), BigInt(0)) << "the income waited for the game clock";
}

TEST_F(WelcomeBackTest, AReturningPlayerFindsTheBoxAtOnceWithWhatTheCellsMade) {
    StartGame();
    if (IsSkipped() || HasFatalFailure()) return;
    PastTheFirstOffer();
    for (int i = 0; i < 30; ++i) {
        TapAsPlayer(kCell1 + "/Produce");
        TapAsPlayer(kCell1 + "/Buy");
        Frames(30);
    }
    // A cycle running at the quit ends while the game is closed.
    TapAsPlayer(kCell1 + "/Produce");
    Frames(1);
    ASSERT_TRUE(planet()->GetManufacture(1)->IsProducing());
    const BigInt stage1 = planet()->GetStageResources(1)->Value();
    StopGame();
    Away(2 * 3600 + 5 * 60);
    StartGame();
    if (HasFatalFailure()) return;
    // StartGame plays ten frames past the game scene's start: no more than that.
    ASSERT_TRUE(Core::UI()->moneyBox->Active()) << "the box waited";
    const BigInt made = planet()->GetStageResources(1)->Value() - stage1;
    ASSERT_GT(made, BigInt(0));
    EXPECT_EQ(UI::TextOf(*UI::Find("UI/MoneyBox/Frame/Content/Reward/Produced/Item_1/Amount")),
              "+" + NUtils::FormatMoney(made));
    EXPECT_EQ(UI::TextOf(*UI::Find("UI/MoneyBox/Frame/Content/Away")).rfind("You were away for 2 h 5 min", 0), 0u)
        << UI::TextOf(*UI::Find("UI/MoneyBox/Frame/Content/Away"));
}

}  // namespace
