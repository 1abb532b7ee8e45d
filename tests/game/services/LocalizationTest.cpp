/*
 * Checks the localization component on small hand-written tables and then checks the game's real
 * table. The helpers read that table independently of the component, so the last two tests can
 * compare what the file says with what was loaded. MarkupMismatch compares a translation with its
 * English text and is itself tested on made-up pairs before it is relied on for the table.
 * ReadGameTable gathers faults instead of failing and keeps only rows with all their columns,
 * which lets its callers index the texts directly.
 */
#include "game/services/Localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Resources.h"
#include "engine/render/TextUnicode.h"
#include "engine/ui/RichText.h"
#include "game/numbers/NUtils.h"
#include "tests/support/EngineFixture.h"

using namespace zaridid;
using PL = Localization::PseudoLanguage;

namespace {
class LocalizationTest : public testing_support::EngineTest {
protected:
    // Init is left to the test, because the missing-resource test needs a component that has not
    // loaded the game's table.
    Localization& Make() { return ActiveScene().CreateObject("Loc").AddComponent<Localization>(); }
};

// What a translation must keep of the English text: every placeholder ("{0}", "{2:mm}"; a
// translation may repeat one, FormatFirst fills them all) and exactly the same rich-text
// tags, properly opened and closed. Returns what is wrong, or nothing.
std::string MarkupMismatch(const std::string& english, const std::string& translated) {
    // Digits must follow the brace directly and a format may come after a colon, so "{0}" and
    // "{0:%h}" match while a brace with a zero-width space before the digit does not.
    static const std::regex placeholder(R"(\{\d+(?::[^}]*)?\})");
    // Only color, size and b count as tags. A tag name split by a zero-width space does not match,
    // so its opening partner is later reported as left open.
    static const std::regex tag(R"(</?(?:color|size|b)(?:=[^>]*)?>)");
    // A set, because order and repeats do not matter: "{1} of {0}" equals "{0} of {1}", but
    // "{0}/{0}" lacks {1} and differs from "{0}/{1}".
    auto placeholders = [](const std::string& s) {
        std::set<std::string> out;
        for (std::sregex_iterator it(s.begin(), s.end(), placeholder), end; it != end; ++it) out.insert(it->str());
        return out;
    };
    // A list in text order with repeats kept: the nesting check needs the order and the final
    // comparison needs the number of each tag.
    auto tags = [](const std::string& s) {
        std::vector<std::string> out;
        for (std::sregex_iterator it(s.begin(), s.end(), tag), end; it != end; ++it) out.push_back(it->str());
        return out;
    };
    if (placeholders(english) != placeholders(translated)) return "placeholders differ from the English text";
    std::vector<std::string> en = tags(english), tr = tags(translated);
    // Each closing tag must end an open tag of its kind.
    std::vector<std::string> open;
    for (const std::string& t : tr) {
        // Cuts the tag down to its bare name: "<color=#2A9E45>" and "</color>" both become
        // "color", so an opening tag and its closing tag can be matched.
        std::string kind = t.substr(t[1] == '/' ? 2 : 1);
        kind = kind.substr(0, kind.find_first_of("=>"));
        if (t[1] != '/') {
            open.push_back(kind);
        } else {
            // Searches from the most recently opened tag backwards, so a closing tag pairs with
            // the nearest open one of its kind. It need not be the innermost tag: overlapping b
            // and color tags pass as long as each one is closed.
            auto it = std::find(open.rbegin(), open.rend(), kind);
            if (it == open.rend()) return "closes a " + kind + " tag that is not open";
            // erase needs a forward iterator, and the base of a reverse iterator points one
            // element further on; stepping once before taking the base lands on the element that
            // was found.
            open.erase(std::next(it).base());
        }
    }
    if (!open.empty()) return "leaves a " + open.back() + " tag open";
    // Word order may move tags around in a translation, so both lists are sorted and compared as
    // collections. This has to come after the nesting check, which relies on the original order of
    // tr.
    std::sort(en.begin(), en.end());
    std::sort(tr.begin(), tr.end());
    if (en != tr) return "rich-text tags differ from the English text";
    // Catches a stray brace that the placeholder pattern passes over: "{0}} left" still yields the
    // placeholder {0}, but has one opening and two closing braces.
    if (std::count(translated.begin(), translated.end(), '{') != std::count(translated.begin(), translated.end(), '}'))
        return "unbalanced braces";
    return "";
}

// The game's table as the file has it: key -> the fourteen texts in column order.
struct RawTable {
    // Holds the key column's title too, so language i stands at header[i + 1], while in rows the
    // key is split off and language i is texts[i].
    std::vector<std::string> header;
    std::vector<std::pair<std::string, std::vector<std::string>>> rows;
    // Faults are collected here with their line numbers, so that one run reports them all instead
    // of stopping at the first.
    std::vector<std::string> problems;
};

RawTable ReadGameTable() {
    RawTable t;
    auto text = engine::Resources::LoadText(Localization::LOCALIZATION_PATH);
    if (!text) {
        t.problems.push_back("the table does not load");
        return t;
    }
    std::istringstream in(*text);
    std::string line;
    std::set<std::string> keys;
    // n grows on blank lines as well, since they are skipped with continue, so the numbers
    // reported are real line numbers of the file.
    for (int n = 1; std::getline(in, line); ++n) {
        std::vector<std::string> fields;
        std::string field;
        std::istringstream cells(line);
        while (std::getline(cells, field, '\t')) fields.push_back(field);
        // getline yields nothing after a final tab, so "a" and "a" plus a tab would both give one
        // field. The empty last field is added by hand, and a missing last text then shows as an
        // empty text, not as a short row.
        if (!line.empty() && line.back() == '\t') fields.push_back("");
        if (n == 1) {
            t.header = fields;
            continue;
        }
        if (line.empty()) continue;
        if (line.find('\r') != std::string::npos) t.problems.push_back("line " + std::to_string(n) + ": carriage return");
        // The key and fourteen texts. A row of another length is left out of rows, so texts[0] to
        // texts[13] exist in each row that is kept.
        if (fields.size() != 15) {
            t.problems.push_back("line " + std::to_string(n) + ": " + std::to_string(fields.size()) + " fields, not 15");
            continue;
        }
        // A repeated key is reported but its row is still kept, so its texts go through the later
        // checks too.
        if (!keys.insert(fields[0]).second) t.problems.push_back("line " + std::to_string(n) + ": key " + fields[0] + " repeats");
        t.rows.push_back({fields[0], std::vector<std::string>(fields.begin() + 1, fields.end())});
    }
    return t;
}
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
    for (auto& c : cases) {
        // The same component switches language again and again, so Turkish and Klingon must
        // actively return to English instead of keeping the language of the case before.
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
    // k1 is a short row, k2 has empty texts in the middle, k3 has them at the end, k4 holds
    // line-break marks, a blank line follows, and k5 has more texts than there are languages plus
    // a carriage return.
    loc.LoadText(
        "key\tru\ten\n"
        "k1\tA\tB\n"
        "k2\tA\t\t\tD\n"
        "k3\tA\t\t\n"
        "k4\tfirst<newline>second\tend<newline>\n"
        "\n"
        "k5\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\r\n");
    auto text = [&](PL lang, const char* key) -> std::string {
        auto* t = loc.Table(lang);
        auto it = t->cues.find(key);
        return it == t->cues.end() ? "<none>" : it->second.value;
    };
    EXPECT_EQ(text(PL::Russian, "k1"), "A");
    EXPECT_EQ(text(PL::English, "k1"), "B");
    EXPECT_EQ(text(PL::French, "k1"), "<none>");
    // The two empty texts of k2 are stored as empty because "D" comes after them, so the trimming
    // does not reach them and "D" keeps its column.
    EXPECT_EQ(text(PL::English, "k2"), "");
    EXPECT_EQ(text(PL::SpanishLAT, "k2"), "");
    EXPECT_EQ(text(PL::SpanishUA, "k2"), "D");
    EXPECT_EQ(text(PL::English, "k3"), "<none>") << "trailing tabs are trimmed away";
    EXPECT_EQ(text(PL::Russian, "k4"), "first\nsecond");
    EXPECT_EQ(text(PL::English, "k4"), "end") << "a line break at the very end is lost to the trimming";
    // Thai is the last of the fourteen languages, so texts 15 and 16 of the row are ignored.
    EXPECT_EQ(text(PL::Thai, "k5"), "14");
    EXPECT_EQ(text(PL::Italian, "k5"), "13");
    EXPECT_EQ(loc.Table(PL::English)->cues.count("key"), 0u) << "the header line is skipped";
}

TEST_F(LocalizationTest, ATableThatMissesALanguageOrAKeyNamesItsFirstFaultyLine) {
    auto& loc = Make();
    loc.Init();
    EXPECT_EQ(loc.LoadProblem(), "") << "the game's own table";
    const std::string header = "key\tru\ten\tes-eu\tes-la\tpt-br\tpt-eu\tfr\tde\tja\tko\tzh-s\tzh-t\tit\tth\n";
    // Starts with the tab that follows a key, so a letter put in front of it makes a complete row.
    const std::string full = "\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\n";
    const std::pair<std::string, std::string> cases[] = {
        {header + "a" + full + "b" + full, ""},
        {"key\tru\ten\n" + std::string("a") + full, "line 1: the header"},
        {header + "a" + full + "b\tonly one\n", "line 3: \"b\" has 1 texts"},
        // A row without its key reads as one text short (the line is trimmed first).
        {header + "a" + full + full, "line 3: \"1\" has 13 texts"},
    };
    // One component loads all the tables in turn, so a problem left by one load must not show up
    // in the next.
    for (const auto& [table, problem] : cases) {
        loc.LoadText(table);
        if (problem.empty()) {
            EXPECT_EQ(loc.LoadProblem(), "");
        } else {
            EXPECT_NE(loc.LoadProblem().find(problem), std::string::npos) << problem << " / " << loc.LoadProblem();
        }
    }
}

TEST_F(LocalizationTest, MissingKeyLogsTwoErrorsAndShowsTheKey) {
    auto& loc = Make();
    loc.Init();
    loc.LoadText("key\n"
                 "k\tA\tB\n");
    // The row has only Russian and English texts, so the key exists in the table but has no entry
    // for French.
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
    // The callback also runs when the load fails, and before Load returns: no frame has passed
    // here.
    EXPECT_TRUE(called);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Info,
                               "Localization Load Failed :: can't load file Localizations/nothing_here"));
    loc.SetLanguage(PL::English);
    EXPECT_EQ(loc.Get("anything"), "anything");
}

