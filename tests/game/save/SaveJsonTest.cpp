// The save's own JSON reader: it takes exactly the texts the JSON library takes, with the
// same values, refuses every cut of a save, lets a NUL byte or deep nesting speak first, and
// gives the document the library's meaning of escaped and repeated member names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/ConfigError.h"
#include "game/config/JsonRead.h"
#include "game/save/SaveDocument.h"
#include "game/save/SaveJson.h"
#include "tests/game/save/SaveTestSupport.h"

using namespace zaridid;
using save_test::Fixture;

namespace {

// Equal as trees, member order and number kinds included (the library's == calls 1 and 1u
// equal).
void ExpectSameTree(const Json& ours, const Json& theirs, const std::string& at = "") {
    ASSERT_EQ(ours.type(), theirs.type()) << "at " << at;
    if (ours.is_object()) {
        ASSERT_EQ(ours.size(), theirs.size()) << "at " << at;
        auto a = ours.begin();
        for (auto b = theirs.begin(); b != theirs.end(); ++a, ++b) {
            ASSERT_EQ(a.key(), b.key()) << "at " << at;
            ExpectSameTree(a.value(), b.value(), at + "." + b.key());
        }
    } else if (ours.is_array()) {
        ASSERT_EQ(ours.size(), theirs.size()) << "at " << at;
        for (size_t i = 0; i < ours.size(); ++i) ExpectSameTree(ours[i], theirs[i], at + "[" + std::to_string(i) + "]");
    } else {
        EXPECT_EQ(ours, theirs) << "at " << at;
    }
}

// Ours against the library on one text: both take it with the same tree, or both refuse it
// (ours with a ConfigError for the whole document).
void ExpectAsTheLibrary(const std::string& text) {
    SCOPED_TRACE(testing::PrintToString(text));
    const bool theirs = Json::accept(text);
    try {
        SaveJson::Document doc(text, "save", SaveDocument::kMaxDepth);
        ASSERT_TRUE(theirs) << "we took a text the library refuses";
        ExpectSameTree(SaveJson::ToJson(doc.Root()), Json::parse(text));
    } catch (const ConfigError& e) {
        EXPECT_FALSE(theirs) << "we refused a text the library takes: " << e.what();
        EXPECT_EQ(e.member, "");
    }
}

TEST(SaveJsonTest, TakesWhatTheJsonLibraryTakesWithTheSameValues) {
    const std::vector<std::string> texts = {
        // numbers: the kind follows the library's 64-bit rule
        "0", "-0", "7", "-7", "18446744073709551615", "18446744073709551616", "-9223372036854775808",
        "-9223372036854775809", "123456789012345678901234567890", "3.0", "-2.5e-3", "1E2", "1e+2", "0.1e-400",
        "1e309", "-1e309", "01", "1.", ".5", "+1", "-", "1e", "1e+", "0x10", "1.5.2", "2147483648",
        // texts: escapes, surrogates and UTF-8 as they must be
        R"("plain")", R"("")", R"("\"\\\/\b\f\n\r\t")", R"("\u0041\u00e9\u20AC")", R"("\ud83d\ude00")",
        R"("\u0000 inside")", R"("\ud83d")", R"("\ude00")", R"("\ud83d\u0041")", R"("\u12")", R"("\x41")",
        "\"caf\xC3\xA9 \xE3\x81\x82 \xF0\x9F\x98\x80\"", "\"\xC3\"", "\"\xC0\xAF\"", "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"", "\"\xE0\x80\xAF\"", "\"\xFF\"", "\"tab\tinside\"", "\"del\x7F\"", "\"open",
        // structure
        "{}", "[]", " \t\r\n{ \"a\" : [ 1 , {\"b\":null} , true , false ] } \n", "{\"a\":1,}", "[1,]", "[,1]",
        "{\"a\" 1}", "{a:1}", "{\"a\":1 \"b\":2}", "[1 2]", "{\"a\":1}}", "[[]]]", "", "   ", "nul", "truex",
        "true false", "{\"a\":1} x", "\xEF\xBB\xBF{\"a\":1}", "\xEF\xBB{}", " \xEF\xBB\xBF{}", "/* c */ {}",
        // repeated names: the first's place, the last's value; escapes decoded before comparing
        R"({"a":1,"b":2,"a":3})", R"({"a":{"x":1},"a":[2],"c":0,"a":{"y":3}})", R"({"\u0061":1,"a":2})",
        R"({"a":1,"A":2})", R"({"":1,"":2})",
    };
    for (const std::string& text : texts) ExpectAsTheLibrary(text);

    // An object longer than any the game writes, with names given twice far apart.
    std::string longObject = "{";
    for (int i = 0; i < 200; ++i) longObject += "\"k" + std::to_string(i % 150) + "\":" + std::to_string(i) + ",";
    longObject.back() = '}';
    ExpectAsTheLibrary(longObject);
}

TEST(SaveJsonTest, EveryCutOfASaveIsRefusedAsTheLibraryRefusesIt) {
    const std::string good = Fixture("good.json");
    for (size_t n = 0; n < good.size(); ++n) ExpectAsTheLibrary(good.substr(0, n));
}

