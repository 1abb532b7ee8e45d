#include "engine/render/sdl/FontLookup.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <map>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool HasFamily(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
    return false;
}

// requireFamily: fontconfig always answers with something; for a named family we want
// that family or nothing, so the caller can choose the fallback itself.
std::optional<FontFace> Match(FcConfig* config, const std::string& family, bool bold, bool requireFamily) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return std::nullopt;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;

    std::optional<FontFace> face;
    FcChar8* file = nullptr;
    FcBool scalable = FcFalse;
    FcPatternGetBool(match, FC_SCALABLE, 0, &scalable);
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && scalable &&
        (!requireFamily || HasFamily(match, family))) {
        face = FontFace{};
        face->file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &face->index);
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        face->synthesiseBold = bold && weight < FC_WEIGHT_DEMIBOLD;
    }
    FcPatternDestroy(match);
    return face;
}

std::optional<FontFace> Lookup(FcConfig* config, const std::string& family, bool bold) {
    if (strcasecmp(family.c_str(), "sans") != 0) {
        if (auto face = Match(config, family, bold, true)) return face;
        Log::Warning("fonts: family '{}' is not installed, using the sans fallback", family);
    }
    for (const char* fallback : {"Noto Sans", "DejaVu Sans"})
        if (auto face = Match(config, fallback, bold, true)) return face;
    return Match(config, "sans-serif", bold, false);
}

}  // namespace

std::optional<FontFace> FontLookup::Find(std::string_view family, bool bold) {
    // A configuration of our own rather than fontconfig's process-wide one, so that it
    // can be released at exit without pulling it from under another library.
    struct State {
        std::mutex mutex;
        FcConfig* config = FcInitLoadConfigAndFonts();
        std::map<std::pair<std::string, bool>, std::optional<FontFace>> cache;
        ~State() {
            if (config) FcConfigDestroy(config);
        }
    };
    static State state;
    std::lock_guard lock(state.mutex);
    auto key = std::make_pair(std::string(family), bold);
    auto it = state.cache.find(key);
    if (it != state.cache.end()) return it->second;
    auto face = state.config ? Lookup(state.config, key.first, bold) : std::nullopt;
    if (!face) Log::Error("fonts: no font at all for family '{}'", key.first);
    state.cache.emplace(key, face);
    return face;
}

}  // namespace engine
