/*
 * Decodes and encodes UTF-8, maps locale names to text languages and classifies code points by
 * constant tables and range tests. Decode() feeds ClusterEnd(), which joins marks to their base
 * through kExtend; the other predicates search a table of their own, compare directly or ask
 * ScriptOf(). The tables are searched by bisection and must stay sorted, which the static_asserts
 * check at compile time. Nothing here keeps state between calls.
 */
#include "engine/render/TextUnicode.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "engine/render/Renderer.h"

namespace engine {

// Case and separator are evened out first, so "zh_TW" is compared as "zh-tw". rfind(x, 0) == 0 is
// a prefix test, and the hyphen in "ja-" keeps out longer codes that merely begin with the same
// letters.
TextLanguage TextLanguageForLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) code.push_back(c == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(c))));
    auto is = [&](std::initializer_list<std::string_view> names) {
        return std::find(names.begin(), names.end(), code) != names.end();
    };
    if (code == "ja" || code.rfind("ja-", 0) == 0) return TextLanguage::Japanese;
    if (code == "ko" || code.rfind("ko-", 0) == 0) return TextLanguage::Korean;
    // Has to run before the "zh-" prefix test below, which would take these codes for simplified
    // Chinese.
    if (is({"zh-t", "zh-tw", "zh-hk", "zh-mo", "zh-hant", "zh-hant-tw", "zh-hant-hk"}))
        return TextLanguage::ChineseTraditional;
    if (code == "zh" || code.rfind("zh-", 0) == 0) return TextLanguage::ChineseSimplified;
    return TextLanguage::Other;
}

}  // namespace engine

namespace engine::unicode {

namespace {

struct Range {
    char32_t first, last;
};

// Finds the first range whose last code point is not below cp, then checks that the range has
// already begun. For U+0E32 in kExtend the search skips 0E31..0E31 and lands on 0E33..0E3A, which
// starts too late, so the answer is false.
template <size_t N>
bool InRanges(const Range (&ranges)[N], char32_t cp) {
    // Sorted tables, searched by their last code point.
    auto it = std::lower_bound(std::begin(ranges), std::end(ranges), cp,
                               [](const Range& r, char32_t c) { return r.last < c; });
    return it != std::end(ranges) && it->first <= cp;
}

// Code points that stay with the character before them. The joiners U+200C and U+200D and the
// variation selectors are also in kIgnorable: they belong to a cluster and draw nothing.
constexpr Range kExtend[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x0E31, 0x0E31}, {0x0E33, 0x0E3A},  // Thai MAI HAN-AKAT, SARA AM (a spacing mark), vowels above/below
    {0x0E47, 0x0E4E},                    // Thai tone marks and signs
    {0x0EB1, 0x0EB1}, {0x0EB3, 0x0EBC}, {0x0EC8, 0x0ECD},  // Lao, the same shapes
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200D}, {0x20D0, 0x20FF}, {0x302A, 0x302F},
    {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xE0100, 0xE01EF},
};

constexpr Range kIgnorable[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x180B, 0x180F}, {0x200B, 0x200F}, {0x202A, 0x202E},
    {0x2060, 0x206F}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xE0000, 0xE0FFF},
};

// Hangul syllables are here but not in kIdeographic, so they measure as wide without allowing a
// break around each one. Halfwidth kana, U+FF61 to U+FF9F, are the reverse: narrow, yet breakable
// like other kana.
constexpr Range kWide[] = {
    {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF}, {0xA960, 0xA97F}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F},
    {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD},
};

constexpr Range kIdeographic[] = {
    {0x2E80, 0x2FDF}, {0x3000, 0x303F}, {0x3040, 0x30FF}, {0x3190, 0x31FF}, {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF01, 0xFF60}, {0xFF61, 0xFF9F},
    {0x20000, 0x3FFFD},
};

// Kinsoku: what may not start a line (closing marks, small kana, iteration and length marks).
constexpr char32_t kNoBreakBefore[] = {
    U'!', U'%', U')', U',', U'.', U':', U';', U'?', U']', U'}', 0x00BB, 0x2019, 0x201D, 0x2026, 0x2030,
    0x203A, 0x203C, 0x2047, 0x2048, 0x2049, 0x3001, 0x3002, 0x3005, 0x3009, 0x300B, 0x300D, 0x300F,
    0x3011, 0x3015, 0x3017, 0x3019, 0x301B, 0x301C, 0x301E, 0x301F, 0x303B, 0x3041, 0x3043, 0x3045,
    0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x3095, 0x3096, 0x309B, 0x309C, 0x309D,
    0x309E, 0x30A0, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE,
    0x30F5, 0x30F6, 0x30FB, 0x30FC, 0x30FD, 0x30FE, 0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B,
    0xFF1F, 0xFF3D, 0xFF5D, 0xFF60, 0xFF61, 0xFF63, 0xFF64, 0xFF65, 0xFF70,
};
// Opening marks, the counterpart of the table above. New entries go in by ascending value, not
// beside their relatives.
constexpr char32_t kNoBreakAfter[] = {
    U'(', U'[', U'{', 0x00AB, 0x2018, 0x201C, 0x2039, 0x3008, 0x300A, 0x300C, 0x300E, 0x3010,
    0x3014, 0x3016, 0x3018, 0x301A, 0x301D, 0xFF08, 0xFF3B, 0xFF5B, 0xFF5F, 0xFF62,
};

