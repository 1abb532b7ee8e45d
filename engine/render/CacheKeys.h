// CacheKeys.h — what the backends keep their cached textures by, and the sprite files they
// could not find.
//
//   std::string key = TextBlockKey(block);                 // one texture per distinct block
//   if (auto file = spriteFiles_.Find(path)) Load(*file);  // a missing file warns once
//
// The keys are for in-memory caches only: their form may change freely.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/render/Renderer.h"

namespace engine {

// Appends a key that tells text styles apart (family, size, weight, colour, language).
void AppendStyleKey(std::string& key, const TextStyle& style);
// A key of a whole block: its size, and each piece's place, text and style.
std::string TextBlockKey(const TextBlock& block);
// A key of a sprite rasterised at w×h.
std::string SpriteKey(std::string_view resourcePath, int w, int h);

// The sprite file behind a resource path (.svg, else .png). A path with no file, or one
// marked unreadable, is warned of once and not looked up again.
class SpriteFiles {
public:
    std::optional<std::string> Find(std::string_view resourcePath);
    void MarkUnreadable(std::string_view resourcePath) { missing_.emplace(resourcePath); }
    void Clear() { missing_.clear(); }

private:
    std::unordered_set<std::string> missing_;
};

}  // namespace engine
