// The card screens in the real game: the Cards tab and its badge, a card's details and its
// upgrade for experience (and through the exchange when experience is short), the level-up
// window, and the manufacture cell's way to its card.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/UIDriver.h"
#include "game/config/CardsData.h"
#include "game/config/GameData.h"
#include "game/config/ManufacturesData.h"
#include "game/model/CardSave.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/ui/AdvancedButton.h"
#include "game/ui/UICore.h"
#include "game/ui/cards/UICardsWindow.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

// Ends in a slash, so a group and cell name follow it directly: kGrid + "Owned/Grid/Card_101". The
// window paths below end without one, and their users add "/Frame/...".
constexpr const char* kGrid = "UI/Game/CardsPage/Cards/List/Content/";
constexpr const char* kDetails = "UI/CardDetails/Frame/Content/";
constexpr const char* kLevelUp = "UI/CardLevelUp";
constexpr const char* kExchange = "UI/ResourceExchange";
constexpr const char* kDetailsButton = "UI/Game/Main/Stages/Stage1/List/Content/Cell_1/Details";
// The first manufacture's Automatization card, open from level 1 (Common: 20 experience for
// its first upgrade, goals 2, 4, ...).
constexpr int kCard = 101;

// Runs the real game with an emptied card collection, so each test states only the copies, levels
// and experience it depends on.
class CardScreensTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame();
        // A fatal assertion or a skip inside StartGame leaves only that call, so SetUp has to
        // check for it before it touches the planet.
        if (HasFatalFailure() || IsSkipped()) return;
        // Every card goes back to no copies, no mark and level 0. The mark is cleared after
        // SetValue because a change of the count can set it, as the badge test shows.
        for (auto& c : planet()->cards) {
            c->SetValue(0);
            c->isNew = false;
            c->currentLevel = 0;
        }
        Frames(2);
    }
    // The lookup is dereferenced unchecked, so the id must be a card that the planet has.
    CardSave& Card(int id) { return *planet()->GetCardSaveById(id); }
    // Sets both experience amounts to the same value, so that they agree whichever of them a
    // screen reads.
    void SetExperience(int64_t xp) {
        player()->SetMoneyExperience(BigInt(xp));
        player()->SetTempMoneyExperience(BigInt(xp));
    }
    static std::string TextAt(const std::string& path) {
        engine::GameObject* obj = UI::Find(path);
        auto* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
        return text ? std::string(text->GetText()) : "<none>";
    }
    // Opens the card's details from the Cards tab, as the player would.
    void OpenDetails(const std::string& group, int id) {
        // The tab is tapped only when the page is not up yet, so a test can call this more than
        // once. A failed assertion in here returns from the helper alone; the calling test carries
        // on.
        if (!Shown("UI/Game/CardsPage/Cards")) {
            ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Cards"));
        }
        Frames(30);
        // "Owned" and 101 give ".../Content/Owned/Grid/Card_101". The group must be the one the
        // card is in at that moment.
        ASSERT_TRUE(TapAsPlayer(kGrid + group + "/Grid/Card_" + std::to_string(id)));
        Frames(30);
        ASSERT_TRUE(Shown("UI/CardDetails"));
    }
};

// Three copies cover the first goal of 2, and 100 experience covers the price of 20, so the
// upgrade goes straight through without the exchange.
TEST_F(CardScreensTest, OpensACardFromTheTabAndUpgradesIt) {
    Card(kCard).SetValue(3);
    SetExperience(100);
    Frames(5);
    OpenDetails("Owned", kCard);
    EXPECT_EQ(TextAt(kGrid + std::string("Owned/Grid/Card_101/Progress/Caption")), "3 / 2");
    EXPECT_EQ(TextAt(std::string(kDetails) + "Attributes/Current/Value"), "x2");
    EXPECT_EQ(TextAt(std::string(kDetails) + "Attributes/Next/Value"), "x4");
    EXPECT_EQ(TextAt(std::string(kDetails) + "Price/Value"), "20");
    // With enough copies the window offers the upgrade and keeps the way to more copies hidden.
    EXPECT_FALSE(Shown(std::string(kDetails) + "Store"));

    ASSERT_TRUE(TapAsPlayer(std::string(kDetails) + "Upgrade"));
    Frames(30);
    EXPECT_EQ(Card(kCard).currentLevel, 1);
    // 100 held less the price of 20.
    EXPECT_EQ(player()->MoneyExperience(), BigInt(80));
    EXPECT_EQ(Card(kCard).Value(), 3) << "copies are never spent";
    EXPECT_FALSE(Shown("UI/CardDetails"));
    ASSERT_TRUE(Shown(kLevelUp));
    EXPECT_EQ(TextAt(std::string(kLevelUp) + "/Frame/Content/Old"), "x2");
    EXPECT_EQ(TextAt(std::string(kLevelUp) + "/Frame/Content/New"), "x4");
    ASSERT_TRUE(TapAsPlayer(std::string(kLevelUp) + "/Frame/Content/Continue"));
    Frames(30);
    EXPECT_FALSE(Shown(kLevelUp));
    // The 3 copies stay while the goal moves from 2 to 4, so the same card that was ready is now
    // one copy short.
    EXPECT_EQ(TextAt(kGrid + std::string("Owned/Grid/Card_101/Progress/Caption")), "3 / 4") << "the next goal";
    // currentLevel counts from 0 and the label from 1, so level 1 reads "Lv. 2".
    EXPECT_EQ(TextAt(kGrid + std::string("Owned/Grid/Card_101/Level/Text")), "Lv. 2");
}