// True when each range is well formed and starts after the end of the one before. Overlaps fail as
// well, because InRanges() looks at a single candidate range.
template <size_t N>
constexpr bool Sorted(const Range (&ranges)[N]) {
    for (size_t k = 0; k < N; ++k)
        if (ranges[k].first > ranges[k].last || (k > 0 && ranges[k - 1].last >= ranges[k].first)) return false;
    return true;
}
template <size_t N>
constexpr bool Sorted(const char32_t (&list)[N]) {
    for (size_t k = 1; k < N; ++k)
        if (list[k - 1] >= list[k]) return false;
    return true;
}
static_assert(Sorted(kExtend) && Sorted(kIgnorable) && Sorted(kWide) && Sorted(kIdeographic));
static_assert(Sorted(kNoBreakBefore) && Sorted(kNoBreakAfter));

template <size_t N>
bool InSorted(const char32_t (&list)[N], char32_t cp) {
    return std::binary_search(std::begin(list), std::end(list), cp);
}

}  // namespace

// Reads one code point at i, which must be less than s.size(), and moves i forward by at least one
// byte even on bad input, so loops over a string end. The bytes E0 B8 81 give extra = 2, then 0,
// 0x38 and finally 0x38 << 6 | 1 = U+0E01.
char32_t Decode(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    // Rejects a stray continuation byte, a lead byte beyond the Unicode range and a sequence cut
    // off by the end of the string. Only one byte is consumed, so the bytes that follow are looked
    // at afresh.
    if (extra < 0 || b0 > 0xF4 || i + size_t(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F for one extra byte, 0x0F for two,
    // 0x07 for three.
    char32_t cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;  // resynchronise on the next byte
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    i += size_t(extra) + 1;
    // The sequence was well formed but its value is not allowed: an overlong form, a surrogate or
    // a number past the last code point. C0 80 decodes to 0, below the minimum 0x80, and becomes
    // one U+FFFD for both bytes, since i has already moved past them.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

// The reverse of Decode(), choosing one to four bytes by the size of the value: U+0E01 is written
// as E0 B8 81. The value is not checked, so the caller must pass a valid code point.
void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

// The first matching test decides. ASCII digits, spaces and punctuation come out as Common, and so
// does whatever no range covers.
Script ScriptOf(char32_t cp) {
    if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') ? Script::Latin : Script::Common;
    // U+00D7 and U+00F7, the multiplication and division signs, lie among the accented letters and
    // are taken out.
    if (cp < 0x250) return cp >= 0xC0 && cp != 0xD7 && cp != 0xF7 ? Script::Latin : Script::Common;
    if (cp >= 0x300 && cp <= 0x36F) return Script::Common;  // marks take their base's script
    if (cp >= 0x370 && cp <= 0x3FF) return Script::Greek;
    if (cp >= 0x400 && cp <= 0x52F) return Script::Cyrillic;
    if (cp >= 0x0E00 && cp <= 0x0E7F) return (cp == 0x0E3F) ? Script::Common : Script::Thai;  // baht sign is shared
    if (cp >= 0x1100 && cp <= 0x11FF) return Script::Hangul;
    if (cp >= 0x1C80 && cp <= 0x1C8F) return Script::Cyrillic;
    if (cp >= 0x1E00 && cp <= 0x1EFF) return Script::Latin;
    if (cp >= 0x1F00 && cp <= 0x1FFF) return Script::Greek;
    if (cp >= 0x2DE0 && cp <= 0x2DFF) return Script::Cyrillic;
    if (cp >= 0x2E80 && cp <= 0x2FDF) return Script::Han;
    if (cp == 0x3005 || cp == 0x3007 || (cp >= 0x3021 && cp <= 0x3029) || (cp >= 0x3038 && cp <= 0x303B))
        return Script::Han;
    if (cp >= 0x3041 && cp <= 0x309F) return cp == 0x309B || cp == 0x309C ? Script::Common : Script::Hiragana;
    // The middle dot U+30FB and the length mark U+30FC are used with both kana, so they do not
    // count as Katakana.
    if (cp >= 0x30A0 && cp <= 0x30FF) return cp == 0x30FB || cp == 0x30FC ? Script::Common : Script::Katakana;
    if (cp >= 0x3130 && cp <= 0x318F) return Script::Hangul;
    if (cp >= 0x31F0 && cp <= 0x31FF) return Script::Katakana;
    if (cp >= 0x3400 && cp <= 0x4DBF) return Script::Han;
    if (cp >= 0x4E00 && cp <= 0x9FFF) return Script::Han;
    if (cp >= 0xA640 && cp <= 0xA69F) return Script::Cyrillic;
    if (cp >= 0xA720 && cp <= 0xA7FF) return Script::Latin;
    if (cp >= 0xA960 && cp <= 0xA97F) return Script::Hangul;
    if (cp >= 0xAC00 && cp <= 0xD7FF) return Script::Hangul;
    if (cp >= 0xF900 && cp <= 0xFAFF) return Script::Han;
    if ((cp >= 0xFF21 && cp <= 0xFF3A) || (cp >= 0xFF41 && cp <= 0xFF5A)) return Script::Latin;
    if (cp >= 0xFF66 && cp <= 0xFF9F) return Script::Katakana;
    if (cp >= 0xFFA0 && cp <= 0xFFDC) return Script::Hangul;
    if (cp >= 0x20000 && cp <= 0x3FFFF) return Script::Han;
    // Must stay below the tests for Thai, Hangul Jamo and U+1C80 to U+1C8F, which lie inside this
    // wide span and would otherwise be swallowed by it.
    if (cp >= 0x0590 && cp <= 0x1CFF) return Script::Other;  // scripts the game does not write
    return Script::Common;
}

// Common and Other share the tag "Zyyy", so the tag alone cannot tell them apart.
const char* ScriptTag(Script script) {
    switch (script) {
        case Script::Latin: return "Latn";
        case Script::Greek: return "Grek";
        case Script::Cyrillic: return "Cyrl";
        case Script::Thai: return "Thai";
        case Script::Han: return "Hani";
        case Script::Hiragana: return "Hira";
        case Script::Katakana: return "Kana";
        case Script::Hangul: return "Hang";
        case Script::Common:
        case Script::Other: break;
    }
    return "Zyyy";
}

// The comparison in front skips the search for the low code points of ordinary text. In these four
// functions it equals the first entry of the table, so a table that gains a lower entry needs its
// bound lowered too.
bool IsClusterExtend(char32_t cp) { return cp >= 0x300 && InRanges(kExtend, cp); }
bool IsDefaultIgnorable(char32_t cp) { return cp >= 0xAD && InRanges(kIgnorable, cp); }
bool IsWide(char32_t cp) { return cp >= 0x1100 && InRanges(kWide, cp); }
bool IsIdeographic(char32_t cp) { return cp >= 0x2E80 && InRanges(kIdeographic, cp); }
bool IsNoBreakBefore(char32_t cp) { return InSorted(kNoBreakBefore, cp); }
bool IsNoBreakAfter(char32_t cp) { return InSorted(kNoBreakAfter, cp); }

// The gaps are deliberate exclusions: U+2007, like U+00A0 and U+202F, is a space that must not
// break.
bool IsBreakingSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x2006) ||
           (cp >= 0x2008 && cp <= 0x200A) || cp == 0x205F || cp == 0x3000;
}

// Broader than letters in the strict sense: everything ScriptOf() gives to a named script counts,
// including Thai vowel signs and digits. Scripts reported as Other do not.
bool IsLetter(char32_t cp) {
    Script s = ScriptOf(cp);
    return s != Script::Common && s != Script::Other;
}

// The first code point is taken whatever it is, so a string that starts with a mark still yields a
// cluster and the result moves past start. At or beyond the end it returns s.size().
size_t ClusterEnd(std::string_view s, size_t start) {
    if (start >= s.size()) return s.size();
    size_t i = start;
    char32_t first = Decode(s, i);
    // CR LF counts as one unit. A line break never takes marks, so a mark after it starts a
    // cluster of its own.
    if (first == '\r' && i < s.size() && s[i] == '\n') return i + 1;
    if (first == '\n' || first == '\r') return i;
    while (i < s.size()) {
        size_t next = i;
        // Decodes into a copy of the offset, so that the code point ending the cluster is left for
        // the next one.
        char32_t cp = Decode(s, next);
        if (!IsClusterExtend(cp)) break;
        i = next;
    }
    return i;
}

}  // namespace engine::unicode
