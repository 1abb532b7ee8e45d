// The reward popup and the reward details window, driven as a player would: a hand-out walked
// reward by reward, closed early, a chest's and a mission's contents, a mission claimed. With
// ZARIDID_UI_SHOTS naming a folder, each window is also drawn over the game screen into
// rewards-<name>.png.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Input.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "game/config/RewardSettings.h"
#include "game/model/CardSave.h"
#include "game/model/MissionSave.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/rules/missions/MissionRules.h"
#include "game/ui/UICore.h"
#include "game/ui/rewards/UIRewardDetails.h"
#include "game/ui/rewards/UIRewardPopup.h"
#include "tests/support/EconomyUiFixture.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
using engine::GameObject;
using engine::UIDriver::Click;
using engine::UIDriver::IsReachable;
using engine::UIDriver::IsShown;
using engine::UIDriver::TextOf;
using testing_support::MakeGoal;
using testing_support::MakeMission;

namespace {

// The argument order differs from Reward's own constructor, which takes the id first:
// Item(RewardType::Chest, 1, 7) is one chest with id 7, and Item(RewardType::Resource, 10, 1) is
// 10 of stage 1. Money needs no id and leaves it at 0.
std::shared_ptr<IReward> Item(RewardType type, int64_t count, int id = 0) {
    return std::make_shared<Reward>(id, type, BigInt(count));
}

// A template names a rarity and an amount, not a particular card, and the amount may have a
// fraction: 0.5 is half a card, which the details window has to turn into whole numbers.
std::shared_ptr<IReward> Cards(double value, Rarity rarity) {
    auto t = std::make_shared<CardRewardSettings>();
    t->value = value;
    t->rarity = rarity;
    t->maxDifferentCardsCount = 1;
    return t;
}

// Level 1: mission 1 (own 3 of manufacture 101) pays 5 gems and chest 7, mission 2 comes next.
// Chest 7 holds 40 coins and 10 of stage 1; chest 8 holds 3 gems and card templates of
// 2 Rare and 0.5 Epic. Without a text table every text reads as its key.
class RewardWindowsTest : public testing_support::EconomyUiTest {
protected:
    // The order matters: the game data goes in before the windows are built and the new game
    // begins, and the UI is handed to Core before NewGame. The last frame gives the fresh game one
    // update before a test body runs.
    void SetUp() override {
        EconomyUiTest::SetUp();
        InstallGameData(testing_support::MakeGameData([](GameData& d) {
            using P = ProductType;
            d.Gameplay.minMissionsPerLevelCount = 6;
            // Mission 1 pays a chest next to its gems, so its rewards nest: 5 gems plus the
            // contents of chest 7 make three entries once the chest is opened. Mission 2 is there
            // to be scheduled after mission 1 is claimed.
            d.Missions.missions = {
                MakeMission(1, 1, 1, {MakeGoal(P::Manufacture, 101, GoalType::Own, 3)},
                            {Item(RewardType::MoneyHard, 5), Item(RewardType::Chest, 1, 7)}),
                MakeMission(2, 1, 2, {MakeGoal(P::StageResource, 1, GoalType::Collect, 100)}),
            };
            // Chest 7 holds fixed amounts only, so a claim that opens it can be checked to the
            // exact coin. Chest 8 mixes gems with card templates for the tests of the contents
            // list.
            ChestData seven;
            seven.id = 7;
            seven.name = "chest_7";
            seven.rewards = {Item(RewardType::MoneySoft, 40), Item(RewardType::Resource, 10, 1)};
            ChestData eight;
            eight.id = 8;
            eight.name = "chest_8";
            eight.rewards = {Item(RewardType::MoneyHard, 3), Cards(2, Rarity::Rare), Cards(0.5, Rarity::Epic)};
            d.Chests.chests = {seven, eight};
        }));
        GameObject& ui = *ui_;
        // The popup after the details window, so it draws over it.
        details_ = &UIRewardDetails::Build(ui);
        popup_ = &UIRewardPopup::Build(ui);
        // Added once both windows stand under the same root; the first test checks that the core's
        // rewardPopup and rewardDetailsPopup are these very two objects.
        core_ = &ui.AddComponent<UICore>();
        core_->PreInit(&dispatcher_);
        core_->Init();
        Core::SetUI(core_);
        NewGame();
        Frames(1);
    }
    // Long enough for every show animation of either window.
    void Settle() { Frames(60); }
    // Goes through the engine's input, not a window's BackAction, so the choice of which window
    // answers the key is tested too.
    void Back() {
        engine::Input::Get().OnBack();
        Frames(1);
    }
    // A wrong path is recorded as a failure that does not stop the test, and the window's own
    // object stands in, so callers can use the reference without a null check. Checks that follow
    // such a failure look at the wrong object; read the first message.
    GameObject& At(UIBase& w, const std::string& path) {
        GameObject* obj = w.gameObject().Find(path);
        EXPECT_NE(obj, nullptr) << path;
        return obj ? *obj : w.gameObject();
    }
    // An object that does not exist counts as not shown. A negative check therefore holds both for
    // a cell that was hidden and for one that was not created, so pair it with a positive check on
    // the same kind of path.
    bool Shown(UIBase& w, const std::string& path) {
        GameObject* obj = w.gameObject().Find(path);
        return obj && IsShown(*obj);
    }
    std::string Text(UIBase& w, const std::string& path) { return std::string(TextOf(At(w, path))); }
    // An object without an Image yields a readable text, so the comparison fails with a message
    // instead of the test reading through null.
    std::string Sprite(UIBase& w, const std::string& path) {
        auto* image = At(w, path).GetComponent<engine::Image>();
        return image ? image->sprite : "(no image)";
    }
    // The active list is filled from the level's missions first, and front() relies on mission 1
    // being there. The reference is to the mission held by that list, so do not use it after a
    // claim, which takes the mission off the list.
    MissionSave& FirstMission() {
        MissionRules::UpdateLevelMissions(planet());
        return *planet().missions.activeMissions.front();
    }

