/*
 * Checks the decimal big integer against answers reached without it: 128-bit machine arithmetic,
 * schoolbook arithmetic on digit strings, known constants, and identities that undo an operation.
 * Helpers write operands as text, BigInt::Parse turns them into values and ToString brings results
 * back, so the parse tests carry the weight of nearly everything else. Random operands come from
 * generators with fixed seeds, which makes a failure repeat on the next run. Lengths gather around
 * the storage edges, 18 digits to a limb and 7 limbs inline, because carries, borrows and changes
 * of storage meet there.
 */
#include "game/numbers/BigInt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Errors.h"

namespace zaridid {
namespace {

using i128 = __int128;

// Needed because the standard streams and to_string do not take __int128. The value is made
// unsigned before it is negated, so even the most negative one has a magnitude. Digits come out
// lowest first and the sign last, and the reversal puts both right.
std::string ToText(i128 v) {
    if (v == 0) return "0";
    const bool negative = v < 0;
    unsigned __int128 m = negative ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
    std::string s;
    for (; m != 0; m /= 10) s.push_back(static_cast<char>('0' + static_cast<int>(m % 10)));
    if (negative) s.push_back('-');
    std::reverse(s.begin(), s.end());
    return s;
}

// The count must be at least 1, because the first digit is always written. That digit is 1 to 9,
// so the text is never zero, has no leading zeros and equals what ToString gives for the same
// value.
std::string RandomDigits(std::mt19937_64& rng, size_t count) {
    std::string s(count, '0');
    for (char& c : s) c = static_cast<char>('0' + rng() % 10);
    s[0] = static_cast<char>('1' + rng() % 9);
    return s;
}

// Digits made mostly of 0s and 9s around limb edges, where carries and borrows run long.
std::string SkewedDigits(std::mt19937_64& rng, size_t count) {
    std::string s = RandomDigits(rng, count);
    for (char& c : s) {
        // About a quarter of the digits become 0, a quarter 9, and the rest keep their random
        // value.
        const auto pick = rng() % 4;
        if (pick == 0) c = '0';
        if (pick == 1) c = '9';
    }
    // A leading 0 would shorten the number and break the comparison with ToString.
    if (s[0] == '0') s[0] = '9';
    return s;
}

// Gives 1 to maxDigits digits with either sign; maxDigits is used as a modulus and must not be 0.
// Both generators avoid a leading 0, so the result is never zero.
BigInt RandomBig(std::mt19937_64& rng, size_t maxDigits) {
    const size_t count = 1 + rng() % maxDigits;
    std::string s = rng() % 2 ? RandomDigits(rng, count) : SkewedDigits(rng, count);
    if (rng() % 2) s.insert(s.begin(), '-');
    return BigInt::Parse(s);
}

// Schoolbook arithmetic on digit strings, as an independent check of + and *.
std::string ReferenceAdd(const std::string& a, const std::string& b) {
    std::string r;
    int carry = 0;
    // Runs on while a carry is left, so 999 + 1 gets its fourth digit. Past the end of the shorter
    // number only the other one and the carry count.
    for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        int s = carry;
        if (i < a.size()) s += a[a.size() - 1 - i] - '0';
        if (i < b.size()) s += b[b.size() - 1 - i] - '0';
        r.push_back(static_cast<char>('0' + s % 10));
        carry = s / 10;
    }
    std::reverse(r.begin(), r.end());
    return r;
}

std::string ReferenceMul(const std::string& a, const std::string& b) {
    // A product has at most as many digits as both factors together. Digits i and j meet in slot i
    // + j + 1, which leaves slot 0 for the last carry. For 12 × 34 the slots are 0, 3, 10, 8 and
    // after carrying 0, 4, 0, 8, read as 408.
    std::vector<int> acc(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j) acc[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    }
    // Carries are settled only after all the sums, from right to left, so every slot is final once
    // it has passed its tens on. An int has ample room for the unsettled sums at the lengths used
    // here.
    for (size_t k = acc.size(); k-- > 1;) {
        acc[k - 1] += acc[k] / 10;
        acc[k] %= 10;
    }
    std::string r;
    // Skips leading zeros. A product of zero leaves nothing at all, which is why the empty text
    // becomes "0".
    for (int d : acc) {
        if (!r.empty() || d != 0) r.push_back(static_cast<char>('0' + d));
    }
    return r.empty() ? "0" : r;
}

// A short fingerprint for numbers too long to write out. It does not notice digits that changed
// places, so it stands beside checks of length, leading digits or a full round trip.
int DigitSum(const BigInt& v) {
    int sum = 0;
    for (char c : v.ToString()) sum += c == '-' ? 0 : c - '0';
    return sum;
}

TEST(BigIntParse, AcceptsDigitsWithSignAndSurroundingSpace) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"000", "0"},
        {"-0", "0"},
        {"-000", "0"},
        {" \t\n\v\f\r42 \r\n", "42"},
        {"007", "7"},
        {"-12345678901234567890", "-12345678901234567890"},
        {"999999999999999999", "999999999999999999"},
        {"1000000000000000000", "1000000000000000000"},
        {"  -000000000000000000000001", "-1"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(BigInt::Parse(text).ToString(), expected) << text;
        // Starts at 5, so a TryParse that returned true without writing would show, also in the
        // rows whose answer is 0.
        BigInt out(5);
        EXPECT_TRUE(BigInt::TryParse(std::string_view(text), out)) << text;
        EXPECT_EQ(out.ToString(), expected) << text;
    }
}

