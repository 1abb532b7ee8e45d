// StringsCache.h — small numbers as zero-padded text for clocks and counters.
//
// GetNumberWithZero(5) is "05", (12) is "12", (123) is "123". The texts for 0..9
// are built once and copied out (they fit std::string's inline buffer, so the copy
// does not allocate); other values are formatted on each call. Negative values are
// written plainly, without padding: -5 gives "-5". It does not pad to widths other
// than two.
#pragma once

#include <array>
#include <string>

namespace zaridid {

class StringsCache {
public:
    static std::string GetNumberWithZero(int i);

private:
    static const std::array<std::string, 10>& numbersWithZeroes();
};

}  // namespace zaridid
