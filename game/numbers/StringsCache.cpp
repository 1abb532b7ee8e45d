/*
 * Writes an int as text: 0 to 9 come from a table built on the first such call, and everything
 * else goes through std::to_string.
 */
#include "game/numbers/StringsCache.h"

namespace zaridid {

const std::array<std::string, 10>& StringsCache::numbersWithZeroes() {
    static const std::array<std::string, 10> table = [] {
        std::array<std::string, 10> t;
        for (int i = 0; i < 10; ++i) t[i] = std::string{'0', static_cast<char>('0' + i)};
        return t;
    }();
    return table;
}

std::string StringsCache::GetNumberWithZero(int i) {
    if (i >= 0 && i < 10) return numbersWithZeroes()[i];
    return std::to_string(i);
}

}  // namespace zaridid