TEST_F(LocalizationTest, LanguageSetsTheDecimalSeparatorOfTheMoneyNotation) {
    auto& loc = Make();
    loc.Init();
    loc.SetLanguage(PL::German);
    // The last digits are cut to one decimal, 1234 being 1.2K, and only the separator depends on
    // the language.
    EXPECT_EQ(NUtils::FormatMoney(BigInt(1234)), "1,2K");
    loc.SetLanguage(PL::Japanese);
    EXPECT_EQ(NUtils::FormatMoney(BigInt(1234)), "1.2K");
    // FormatMoney takes no language, so the separator is state shared with other code; English
    // puts the point back for the tests that follow.
    loc.SetLanguage(PL::English);
}

TEST_F(LocalizationTest, MarkupCheckCatchesLostPlaceholdersAndBrokenTags) {
    const std::string zwsp = "\u200B";
    struct Case {
        std::string english, translated;
        bool fine;
    } cases[] = {
        {"Get {0} coins", "Получи {0} монет", true},
        {"{0} of {1}", "{1} из {0}", true},
        {"{0:%h} {1}", "{0:%h}{1}", true},
        {"{0}/{1}", "{0}/{0}", false},
        {"Get {0} coins", "Получи монеты", false},
        {"Tap <color=#2A9E45>Buy</color>", "แตะ <color=#2A9E45>ซื้อ</color>", true},
        {"+{0}/<size={1}>sec</size>", "+{0}/<size={1}>" + zwsp + "วินาที</size>", true},
        {"Tap <color=#2A9E45>Buy</color>", "แตะ <color=#2A9E45>ซื้อ", false},
        {"Tap <color=#2A9E45>Buy</color>", "แตะ <color=#FF0000>ซื้อ</color>", false},
        {"Tap <color=#2A9E45>Buy</color>", "แตะ <color=#2A9E45>ซื้อ</co" + zwsp + "lor>", false},
        {"Tap <color=#2A9E45>Buy</color>", "แตะ ซื้อ", false},
        {"<b>x</b>", "</b>x<b>", false},
        {"{0} left", "{" + zwsp + "0} เหลือ", false},
        {"{0} left", "{0}} осталось", false},
    };
    // Only whether a fault is found is compared, not which one, so the wording of the messages can
    // change freely.
    for (const Case& c : cases)
        EXPECT_EQ(MarkupMismatch(c.english, c.translated).empty(), c.fine) << c.english << " -> " << c.translated;
}