    UIDispatcher dispatcher_;
    UICore* core_ = nullptr;
    UIRewardDetails* details_ = nullptr;
    UIRewardPopup* popup_ = nullptr;
};

}  // namespace

// ---- the reward popup ----

TEST_F(RewardWindowsTest, EverythingIsGrantedBeforeTheFirstPictureAndTheEndComesOnceHoweverThePopupCloses) {
    EXPECT_EQ(core_->rewardPopup.Get(), popup_);
    EXPECT_EQ(core_->rewardDetailsPopup.Get(), details_);

    // Each press waits for the show animation, since a press during it is ignored. With three
    // rewards, walk(3) stops on the panel with all of them, and the fourth press of walk(4) closes
    // the popup.
    auto walk = [this](int continues) {
        for (int i = 0; i < continues; ++i) {
            Settle();
            popup_->OnContinue();
        }
    };
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    // Each way out leaves from a different state: the first reward, the final panel, or no player
    // input at all. Whatever the route, the checks after close() are the same.
    const Case cases[] = {
        {"back key at the first reward", [&] { Back(); }},
        {"back key on the all-rewards panel",
         [&] {
             walk(3);
             Back();
         }},
        {"Take",
         [&] {
             for (int i = 0; i < 3; ++i) {
                 Settle();
                 Click(At(*popup_, "One/Continue"));
             }
             Settle();
             Click(At(*popup_, "All/Take"));
         }},
        {"Continue after the last", [&] { walk(4); }},
        {"a caller's Hide", [&] { popup_->Hide(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each case: the same player goes through all of them, so the balances keep
        // growing, by 500 coins, 7 gems and a chest each time.
        const BigInt soft = player().MoneySoft(), hard = player().MoneyHard();
        const BigInt chests = GetItemCount(player().PlayerInventory, 7, RewardType::Chest);
        int ended = 0;
        // Show both grants and displays, while ShowGranted, used by other tests here, displays
        // rewards that are already paid. The chest goes into the inventory unopened.
        popup_->Show({Item(RewardType::MoneySoft, 500), Item(RewardType::MoneyHard, 7), Item(RewardType::Chest, 1, 7)},
                     true, [&] { ++ended; });
        // Before any frame has drawn it.
        EXPECT_EQ(player().MoneySoft(), soft + BigInt(500));
        EXPECT_EQ(player().MoneyHard(), hard + BigInt(7));
        EXPECT_EQ(GetItemCount(player().PlayerInventory, 7, RewardType::Chest), chests + BigInt(1))
            << "a chest handed out is kept to be opened";
        ASSERT_EQ(popup_->Rewards().size(), 3u);
        EXPECT_EQ(popup_->Index(), 0u);
        EXPECT_TRUE(popup_->Active());

        c.close();
        EXPECT_FALSE(popup_->Active());
        // Checked with no frame in between: the callback has to run inside the closing call
        // itself, or within the one frame that Back() runs.
        EXPECT_EQ(ended, 1);
        Settle();
        // Late calls on a popup that is already closed, as a second tap or key press would make
        // them. They must neither run the callback again nor touch the balances.
        popup_->OnTake();
        popup_->BackAction();
        EXPECT_EQ(ended, 1) << "the hand-out ends once";
        EXPECT_EQ(player().MoneySoft(), soft + BigInt(500)) << "nothing granted twice or taken back";
        EXPECT_EQ(player().MoneyHard(), hard + BigInt(7));
    }
}

TEST_F(RewardWindowsTest, APressWhileARewardComesInDoesNotSkipIt) {
    popup_->ShowGranted({Reward(RewardType::MoneySoft, BigInt(40)), Reward(RewardType::MoneyHard, BigInt(2))}, false,
                        {});
    // Two frames are enough for the button to be there but far too few for the show animation to
    // finish.
    Frames(2);
    GameObject& next = At(*popup_, "One/Continue");
    // Without this check the test could pass for the wrong reason: a covered or inactive button
    // would also leave the index at 0.
    ASSERT_TRUE(IsReachable(next)) << "the press reaches the button";
    Click(next);
    // The direct call shows that the popup itself refuses the step, whatever path the press takes.
    popup_->OnContinue();
    EXPECT_EQ(popup_->Index(), 0u);
    EXPECT_EQ(Text(*popup_, "One/Amount"), "40");

    Settle();
    Click(next);
    EXPECT_EQ(popup_->Index(), 1u);
    EXPECT_EQ(Text(*popup_, "One/Amount"), "2");
    // No Settle since the last step, so this press falls into the animation of the second reward.
    // The block starts again with every reward, not just when the popup opens.
    Click(next);
    EXPECT_EQ(popup_->Index(), 1u) << "the second reward plays its own show";
}

TEST_F(RewardWindowsTest, ThreeRewardsAreThreeStepsThenOnePanelWithThreeCellsAndTake) {
    // The third entry carries card id 10, so it is already drawn and shows that card's own
    // picture. The details window lists templates that have no card yet and uses a general card
    // icon instead.
    const std::vector<Reward> got = {Reward(RewardType::MoneySoft, BigInt(1500)),
                                     Reward(RewardType::MoneyHard, BigInt(12)),
                                     Reward(10, RewardType::CardsRangeByRarity, BigInt(2))};
    int ended = 0;
    popup_->ShowGranted(got, true, [&] { ++ended; });
    // Each turn checks the reward at i and then presses on, so the third click leaves the last
    // reward and opens the panel.
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        Settle();
        EXPECT_TRUE(Shown(*popup_, "One"));
        EXPECT_FALSE(Shown(*popup_, "All"));
        EXPECT_EQ(popup_->Index(), i);
        EXPECT_EQ(Text(*popup_, "One/Amount"), got[i].AmountString());
        Click(At(*popup_, "One/Continue"));
    }
    // An index equal to the number of rewards, here 3, stands for the panel with all of them.
    EXPECT_EQ(popup_->Index(), got.size());
    EXPECT_FALSE(Shown(*popup_, "One"));
    EXPECT_TRUE(Shown(*popup_, "All"));
    EXPECT_FALSE(Shown(*popup_, "All/Take")) << "the cells come first";
    // Early in the panel's animation: the first cell is in and the third is still waiting. The
    // check depends on the delay between cells, so a change to that timing may need another frame
    // count here.
    Frames(3);
    EXPECT_TRUE(Shown(*popup_, "All/Cells/Cell_0"));
    EXPECT_FALSE(Shown(*popup_, "All/Cells/Cell_2")) << "one after another";

    Settle();
    for (size_t i = 0; i < got.size(); ++i) {
        const std::string cell = "All/Cells/Cell_" + std::to_string(i);
        EXPECT_TRUE(Shown(*popup_, cell)) << cell;
        EXPECT_EQ(Text(*popup_, cell + "/Amount"), got[i].AmountString()) << cell;
    }
    EXPECT_EQ(Sprite(*popup_, "All/Cells/Cell_2/Icon"), "Sprites/Cards/card_10");
    EXPECT_FALSE(Shown(*popup_, "All/Cells/Cell_3"));
    ASSERT_TRUE(Shown(*popup_, "All/Take"));
    EXPECT_EQ(ended, 0);
    Click(At(*popup_, "All/Take"));
    EXPECT_FALSE(popup_->Active());
    EXPECT_EQ(ended, 1);

    // A shorter hand-out later reuses the panel without the cells of this one.
    popup_->ShowGranted({Reward(RewardType::MoneySoft, BigInt(9))}, true, {});
    Settle();
    popup_->OnContinue();
    Settle();
    EXPECT_TRUE(Shown(*popup_, "All/Cells/Cell_0"));
    // Cell_1 was filled by the hand-out of three, so the popup has to hide it again for a list of
    // one.
    EXPECT_FALSE(Shown(*popup_, "All/Cells/Cell_1"));
}

TEST_F(RewardWindowsTest, EachKindOfRewardShowsItsPictureNameAndDescription) {
    // The expected description comes from the same rule with the same context, so the test follows
    // changes in the card's text. The check after the loop keeps it from comparing one empty text
    // with another.
    const CardData& card = *data_->Cards.GetCardById(10);
    struct Case {
        Reward reward;
        std::string picture, name, description;
    };
    // Some types share a look on purpose of the table: both kinds of experience have the same
    // picture and texts, and so do a card drawn by rarity and a card named by id.
    const Case cases[] = {
        {Reward(101, RewardType::Manufacture, BigInt(1)), "Sprites/Manufactures/m_101", "manufacture_101", ""},
        {Reward(1, RewardType::Resource, BigInt(10)), "Sprites/Resources/r_1", "stage_1", ""},
        {Reward(RewardType::MoneySoft, BigInt(10)), "Sprites/Icons/soft_small", "Coins", ""},
        {Reward(RewardType::MoneyExperience, BigInt(10)), "Sprites/Icons/experience", "main_cash_mutagens",
         "main_cash_mutagens_disc"},
        {Reward(RewardType::MoneyExperienceRandom, BigInt(10)), "Sprites/Icons/experience",
         "main_cash_mutagens", "main_cash_mutagens_disc"},
        {Reward(RewardType::MoneyHard, BigInt(10)), "Sprites/Icons/hard_small", "main_cash", "main_cash_disc"},
        {Reward(10, RewardType::CardsRangeByRarity, BigInt(2)), "Sprites/Cards/card_10", "card_10",
         CardRules::GetCardDescription(card, Core::Context())},
        {Reward(10, RewardType::CardById, BigInt(1)), "Sprites/Cards/card_10", "card_10",
         CardRules::GetCardDescription(card, Core::Context())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popup_->ShowGranted({c.reward}, true, {});
        // Read straight after ShowGranted, with no frame run: picture and texts are set in the
        // call, not during the animation.
        EXPECT_EQ(Sprite(*popup_, "One/Icon"), c.picture);
        EXPECT_EQ(Text(*popup_, "One/Name"), c.name);
        EXPECT_EQ(Text(*popup_, "One/Description"), c.description);
        EXPECT_EQ(Text(*popup_, "One/Amount"), c.reward.AmountString());
        popup_->Hide();
    }
    EXPECT_FALSE(CardRules::GetCardDescription(card, Core::Context()).empty());
}

TEST_F(RewardWindowsTest, AnEmptyHandOutShowsNothingAndStillEnds) {
    int ended = 0;
    // With nothing to walk through, the callback runs inside the call. A caller that continues its
    // work from the callback is thus not left waiting for a window that does not open.
    popup_->ShowGranted({}, true, [&] { ++ended; });
    EXPECT_FALSE(popup_->Active());
    EXPECT_EQ(ended, 1);

    // A new hand-out over one still on screen ends the first one first.
    int first = 0, second = 0;
    popup_->ShowGranted({Reward(RewardType::MoneySoft, BigInt(1))}, true, [&] { ++first; });
    popup_->ShowGranted({Reward(RewardType::MoneyHard, BigInt(2))}, true, [&] { ++second; });
    // The first callback has already run when the second ShowGranted returns, and the second is
    // still pending. Back then ends the second one alone, so the first count stays at 1.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(Text(*popup_, "One/Amount"), "2");
    Back();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// ---- the reward details window ----

TEST_F(RewardWindowsTest, AChestInAMissionsListShowsWhatTheChestHolds) {
    MissionSave& mission = FirstMission();
    ASSERT_EQ(mission.missionId, 1);
    details_->ShowMission(mission);
    Settle();
    // The mission has two rewards but the list has three entries: the chest is replaced by its
    // contents, after the gems that precede it. Amounts 5, 40 and 10 keep that order.
    ASSERT_EQ(details_->Listed().size(), 3u);
    EXPECT_EQ(details_->Listed()[0].GetRewardType(), RewardType::MoneyHard);
    EXPECT_EQ(details_->Listed()[1].GetRewardType(), RewardType::MoneySoft);
    EXPECT_EQ(details_->Listed()[2].GetRewardType(), RewardType::Resource);
    const char* amounts[] = {"5", "40", "10"};
    for (int i = 0; i < 3; ++i) {
        const std::string cell = "Frame/Content/Table/Cell_" + std::to_string(i);
        EXPECT_TRUE(Shown(*details_, cell));
        EXPECT_EQ(Text(*details_, cell + "/Amount"), amounts[i]);
    }
    EXPECT_FALSE(Shown(*details_, "Frame/Content/Table/Cell_3"));
    EXPECT_EQ(Sprite(*details_, "Frame/Content/Table/Cell_1/Icon"), "Sprites/Icons/soft_small");
    EXPECT_FALSE(Shown(*details_, "Frame/Content/Chest")) << "a mission shows no chest picture";
    EXPECT_EQ(Text(*details_, "Frame/Title"), mission.GetMissionGoalName());
    EXPECT_EQ(Text(*details_, "Frame/Content/Description"), "chest_mission_desc");
}

TEST_F(RewardWindowsTest, CardTemplatesAreSummedByTheirCeilingsWithALabelPerRarityOfWholeCards) {
    struct Case {
        const char* name;
        RewardList templates;
        int cards;  // 0: no card cell
        std::vector<std::string> labels;
    };
    // Each template is rounded up on its own and then added: 3.5 gives 4 and 1.25 gives 2, so 6
    // cards, where rounding the sum 4.75 would give 5. A label uses the whole part, 3 and 1. So
    // 0.5 Epic adds a card to the cell but gets no label, and 0.3 Rare alone makes a cell of 1
    // without any.
    const Case cases[] = {
        {"2 Rare and 0.5 Epic", {Cards(2, Rarity::Rare), Cards(0.5, Rarity::Epic)}, 3, {"2 rarity_rare"}},
        {"a part of a card counts whole, the label only the sure ones",
         {Cards(3.5, Rarity::Rare), Cards(1.25, Rarity::Epic)},
         6,
         {"3 rarity_rare", "1 rarity_epic"}},
        {"Common cards get no label",
         {Cards(4, Rarity::Common), Cards(1, Rarity::Legendary)},
         5,
         {"1 rarity_legendary"}},
        {"chances only", {Cards(0.3, Rarity::Rare)}, 1, {}},
        {"no cards", {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardList list = {Item(RewardType::MoneySoft, 40)};
        list.insert(list.end(), c.templates.begin(), c.templates.end());
        details_->ShowRewards(list);
        Settle();
        const auto& listed = details_->Listed();
        // All templates fold into a single cell, whatever their number and rarity, so the list is
        // the coins plus at most one entry.
        ASSERT_EQ(listed.size(), c.cards ? 2u : 1u);
        EXPECT_EQ(listed[0].GetRewardType(), RewardType::MoneySoft) << "other entries first, in order";
        if (c.cards) {
            EXPECT_EQ(listed[1].GetRewardType(), RewardType::CardsRangeByRarity);
            EXPECT_EQ(listed[1].Count(), BigInt(c.cards));
            EXPECT_EQ(Text(*details_, "Frame/Content/Table/Cell_1/Amount"), std::to_string(c.cards));
            EXPECT_EQ(Sprite(*details_, "Frame/Content/Table/Cell_1/Icon"), "Sprites/Icons/card_reward");
        } else {
            EXPECT_FALSE(Shown(*details_, "Frame/Content/Table/Cell_1"));
        }
        for (size_t i = 0; i < c.labels.size(); ++i)
            EXPECT_EQ(Text(*details_, "Frame/Content/Rarities/Rarity_" + std::to_string(i)), c.labels[i]);
        // The place after the last label must be empty. The window is reused from case to case, so
        // this also catches a label left over from a longer list, such as the second one of the
        // case with 3 Rare and 1 Epic.
        EXPECT_FALSE(Shown(*details_, "Frame/Content/Rarities/Rarity_" + std::to_string(c.labels.size())));
        details_->Hide();
    }
}

TEST_F(RewardWindowsTest, AChestShowsItsPictureNameAndContentsAndClosesWithoutPaying) {
    const BigInt hard = player().MoneyHard();
    int closed = 0;
    details_->OnCloseButtonClicked.Add([&] { ++closed; });
    details_->ShowChest(*data_->Chests.GetChestById(8));
    Settle();
    EXPECT_EQ(Text(*details_, "Frame/Title"), "chest_8");
    EXPECT_EQ(Text(*details_, "Frame/Content/Description"), "chest_shop_desc");
    EXPECT_TRUE(Shown(*details_, "Frame/Content/Chest"));
    EXPECT_EQ(Sprite(*details_, "Frame/Content/Chest"), "Sprites/Chests/chest_8");
    EXPECT_EQ(Text(*details_, "Frame/Content/Table/Cell_0/Amount"), "3");
    // The card cell: 2 Rare plus 0.5 Epic rounded up makes 3. That it equals the 3 gems in the
    // cell before it is a coincidence of the data.
    EXPECT_EQ(Text(*details_, "Frame/Content/Table/Cell_1/Amount"), "3");
    EXPECT_FALSE(Shown(*details_, "Frame/Content/Take"));
    EXPECT_FALSE(Shown(*details_, "Frame/Content/Progress"));
    Click(At(*details_, "Frame/Close"));
    EXPECT_FALSE(details_->Active());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(player().MoneyHard(), hard) << "looking at a chest pays nothing";

    // The same window then shows a plain list without the chest.
    details_->ShowRewards({Item(RewardType::MoneyHard, 1)});
    // Checked without a frame: the new content must clear the chest picture and title within the
    // call.
    EXPECT_FALSE(Shown(*details_, "Frame/Content/Chest"));
    EXPECT_EQ(Text(*details_, "Frame/Title"), "reward_title");
}

TEST_F(RewardWindowsTest, AMissionShowsItsProgressUntilCompleteThenTakeClaimsItOnce) {
    MissionSave& mission = FirstMission();
    const std::string id = mission.missionSaveId;
    int taken = 0;
    details_->OnGetRewardButtonClicked.Add([&] { ++taken; });
    // The goal is to own 3, so owning 1 before the window opens gives the starting text "1 / 3".
    Manufacture(101).SetValue(BigInt(1));
    details_->ShowMission(mission);
    Settle();
    EXPECT_TRUE(Shown(*details_, "Frame/Content/Progress"));
    EXPECT_FALSE(Shown(*details_, "Frame/Content/Take"));
    EXPECT_EQ(Text(*details_, "Frame/Content/Progress"), "1 / 3");

    Manufacture(101).SetValue(BigInt(2));
    // The window is not shown again; one frame is all it gets to pick up the new amount.
    Frames(1);
    EXPECT_EQ(Text(*details_, "Frame/Content/Progress"), "2 / 3") << "followed while open";
    EXPECT_NEAR(engine::UIDriver::FillOf(At(*details_, "Frame/Content/Progress/Fill")), 2.0f / 3, 0.01f);

    const BigInt hard = player().MoneyHard(), soft = player().MoneySoft(), stage = Stage(1).Value();
    // Calls the handler directly, since the button is hidden. The claim must be refused by the
    // state of the mission, not just by a button out of reach.
    details_->OnTake();
    EXPECT_EQ(player().MoneyHard(), hard) << "nothing to claim before the goal";
    EXPECT_TRUE(details_->Active());

    Manufacture(101).SetValue(BigInt(3));
    // Completion comes with the change of value itself, before any frame. The window needs the
    // frames after this to swap the progress bar for the button.
    ASSERT_TRUE(mission.isCompleted);
    Settle();
    EXPECT_FALSE(Shown(*details_, "Frame/Content/Progress"));
    ASSERT_TRUE(Shown(*details_, "Frame/Content/Take"));
    Click(At(*details_, "Frame/Content/Take"));

    // The claim pays 5 gems and opens chest 7 at once for 40 coins and 10 of stage 1. This differs
    // from the popup's Show, where a chest is kept in the inventory.
    EXPECT_EQ(player().MoneyHard(), hard + BigInt(5));
    EXPECT_EQ(player().MoneySoft(), soft + BigInt(40));
    EXPECT_EQ(Stage(1).Value(), stage + BigInt(10));
    EXPECT_EQ(planet().missions.finishedMissions, std::set<int>({1}));
    ASSERT_EQ(planet().missions.activeMissions.size(), 1u);
    EXPECT_EQ(planet().missions.activeMissions.front()->missionId, 2) << "the next mission is scheduled";
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(details_->Active());
    ASSERT_TRUE(popup_->Active()) << "the popup walks what was granted";
    // Three entries again: the popup gets the opened contents, matching what the details window
    // listed.
    EXPECT_EQ(popup_->Rewards().size(), 3u);

    // The window is closed and its mission claimed, so another call must neither pay nor raise the
    // event again.
    details_->OnTake();
    EXPECT_EQ(player().MoneyHard(), hard + BigInt(5)) << "a claim pays once";
    EXPECT_EQ(taken, 1);
    Back();
    EXPECT_EQ(player().MoneyHard(), hard + BigInt(5)) << "the popup pays nothing more";
}

TEST_F(RewardWindowsTest, AClosedMissionWindowClaimsNothingLater) {
    MissionSave& mission = FirstMission();
    Manufacture(101).SetValue(BigInt(3));
    ASSERT_TRUE(mission.isCompleted);
    // Complete before the window opens, so the button is there from the start with no progress
    // phase.
    details_->ShowMission(mission);
    Settle();
    ASSERT_TRUE(Shown(*details_, "Frame/Content/Take"));
    const BigInt hard = player().MoneyHard();
    Back();
    EXPECT_FALSE(details_->Active());
    // Closing has to let go of the mission: it is still complete and unclaimed, so a handler that
    // kept it would pay here. The one active mission left below is the same one, still waiting.
    details_->OnTake();
    EXPECT_EQ(player().MoneyHard(), hard);
    EXPECT_EQ(planet().missions.activeMissions.size(), 1u);
    EXPECT_FALSE(popup_->Active());
}

// ---- pictures for people to look at ----

namespace {

// Runs on the game's own data rather than the small set above, so tests pick their cards and
// chests by search, not by fixed ids.
class RewardWindowShotsTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Begin("");
    }
    // The game stops before the language is put back, so it does not see the change while running.
    void TearDown() override {
        StopGame();
        // The language override is process-wide: later tests get the device's own again.
        engine::DeviceInfo::OverrideLocale("");
        GameTest::TearDown();
    }
    // Starts the game (in a language, when one is named) drawing into pixels.
    void Begin(const std::string& lang) {
        prefix_ = lang.empty() ? "" : lang + "-";
        if (!lang.empty()) engine::DeviceInfo::OverrideLocale(lang);
        // Set up before the game starts, so that the game comes up on the pixel renderer.
        ASSERT_NE(DrawIntoPixels(), nullptr);
        StartGame();
        if (IsSkipped() || HasFatalFailure()) return;
        // The game's own windows when its UI has them; otherwise made here over its canvas.
        UICore& ui = *Core::UI();
        GameObject* root = engine::UIDriver::Find("UI");
        ASSERT_NE(root, nullptr);
        details_ = ui.rewardDetailsPopup.Get();
        popup_ = ui.rewardPopup.Get();
        // The details window is made first, as in the fixture above, so that the popup draws over
        // it.
        if (!details_) details_ = &UIRewardDetails::Build(*root);
        if (!popup_) popup_ = &UIRewardPopup::Build(*root);
    }
    // The prefix keeps languages apart: "popup-card" in Japanese becomes "rewards-ja-popup-card",
    // and without a named language "rewards-popup-card".
    void Shoot(const std::string& name) { ShootIfAsked("rewards-" + prefix_ + name, 60); }
    // Needs at least one card, as it starts from the front. Among cards of equal rarity the first
    // one wins, so the picture stays the same from run to run.
    const CardData& RarestCard() const {
        const CardData* card = &Core::GameData()->Cards.cards.front();
        for (const CardData& c : Core::GameData()->Cards.cards)
            if (c.rarity > card->rarity) card = &c;
        return *card;
    }
    // Null when there are no chests. On a tie the first chest is kept, because a later one must
    // have strictly more rewards.
    const ChestData* RichestChest() const {
        const ChestData* best = nullptr;
        for (const ChestData& c : Core::GameData()->Chests.chests)
            if (!best || c.rewards.size() > best->rewards.size()) best = &c;
        return best;
    }

    UIRewardDetails* details_ = nullptr;
    UIRewardPopup* popup_ = nullptr;
    std::string prefix_;
};

// Only for the pictures: the same windows in languages of longer words and other scripts.
class RewardWindowLanguageShotsTest : public RewardWindowShotsTest {
protected:
    // Calls GameTest::SetUp and passes over the parent's, which would start a game at once; the
    // test starts one per language itself. Without a folder it skips before any of those starts.
    // The inherited TearDown still runs in both cases.
    void SetUp() override {
        GameTest::SetUp();
        if (ShotsFolder().empty()) GTEST_SKIP() << "ZARIDID_UI_SHOTS is not set";
    }
};

}  // namespace

TEST_F(RewardWindowShotsTest, PopupOneCard) {
    popup_->ShowGranted(
        {Reward(RarestCard().id, RewardType::CardsRangeByRarity, BigInt(3)), Reward(RewardType::MoneyHard, BigInt(25))},
        true, {});
    Shoot("popup-card");
    EXPECT_EQ(popup_->Index(), 0u);
}

TEST_F(RewardWindowShotsTest, PopupOneGems) {
    popup_->ShowGranted({Reward(RewardType::MoneyHard, BigInt(25))}, true, {});
    Shoot("popup-gems");
    EXPECT_TRUE(popup_->Active());
}

TEST_F(RewardWindowShotsTest, PopupAll) {
    const auto& cards = Core::GameData()->Cards.cards;
    std::vector<Reward> got = {Reward(RewardType::MoneySoft, BigInt(125000)), Reward(RewardType::MoneyHard, BigInt(25)),
                               Reward(RewardType::MoneyExperienceRandom, BigInt(84)),
                               Reward(1, RewardType::Resource, BigInt(4500))};
    // Steps through the cards seven apart, wrapping round, for a mix of pictures: with 10 cards it
    // takes 0, 7 and 4, in amounts of 1, 2 and 3. A shorter card list gives fewer entries.
    for (size_t i = 0; i < 3 && i < cards.size(); ++i)
        got.emplace_back(cards[i * 7 % cards.size()].id, RewardType::CardsRangeByRarity, BigInt(int(i) + 1));
    // Taken before the move below, after which got must not be relied on for its size.
    const size_t n = got.size();
    popup_->ShowGranted(std::move(got), true, {});
    for (size_t i = 0; i < n; ++i) {
        // Each reward needs its animation finished or the press would be ignored and the panel not
        // reached. After n presses the index is n, the panel.
        Frames(60);
        popup_->OnContinue();
    }
    Shoot("popup-all");
    EXPECT_EQ(popup_->Index(), n);
}

TEST_F(RewardWindowShotsTest, DetailsChest) {
    const ChestData* chest = RichestChest();
    ASSERT_NE(chest, nullptr);
    details_->ShowChest(*chest);
    Shoot("details-chest");
    EXPECT_FALSE(details_->Listed().empty());
}

TEST_F(RewardWindowShotsTest, DetailsMission) {
    MissionRules::UpdateLevelMissions(*planet());
    ASSERT_FALSE(planet()->missions.activeMissions.empty());
    details_->ShowMission(*planet()->missions.activeMissions.front());
    Shoot("details-mission");
    EXPECT_TRUE(details_->Active());
}

TEST_F(RewardWindowShotsTest, DetailsMissionComplete) {
    MissionRules::UpdateLevelMissions(*planet());
    ASSERT_FALSE(planet()->missions.activeMissions.empty());
    MissionSave& mission = *planet()->missions.activeMissions.front();
    // Completes the mission directly, without meeting its goal, to get the state that offers the
    // button.
    mission.CompleteMission(true);
    details_->ShowMission(mission);
    Shoot("details-mission-complete");
    EXPECT_TRUE(details_->Active());
}

TEST_F(RewardWindowLanguageShotsTest, LongerWordsAndOtherScripts) {
    for (const char* lang : {"ru", "de", "th", "ja"}) {
        SCOPED_TRACE(lang);
        Begin(lang);
        // Ends the whole test if the game did not start, since the window pointers may then be
        // null or left from the language before.
        if (HasFatalFailure() || IsSkipped()) return;
        popup_->ShowGranted({Reward(RarestCard().id, RewardType::CardsRangeByRarity, BigInt(3))}, true, {});
        Shoot("popup-card");
        popup_->Hide();
        popup_->ShowGranted({Reward(RewardType::MoneyHard, BigInt(25))}, true, {});
        Shoot("popup-gems");
        // One reward, so a single press leads to the panel, pictured here with one cell.
        popup_->OnContinue();
        Shoot("popup-all");
        popup_->Hide();
        details_->ShowChest(*RichestChest());
        Shoot("details-chest");
        details_->Hide();
        MissionRules::UpdateLevelMissions(*planet());
        ASSERT_FALSE(planet()->missions.activeMissions.empty());
        details_->ShowMission(*planet()->missions.activeMissions.front());
        Shoot("details-mission");
        details_->Hide();
        // Each language needs a fresh start, because the locale is set before the game begins.
        // TearDown calls StopGame once more after the last turn, so it has to accept a game that
        // is already stopped.
        StopGame();
    }
}
