// FontLookup.h — font files by family name through fontconfig.
//
//   auto file = FontLookup::Find("sans", /*bold=*/true);   // .../NotoSans-Bold.ttf
//
// The generic "sans" means Noto Sans, then DejaVu Sans, then whatever fontconfig calls
// sans-serif. A named family that is not installed falls back the same way rather than
// taking fontconfig's nearest guess, which may not cover the game's scripts. Answers are
// cached for the process. It does not open fonts, and it does not pick per-character
// fallback faces.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FontFace {
    std::string file;
    int index = 0;           // face index inside a collection (.ttc)
    bool synthesiseBold = false;  // bold was asked for but the family has no bold face
};

class FontLookup {
public:
    static std::optional<FontFace> Find(std::string_view family, bool bold);
};

}  // namespace engine