// The 2 copies meet the goal exactly, which leaves experience as the only thing lacking: 20 needed
// less 5 held is 15.
TEST_F(CardScreensTest, ShortOfExperienceTheExchangeCompletesTheUpgrade) {
    Card(kCard).SetValue(2);
    SetExperience(5);
    // Plenty of hard money, so the exchange can be paid for and its price does not decide the
    // test.
    player()->SetMoneyHard(BigInt(100000), true);
    OpenDetails("Owned", kCard);
    ASSERT_TRUE(TapAsPlayer(std::string(kDetails) + "Upgrade"));
    Frames(30);
    ASSERT_TRUE(Shown(kExchange)) << "15 experience short";
    EXPECT_EQ(TextAt(std::string(kExchange) + "/Frame/Content/Lacking/Amount"), "15");
    EXPECT_EQ(Card(kCard).currentLevel, 0) << "nothing before the exchange";
    ASSERT_TRUE(TapAsPlayer(std::string(kExchange) + "/Frame/Content/Exchange/ExchangeButton"));
    Frames(30);
    EXPECT_EQ(Card(kCard).currentLevel, 1);
    // The 5 held and the 15 exchanged are spent together: 5 + 15 - 20 = 0.
    EXPECT_EQ(player()->MoneyExperience(), BigInt(0));
    EXPECT_TRUE(Shown(kLevelUp));
}

TEST_F(CardScreensTest, AClosedExchangeOrMissingCopiesUpgradeNothing) {
    Card(kCard).SetValue(2);
    SetExperience(5);
    player()->SetMoneyHard(BigInt(100000), true);
    OpenDetails("Owned", kCard);
    ASSERT_TRUE(TapAsPlayer(std::string(kDetails) + "Upgrade"));
    Frames(30);
    ASSERT_TRUE(TapAsPlayer(std::string(kExchange) + "/Frame/Close"));
    Frames(30);
    // Closing the exchange drops the pending upgrade: the level stays, the 5 experience are kept
    // and no level-up window follows.
    EXPECT_EQ(Card(kCard).currentLevel, 0);
    EXPECT_EQ(player()->MoneyExperience(), BigInt(5));
    EXPECT_FALSE(Shown(kLevelUp));

    // One copy of two: the way to more copies instead of the upgrade.
    Card(102).SetValue(1);
    // Far more than the upgrade costs, so the missing copy is the only thing that can hold it
    // back.
    SetExperience(1000);
    Frames(70);
    OpenDetails("Owned", 102);
    EXPECT_TRUE(Shown(std::string(kDetails) + "Store"));
    EXPECT_FALSE(Shown(std::string(kDetails) + "Upgrade"));
}

TEST_F(CardScreensTest, LockedCardsOpenNothing) {
    const GameData& data = *Core::GameData();
    const CardData* locked = nullptr;
    // Keeps the last card that opens above the planet's level. The loop takes references, so the
    // pointer goes to the entry in the game data and not to a copy that ends with the loop.
    for (const CardData& c : data.Cards.cards)
        if (c.openOnLevel > planet()->currentLevel) locked = &c;
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Cards"));
    Frames(30);
    const std::string cell = kGrid + std::string("Locked/Grid/Card_") + std::to_string(locked->id);
    ASSERT_NE(UI::Find(cell), nullptr);
    EXPECT_TRUE(Shown(cell + "/Lock/Text"));
    // The result of the click is left unchecked on purpose: whether or not the cell takes it, no
    // details window may open.
    UI::Click(cell);
    Frames(30);
    EXPECT_FALSE(Shown("UI/CardDetails"));
}

// Going from no copies to one marks a card as new, and the badge counts the marked cards: two
// here. Opening the page keeps the marks; going to another tab clears them.
TEST_F(CardScreensTest, NewCardsBadgeUntilTheCollectionIsLeft) {
    const std::string badge = "UI/Game/TabBar/Cards/Badge";
    EXPECT_FALSE(Shown(badge));
    Card(kCard).SetValue(1);
    Card(102).SetValue(1);
    Frames(2);
    ASSERT_TRUE(Shown(badge));
    EXPECT_EQ(TextAt(badge + "/Text"), "2");

    ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Cards"));
    Frames(30);
    EXPECT_TRUE(Shown(kGrid + std::string("Owned/Grid/Card_101/New"))) << "marked while the page is open";
    EXPECT_TRUE(Card(kCard).isNew);
    ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Main"));
    Frames(2);
    EXPECT_FALSE(Card(kCard).isNew);
    EXPECT_FALSE(Card(102).isNew);
    EXPECT_FALSE(Shown(badge));
}