TEST(BigIntParse, RejectsAnythingElseWithTheSameMessage) {
    // The last but two is Arabic-Indic one and two: digits, but not ASCII ones.
    const char* cases[] = {"",    "   ", "-",   " - ", "+5", "--5",
                           "- 5", "5 5", "1e3", "0x10", "12a", "\xd9\xa1\xd9\xa2",
                           "3.0", "-+1"};
    for (const char* text : cases) {
        try {
            BigInt::Parse(text);
            // Reached only if Parse returned normally. Without it, accepted text would pass
            // unnoticed, since the checks on the error sit in the handler.
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const engine::FormatError& e) {
            EXPECT_STREQ(e.what(), "Input string was not in the correct format");
        }
        BigInt out(77);
        EXPECT_FALSE(BigInt::TryParse(std::string_view(text), out)) << text;
        EXPECT_EQ(out, BigInt(77)) << "failed parse must leave the target alone";
    }
    BigInt out;
    // The explicit length of 3 keeps the NUL inside the view. As a plain C string the same literal
    // would end after 12 and be valid.
    EXPECT_FALSE(BigInt::TryParse(std::string_view("12\0", 3), out)) << "an embedded NUL is not white space";
}

TEST(BigIntParse, NullTextNamesTheParameter) {
    // A typed pointer variable makes the calls below go to the overload that takes C text, where
    // null is a distinct error and not just badly formed input.
    const char* missing = nullptr;
    try {
        BigInt::Parse(missing);
        ADD_FAILURE() << "accepted nullptr";
    } catch (const engine::ArgumentNullError& e) {
        EXPECT_EQ(e.paramName, "numstr");
    }
    BigInt out(3);
    EXPECT_FALSE(BigInt::TryParse(missing, out));
    EXPECT_EQ(out, BigInt(3));
}

TEST(BigIntParse, RoundTripsRandomTextOfThousandsOfDigits) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 300; ++i) {
        // Neither generator produces leading zeros, so the text must come back unchanged and can
        // be compared directly, without being normalised first.
        std::string s = rng() % 2 ? RandomDigits(rng, 1 + rng() % 4000) : SkewedDigits(rng, 1 + rng() % 200);
        if (rng() % 2) s.insert(s.begin(), '-');
        const BigInt v = BigInt::Parse(s);
        ASSERT_EQ(v.ToString(), s);
        // The sign is not a digit: the comparison yields 1 for negative text and takes it off the
        // length.
        ASSERT_EQ(v.NumeberOfDigits(), static_cast<int>(s.size() - (s[0] == '-')));
    }
}

// A zero that kept a minus sign would print as "-0" or sort below 0. The test reaches zero by
// parsing, negation, multiplication, remainder, truncated division and subtraction, since each
// could leave a sign behind.
TEST(BigIntParse, NegativeZeroIsPlainZero) {
    const BigInt z = BigInt::Parse("-0");
    EXPECT_TRUE(z.IsZero());
    EXPECT_EQ(z.Sign(), 0);
    EXPECT_EQ(z, BigInt(0));
    EXPECT_FALSE(z < BigInt(0));
    // Zero counts as having no digits although it prints as "0", so callers that subtract digit
    // counts must expect this.
    EXPECT_EQ(z.NumeberOfDigits(), 0);
    EXPECT_EQ(z.GetFirstNDigits(3).ToString(), "0");
    EXPECT_EQ((-z).ToString(), "0");
    EXPECT_EQ((z * BigInt(-5)).ToString(), "0");
    EXPECT_EQ((BigInt(-5) % BigInt(5)).ToString(), "0");
    EXPECT_EQ((BigInt(-1) / BigInt(2)).ToString(), "0");
    EXPECT_EQ((BigInt(3) - BigInt(3)).Sign(), 0);
    EXPECT_EQ(static_cast<int32_t>(z), 0);
}

TEST(BigIntConvert, IntegersAreExactAtTheirLimits) {
    // The magnitude of this value, 2^63, does not fit in int64_t, so it cannot be obtained by
    // simply negating the argument.
    EXPECT_EQ(BigInt(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInt(std::numeric_limits<int64_t>::max()).ToString(), "9223372036854775807");
    EXPECT_EQ(BigInt(std::numeric_limits<uint64_t>::max()).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInt(std::numeric_limits<int32_t>::min()).ToString(), "-2147483648");
    EXPECT_EQ(BigInt(0).ToString(), "0");
    EXPECT_EQ(BigInt().ToString(), "0");
}

TEST(BigIntConvert, Int32ConversionThrowsOutsideRange) {
    const std::pair<const char*, int32_t> fits[] = {
        {"0", 0}, {"-1", -1}, {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int32_t>::min()}};
    for (const auto& [text, expected] : fits) EXPECT_EQ(static_cast<int32_t>(BigInt::Parse(text)), expected) << text;
    // The range is lopsided: -2147483648 fits while 2147483648 does not. After the two nearest
    // misses come values longer than one limb, which must be refused as well and not cut down to
    // their lowest limb.
    for (const char* text : {"2147483648", "-2147483649", "1000000000000000000", "-99999999999999999999999"}) {
        EXPECT_THROW(static_cast<void>(static_cast<int32_t>(BigInt::Parse(text))), engine::OverflowError) << text;
    }
}

TEST(BigIntConvert, DoublesTruncateTowardZeroAndComeBackClose) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},           {-0.0, "0"},
        {1.9, "1"},           {-1.9, "-1"},
        {0.5, "0"},           {9.2e18, "9200000000000000000"},
        {1e20, "100000000000000000000"},
        {std::ldexp(1.0, 70), "1180591620717411303424"},
        {-std::ldexp(3.0, 100), "-3802951800684688204490109616128"},
    };
    // The whole numbers in this table are exact as doubles, the powers of two included, so every
    // digit must match and no tolerance is given.
    for (const auto& [value, expected] : cases) EXPECT_EQ(BigInt::FromDouble(value).ToString(), expected) << value;
    for (double value : {1e300, -2.5e150, 123456789.0, 6.02e23}) {
        // These are too long to spell out, so the way there and back is compared as a ratio. The
        // bound of 1e-15 allows a few units in the last place of a double.
        EXPECT_NEAR(BigInt::FromDouble(value).ToDouble() / value, 1.0, 1e-15) << value;
    }
    // The two directions treat excess differently: 10^400 is past the largest double and becomes
    // infinity, while infinity and NaN have no integer value and throw.
    EXPECT_TRUE(std::isinf(BigInt::Pow(10, 400).ToDouble()));
    EXPECT_THROW(BigInt::FromDouble(std::nan("")), engine::OverflowError);
    EXPECT_THROW(BigInt::FromDouble(std::numeric_limits<double>::infinity()), engine::OverflowError);
}

