/*
 * Turns a BigInt into short display text from its digit count and at most three leading digits, so
 * the cost of formatting does not depend on converting the whole number. The overloads without a
 * notation read the process-wide one and pass it on; the last overload picks plain digits,
 * exponent form or a suffix. Separator, notation and change counter are independent atomics, so
 * they can be set on one thread while another formats.
 */
#include "game/numbers/NUtils.h"

#include <atomic>
#include <cstdint>

namespace zaridid {

namespace {

std::atomic<char> gDecimalSeparator{'.'};
std::atomic<MoneyNotation> gNotation{MoneyNotation::Short};
std::atomic<uint32_t> gNotationChanges{0};

// "1.23e45" and "12.3e45": three leading digits, `whole` of them before the separator.
void FormatExponent(int64_t lead, int whole, int exponent, std::string& out) {
    // A sign, three digits, the separator, "e" and at most ten digits of exponent.
    char text[32];
    int len = 0;
    if (lead < 0) text[len++] = '-';
    const uint64_t magnitude = static_cast<uint64_t>(lead < 0 ? -lead : lead);
    const char digits[3] = {static_cast<char>('0' + magnitude / 100), static_cast<char>('0' + magnitude / 10 % 10),
                            static_cast<char>('0' + magnitude % 10)};
    for (int i = 0; i < whole; ++i) text[len++] = digits[i];
    // Moves back over trailing zeros but never into the whole part. If the fraction is all zeros,
    // last ends below whole and the separator is dropped too: 1000000 gives "1e6".
    int last = 2;
    while (last >= whole && digits[last] == '0') --last;
    if (last >= whole) {
        text[len++] = NUtils::DecimalSeparator();
        for (int i = whole; i <= last; ++i) text[len++] = digits[i];
    }
    text[len++] = 'e';
    char exp[12];
    int n = 0;
    // Produces digits lowest first, so the loop after it copies them out backwards.
    do {
        exp[n++] = static_cast<char>('0' + exponent % 10);
        exponent /= 10;
    } while (exponent > 0);
    while (n > 0) text[len++] = exp[--n];
    out.assign(text, static_cast<size_t>(len));
}

std::array<BigInt, 19> PowersOfTen(uint32_t first) {
    std::array<BigInt, 19> table;
    for (uint32_t i = 0; i < table.size(); ++i) table[i] = BigInt::Pow(BigInt(10), first + 3 * i);
    return table;
}

}  // namespace

const std::array<BigInt, 19>& NUtils::compare() {
    // A function-local static is built once, even when several threads make the first call
    // together.
    static const std::array<BigInt, 19> table = PowersOfTen(3);
    return table;
}

const std::array<BigInt, 19>& NUtils::divider() {
    static const std::array<BigInt, 19> table = PowersOfTen(2);
    return table;
}

void NUtils::SetDecimalSeparator(char separator) noexcept {
    gDecimalSeparator.store(separator, std::memory_order_relaxed);
}

void NUtils::SetNotation(MoneyNotation notation) noexcept {
    // exchange returns the previous notation, so setting the current one again leaves the counter
    // alone.
    if (gNotation.exchange(notation, std::memory_order_relaxed) != notation)
        gNotationChanges.fetch_add(1, std::memory_order_relaxed);
}

uint32_t NUtils::NotationChanges() noexcept { return gNotationChanges.load(std::memory_order_relaxed); }

MoneyNotation NUtils::Notation() noexcept { return gNotation.load(std::memory_order_relaxed); }

char NUtils::DecimalSeparator() noexcept { return gDecimalSeparator.load(std::memory_order_relaxed); }

std::string NUtils::FormatMoney(const BigInt& number) {
    std::string out;
    FormatMoney(number, out);
    return out;
}

void NUtils::FormatMoney(const BigInt& number, std::string& out) { FormatMoney(number, Notation(), out); }

void NUtils::FormatMoney(const BigInt& number, MoneyNotation notation, std::string& out) {
    out.clear();
    const int digits = number.NumeberOfDigits();
    // Zero has a digit count of 0 and leaves here too, so below this point digits is at least 4
    // and group at least 1.
    if (digits <= 3) {
        number.AppendTo(out);
        return;
    }
    if (notation != MoneyNotation::Short) {
        // For 12345 (5 digits) scientific gives exponent 4 and "1.23e4"; engineering gives 4 / 3 *
        // 3 = 3, leaving two whole digits: "12.3e3".
        const int exponent = notation == MoneyNotation::Scientific ? digits - 1 : (digits - 1) / 3 * 3;
        FormatExponent(number.FirstDigits(3), digits - exponent, exponent, out);
        return;
    }
    const int rest = digits % 3;
    // 1234 has rest 1, so lead is 12 and the text "1.2K"; 123456 has rest 0 and needs all three
    // digits for "123K".
    const int64_t lead = number.FirstDigits(rest == 0 ? 3 : 2);
    uint64_t magnitude = static_cast<uint64_t>(lead < 0 ? -lead : lead);
    // At most "-99.9zz": built on the stack and copied once into the caller's buffer.
    char text[8];
    int len = 0;
    if (lead < 0) text[len++] = '-';
    // With one leading digit left of the point the second one becomes a tenth; a zero
    // tenth is left out, as the shortest float text would.
    const uint64_t tenth = rest == 1 ? magnitude % 10 : 0;
    if (rest == 1) magnitude /= 10;
    if (magnitude >= 100) text[len++] = static_cast<char>('0' + magnitude / 100);
    if (magnitude >= 10) text[len++] = static_cast<char>('0' + magnitude / 10 % 10);
    text[len++] = static_cast<char>('0' + magnitude % 10);
    if (tenth != 0) {
        text[len++] = DecimalSeparator();
        text[len++] = static_cast<char>('0' + tenth);
    }
    const int group = (digits - 1) / 3;
    if (digits <= 15) {
        text[len++] = letter[group - 1][0];
    } else {
        // 16 digits make group 5, step 0, "aa"; step 26 gives "ba", and step 676 returns to "aa".
        const int step = group - 5;
        text[len++] = _alphabet[(step / 26) % 26];
        text[len++] = _alphabet[step % 26];
    }
    out.assign(text, static_cast<size_t>(len));
}

}  // namespace zaridid
