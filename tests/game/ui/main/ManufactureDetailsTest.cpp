// The manufacture details window in the real game, opened by a cell's round button: the
// three multipliers its cards give (a table of card levels), what it makes and what one unit
// costs after the discount, and the card's part working as in the card details. With
// ZARIDID_UI_SHOTS naming a folder, <lang>-manufacture-details-<n>.png in en, ja and th.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/UIDriver.h"
#include "game/model/CardSave.h"
#include "game/model/ManufactureSave.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/model/StageResourceSave.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/main/UIManufactureDetailsPopup.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

constexpr const char* kWindow = "UI/ManufactureDetails";
constexpr const char* kBand = "UI/ManufactureDetails/Frame/Content/Manufacture/";
constexpr const char* kCard = "UI/ManufactureDetails/Frame/Content/CardPart/";
// Manufacture 1's cards: its Automatization, the all-industries automation, its stage's
// output and discount cards and the all-industries discount.
constexpr int kAuto = 101, kAllAuto = 51, kPower = 31, kDiscount = 41, kAllDiscount = 71;

std::string DetailsButton(int cell) {
    return "UI/Game/Main/Stages/Stage1/List/Content/Cell_" + std::to_string(cell) + "/Details";
}

std::string TextAt(const std::string& path) {
    engine::GameObject* obj = UI::Find(path);
    auto* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
    return text ? std::string(text->GetText()) : "<none>";
}

struct CardState {
    int id, copies, level;
};

class ManufactureDetailsTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame();
        if (HasFatalFailure() || IsSkipped()) return;
        SetCards({});
    }
    // Every card of the planet back to none, then the given ones.
    void SetCards(std::initializer_list<CardState> cards) {
        for (auto& c : planet()->cards) {
            c->SetValue(0);
            c->currentLevel = 0;
            c->isNew = false;
        }
        for (const CardState& c : cards) {
            planet()->GetCardSaveById(c.id)->SetValue(c.copies);
            planet()->GetCardSaveById(c.id)->currentLevel = c.level;
        }
    }
    void Open(int cell) {
        if (UIBase* w = Core::UI()->manufactureDetailsPopup.Window(); w && w->Active()) w->Hide();
        Frames(2);
        ASSERT_TRUE(TapAsPlayer(DetailsButton(cell))) << cell;
        Frames(30);
        ASSERT_TRUE(Shown(kWindow));
    }
};

}  // namespace

TEST_F(ManufactureDetailsTest, TheMultipliersAreWhatTheCardsGive) {
    // The ads booster in force all along: the power shown is the card's alone.
    player()->PlayerConfig.DoubleIncome = 1;
    ASSERT_TRUE(planet()->isAdsWindowBoosterReady());
    struct Case {
        std::initializer_list<CardState> cards;
        const char *speed, *power, *discount;
    } cases[] = {
        {{}, "x1", "x1", "x1"},
        {{{kAuto, 1, 0}}, "x2", "x1", "x1"},
        {{{kAuto, 1, 2}, {kAllAuto, 1, 0}}, "x16", "x1", "x1"},
        {{{kPower, 1, 1}}, "x1", "x4", "x1"},
        {{{kDiscount, 1, 0}, {kAllDiscount, 1, 1}}, "x1", "x1", "x1000"},
        {{{kAuto, 3, 1}, {kPower, 2, 0}, {kDiscount, 1, 2}}, "x4", "x2", "x1000"},
        {{{kAllAuto, 0, 3}}, "x16", "x1", "x1"},  // a level with no copies left still counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.speed) + " " + c.power + " " + c.discount);
        SetCards(c.cards);
        Open(1);
        EXPECT_EQ(TextAt(std::string(kBand) + "Speed/Value"), c.speed);
        EXPECT_EQ(TextAt(std::string(kBand) + "Power/Value"), c.power);
        EXPECT_EQ(TextAt(std::string(kBand) + "Discount/Value"), c.discount);
    }
}