TEST_F(LocalizationTest, GameTableHasEveryLanguageOfEveryKeyWithTheEnglishMarkup) {
    RawTable t = ReadGameTable();
    // Reports each fault without stopping, so the rows that could be read are still checked below.
    for (const std::string& p : t.problems) ADD_FAILURE() << p;
    ASSERT_FALSE(t.rows.empty());
    auto& loc = Make();
    loc.Init();
    const std::vector<PL>& langs = loc.Languages();
    // Must hold before the loops: it ties the number of languages to the fourteen texts in each
    // row, which makes texts[i] valid for every language.
    ASSERT_EQ(t.header.size(), langs.size() + 1);
    for (size_t i = 0; i < langs.size(); ++i) EXPECT_EQ(t.header[i + 1], loc.GetLocale(langs[i])) << "header column " << i + 1;
    const size_t en = size_t(loc.GetIndex(PL::English));
    for (const auto& [key, texts] : t.rows) {
        for (size_t i = 0; i < langs.size(); ++i) {
            const std::string& text = texts[i];
            const std::string where = key + " [" + loc.GetLocale(langs[i]) + "]";
            EXPECT_FALSE(text.empty()) << where << ": no text";
            // English is compared with itself as well, which still finds tags left open and
            // unbalanced braces in the source text.
            EXPECT_EQ(MarkupMismatch(texts[en], text), "") << where << ": " << text;
            const Localization::LangData* table = loc.Table(langs[i]);
            ASSERT_NE(table, nullptr);
            auto it = table->cues.find(key);
            static const std::regex lineBreak("<newline>");
            // The file writes a line break as a mark and the loader turns it into a real one, so
            // the raw text gets the same replacement before the two are compared.
            EXPECT_TRUE(it != table->cues.end() && it->second.value == std::regex_replace(text, lineBreak, "\n"))
                << where << ": not loaded as written";
        }
    }
}

