// The notations the player can pick for every amount: the same three digits, cut, in
// scientific and engineering form.
#include <gtest/gtest.h>

#include <string>

#include "game/numbers/NUtils.h"

namespace zaridid {
namespace {

class MoneyNotationTest : public ::testing::Test {
protected:
    void TearDown() override {
        NUtils::SetNotation(MoneyNotation::Short);
        NUtils::SetDecimalSeparator('.');
    }
};

BigInt Parse(const char* text) {
    BigInt n;
    EXPECT_TRUE(BigInt::TryParse(text, n)) << text;
    return n;
}

TEST_F(MoneyNotationTest, ScientificAndEngineeringShowThreeDigitsCut) {
    struct Case {
        const char* amount;
        const char* scientific;
        const char* engineering;
    };
    const Case cases[] = {
        {"0", "0", "0"},
        {"999", "999", "999"},
        {"-999", "-999", "-999"},
        {"1000", "1e3", "1e3"},
        {"1230", "1.23e3", "1.23e3"},
        {"1239", "1.23e3", "1.23e3"},  // cut, not rounded
        {"12000", "1.2e4", "12e3"},
        {"12345", "1.23e4", "12.3e3"},
        {"123456", "1.23e5", "123e3"},
        {"1234567", "1.23e6", "1.23e6"},
        {"-98765", "-9.87e4", "-98.7e3"},
        {"1000000000000000000000000000000000000000000000", "1e45", "1e45"},
        {"1234000000000000000000000000000000000000000000", "1.23e45", "1.23e45"},
        {"12340000000000000000000000000000000000000000000", "1.23e46", "12.3e45"},
    };
    for (const Case& c : cases) {
        NUtils::SetNotation(MoneyNotation::Scientific);
        EXPECT_EQ(NUtils::FormatMoney(Parse(c.amount)), c.scientific) << c.amount;
        NUtils::SetNotation(MoneyNotation::Engineering);
        EXPECT_EQ(NUtils::FormatMoney(Parse(c.amount)), c.engineering) << c.amount;
    }
}

TEST_F(MoneyNotationTest, TheChoiceHoldsForEveryAmountAndFollowsTheSeparator) {
    std::string reused = "left over";
    NUtils::SetDecimalSeparator(',');
    NUtils::SetNotation(MoneyNotation::Scientific);
    NUtils::FormatMoney(Parse("4560"), reused);
    EXPECT_EQ(reused, "4,56e3");
    // A digit count far past the short notation's letters still reads.
    EXPECT_EQ(NUtils::FormatMoney(BigInt::Pow(BigInt(10), 120)), "1e120");
    NUtils::SetNotation(MoneyNotation::Short);
    EXPECT_EQ(NUtils::FormatMoney(Parse("4560")), "4,5K");
    NUtils::FormatMoney(Parse("4560"), MoneyNotation::Engineering, reused);
    EXPECT_EQ(reused, "4,56e3") << "a given notation, whatever the player's";

    // Labels that keep a text until their amount changes see a new notation by this count.
    const uint32_t before = NUtils::NotationChanges();
    NUtils::SetNotation(MoneyNotation::Short);
    EXPECT_EQ(NUtils::NotationChanges(), before) << "the same notation again is no change";
    NUtils::SetNotation(MoneyNotation::Engineering);
    EXPECT_EQ(NUtils::NotationChanges(), before + 1);
}

}  // namespace
}  // namespace zaridid
