/*
 * Checks the zero padding of number texts and the clamp shared by int, float and BigInt against
 * tables of inputs with their expected results.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/numbers/BigInt.h"
#include "game/numbers/MathExtension.h"
#include "game/numbers/StringsCache.h"

namespace zaridid {
namespace {

TEST(StringsCache, PadsToTwoDigits) {
    // Padding applies to a lone digit from 0 to 9; -5 already takes two characters and stays as it
    // is, and 123 is not cut.
    const std::pair<int, const char*> cases[] = {{0, "00"},   {5, "05"},     {9, "09"},   {10, "10"},
                                                 {12, "12"},  {59, "59"},    {123, "123"}, {-5, "-5"},
                                                 {-12, "-12"}, {2147483647, "2147483647"}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(StringsCache::GetNumberWithZero(value), expected) << value;
}

TEST(MathExtension, ClampTestsTheLowerBoundFirst) {
    struct Case {
        int val, min, max, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 5},  {-1, 0, 10, 0}, {11, 0, 10, 10}, {0, 0, 10, 0}, {10, 0, 10, 10},
        // Inverted bounds: below min gives min, everything else gives max.
        {1, 10, 0, 10}, {5, 10, 0, 10}, {20, 10, 0, 0},  {10, 10, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathExtension::Clamp(c.val, c.min, c.max), c.expected) << c.val << " in " << c.min << ".." << c.max;
    }
    EXPECT_FLOAT_EQ(MathExtension::Clamp(1.5f, 0.0f, 1.0f), 1.0f);
    // 10^40 is far beyond 64 bits, so the clamp has to compare the BigInt values themselves.
    EXPECT_EQ(MathExtension::Clamp(BigInt::Pow(10, 40), BigInt(0), BigInt(100)), BigInt(100));
}

}  // namespace
}  // namespace zaridid