TEST_F(CardScreensTest, DetailsButtonOpensTheManufactureCardAndShowsAnUpgrade) {
    const std::string mark = std::string(kDetailsButton) + "/UpgradeMark";
    const ManufactureData* first = Core::GameData()->Manufactures.GetManufactureById(1);
    ASSERT_NE(first, nullptr);
    // Ties kCard to the configuration: the details button belongs to manufacture 1, so the cases
    // below mean something only while its Automatization card is this one.
    ASSERT_EQ(first->cards.Get(CardUpgradeType::Automatization)->id, kCard);
    ASSERT_TRUE(Shown(kDetailsButton));
    // The goal is 2 copies at level 0 and 4 at level 1. The cases stand on both sides of each
    // goal, and 3 copies at level 1 show that the goal moves with the level.
    struct Case {
        int copies, level;
        bool mark;
    } cases[] = {{0, 0, false}, {1, 0, false}, {2, 0, true}, {3, 1, false}, {4, 1, true}};
    for (const Case& c : cases) {
        Card(kCard).SetValue(c.copies);
        // The level is written directly instead of being reached by upgrades, so each case holds
        // by itself and costs no experience.
        Card(kCard).currentLevel = c.level;
        Frames(2);
        EXPECT_EQ(Shown(mark), c.mark) << c.copies << " copies at level " << c.level;
    }
    ASSERT_TRUE(TapAsPlayer(kDetailsButton));
    Frames(30);
    ASSERT_TRUE(Shown("UI/ManufactureDetails")) << "the manufacture around its card";
    EXPECT_EQ(TextAt("UI/ManufactureDetails/Frame/Title"), "Puffy the Sporeling");
    EXPECT_FALSE(Shown("UI/CardDetails"));
}

TEST_F(CardScreensTest, SortSwitchReordersTheGroups) {
    // One copy of each card open at this level, so that all of them are in the Owned group, which
    // is the one read below.
    for (const CardData& c : Core::GameData()->Cards.cards)
        if (c.openOnLevel <= planet()->currentLevel) Card(c.id).SetValue(1);
    ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Cards"));
    Frames(30);
    // Reads the order on screen from the order of the grid's children. "Card_101" without its
    // first five characters is the id 101, which leads to the card's rarity as a number.
    auto rarities = [&] {
        std::vector<int> r;
        for (const auto& child : UI::Find(kGrid + std::string("Owned/Grid"))->Children())
            r.push_back(int(Core::GameData()->Cards.GetCardById(std::stoi(child->Name().substr(5)))->rarity));
        return r;
    };
    ASSERT_TRUE(TapAsPlayer("UI/Game/CardsPage/Cards/Header/SortRarity"));
    Frames(5);
    std::vector<int> sorted = rarities();
    // Equal neighbours pass, so cards of one rarity may stand in any order among themselves.
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    // Without this a grid of a single rarity would count as sorted and the test would prove
    // nothing.
    EXPECT_GT(sorted.back(), sorted.front()) << "the level's cards are of more than one rarity";
}

// The switch and the page agree whichever moves first, and the active position ignores taps.
TEST_F(CardScreensTest, TheSortSwitchAndThePageAgree) {
    ASSERT_TRUE(TapAsPlayer("UI/Game/TabBar/Cards"));
    Frames(30);
    UICardsWindow& page = *Core::UI()->cardsWindow.Get();
    // Reads the state held by the button itself, to compare it with the page's own SortBy. The
    // name must be a button under the header, as nothing is checked on the way.
    auto state = [](const char* name) {
        return UI::Find(std::string("UI/Game/CardsPage/Cards/Header/") + name)->GetComponent<AdvancedButton>()->State();
    };
    EXPECT_EQ(page.SortBy(), CardSortBy::CardUpgradeType);
    EXPECT_EQ(state("SortType"), ButtonState::Active);
    ASSERT_TRUE(TapAsPlayer("UI/Game/CardsPage/Cards/Header/SortRarity"));
    EXPECT_EQ(page.SortBy(), CardSortBy::Rarity);
    EXPECT_EQ(state("SortType"), ButtonState::Normal);
    EXPECT_EQ(state("SortRarity"), ButtonState::Active);
    // The tap must still land on the active position; what it may not do is change the sorting or
    // flip it back.
    ASSERT_TRUE(TapAsPlayer("UI/Game/CardsPage/Cards/Header/SortRarity"));
    EXPECT_EQ(page.SortBy(), CardSortBy::Rarity);

    page.SetSortBy(CardSortBy::CardUpgradeType);  // from code, as the tutorial may
    EXPECT_EQ(state("SortType"), ButtonState::Active);
    EXPECT_EQ(state("SortRarity"), ButtonState::Normal);
    // After a change from code the other position has to take taps again, not merely look as if it
    // did.
    ASSERT_TRUE(TapAsPlayer("UI/Game/CardsPage/Cards/Header/SortRarity"));
    EXPECT_EQ(page.SortBy(), CardSortBy::Rarity);
}

}  // namespace
