// NUtils.h — the short money notation shown on every amount in the game.
//
// FormatMoney turns an amount into at most three significant digits and a suffix:
// 999, 1.2K, 12K, 123K, 1.2M ... 999T, then two letters from 1aa (16 digits) through
// zz, wrapping round. Digits past the shown ones are cut, never rounded. It reads
// only the digit count and the three leading digits, so it is cheap enough to run
// for every visible amount every frame; the buffer overload does not allocate once
// the caller's string has been used.
//
// The player may pick another notation for every amount at once (SetNotation, a process-wide
// setting kept by the device's settings): scientific, 1.23e45, or engineering, 12.3e45 with
// the exponent a multiple of three. Both also show three significant digits, cut, with
// trailing zeros of the fraction left out; amounts below 1000 read the same in all three.
//
// The decimal separator follows the current language; the localization service sets
// it with SetDecimalSeparator. This module does not parse the notation back, and it
// does not translate the suffixes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/numbers/BigInt.h"

namespace zaridid {

enum class MoneyNotation { Short = 0, Scientific = 1, Engineering = 2 };

class NUtils {
public:
    static constexpr std::array<std::string_view, 4> letter{"K", "M", "B", "T"};
    static constexpr std::array<char, 26> _alphabet{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm',
                                                    'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z'};

    // 10^3, 10^6, ..., 10^57: the threshold of each suffix step, and 10^2, 10^5, ...,
    // 10^56, one decimal below each. Built on first use, for code that lays out
    // amounts by threshold; FormatMoney itself reads the digit count instead.
    static const std::array<BigInt, 19>& compare();
    static const std::array<BigInt, 19>& divider();

    static std::string FormatMoney(const BigInt& number);
    // Writes into `out`, replacing its contents; reuse one string per counter.
    static void FormatMoney(const BigInt& number, std::string& out);
    // In a given notation rather than the player's (a sample of each, for the choice).
    static void FormatMoney(const BigInt& number, MoneyNotation notation, std::string& out);

    static void SetNotation(MoneyNotation notation) noexcept;
    static MoneyNotation Notation() noexcept;
    // Counts the changes of notation: a label that keeps an amount's text until the amount
    // changes compares it too, so it follows a new notation at once.
    static uint32_t NotationChanges() noexcept;

    static void SetDecimalSeparator(char separator) noexcept;
    static char DecimalSeparator() noexcept;
};

}  // namespace zaridid