// Thai has no spaces between words and lines break only at spaces and zero-width spaces, so
// every longer Thai text carries U+200B between its words; one must never stand before a
// vowel or tone mark (it would take the mark into its own, invisible cluster).
TEST_F(LocalizationTest, ThaiTextsCanWrapAndTheirBreaksNeverSplitACluster) {
    // A stretch of 12 clusters passes and one of 13 fails.
    constexpr size_t kLongestUnbreakable = 12;  // grapheme clusters, about one word and a half
    RawTable t = ReadGameTable();
    ASSERT_FALSE(t.rows.empty());
    // The Thai column among the languages, checked against the header so that a reordered table
    // fails here instead of testing another language.
    const size_t th = 13;
    ASSERT_EQ(t.header[th + 1], "th");
    size_t withBreaks = 0;
    for (const auto& [key, texts] : t.rows) {
        const std::string& text = texts[th];
        for (size_t at = text.find("\u200B"); at != std::string::npos; at = text.find("\u200B", at + 1)) {
            // U+200B takes three bytes in UTF-8, so this is where the character after the break
            // starts.
            size_t next = at + 3;
            // Guards the reads below, which look at the byte before the break and the character
            // after it.
            ASSERT_TRUE(at > 0 && next < text.size()) << key << ": a break at an end of the text";
            char32_t after = engine::unicode::Decode(text, next);
            EXPECT_FALSE(engine::unicode::IsClusterExtend(after)) << key << ": a break before a mark at byte " << at;
            EXPECT_FALSE(engine::unicode::IsBreakingSpace(after) || text[at - 1] == ' ') << key << ": a break beside a space";
            ++withBreaks;
        }
        // Visible text (placeholders filled, as they are before display), split where lines
        // may break: no piece longer than the limit.
        static const std::regex placeholder(R"(\{\d+(?::[^}]*)?\})");
        static const std::regex lineBreak("<newline>");
        // Line-break marks become real breaks, and each placeholder becomes a single digit, so it
        // counts as one character in the run whatever its format was.
        const std::string filled = std::regex_replace(std::regex_replace(text, lineBreak, "\n"), placeholder, "9");
        const std::string plain = engine::ParseRichText(filled, 40).plain;
        size_t run = 0, longest = 0;
        for (size_t i = 0; i < plain.size();) {
            // Decode gets a copy of the position, so i still marks the start of the cluster when
            // ClusterEnd looks for its end.
            size_t k = i;
            const char32_t cp = engine::unicode::Decode(plain, k);
            // Spaces, zero-width spaces and line breaks each end the current run; anything else
            // adds one cluster to it. Marks above or below a letter add nothing, because the loop
            // moves a whole cluster at a time.
            if (engine::unicode::IsBreakingSpace(cp) || cp == 0x200B || cp == '\n') run = 0;
            else longest = std::max(longest, ++run);
            i = engine::unicode::ClusterEnd(plain, i);
        }
        EXPECT_LE(longest, kLongestUnbreakable) << key << ": " << longest << " characters in a row with no break: " << text;
    }
    // If the table held no zero-width space at all, the loop over them would check nothing and
    // still pass.
    EXPECT_GT(withBreaks, 0u);
}
