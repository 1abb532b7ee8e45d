// FontLookup.h — font files by family name through fontconfig, and the fallback chain of faces.
//
//   auto file = FontLookup::Find("sans", /*bold=*/true);        // .../NotoSans-Bold.ttf
//   const auto& chain = FontLookup::Chain("sans", false, TextLanguage::Japanese);
//   auto face = FontLookup::ForCodepoint(U'\u2603', false);    // any installed face that has it
//
// The generic "sans" means Noto Sans, then DejaVu Sans, then whatever fontconfig calls
// sans-serif. A named family that is not installed falls back the same way rather than
// taking fontconfig's nearest guess, which may not cover the game's scripts.
//
// The chain is the order in which the rasterizer tries faces for each character: the
// asked family, the CJK face of the language first for Japanese, Korean and Chinese
// (Noto Sans CJK JP / KR / SC / TC: the same code point has a different shape in each),
// Noto Sans, Noto Sans Thai, DejaVu Sans and the Noto symbol faces for arrows, stars and
// the like, then the CJK face (Japanese shapes for other languages). All come from
// Debian's fonts-noto-core, fonts-noto-cjk and fonts-dejavu-core. Answers are cached for
// the process. It does not open fonts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct FontFace {
    std::string file;
    int index = 0;                // face index inside a collection (.ttc)
    bool synthesiseBold = false;  // bold was asked for but the family has no bold face
    std::string family;           // the family it was found under
    bool operator==(const FontFace& o) const {
        return file == o.file && index == o.index && synthesiseBold == o.synthesiseBold;
    }
};

class FontLookup {
public:
    static std::optional<FontFace> Find(std::string_view family, bool bold);
    // Never empty while any font is installed.
    static const std::vector<FontFace>& Chain(std::string_view family, bool bold, TextLanguage language);
    // The last resort for a character no face of the chain has.
    static std::optional<FontFace> ForCodepoint(char32_t cp, bool bold);
};

}  // namespace engine
