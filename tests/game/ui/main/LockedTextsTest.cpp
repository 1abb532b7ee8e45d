// What a stage not open yet says about what opens it, on the two-stage fixture with the
// game's own text table: the level first, then the amount its lock panel asks for.
#include <gtest/gtest.h>

#include "engine/platform/Resources.h"
#include "game/services/Localization.h"
#include "game/ui/main/LockedTexts.h"
#include "tests/support/EconomyFixture.h"

using namespace zaridid;

namespace {

// Stage 2 opens at level 3 and then asks for 1500 of stage 1.
class LockedTextsTest : public testing_support::EconomyTest {
protected:
    // The new data must be in place before NewGame, so that the game starts from the changed level
    // and price. Stage 2 is locked through its manufacture, not through the stage itself: index 2
    // in the list carries both the level and the price that the texts quote.
    void SetUp() override {
        EconomyTest::SetUp();
        InstallGameData(testing_support::MakeGameData([](GameData& d) {
            d.StageResources.resources[0].name = "stage_resource_1";
            d.StageResources.resources[1].name = "stage_resource_2";
            ManufactureData& first = d.Manufactures.manufactures[2];
            first.unlockAtLevel = 3;
            first.unlockPrice = {testing_support::MakePrice(ProductType::StageResource, 1, 1500)};
        }));
        NewGame();
        auto table = engine::Resources::LoadText(Localization::LOCALIZATION_PATH);
        // A skip here in SetUp also keeps the test body from running, so no case is compared
        // against an empty table.
        if (!table) GTEST_SKIP() << "no text table";
        text_.LoadText(*table);
    }
    // The planet is fetched on each call, so the text reflects whatever the caller has just set on
    // it.
    std::string Why(int stage) {
        return LockedTexts::Stage(&text_, *data_->StageResources.GetStageResourceById(stage), *data_, planet());
    }
    Localization text_;
};

}  // namespace

TEST_F(LockedTextsTest, AStageSaysTheLevelThenTheAmountThatOpensIt) {
    struct Case {
        const char* name;
        Localization::PseudoLanguage lang;
        int level;
        bool stageLocked;
        int64_t held;
        std::string expected;
    } cases[] = {
        {"below its level", Localization::PseudoLanguage::English, 1, true, 5000, "Opens at level 3"},
        {"the level before", Localization::PseudoLanguage::English, 2, true, 0, "Opens at level 3"},
        {"at its level, still locked", Localization::PseudoLanguage::English, 3, true, 200,
         "Collect 1.5K Spores to unlock the Fizz Bubbles stage!"},
        {"open", Localization::PseudoLanguage::English, 3, false, 0, ""},
        {"in Thai", Localization::PseudoLanguage::Thai, 1, true, 0, "เปิดที่เลเวล 3"},
    };
    // Each pass sets the language, the level, the lock and the held amount, so no case depends on
    // the one before it. The first case holds 5000, more than the 1500 asked, and still gets the
    // level text: the level is checked ahead of the amount.
    for (const Case& c : cases) {
        text_.SetLanguage(c.lang);
        planet().currentLevel = c.level;
        Stage(2).isLocked = c.stageLocked;
        Stage(1).SetValue(BigInt(c.held));
        EXPECT_EQ(Why(2), c.expected) << c.name;
    }
    // Runs with what the last case left: Thai, level 1, nothing held. The first stage must stay
    // silent even so.
    EXPECT_EQ(Why(1), "") << "the first stage is open from the start";
}

TEST(LockedTexts, EveryLanguageNamesTheLevel) {
    auto table = engine::Resources::LoadText(Localization::LOCALIZATION_PATH);
    if (!table) GTEST_SKIP() << "no text table";
    Localization text;
    text.LoadText(*table);
    for (Localization::PseudoLanguage lang : text.Languages()) {
        text.SetLanguage(lang);
        std::string s = LockedTexts::OpensAtLevel(&text, 12);
        // Three separate ways to fail: the number is lost, the placeholder is left unfilled, or
        // the key itself comes back in place of a text.
        EXPECT_NE(s.find("12"), std::string::npos) << text.GetLocale(lang) << ": " << s;
        EXPECT_EQ(s.find("{0}"), std::string::npos) << text.GetLocale(lang);
        EXPECT_NE(s, "locked_opens_at_level") << text.GetLocale(lang);
    }
}
