// BigInt.h — the signed arbitrary-precision integer behind every amount in the game.
//
// Amounts grow far past 64 bits (hundreds of digits late in a run), and the money
// notation reads their digit count and leading digits every frame. So the magnitude
// is kept in decimal limbs of 18 digits (base 10^18), least significant first: the
// digit count and leading digits come from the top limbs without converting anything,
// and text conversion is a plain copy of digits. Up to kInlineLimbs limbs (126 digits)
// live inside the object; larger values spill to one heap block.
//
// Use it as a plain value: construct from any integer, Parse/TryParse decimal text,
// combine with + - * / %, compare with the usual operators, print with ToString().
// Amounts are mostly multiplied by counts (cycles, boosts, owned items): `amount * count`
// and `amount *= count` with a machine integer, or with a BigInt of one limb, take a
// one-pass path, and `/` by a machine integer does too. The compound operators work in
// the value's own storage and allocate only when it grows past it.
//
//   BigInt income = BigInt::Parse("1234567890123456789012345");
//   income *= cycles;            // in place, one pass over the limbs
//   total += income;             // in place, no temporary
//   BigInt share = total / 100;  // one pass, no remainder built
//
// It does not do bit operations, non-decimal text, or rounding division; "-0" and
// other signed zeros do not exist (every zero is plain zero).
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

namespace zaridid {

// The integer types an amount is built from and multiplied or divided by: bool and
// character types are left out because they are never amounts.
template <class T>
concept AmountInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t> &&
                        !std::same_as<T, wchar_t>;

class BigInt {
public:
    static constexpr uint64_t kBase = 1000000000000000000ull;  // 10^18 per limb
    static constexpr int kLimbDigits = 18;
    static constexpr int kInlineLimbs = 7;

    BigInt() noexcept : size_(0), cap_(kInlineLimbs) {}

    // Implicit from every amount integer so that `amount + count` reads naturally.
    template <AmountInteger T>
    BigInt(T value) noexcept : BigInt() {
        SetSmall(Magnitude(value), IsNegative(value));
    }

    BigInt(const BigInt& other);
    BigInt(BigInt&& other) noexcept;
    BigInt& operator=(const BigInt& other);
    BigInt& operator=(BigInt&& other) noexcept;
    ~BigInt() {
        if (OnHeap()) FreeHeap();
    }

    // Decimal text: optional surrounding ASCII white space, optional leading '-',
    // digits only. Throws engine::FormatError otherwise; nullptr throws
    // engine::ArgumentNullError.
    static BigInt Parse(std::string_view text);
    static BigInt Parse(const char* text);
    // Same rules without exceptions; `out` is untouched on failure.
    static bool TryParse(std::string_view text, BigInt& out) noexcept;
    static bool TryParse(const char* text, BigInt& out) noexcept;

    std::string ToString() const;
    // The same text added to the end of `out`, for callers that keep a buffer.
    void AppendTo(std::string& out) const;

    bool IsZero() const noexcept { return size_ == 0; }
    int Sign() const noexcept { return size_ > 0 ? 1 : (size_ < 0 ? -1 : 0); }

    // Decimal digits of the magnitude; 0 for zero.
    int NumeberOfDigits() const noexcept;
    // The first n digits of the magnitude as a number, carrying the value's sign;
    // all digits when there are fewer than n, zero for zero or n <= 0.
    BigInt GetFirstNDigits(int n) const;
    // The same for n <= 18, without building a BigInt.
    int64_t FirstDigits(int n) const noexcept;

    // Approximate; precise enough for factors and ratios, infinite past double range.
    double ToDouble() const noexcept;
    // Truncates toward zero; throws engine::OverflowError for NaN and infinities.
    static BigInt FromDouble(double value);

    // Throws engine::OverflowError outside the int32_t range.
    explicit operator int32_t() const;

    static BigInt Pow(const BigInt& x, uint32_t n);

    // Progress of lhs toward rhs in [0, 1], computed from the leading digits only:
    // 1 once lhs reaches rhs, otherwise the ratio of the digits of lhs that fall
    // within `precision` places of rhs's leading digit. A precision below 0 counts
    // as 0. Throws engine::DivideByZeroError when rhs is zero and lhs is not.
    static float GetPercentage(const BigInt& lhs, const BigInt& rhs, int precision);
    // GetPercentage(lhs, 10^exponent, precision) without building the power: the cost does
    // not grow with the exponent.
    static float GetPercentageOfPowerOfTen(const BigInt& lhs, uint32_t exponent, int precision);
    // Compare(value, digit × 10^exponent) for a digit 1..9, without building the power: it
    // reads the limbs only (no allocation), however long the numbers are.
    static int CompareToDigitTimesPowerOfTen(const BigInt& value, int digit, uint32_t exponent) noexcept;

    BigInt operator-() const;

    // Values whose magnitudes add (one sign for +, opposite signs for -) go straight to the
    // sum: it is the common case, and the one where a call less shows.
    friend BigInt operator+(const BigInt& a, const BigInt& b) {
        if ((a.size_ ^ b.size_) >= 0 && a.size_ != 0 && b.size_ != 0) return SumOfMagnitudes(a, b);
        return AddSigned(a, b, false);
    }
    friend BigInt operator-(const BigInt& a, const BigInt& b) {
        if ((a.size_ ^ b.size_) < 0) return SumOfMagnitudes(a, b);
        return AddSigned(a, b, true);
    }
    friend BigInt operator*(const BigInt& a, const BigInt& b);
    // Truncates toward zero; throws engine::DivideByZeroError.
    friend BigInt operator/(const BigInt& a, const BigInt& b);
    // Takes the sign of the dividend; throws engine::DivideByZeroError.
    friend BigInt operator%(const BigInt& a, const BigInt& b);