// The scan ran before the parser: a NUL byte anywhere, or nesting too deep, is the error
// even where the text broke earlier.
TEST(SaveJsonTest, ANulByteOrTooDeepANestingIsTheErrorWhereverTheTextBreaks) {
    auto nested = [](int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); };
    const std::string nul(1, '\0');
    struct Case {
        std::string text;
        const char* detail;  // the start of the message; empty: taken
    };
    const int deepest = SaveDocument::kMaxDepth;
    for (const Case& c : std::vector<Case>{
             {nested(deepest), ""},
             {nested(deepest + 1), "the document nests deeper than"},
             {"{\"a\":tru,\"b\":" + nested(deepest + 1) + "}", "the document nests deeper than"},
             {"{\"a\":tru}" + nul, "a NUL byte at offset 9"},
             {"[\"a" + nul + "b\"]", "a NUL byte at offset 3"},
             {"[1]" + nul + "]", "a NUL byte at offset 3"},  // the library stops at a NUL
             {"[1,,2]" + nested(deepest + 1) + nul, "the document nests deeper than"},
             {"[1,,2]" + nul + nested(deepest + 1), "a NUL byte at offset 6"},
             {"[1,,2]", "malformed JSON"},
         }) {
        SCOPED_TRACE(testing::PrintToString(c.text.substr(0, 80)));
        try {
            SaveJson::Document doc(c.text, "save", deepest);
            EXPECT_STREQ(c.detail, "") << "taken";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.detail.rfind(c.detail, 0), 0u) << e.detail;
            EXPECT_NE(*c.detail, '\0') << e.what();
        }
    }
}

class SaveJsonDocumentTest : public save_test::SaveTest {
protected:
    // good.json with `from` replaced by `to`, read into a new player data.
    PlayerData& ReadEdited(const std::string& from, const std::string& to) {
        std::string text = Fixture("good.json");
        size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        loaded_ = std::make_unique<PlayerData>(&Core::Context());
        SaveDocument::Read(text, *loaded_);
        return *loaded_;
    }
    std::unique_ptr<PlayerData> loaded_;
};

// Names and texts mean after their escapes what they mean written plainly, a name given
// twice takes its last value at its first place (where a later member may still set the
// same field), and amounts keep every digit.
TEST_F(SaveJsonDocumentTest, EscapedRepeatedAndLongTextsMeanWhatTheyAlwaysMeant) {
    const std::string huge = std::string(300, '7');
    EXPECT_EQ(ReadEdited(R"("MoneyHardStr":"25")", R"("\u004DoneyHardStr":"31")").MoneyHard(), BigInt(31));
    EXPECT_EQ(ReadEdited(R"("MoneyHardStr":"25")", R"("moneyhardstr":"32")").MoneyHard(), BigInt(32));
    EXPECT_EQ(ReadEdited(R"("MoneyHardStr":"25")", "\"MoneyHardStr\":\"" + huge + "\"").MoneyHard(),
              BigInt::Parse(huge));
    EXPECT_EQ(ReadEdited(R"("MoneyHardStr":"25")", R"("MoneyHardStr":"1","MoneyHardStr":"2")").MoneyHard(),
              BigInt(2));
    EXPECT_EQ(ReadEdited(R"("Uid":"starter")", R"("Uid":"caf\u00e9 \ud83d\ude00\n\"")").OffersQueue._data[0].Uid,
              "caf\xC3\xA9 \xF0\x9F\x98\x80\n\"");
    // "registrationTime" sets t0 again: the repeated t0 is applied where the first one stood.
    EXPECT_EQ(ReadEdited(R"("t0":5,)", R"("t0":5,"registrationTime":7,"t0":9,)").Timers.t0, 7);
    EXPECT_EQ(ReadEdited(R"("t0":5,)", R"("registrationTime":7,"t0":9,)").Timers.t0, 9);
}

// Numbers reach the fields by the configuration's rules, whatever kind the text makes of them.
TEST_F(SaveJsonDocumentTest, NumbersOfEveryKindReachTheirFieldsByTheUsualRules) {
    struct Case {
        const char* number;
        bool taken;
        int64_t t0;
    };
    for (const Case& c : std::vector<Case>{{"9223372036854775807", true, INT64_MAX},
                                           {"-9223372036854775808", true, INT64_MIN},
                                           {"-0", true, 0},
                                           {"4.0", true, 4},
                                           {"1e3", true, 1000},
                                           {"4.5", false, 0},
                                           {"9223372036854775808", false, 0},
                                           {"18446744073709551616", false, 0},
                                           {"\"5\"", false, 0},
                                           {"null", false, 0}}) {
        SCOPED_TRACE(c.number);
        try {
            EXPECT_EQ(ReadEdited(R"("t0":5,)", std::string("\"t0\":") + c.number + ",").Timers.t0, c.t0);
            EXPECT_TRUE(c.taken);
        } catch (const ConfigError& e) {
            EXPECT_FALSE(c.taken) << e.what();
            EXPECT_EQ(e.member, "Timers.t0");
        }
    }
}

}  // namespace
