// Palette.h — the game's named colours, read once from "Sprites/palette".
//
//   text.color = Palette::Get("accent_lime");
//
// A name the palette lacks is a content error: it is logged once and drawn magenta so
// it shows up in screenshots instead of vanishing.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace zaridid {

class Palette {
public:
    static engine::Color Get(std::string_view name);
    static void Reload();
};

}  // namespace zaridid
