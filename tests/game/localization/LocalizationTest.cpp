/*
 * Checks how the localization component turns a tab-separated table into one lookup per language,
 * and what it shows when a text or a whole resource is missing. Each test takes a new component
 * from Make, sets it up through Init, Load or LoadText, and then reads by key in the selected
 * language or straight from one language's table. The selected language also reaches beyond the
 * component, into the money formatter.
 */
#include "game/localization/Localization.h"

#include <gtest/gtest.h>

#include "engine/platform/DeviceInfo.h"
#include "game/economy/NUtils.h"
#include "tests/support/EngineFixture.h"

using namespace zaridid;
using PL = Localization::PseudoLanguage;

namespace {
class LocalizationTest : public testing_support::EngineTest {
protected:
    Localization& Make() { return ActiveScene().CreateObject("Loc").AddComponent<Localization>(); }
};
}  // namespace

TEST_F(LocalizationTest, SystemLanguagePicksItsColumnAndUnknownOnesFallBackToEnglish) {
    struct Case {
        const char* system;
        PL lang;
        int column;  // 0-based among the languages
    } cases[] = {{"Spanish", PL::SpanishUA, 3},        {"Portuguese", PL::PortugueseEU, 4},
                 {"Turkish", PL::English, 1},          {"Klingon", PL::English, 1},
                 {"Chinese (Traditional)", PL::ChineseTW, 11}, {"Chinese", PL::ChineseCN, 10},
                 {"Thai", PL::Thai, 13},               {"Russian", PL::Russian, 0}};
    auto& loc = Make();
    loc.Init();
    // One component serves all the cases, so each InitLang has to replace the language chosen by
    // the case before it.
    for (auto& c : cases) {
        loc.InitLang(std::string(c.system));
        EXPECT_EQ(loc.CurrentLang(), c.lang) << c.system;
        EXPECT_EQ(loc.GetIndex(c.lang), c.column) << c.system;
    }
    EXPECT_EQ(loc.GetLocale(PL::PortugueseEU), "pt-br") << "codes are paired by position, as the table has them";
    EXPECT_EQ(loc.GetLocale(PL::SpanishLAT), "es-eu");
}

TEST_F(LocalizationTest, ParsesTheTableByTheFileRules) {
    auto& loc = Make();
    loc.Init();
    loc.LoadText(
        "key\tru\ten\n"
        "k1\tA\tB\n"
        "k2\tA\t\t\tD\n"
        "k3\tA\t\t\n"
        "k4\tfirst<newline>second\tend<newline>\n"
        "\n"
        "k5\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\r\n");
    // Tells an absent cue from an empty one. In k2 the English text is empty but stored, because a
    // later column is filled; in k3 nothing follows it, so no cue exists.
    auto text = [&](PL lang, const char* key) -> std::string {
        auto* t = loc.Table(lang);
        auto it = t->cues.find(key);
        return it == t->cues.end() ? "<none>" : it->second.value;
    };
    EXPECT_EQ(text(PL::Russian, "k1"), "A");
    EXPECT_EQ(text(PL::English, "k1"), "B");
    EXPECT_EQ(text(PL::French, "k1"), "<none>");
    EXPECT_EQ(text(PL::English, "k2"), "");
    EXPECT_EQ(text(PL::SpanishLAT, "k2"), "");
    EXPECT_EQ(text(PL::SpanishUA, "k2"), "D");
    EXPECT_EQ(text(PL::English, "k3"), "<none>") << "trailing tabs are trimmed away";
    EXPECT_EQ(text(PL::Russian, "k4"), "first\nsecond");
    EXPECT_EQ(text(PL::English, "k4"), "end") << "a line break at the very end is lost to the trimming";
    // Value n of k5 sits in 0-based column n - 1, so Thai at column 13 reads 14.
    EXPECT_EQ(text(PL::Thai, "k5"), "14");
    EXPECT_EQ(text(PL::Italian, "k5"), "13");
    EXPECT_EQ(loc.Table(PL::English)->cues.count("key"), 0u) << "the header line is skipped";
}

TEST_F(LocalizationTest, MissingKeyLogsTwoErrorsAndShowsTheKey) {
    auto& loc = Make();
    loc.Init();
    // The header names no language, yet English still finds B, because columns go by position.
    // French lies past the last filled column and has no cue for k.
    loc.LoadText("key\n"
                 "k\tA\tB\n");
    loc.SetLanguage(PL::French);
    EXPECT_EQ(loc.Get("k"), "k");
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "Get key 1k"));
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "Localization.Get: not found value for key=k"));
    loc.SetLanguage(PL::English);
    EXPECT_EQ(loc.Get("k"), "B");
    EXPECT_TRUE(loc.Has("k"));
}

TEST_F(LocalizationTest, MissingResourceIsOneInfoLineAndKeysShowThemselves) {
    auto& loc = Make();
    bool called = false;
    loc.Load("Localizations/nothing_here", [&] { called = true; });
    // The callback has already run when Load returns, and it runs on failure too, so a caller that
    // waits for it can go on.
    EXPECT_TRUE(called);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Info,
                               "Localization Load Failed :: can't load file Localizations/nothing_here"));
    loc.SetLanguage(PL::English);
    EXPECT_EQ(loc.Get("anything"), "anything");
}

TEST_F(LocalizationTest, LanguageSetsTheDecimalSeparatorOfTheMoneyNotation) {
    auto& loc = Make();
    loc.Init();
    // FormatMoney takes no language, so the separator is state outside the component and outlives
    // this test's choice of language.
    loc.SetLanguage(PL::German);
    EXPECT_EQ(NUtils::FormatMoney(BigInt(1234)), "1,2K");
    loc.SetLanguage(PL::Japanese);
    EXPECT_EQ(NUtils::FormatMoney(BigInt(1234)), "1.2K");
    loc.SetLanguage(PL::English);
}
