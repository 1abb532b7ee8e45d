/*
 * Builds the strings that cached textures are found by and maps sprite paths to files. A block's
 * key is its size, then one section per piece that ends with the style key. Control characters
 * separate the fields of varying length.
 */
#include "engine/render/CacheKeys.h"

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {

void AppendStyleKey(std::string& key, const TextStyle& style) {
    key.append(style.family).push_back('\x1f');
    key.append(std::to_string(style.pixelSize)).push_back(style.bold ? 'b' : 'r');
    key.push_back(char('0' + int(style.language)));
    // Four raw bytes, zero included, so a key must be handled by its length and not as a C string.
    for (uint8_t channel : {style.color.r, style.color.g, style.color.b, style.color.a}) key.push_back(char(channel));
}

std::string TextBlockKey(const TextBlock& block) {
    // Sized once: a counter that changes every frame asks for a new key every frame.
    size_t size = 24;
    // 48 is an allowance for a piece's numbers, separators and style; too low a guess only costs a
    // reallocation.
    for (const auto& p : block.pieces) size += p.text.size() + p.style.family.size() + 48;
    std::string key;
    key.reserve(size);
    key.append(std::to_string(block.width)).push_back('x');
    key.append(std::to_string(block.height));
    for (const auto& p : block.pieces) {
        key.push_back('\x1e');
        key.append(std::to_string(p.x)).push_back(',');
        key.append(std::to_string(p.baseline)).push_back('\x1f');
        key.append(p.text).push_back('\x1f');
        AppendStyleKey(key, p.style);
    }
    return key;
}

std::string SpriteKey(std::string_view resourcePath, int w, int h) {
    return std::string(resourcePath) + '\x1f' + std::to_string(w) + 'x' + std::to_string(h);
}

std::optional<std::string> SpriteFiles::Find(std::string_view resourcePath) {
    const std::string path(resourcePath);
    if (missing_.count(path)) return std::nullopt;
    auto file = Resources::FindFile(path, {".svg", ".png"});
    if (!file) {
        Log::Warning("sprite: there is no {}.svg or .png under {}", path, Resources::Root());
        missing_.insert(path);
    }
    return file;
}

}  // namespace engine