TEST(BigIntArithmetic, MatchesExact128BitArithmeticOnSmallValues) {
    std::mt19937_64 rng(11);
    const int64_t edges[] = {0, 1, -1, 999999999999999999, 1000000000000000000, -1000000000000000000,
                             std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
    for (int i = 0; i < 20000; ++i) {
        // Mixes edge values, numbers shifted right by 0 to 62 bits and full-width ones. Without
        // the shift nearly every draw would be close to 19 digits long, and short operands would
        // hardly occur.
        auto draw = [&]() -> int64_t {
            switch (rng() % 4) {
                case 0: return edges[rng() % std::size(edges)];
                case 1: return static_cast<int64_t>(rng()) >> (rng() % 63);
                default: return static_cast<int64_t>(rng());
            }
        };
        const int64_t x = draw();
        const int64_t y = draw();
        const BigInt a(x), b(y);
        // Widening x first makes the whole expression 128 bits wide. The largest product, the most
        // negative value squared, is 2^126 and still fits.
        ASSERT_EQ((a + b).ToString(), ToText(i128{x} + y)) << x << " + " << y;
        ASSERT_EQ((a - b).ToString(), ToText(i128{x} - y)) << x << " - " << y;
        ASSERT_EQ((a * b).ToString(), ToText(i128{x} * y)) << x << " * " << y;
        ASSERT_EQ(a < b, x < y);
        ASSERT_EQ(a == b, x == y);
        ASSERT_EQ(a >= b, x >= y);
        // C++ also truncates toward zero and gives the remainder the dividend's sign, so its
        // operators can serve as the reference. In 128 bits even the most negative value divided
        // by -1 is defined.
        if (y != 0) {
            ASSERT_EQ((a / b).ToString(), ToText(i128{x} / y)) << x << " / " << y;
            ASSERT_EQ((a % b).ToString(), ToText(i128{x} % y)) << x << " % " << y;
        }
        // Also a look through long double, which holds these products exactly.
        if (x > -1000000 && x < 1000000 && y > -1000000 && y < 1000000) {
            ASSERT_EQ(static_cast<long double>(std::strtold((a * b).ToString().c_str(), nullptr)),
                      static_cast<long double>(x) * static_cast<long double>(y));
        }
    }
}

TEST(BigIntArithmetic, DivisionTruncatesTowardZero) {
    struct Case {
        int a, b, quotient, remainder;
    };
    // The remainder follows the dividend: -7 = 2 × (-3) + (-1). Rounding down instead would give
    // -4 and 1.
    const Case cases[] = {{7, 2, 3, 1},   {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1},
                          {1, -2, 0, 1},  {-1, 2, 0, -1},  {6, -3, -2, 0}, {0, -3, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(BigInt(c.a) / BigInt(c.b), BigInt(c.quotient)) << c.a << " / " << c.b;
        EXPECT_EQ(BigInt(c.a) % BigInt(c.b), BigInt(c.remainder)) << c.a << " % " << c.b;
    }
    EXPECT_EQ((BigInt(-1) / BigInt(2)).Sign(), 0);
}

TEST(BigIntArithmetic, ZeroDivisorThrows) {
    BigInt a = BigInt::Parse("123456789012345678901234567890");
    EXPECT_THROW(a / BigInt(0), engine::DivideByZeroError);
    EXPECT_THROW(a % BigInt(0), engine::DivideByZeroError);
    EXPECT_THROW(BigInt(0) / BigInt(0), engine::DivideByZeroError);
    // The divisor must be checked before anything is written: the comparison after this shows that
    // the failed division left the target as it was.
    EXPECT_THROW(a /= BigInt::Parse("-0"), engine::DivideByZeroError);
    EXPECT_EQ(a.ToString(), "123456789012345678901234567890");
}

TEST(BigIntArithmetic, AddAndMultiplyMatchSchoolbookOnLongValues) {
    std::mt19937_64 rng(3);
    for (int i = 0; i < 60; ++i) {
        const std::string a = SkewedDigits(rng, 1 + rng() % 700);
        const std::string b = RandomDigits(rng, 1 + rng() % 700);
        const BigInt x = BigInt::Parse(a), y = BigInt::Parse(b);
        ASSERT_EQ((x + y).ToString(), ReferenceAdd(a, b));
        ASSERT_EQ((x * y).ToString(), ReferenceMul(a, b));
        // Both operands are non-zero by construction, so putting a minus in front of the product's
        // text is always right.
        ASSERT_EQ((-x * y).ToString(), "-" + ReferenceMul(a, b));
        ASSERT_EQ(((x + y) - y).ToString(), a);
        // y - (x + y) is -x, so here the larger number is subtracted from the smaller and the sign
        // has to flip.
        ASSERT_EQ((y - (x + y)).ToString(), "-" + a);
    }
}

TEST(BigIntArithmetic, CarriesAndBorrowsRunAcrossWholeLimbs) {
    // 18 digits to a limb and 7 limbs inline: the edges around both matter.
    for (uint32_t k : {1u, 17u, 18u, 19u, 35u, 36u, 37u, 125u, 126u, 127u, 144u, 500u}) {
        // k nines are 10^k - 1, so each line sends a carry or borrow through all k digits, once
        // for every way of writing the sum with signs.
        const std::string nines(k, '9');
        const BigInt power = BigInt::Pow(10, k);
        EXPECT_EQ((power - 1).ToString(), nines) << k;
        EXPECT_EQ((power + (-1)).ToString(), nines) << k;
        EXPECT_EQ((1 - power).ToString(), "-" + nines) << k;
        EXPECT_EQ((-power + 1).ToString(), "-" + nines) << k;
        EXPECT_EQ((BigInt::Parse(nines) + 1), power) << k;
        EXPECT_EQ((-1 - BigInt::Parse(nines)), -power) << k;
        // Uses (p - 1)(p + 1) = p² - 1, and the next line divides it back. For k = 1 that is 9 ×
        // 11 = 99 and 99 / 9 = 11.
        EXPECT_EQ((power - 1) * (power + 1), BigInt::Pow(10, 2 * k) - 1) << k;
        EXPECT_EQ((power * power - 1) / (power - 1), power + 1) << k;
    }
}

TEST(BigIntArithmetic, ZeroOnEitherSideOfASumOrADifference) {
    // Inline, at the edge of the inline limbs, and in blocks of either side of a size.
    std::mt19937_64 rng(5);
    const BigInt zero;
    // 126 digits fill the 7 inline limbs and 127 need an eighth; 1152 digits fill 64 limbs and
    // 1153 need one more.
    for (size_t digits : {1u, 126u, 127u, 300u, 1152u, 1153u}) {
        const std::string text = RandomDigits(rng, digits);
        for (const BigInt& x : {BigInt::Parse(text), BigInt::Parse("-" + text)}) {
            EXPECT_EQ(x + zero, x) << digits;
            EXPECT_EQ(zero + x, x) << digits;
            EXPECT_EQ(x - zero, x) << digits;
            // With zero on the left of a minus the other operand must come back negated, so a
            // shortcut that returns it unchanged would be caught here.
            EXPECT_EQ((zero - x).ToString(), (-x).ToString()) << digits;
            EXPECT_EQ((zero - x) + x, zero) << digits;
        }
    }
}

TEST(BigIntArithmetic, DivisionIdentitiesHoldAtAllSizes) {
    std::mt19937_64 rng(5);
    for (int i = 0; i < 1500; ++i) {
        // The first 1000 rounds stay at up to 160 digits, around the inline edge; the other 500 go
        // up to 3000.
        const size_t maxDigits = i < 1000 ? 160 : 3000;
        const BigInt a = RandomBig(rng, maxDigits);
        BigInt b = RandomBig(rng, maxDigits);
        if (b.IsZero()) b = BigInt(7);
        BigInt q, r;
        BigInt::DivRem(a, b, q, r);
        // This identity alone would also accept a quotient that is off by one with a remainder to
        // match. Together with the sign rule and |r| < |b| below it allows exactly one pair.
        ASSERT_EQ(q * b + r, a) << a << " / " << b;
        ASSERT_TRUE(r.Sign() == 0 || r.Sign() == a.Sign()) << a << " % " << b;
        ASSERT_LT(r.Sign() < 0 ? -r : r, b.Sign() < 0 ? -b : b);
        ASSERT_EQ(a / b, q);
        ASSERT_EQ(a % b, r);
        ASSERT_EQ((a * b) / b, a);
        ASSERT_TRUE(((a * b) % b).IsZero());
    }
}

TEST(BigIntArithmetic, DivisionCorrectsEveryKindOfQuotientEstimate) {
    // Operands found to drive the quotient-limb estimate through each of its
    // corrections: lowered once, capped at the limb base, the early stop, and the
    // rare add-back of the divisor; then single-limb divisors that need the second,
    // rare correction of the reciprocal division.
    const std::pair<const char*, const char*> cases[] = {
        {"255593089439283388999999999999999999791462002120104399000000000000000000000000000000000000365971457039397689",
         "681553500597922097499999999999999999000000000000000000"},
        {"500000000000000000999999999999999999132227828166233701000000000000000002999999999999999999",
         "1999999999999999998499999999999999999"},
        {"999999999999999999781440780305277115999999999999999999000000000000000002",
         "499999999999999999999999999999999999"},
        {"499999999999999999000000000000000001000000000000000001000000000000000000499999999999999999000000000000000000",
         "1000000000000000000000000000000000001"},
        {"65537999999999997116328", "65538"},
        {"131501999999999998684980", "131502"},
        {"262145999999999995805664", "262146"},
    };
    for (const auto& [dividend, divisor] : cases) {
        const BigInt a = BigInt::Parse(dividend), b = BigInt::Parse(divisor);
        // The three short divisors divide evenly: 65538 × (10^18 - 44) is the dividend in that
        // row. A quotient one too small would leave a remainder equal to the divisor, which the
        // bound r < b catches.
        const BigInt q = a / b, r = a % b;
        EXPECT_EQ(q * b + r, a) << dividend;
        EXPECT_TRUE(r.Sign() >= 0 && r < b) << dividend;
    }
}

TEST(BigIntArithmetic, KnownLargeResults) {
    EXPECT_EQ(BigInt::Pow(2, 64).ToString(), "18446744073709551616");
    EXPECT_EQ(BigInt::Pow(2, 128).ToString(), "340282366920938463463374607431768211456");
    EXPECT_EQ(BigInt::Pow(2, 256).ToString(),
              "115792089237316195423570985008687907853269984665640564039457584007913129639936");
    EXPECT_EQ(BigInt::Pow(-3, 3), BigInt(-27));
    // An exponent of 0 gives 1, for the base 0 too.
    EXPECT_EQ(BigInt::Pow(0, 0), BigInt(1));
    EXPECT_EQ(BigInt::Pow(-7, 0), BigInt(1));
    EXPECT_EQ(BigInt::Pow(10, 500).ToString(), "1" + std::string(500, '0'));

    const BigInt two1000 = BigInt::Pow(2, 1000);
    // The digit count and the digit sum together stand in for the 302 digits themselves.
    EXPECT_EQ(two1000.NumeberOfDigits(), 302);
    EXPECT_EQ(DigitSum(two1000), 1366);
    EXPECT_EQ(DigitSum(BigInt::Pow(2, 10000)), 13561);
    EXPECT_EQ(BigInt::Pow(2, 10000).GetFirstNDigits(30).ToString(), "199506311688075838488374216268");
    EXPECT_EQ(BigInt::Pow(2, 10000) / BigInt::Pow(2, 9990), BigInt(1024));

    BigInt factorial(1);
    for (int i = 2; i <= 100; ++i) factorial *= i;
    EXPECT_EQ(factorial.ToString(),
              "9332621544394415268169923885626670049071596826438162146859296389521759999322991560894146397615651828"
              "6253697920827223758251185210916864000000000000000000000000");
    for (int i = 101; i <= 1000; ++i) factorial *= i;
    EXPECT_EQ(factorial.NumeberOfDigits(), 2568);
    EXPECT_EQ(DigitSum(factorial), 10539);
    // Dividing by the same factors from the top down is exact at each step, so one wrong digit
    // anywhere would keep the chain from ending at 1.
    for (int i = 1000; i >= 2; --i) factorial /= i;
    EXPECT_EQ(factorial, BigInt(1));

    // The first Fibonacci number with 1000 digits is the 4782nd.
    BigInt prev(1), cur(1);
    int index = 2;
    while (cur.NumeberOfDigits() < 1000) {
        // The new term overwrites the older one and the swap restores the order: from (1, 1) prev
        // becomes 2, and after the swap the pair is (1, 2) with index 3.
        prev = cur + prev;
        std::swap(prev, cur);
        ++index;
    }
    EXPECT_EQ(index, 4782);
}

TEST(BigIntCompare, UsualSignedOrder) {
    // Sorted ascending; every pair is checked against its position.
    const std::vector<BigInt> sorted = {
        BigInt::Parse("-1000000000000000000000000000000000000000"),
        BigInt::Parse("-999999999999999999999999999999999999999"),
        BigInt::Parse("-1000000000000000000"),
        BigInt(-999999999999999999),
        BigInt(-2),
        BigInt(0),
        BigInt(1),
        BigInt(999999999999999999),
        BigInt::Parse("1000000000000000000"),
        BigInt::Parse("1000000000000000001"),
        BigInt::Parse("2000000000000000000"),
        BigInt::Parse("999999999999999999999999999999999999999"),
    };
    // The pairs include each value with itself, which tests the equal case of all six operators.
    // Among the negative entries the one with more digits is the smaller, the reverse of the
    // positive ones.
    for (size_t i = 0; i < sorted.size(); ++i) {
        for (size_t j = 0; j < sorted.size(); ++j) {
            EXPECT_EQ(sorted[i] < sorted[j], i < j) << i << " " << j;
            EXPECT_EQ(sorted[i] <= sorted[j], i <= j) << i << " " << j;
            EXPECT_EQ(sorted[i] > sorted[j], i > j) << i << " " << j;
            EXPECT_EQ(sorted[i] >= sorted[j], i >= j) << i << " " << j;
            EXPECT_EQ(sorted[i] == sorted[j], i == j) << i << " " << j;
            EXPECT_EQ(sorted[i] != sorted[j], i != j) << i << " " << j;
        }
    }
    EXPECT_TRUE(BigInt(5) == 5);
    EXPECT_TRUE(4 < BigInt(5));
}

TEST(BigIntDigits, CountAndLeadingDigitsAcrossLimbEdges) {
    // Seventy digits make four limbs, and every prefix starts with 9, so no prefix has a leading
    // zero.
    const std::string digits = "9876543210123456789098765432101234567890987654321012345678909876543210";
    for (size_t len = 1; len <= digits.size(); ++len) {
        const std::string s = digits.substr(0, len);
        for (bool negative : {false, true}) {
            const BigInt v = BigInt::Parse((negative ? "-" : "") + s);
            ASSERT_EQ(v.NumeberOfDigits(), static_cast<int>(len));
            for (int n = 1; n <= 40; ++n) {
                // Asking for more digits than there are returns the whole value, hence the minimum
                // with the length.
                const std::string lead = s.substr(0, std::min<size_t>(n, len));
                ASSERT_EQ(v.GetFirstNDigits(n).ToString(), (negative ? "-" : "") + lead) << s << " first " << n;
                // FirstDigits gives a machine integer and stops at 18 digits, so longer requests
                // are left to GetFirstNDigits in this loop.
                if (n <= 18) {
                    ASSERT_EQ(v.FirstDigits(n), (negative ? -1 : 1) * std::stoll(lead)) << s << " first " << n;
                }
            }
        }
    }
}

TEST(BigIntDigits, LeadingDigitsOfLongValuesAndDegenerateCounts) {
    std::mt19937_64 rng(9);
    for (int i = 0; i < 100; ++i) {
        const std::string s = SkewedDigits(rng, 1 + rng() % 3000);
        const BigInt v = BigInt::Parse(s);
        // Goes up to five past the length, so requests longer than the number occur as well.
        const int n = 1 + static_cast<int>(rng() % (s.size() + 5));
        ASSERT_EQ(v.GetFirstNDigits(n).ToString(), s.substr(0, std::min<size_t>(n, s.size())));
    }
    EXPECT_EQ(BigInt(12345).GetFirstNDigits(0), BigInt(0));
    EXPECT_EQ(BigInt(12345).GetFirstNDigits(-4), BigInt(0));
    EXPECT_EQ(BigInt(0).GetFirstNDigits(3), BigInt(0));
    EXPECT_EQ(BigInt(12345).FirstDigits(40), 12345);
    // The request for 40 digits is cut to 18: the result is 10^17, a 1 with 17 zeros.
    EXPECT_EQ(BigInt::Pow(10, 100).FirstDigits(40), 100000000000000000);
}

TEST(BigIntPercentage, ReadsOnlyTheLeadingDigits) {
    struct Case {
        const char* lhs;
        const char* rhs;
        int precision;
        float expected;
    };
    // The digits used can be read off the expected values. 99999 of 100000 at precision 2 is 99 /
    // 100, 12345 of 123456789 at 4 is 1 / 12345, and 250 of 1000 at -3 is 2 / 10. A share above
    // one is capped at 1, and 3 of 10^50 is too small for a float.
    const Case cases[] = {
        {"0", "77", 4, 0.0f},
        {"0", "0", 4, 0.0f},
        {"5", "5", 4, 1.0f},
        {"6", "5", 4, 1.0f},
        {"-6", "5", 4, 1.0f},
        {"1", "3", 4, 1.0f / 3.0f},
        {"5", "1000", 4, 0.005f},
        {"12345", "123456789", 4, 0.0001f / 1.2345f},
        {"500", "1000", 4, 0.5f},
        {"99999", "100000", 2, 0.99f},
        {"1", "1000000000", 4, 0.000000001f},
        {"3", "100000000000000000000000000000000000000000000000000", 4, 0.0f},
        {"250", "1000", -3, 0.2f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(BigInt::GetPercentage(BigInt::Parse(c.lhs), BigInt::Parse(c.rhs), c.precision), c.expected)
            << c.lhs << " of " << c.rhs << " at " << c.precision;
    }
    // Only a non-zero value over zero throws; the table above expects 0 of 0 to be 0.
    EXPECT_THROW(BigInt::GetPercentage(BigInt(5), BigInt(0), 4), engine::DivideByZeroError);
}

TEST(BigIntValue, CopiesAreIndependentAtEverySize) {
    for (int digits : {5, 126, 127, 400}) {
        // 10^(digits - 1) + 7 has exactly the wanted number of digits, such as 10007 for 5. The
        // sizes 126 and 127 lie on either side of the inline limit.
        const BigInt original = BigInt::Pow(10, static_cast<uint32_t>(digits - 1)) + 7;
        BigInt copy = original;
        // Makes the copy grow to 501 digits. If the two shared storage, the original would change
        // too, which the next checks would show.
        copy += BigInt::Pow(10, 500);
        EXPECT_EQ(original.NumeberOfDigits(), digits);
        EXPECT_EQ((copy - BigInt::Pow(10, 500)), original);

        BigInt moved = std::move(copy);
        copy = original;  // a moved-from value can be assigned again
        EXPECT_EQ(copy, original);
        BigInt small(3);
        small = moved;  // a small value taking a large one
        EXPECT_EQ(small, moved);
        moved = BigInt(4);  // a large value taking a small one keeps working
        moved = moved * moved;
        EXPECT_EQ(moved, BigInt(16));
        BigInt& self = small;
        // Self-assignment through a reference. An assignment that let go of its own storage before
        // reading the source would lose the digits here.
        small = self;
        EXPECT_EQ(small, original + BigInt::Pow(10, 500));
    }
}

}  // namespace
}  // namespace zaridid

namespace {

using zaridid::BigInt;

// The share of a power of ten, as the experience bars ask for it, agrees with the general
// division and costs nothing more for a huge exponent (no power is built).
TEST(BigIntPercentageTest, TheShareOfAPowerOfTenMatchesTheGeneralRuleWithoutBuildingThePower) {
    struct Case {
        const char* value;
        uint32_t exponent;
    };
    // Covers an exponent of 0, where the divisor is 1, values just below, at and above the power,
    // and powers far longer than the value.
    for (const Case c : {Case{"0", 3}, Case{"1", 0}, Case{"7", 1}, Case{"99", 2}, Case{"100", 2}, Case{"5", 3},
                         Case{"123456", 6}, Case{"123456", 9}, Case{"98765432109876543210", 20},
                         Case{"98765432109876543210", 24}, Case{"1", 30}, Case{"314159", 40}}) {
        const BigInt v = BigInt::Parse(c.value);
        // The reference builds the power in full, which is affordable at these exponents, at most
        // 40.
        const float expected = BigInt::GetPercentage(v, BigInt::Pow(BigInt(10), c.exponent), 4);
        EXPECT_FLOAT_EQ(BigInt::GetPercentageOfPowerOfTen(v, c.exponent, 4), expected) << c.value << " / 10^" << c.exponent;
    }
    // Building this power would mean a number of four million digits. The share is far below the
    // smallest float, so it is 0.
    EXPECT_FLOAT_EQ(BigInt::GetPercentageOfPowerOfTen(BigInt(5), 4'000'000, 4), 0.0f);
    // The value has 1000 digits more than the power, so the share is capped at 1.
    EXPECT_FLOAT_EQ(BigInt::GetPercentageOfPowerOfTen(BigInt::Pow(BigInt(10), 5000), 4'000, 4), 1.0f);
}

}  // namespace

// The comparison with digit × 10^exponent that never builds the power agrees with the one
// that does, on every side of every limb boundary.
TEST(BigIntCompare, ADigitTimesAPowerOfTenWithoutBuildingIt) {
    for (uint32_t e : {0u, 1u, 17u, 18u, 19u, 35u, 36u, 37u, 100u, 3000u}) {
        for (int d : {1, 5, 9}) {
            const BigInt power = BigInt(d) * BigInt::Pow(BigInt(10), e);
            // The neighbours differ by one, by a factor of ten or in sign. The last one adds a
            // single digit halfway down: for e = 3000 the leading digits agree with the power's,
            // and only the digit at 10^1500 decides, so comparing the top limbs is not enough.
            for (const BigInt& v : {power, power + BigInt(1), power - BigInt(1), power * BigInt(10), BigInt(0),
                                    BigInt(-3), power + BigInt::Pow(BigInt(10), e / 2)}) {
                // The expected answer comes from the ordinary comparison operators, with the power
                // really built.
                const int expected = v > power ? 1 : (v < power ? -1 : 0);
                EXPECT_EQ(BigInt::CompareToDigitTimesPowerOfTen(v, d, e), expected) << d << "e" << e;
            }
        }
    }
}

namespace zaridid {
namespace {

// Amounts around the limb edges (18 digits a limb, 7 inline, 64 in the largest reused
// block) and well past them, as random digits and as all nines, where every carry runs.
std::vector<std::string> EdgeMagnitudes() {
    std::mt19937_64 rng(11);
    std::vector<std::string> out = {"1"};
    for (size_t digits : {1u, 17u, 18u, 19u, 36u, 125u, 126u, 127u, 144u, 300u, 1152u, 1153u, 2000u}) {
        out.push_back(RandomDigits(rng, digits));
        out.push_back(std::string(digits, '9'));
    }
    return out;
}

// Counts from one to the largest machine word, past the limb base and at it.
const uint64_t kCounts[] = {1,          2,           9,          37,
                            999999999,  4294967295u, 999999999999999999u, 1000000000000000000u,
                            9223372036854775807u, 18446744073709551615u};

TEST(BigIntByCount, MultiplyingByAMachineWordMatchesSchoolbookAndTheGenericProduct) {
    for (const std::string& digits : EdgeMagnitudes()) {
        for (uint64_t count : kCounts) {
            for (bool negative : {false, true}) {
                const BigInt x = BigInt::Parse((negative ? "-" : "") + digits);
                const std::string expected = (negative ? "-" : "") + ReferenceMul(digits, std::to_string(count));
                // The same product is taken by every route: value times count, count times value,
                // in place by the machine word, and in place by a BigInt. All must match the
                // schoolbook text.
                BigInt inPlace = x;
                inPlace *= count;
                BigInt byBigInt = x;
                byBigInt *= BigInt(count);
                ASSERT_EQ((x * count).ToString(), expected) << digits.size() << " x " << count;
                ASSERT_EQ((count * x).ToString(), expected) << digits.size() << " x " << count;
                ASSERT_EQ(inPlace.ToString(), expected) << digits.size() << " x " << count;
                ASSERT_EQ(byBigInt.ToString(), expected) << digits.size() << " x " << count;
                ASSERT_EQ((BigInt(count) * x).ToString(), expected) << digits.size() << " x " << count;
                // Scaling up by 10^40 and back down sends the product through long multiplication
                // and long division as well, and must change nothing.
                ASSERT_EQ(x * count, x * BigInt::Parse(std::to_string(count)) * BigInt::Pow(10, 40) / BigInt::Pow(10, 40));
            }
        }
    }
}

// The product by a count splits each limb's product into limb and carry from an estimate of
// the quotient by 10^18 that may be one too small. The limbs here put that quotient exactly
// on a whole number, just under and just over one (x = ceil(kB/f) and the limb below it),
// at B - 1, and at random, over every length from one limb to past the cached blocks, so that
// corrections and carries fall at every limb. Counts below 2^32, at it and above it take the
// two ways of estimating.
TEST(BigIntByCount, EveryLimbEdgeOfTheSplitByTheBaseAtEveryLength) {
    constexpr uint64_t kBase = BigInt::kBase;
    std::mt19937_64 rng(19);
    std::vector<uint64_t> counts = {1, 2, 3, 37, 999999999, 4294967295u, 4294967296u, 4294967297u,
                                    999999999999999999u, 9223372036854775808u};
    // Whether the estimate may err upward depends on how f/B rounds, so a spread of counts.
    for (int i = 0; i < 12; ++i) counts.push_back(1 + rng() % (i < 6 ? 1000 : 4294967295u));
    auto limbText = [](uint64_t limb, bool top) {
        std::string s = std::to_string(limb);
        // Every limb but the top one is padded to 18 digits, so 42 becomes sixteen zeros and 42.
        // Without the padding the following limbs would shift and the chosen edges would be lost.
        return top ? s : std::string(18 - s.size(), '0') + s;
    };
    for (const uint64_t count : counts) {
        const uint64_t f = count % kBase == 0 ? 1 : count % kBase;  // the part below the base picks the edges
        for (int pattern = 0; pattern < 4; ++pattern) {
            for (uint32_t limbs = 1; limbs <= 40; ++limbs) {
                std::string digits;
                for (uint32_t i = limbs; i-- > 0;) {
                    // With k below f the rounded-up kB / f stays within the base. For f = 1 the
                    // modulus is 1, not 0, and k is 1.
                    const uint64_t k = 1 + rng() % std::max<uint64_t>(1, f - 1);
                    // The smallest limb whose product with f reaches k·B, computed in 128 bits
                    // because k·B can near 10^36. For f = 37 and k = 1 it is 27027027027027028:
                    // times 37 that is 10^18 + 36, a carry of 1, while the limb one lower gives
                    // 10^18 - 1 and no carry.
                    const uint64_t exact = static_cast<uint64_t>((static_cast<unsigned __int128>(k) * kBase + f - 1) / f);
                    uint64_t limb = 0;
                    switch (pattern) {
                        // For f = 1 the exact value is the base itself, which is not a valid limb,
                        // so it wraps to 0.
                        case 0: limb = exact % kBase; break;                     // k·B/f rounded up
                        case 1: limb = (exact + kBase - 1) % kBase; break;       // one under it
                        case 2: limb = kBase - 1; break;                         // every product carries
                        default: limb = rng() % kBase; break;
                    }
                    // A zero on top would be a leading zero and make the number a limb shorter
                    // than this round is meant to test.
                    if (i + 1 == limbs && limb == 0) limb = 1;
                    digits += limbText(limb, i + 1 == limbs);
                }
                const std::string product = ReferenceMul(digits, std::to_string(count));
                for (const bool negative : {false, true}) {
                    const BigInt x = BigInt::Parse((negative ? "-" : "") + digits);
                    const std::string expected = (negative ? "-" : "") + product;
                    BigInt inPlace = x;
                    inPlace *= count;
                    ASSERT_EQ((x * count).ToString(), expected) << limbs << " limbs x " << count << ", pattern " << pattern;
                    ASSERT_EQ(inPlace.ToString(), expected) << limbs << " limbs x " << count << ", pattern " << pattern;
                }
            }
        }
    }
}

TEST(BigIntByCount, SignsZerosAndTheMostNegativeCount) {
    const BigInt x = BigInt::Parse("123456789012345678901234567890");
    EXPECT_EQ((x * -3).ToString(), "-370370367037037036703703703670");
    EXPECT_EQ((-x * -3).ToString(), "370370367037037036703703703670");
    // The magnitude of this count, 2^63, has no positive int64_t, so negating it as a signed
    // number would overflow. The expected text multiplies by 9223372036854775808 instead.
    EXPECT_EQ((x * std::numeric_limits<int64_t>::min()).ToString(),
              "-" + ReferenceMul("123456789012345678901234567890", "9223372036854775808"));
    EXPECT_TRUE((x * 0).IsZero());
    EXPECT_TRUE((BigInt() * 7).IsZero());
    BigInt y = -x;
    // A negative value times 0 must lose its sign as well as its digits.
    y *= 0;
    EXPECT_EQ(y.Sign(), 0);
    EXPECT_EQ(y, BigInt());
    EXPECT_EQ((x / -7), -(x / 7));
    EXPECT_EQ((-x / 7), -(x / 7));
    EXPECT_TRUE((BigInt(6) / 7).IsZero());
    EXPECT_THROW(x / 0, engine::DivideByZeroError);
    BigInt z = x;
    // The count is unsigned here and signed in the line before, so zero is refused in both forms,
    // and the target keeps its value.
    EXPECT_THROW(z /= 0u, engine::DivideByZeroError);
    EXPECT_EQ(z, x);
}

TEST(BigIntByCount, DividingByAMachineWordLeavesARemainderBelowIt) {
    for (const std::string& digits : EdgeMagnitudes()) {
        for (uint64_t count : kCounts) {
            for (bool negative : {false, true}) {
                const BigInt x = BigInt::Parse((negative ? "-" : "") + digits);
                const BigInt q = x / count;
                // The remainder is rebuilt from the quotient rather than taken with %, so the
                // check depends on the quotient alone. When the count is larger than the value,
                // the quotient is 0 and the remainder is the value itself.
                const BigInt r = x - q * count;
                ASSERT_EQ(q, x / BigInt::Parse(std::to_string(count))) << digits.size() << " / " << count;
                ASSERT_TRUE(r.IsZero() || r.Sign() == x.Sign()) << digits.size() << " / " << count;
                ASSERT_LT(negative ? -r : r, BigInt(count)) << digits.size() << " / " << count;
                BigInt inPlace = x;
                inPlace /= count;
                ASSERT_EQ(inPlace, q);
            }
        }
    }
}

TEST(BigIntInPlace, AddingAndSubtractingInPlaceMatchesTheValueOperators) {
    const std::vector<std::string> magnitudes = EdgeMagnitudes();
    for (const std::string& a : magnitudes) {
        for (const std::string& b : magnitudes) {
            for (int signs = 0; signs < 4; ++signs) {
                // Bit 0 of signs makes the first operand negative and bit 1 the second, so the
                // four rounds cover every combination.
                const BigInt x = BigInt::Parse((signs & 1 ? "-" : "") + a);
                const BigInt y = BigInt::Parse((signs & 2 ? "-" : "") + b);
                BigInt sum = x;
                sum += y;
                BigInt difference = x;
                difference -= y;
                // Magnitudes that add up are checked on the schoolbook; the others against the
                // value operators, and every result by undoing it.
                const bool sameSign = (signs & 1) == (signs >> 1);
                // The magnitudes add up in a sum of equal signs and in a difference of unlike
                // ones, and either way the result takes the sign of the first operand: -a - b =
                // -(a + b).
                const std::string added = std::string(signs & 1 ? "-" : "") + ReferenceAdd(a, b);
                ASSERT_EQ(sum.ToString(), sameSign ? added : (x + y).ToString())
                    << a.size() << " + " << b.size() << " signs " << signs;
                ASSERT_EQ(difference.ToString(), sameSign ? (x - y).ToString() : added)
                    << a.size() << " - " << b.size() << " signs " << signs;
                // Undoing each step also checks the results for which no schoolbook text exists,
                // and has the magnitude shrink back in place after growing.
                sum -= y;
                difference += y;
                ASSERT_EQ(sum, x) << a.size() << " + " << b.size() << " signs " << signs;
                ASSERT_EQ(difference, x) << a.size() << " - " << b.size() << " signs " << signs;
            }
        }
    }
}

TEST(BigIntInPlace, AValueCombinedWithItselfAndGrowingPastItsStorage) {
    for (const std::string& digits : EdgeMagnitudes()) {
        const BigInt x = BigInt::Parse(digits);
        BigInt doubled = x;
        // Source and target are the same object. An addition that overwrote or moved its limbs
        // before reading them as the second operand would give wrong digits.
        doubled += doubled;
        EXPECT_EQ(doubled.ToString(), ReferenceAdd(digits, digits)) << digits.size();
        BigInt nothing = x;
        nothing -= nothing;
        EXPECT_EQ(nothing.Sign(), 0) << digits.size();
        BigInt squared = x;
        squared *= squared;
        EXPECT_EQ(squared.ToString(), ReferenceMul(digits, digits)) << digits.size();
    }
    // Built up a step at a time, a value keeps every digit as its storage moves from inline
    // to ever larger blocks.
    const std::string step = "123456789012345678901";
    BigInt grown = 1;
    std::string expected = "1";
    for (int i = 0; i < 70; ++i) {
        // Each step adds about 18 digits, roughly one limb, so 70 steps end near 1260 digits,
        // beyond the 1152 that fill 64 limbs.
        grown *= 999999999999999999u;
        grown += BigInt::Parse(step);
        expected = ReferenceAdd(ReferenceMul(expected, "999999999999999999"), step);
        ASSERT_EQ(grown.ToString(), expected) << i;
    }
    // The copy must have digits of its own: it still matches the expected text after the original
    // has been brought down to zero.
    BigInt copy = grown;
    grown -= copy;
    EXPECT_TRUE(grown.IsZero());
    EXPECT_EQ(copy.ToString(), expected);
}

}  // namespace
}  // namespace zaridid