TEST_F(ManufactureDetailsTest, ItShowsWhatTheManufactureMakesAndOneUnitsPriceAfterTheDiscount) {
    Open(1);
    EXPECT_EQ(TextAt(std::string(kBand) + "Name"), "Spore Puffer");
    EXPECT_EQ(TextAt(std::string(kBand) + "Product/Name"), "Spores") << "a stage resource";
    EXPECT_EQ(TextAt("UI/ManufactureDetails/Frame/Title"), "Puffy the Sporeling") << "the card's name";
    EXPECT_FALSE(Shown(std::string(kBand) + "Price/Slot2")) << "two components, two slots";

    // Puffer Patch: 240 spores, 1 Spore Puffer and 18 coins a unit; a tenfold discount.
    ManufactureSave& patch = *planet()->GetManufacture(2);
    patch.isLocked = false;
    SetCards({{kDiscount, 1, 0}});
    planet()->GetStageResources(1)->SetValue(BigInt(24));  // exactly the price: not enough to show green
    planet()->GetManufacture(1)->SetValue(BigInt(5));
    player()->SetMoneySoft(BigInt(10));
    Open(2);
    EXPECT_EQ(TextAt(std::string(kBand) + "Name"), "Puffer Patch");
    EXPECT_EQ(TextAt(std::string(kBand) + "Product/Name"), "Spore Puffer") << "a manufacture";
    struct Slot {
        const char* text;
        const char* colour;
    } slots[] = {{"24", "danger_red"}, {"1", "success_green"}, {"18", "danger_red"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string slot = std::string(kBand) + "Price/Slot" + std::to_string(i);
        ASSERT_TRUE(Shown(slot));
        EXPECT_EQ(TextAt(slot + "/Text"), slots[i].text) << "1 ÷ 10 shows 1; coins take no discount";
        EXPECT_EQ(UI::Find(slot + "/Text")->GetComponent<engine::Text>()->color, Palette::Get(slots[i].colour));
    }
}

TEST_F(ManufactureDetailsTest, TheCardPartUpgradesOrLeadsToTheStoreAsTheCardDetailsDo) {
    SetCards({{kAuto, 2, 0}});
    player()->SetMoneyExperience(BigInt(100));
    player()->SetTempMoneyExperience(BigInt(100));
    Open(1);
    EXPECT_FALSE(Shown(std::string(kCard) + "Store"));
    ASSERT_TRUE(TapAsPlayer(std::string(kCard) + "Upgrade"));
    Frames(30);
    EXPECT_EQ(planet()->GetCardSaveById(kAuto)->currentLevel, 1);
    EXPECT_EQ(player()->MoneyExperience(), BigInt(80));
    EXPECT_FALSE(Shown(kWindow));
    EXPECT_TRUE(Shown("UI/CardLevelUp"));
    ASSERT_TRUE(TapAsPlayer("UI/CardLevelUp/Frame/Content/Continue"));
    Frames(30);

    // Short of copies: "Find more" leaves for the store's chests.
    Open(1);
    EXPECT_EQ(TextAt(std::string(kBand) + "Speed/Value"), "x4") << "the new level";
    ASSERT_TRUE(TapAsPlayer(std::string(kCard) + "Store"));
    Frames(30);
    EXPECT_FALSE(Shown(kWindow));
    EXPECT_FALSE(Shown("UI/CardDetails"));
    EXPECT_TRUE(Shown("UI/Game/StorePage/Store"));
    EXPECT_EQ(planet()->GetCardSaveById(kAuto)->currentLevel, 1);
}

// For people to look at: the window of a manufacture that makes a stage resource, its
// card ready to level up, and of one that makes a manufacture, with a discount.
class ManufactureDetailsShotsTest : public testing_support::ShotsTest {
protected:
    void ShootAll(const std::string& lang) {
        StartIn(lang);
        if (HasFatalFailure() || IsSkipped()) return;
        PlanetSave& p = *planet();
        for (auto& c : p.cards) c->isNew = false;
        p.GetCardSaveById(kAuto)->SetValue(3);
        p.GetCardSaveById(kAuto)->currentLevel = 0;
        p.GetCardSaveById(kDiscount)->SetValue(1);
        p.GetCardSaveById(kPower)->SetValue(1);
        p.GetManufacture(2)->isLocked = false;
        p.GetStageResources(1)->SetValue(BigInt(5000));
        player()->SetMoneyExperience(BigInt(1250));
        player()->SetTempMoneyExperience(BigInt(1250));
        Frames(5);
        ASSERT_TRUE(UI::Click(DetailsButton(1)));
        Shoot("manufacture-details-1", 45);
        Core::UI()->manufactureDetailsPopup.Window()->Hide();
        Frames(5);
        ASSERT_TRUE(UI::Click(DetailsButton(2)));
        Shoot("manufacture-details-2", 45);
    }
};

TEST_F(ManufactureDetailsShotsTest, English) { ShootAll("en"); }
TEST_F(ManufactureDetailsShotsTest, Japanese) { ShootAll("ja"); }
TEST_F(ManufactureDetailsShotsTest, Thai) { ShootAll("th"); }
