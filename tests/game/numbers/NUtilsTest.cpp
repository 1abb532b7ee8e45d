/*
 * Checks the short money notation, where 1234 reads "1.2K" and 10^15 reads "1aa". Hand-written
 * examples fix the edges, and random amounts of up to 2500 digits are compared with a second
 * formatter that works on the decimal text alone. Other tests walk the two-letter suffixes, switch
 * the decimal separator, reuse an output buffer and check the power-of-ten tables. The separator
 * is state shared through NUtils, so the fixture sets it to a point before and after each
 * formatting test.
 */
#include "game/numbers/NUtils.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zaridid {
namespace {

BigInt TenTo(uint32_t n) { return BigInt::Pow(BigInt(10), n); }

// Restores the separator so a failing case cannot leak a comma into other tests.
class FormatMoneyTest : public ::testing::Test {
protected:
    void SetUp() override { NUtils::SetDecimalSeparator('.'); }
    void TearDown() override { NUtils::SetDecimalSeparator('.'); }
};

// The notation read off the full decimal text: slow, but obviously right.
std::string NotationFromText(const std::string& text) {
    const bool negative = text[0] == '-';
    const std::string digits = text.substr(negative ? 1 : 0);
    const size_t count = digits.size();
    if (count <= 3) return text;
    // One to three digits stand before the suffix, and a remainder of 0 means three: 1234 gives 1,
    // 12345 gives 2, 123456 gives 3.
    const size_t whole = count % 3 == 0 ? 3 : count % 3;
    std::string out = (negative ? "-" : "") + digits.substr(0, whole);
    // A decimal appears beside a single whole digit and is dropped when zero: 1100 gives "1.1K",
    // 1050 gives "1K", 12345 gives "12K".
    if (whole == 1 && digits[1] != '0') out += std::string(".") + digits[1];
    const size_t group = (count - 1) / 3;
    if (count <= 15) return out + "KMBT"[group - 1];
    // 10^15 has 16 digits, so group is 5 and step 0, "aa". Step 675 is "zz"; at 10^2043 step is
    // 676 and the remainder by 26 brings the first letter back to 'a'.
    const size_t step = group - 5;
    return out + static_cast<char>('a' + step / 26 % 26) + static_cast<char>('a' + step % 26);
}

TEST_F(FormatMoneyTest, ShortNotationCutsTrailingDigits) {
    const std::pair<BigInt, const char*> cases[] = {
        {BigInt(0), "0"},
        {BigInt(42), "42"},
        {BigInt(999), "999"},
        {BigInt(-999), "-999"},
        {BigInt(1000), "1K"},
        {BigInt(1050), "1K"},
        {BigInt(1100), "1.1K"},
        {BigInt(1234), "1.2K"},
        {BigInt(1999), "1.9K"},
        {BigInt(9999), "9.9K"},
        {BigInt(12345), "12K"},
        {BigInt(123456), "123K"},
        {BigInt(999999), "999K"},
        {BigInt(1234567), "1.2M"},
        {BigInt(19999999), "19M"},
        {BigInt(-1234), "-1.2K"},
        {BigInt(-1000), "-1K"},
        {BigInt(-123456789), "-123M"},
        {BigInt::Parse("4560000000"), "4.5B"},
        {TenTo(12), "1T"},
        {BigInt::Parse("999999999999999"), "999T"},
        {TenTo(15), "1aa"},
        {TenTo(16), "10aa"},
        {TenTo(17) * 3 + 1, "300aa"},
        {TenTo(18), "1ab"},
        {TenTo(92) * 7, "700az"},
        {TenTo(93), "1ba"},
        {-TenTo(93) * 55, "-55ba"},
        {TenTo(2042) * 9 + TenTo(2041) * 9, "990zz"},
        {TenTo(2043), "1aa"},
        {TenTo(2046) * 25, "25ab"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(NUtils::FormatMoney(value), expected) << value;
    }
}

TEST_F(FormatMoneyTest, AgreesWithTheFullTextAtAnySize) {
    std::mt19937_64 rng(21);
    for (int i = 0; i < 2000; ++i) {
        // The first 1500 texts have up to 60 digits; the rest can reach 2500, past the 2044 digits
        // where the suffixes start over.
        std::string text(1 + rng() % (i < 1500 ? 60 : 2500), '0');
        // Runs of 0s and 9s put limb edges next to the leading digits.
        for (char& c : text) {
            const auto pick = rng() % 4;
            c = pick == 0 ? '0' : pick == 1 ? '9' : static_cast<char>('0' + rng() % 10);
        }
        // The leading digit must not be 0, since NotationFromText counts each character as a digit
        // while the parsed value has no leading zeros.
        text[0] = static_cast<char>('1' + rng() % 9);
        if (rng() % 2) text.insert(text.begin(), '-');
        const BigInt value = BigInt::Parse(text);
        ASSERT_EQ(NUtils::FormatMoney(value), NotationFromText(text)) << text;
    }
}

TEST_F(FormatMoneyTest, TwoLetterSuffixesRunAaToZzInOrder) {
    std::vector<std::string> suffixes;
    // Powers with 16, 19 and so on up to 2041 digits have one whole digit, so dropping the "1"
    // leaves the suffix.
    for (uint32_t digits = 16; digits <= 2043; digits += 3) {
        std::string text = NUtils::FormatMoney(TenTo(digits - 1));
        ASSERT_EQ(text.substr(0, 1), "1") << digits;
        suffixes.push_back(text.substr(1));
    }
    ASSERT_EQ(suffixes.size(), 26u * 26u);
    EXPECT_EQ(suffixes.front(), "aa");
    EXPECT_EQ(suffixes[1], "ab");
    EXPECT_EQ(suffixes[26], "ba");
    EXPECT_EQ(suffixes.back(), "zz");
    // Strictly rising order also rules out duplicates.
    for (size_t i = 1; i < suffixes.size(); ++i) ASSERT_LT(suffixes[i - 1], suffixes[i]);
    // All three digit counts of a group share its suffix.
    EXPECT_EQ(NUtils::FormatMoney(TenTo(20)), "100ab");
    EXPECT_EQ(NUtils::FormatMoney(TenTo(21)), "1ac");
}

TEST_F(FormatMoneyTest, DecimalSeparatorFollowsTheLanguage) {
    NUtils::SetDecimalSeparator(',');
    EXPECT_EQ(NUtils::DecimalSeparator(), ',');
    EXPECT_EQ(NUtils::FormatMoney(BigInt(1234)), "1,2K");
    EXPECT_EQ(NUtils::FormatMoney(BigInt(-1234)), "-1,2K");
    EXPECT_EQ(NUtils::FormatMoney(BigInt(1000)), "1K");
    EXPECT_EQ(NUtils::FormatMoney(BigInt(12345)), "12K");
    NUtils::SetDecimalSeparator('.');
    EXPECT_EQ(NUtils::FormatMoney(BigInt(1234)), "1.2K");
}

TEST_F(FormatMoneyTest, BufferOverloadReplacesTheContents) {
    std::string out = "left over from the previous frame";
    NUtils::FormatMoney(BigInt(1234567), out);
    EXPECT_EQ(out, "1.2M");
    NUtils::FormatMoney(BigInt(7), out);
    EXPECT_EQ(out, "7");
}

TEST(NUtilsTables, PowersOfTenAtEachSuffixStep) {
    ASSERT_EQ(NUtils::compare().size(), 19u);
    ASSERT_EQ(NUtils::divider().size(), 19u);
    for (uint32_t i = 0; i < 19; ++i) {
        // compare holds 10^3 to 10^57 and divider a tenth of each: 1234 / 100 is 12, the digits of
        // "1.2K".
        EXPECT_EQ(NUtils::compare()[i], TenTo(3 + 3 * i)) << i;
        EXPECT_EQ(NUtils::divider()[i], TenTo(2 + 3 * i)) << i;
    }
    EXPECT_EQ(NUtils::compare().back().NumeberOfDigits(), 58);
    EXPECT_EQ(NUtils::letter[3], "T");
    EXPECT_EQ(NUtils::_alphabet[25], 'z');
}

}  // namespace
}  // namespace zaridid