    // By a machine integer: one pass over the limbs, no BigInt built for the factor.
    template <AmountInteger T>
    friend BigInt operator*(const BigInt& a, T count) {
        return MulWord(a, Magnitude(count), IsNegative(count));
    }
    template <AmountInteger T>
    friend BigInt operator*(T count, const BigInt& a) {
        return MulWord(a, Magnitude(count), IsNegative(count));
    }
    // Truncates toward zero; throws engine::DivideByZeroError.
    template <AmountInteger T>
    friend BigInt operator/(const BigInt& a, T divisor) {
        return DivWord(a, Magnitude(divisor), IsNegative(divisor));
    }

    // In the value's own storage; it grows (and only then allocates) when the result needs
    // more limbs than it holds.
    BigInt& operator+=(const BigInt& b) {
        AddInPlace(b, false);
        return *this;
    }
    BigInt& operator-=(const BigInt& b) {
        AddInPlace(b, true);
        return *this;
    }
    BigInt& operator*=(const BigInt& b);
    template <AmountInteger T>
    BigInt& operator*=(T count) {
        MulWordInPlace(Magnitude(count), IsNegative(count));
        return *this;
    }
    template <AmountInteger T>
    BigInt& operator/=(T divisor) {
        return *this = DivWord(*this, Magnitude(divisor), IsNegative(divisor));
    }
    BigInt& operator/=(const BigInt& b) { return *this = *this / b; }
    BigInt& operator%=(const BigInt& b) { return *this = *this % b; }

    friend bool operator==(const BigInt& a, const BigInt& b) noexcept { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) noexcept {
        return Compare(a, b) <=> 0;
    }

    // Quotient and remainder in one pass, with the same rules as / and %.
    static void DivRem(const BigInt& a, const BigInt& b, BigInt& quotient, BigInt& remainder);

private:
    struct Reserve {};
    BigInt(Reserve, uint32_t limbs);

    template <AmountInteger T>
    static constexpr bool IsNegative(T value) noexcept {
        if constexpr (std::is_signed_v<T>) {
            return value < 0;
        } else {
            return false;
        }
    }
    // |value| in unsigned arithmetic, so that the most negative value stays exact.
    template <AmountInteger T>
    static uint64_t Magnitude(T value) noexcept {
        if constexpr (std::is_signed_v<T>) {
            return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        } else {
            return static_cast<uint64_t>(value);
        }
    }

    bool OnHeap() const noexcept { return cap_ > kInlineLimbs; }
    void FreeHeap() noexcept;
    uint64_t* Limbs() noexcept { return OnHeap() ? heap_ : inline_; }
    const uint64_t* Limbs() const noexcept { return OnHeap() ? heap_ : inline_; }
    uint32_t Count() const noexcept { return static_cast<uint32_t>(size_ < 0 ? -size_ : size_); }
    bool Negative() const noexcept { return size_ < 0; }
    // Drops leading zero limbs and applies the sign; a zero result is never negative.
    void Finish(uint32_t count, bool negative) noexcept;
    // Only on a freshly constructed (inline) value.
    void SetSmall(uint64_t magnitude, bool negative) noexcept;
    // Room for `limbs` limbs; only on a freshly constructed (inline) value.
    void Allocate(uint32_t limbs);
    // The capacity a value of `limbs` limbs is stored in: the inline limbs or a block's size.
    static uint32_t StorageFor(uint32_t limbs) noexcept;
    int DigitFromTop(int k) const noexcept;
    // Σ digit_j · 10^-(offset + j) over the leading digits that precision keeps (always the first).
    static float LeadingPart(const BigInt& lhs, int offset, int precision);

    static int Compare(const BigInt& a, const BigInt& b) noexcept;
    static BigInt AddSigned(const BigInt& a, const BigInt& b, bool negateB);
    // |a| + |b| with the sign of a; not both zero. For the difference, larger has the larger
    // magnitude.
    static BigInt SumOfMagnitudes(const BigInt& a, const BigInt& b);
    static BigInt DifferenceOfMagnitudes(const BigInt& larger, const BigInt& smaller, bool negative);
    static bool ParseInto(std::string_view text, BigInt& out);
    // a × f, negated when `negative`; f is any 64-bit magnitude.
    static BigInt MulWord(const BigInt& a, uint64_t f, bool negative);
    static BigInt DivWord(const BigInt& a, uint64_t d, bool negative);
    void MulWordInPlace(uint64_t f, bool negative);
    void AddInPlace(const BigInt& b, bool negateB);
    // Room for at least `limbs` limbs, keeping the value.
    void Grow(uint32_t limbs) {
        if (limbs > cap_) GrowTo(limbs);
    }
    void GrowTo(uint32_t limbs);

    // Limbs are inline while cap_ == kInlineLimbs, otherwise in a block of cap_ limbs.
    union {
        uint64_t inline_[kInlineLimbs];
        uint64_t* heap_;
    };
    int32_t size_;   // limb count, negated for negative values
    uint32_t cap_;
};

std::ostream& operator<<(std::ostream& os, const BigInt& value);

inline void BigInt::SetSmall(uint64_t magnitude, bool negative) noexcept {
    if (magnitude == 0) {
        size_ = 0;
    } else if (magnitude < kBase) {
        inline_[0] = magnitude;
        size_ = negative ? -1 : 1;
    } else {
        inline_[0] = magnitude % kBase;
        inline_[1] = magnitude / kBase;
        size_ = negative ? -2 : 2;
    }
}

}  // namespace zaridid
