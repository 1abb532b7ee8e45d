// TextUnicode.h — the few Unicode facts text layout and font fallback need.
//
//   size_t i = 0;
//   char32_t cp = unicode::Decode(text, i);              // i moves past it; bad bytes read as U+FFFD
//   size_t end = unicode::ClusterEnd(text, start);       // one user-perceived character
//   if (unicode::ScriptOf(cp) == unicode::Script::Thai) ...
//
// Tables cover the scripts of the game's fourteen languages (Latin, Cyrillic, Thai, Han,
// kana, Hangul) and the marks and punctuation they use; they are not a full Unicode
// database. Grapheme clusters are a base character plus the marks that extend it (Thai
// vowels above and below, tone marks, SARA AM, combining accents, joiners, variation
// selectors), which is what line breaking and style changes must never split.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::unicode {

enum class Script : unsigned char { Common, Latin, Greek, Cyrillic, Thai, Han, Hiragana, Katakana, Hangul, Other };

char32_t Decode(std::string_view s, size_t& i);
void Append(std::string& out, char32_t cp);

Script ScriptOf(char32_t cp);
// The four-letter ISO 15924 tag HarfBuzz expects ("Thai", "Latn", "Hani", "Zyyy" ...).
const char* ScriptTag(Script script);

// Continues the cluster before it (combining marks, Thai upper and lower vowels and tones).
bool IsClusterExtend(char32_t cp);
// Not drawn at all: joiners, variation selectors, zero-width space, soft hyphen, BOM.
bool IsDefaultIgnorable(char32_t cp);
// East Asian wide or fullwidth: one em in the fixed metric of the null renderer.
bool IsWide(char32_t cp);
// Spaces that lines may break after (not the no-break spaces).
bool IsBreakingSpace(char32_t cp);
// Han, kana and CJK punctuation: lines may break before and after each one.
bool IsIdeographic(char32_t cp);
// Closing punctuation, small kana and the prolonged sound mark never start a line.
bool IsNoBreakBefore(char32_t cp);
// Opening brackets and quotes never end a line.
bool IsNoBreakAfter(char32_t cp);
bool IsLetter(char32_t cp);

// The end (byte offset) of the grapheme cluster that starts at `start`.
size_t ClusterEnd(std::string_view s, size_t start);

}  // namespace engine::unicode
