/*
 * Turns a family name, or a single code point, into font files by querying fontconfig, and
 * remembers the answers for the life of the process, failures included. The three public functions
 * share one State: each takes its mutex, looks in its own map and asks fontconfig only on a miss.
 * The mutex stays held during the query, so the helpers do no locking and must run under it. Name
 * queries go through Match and code point queries through MatchCodepoint, and both end in
 * BestMatch. Without a configuration the answers are empty.
 */
#include "engine/render/sdl/FontLookup.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A face can be listed under several names, so the index runs on until fontconfig reports no
// further entry. Case is ignored, so "noto sans" finds "Noto Sans".
bool HasFamily(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
    return false;
}

// The best installed font for a request (weight and scalability added here); takes the
// pattern, returns the match to destroy or null.
FcPattern* BestMatch(FcConfig* config, FcPattern* pattern, bool bold) {
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must run before FcFontMatch: the first applies the user's configuration
    // rules, the second fills in whatever the request left unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    // The request is destroyed whether or not a match was found, so callers must not touch it
    // after this call.
    FcPatternDestroy(pattern);
    return match;
}

// requireFamily: fontconfig always answers with something; for a named family we want
// that family or nothing, so the caller can choose the fallback itself.
std::optional<FontFace> Match(FcConfig* config, const std::string& family, bool bold, bool requireFamily) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return std::nullopt;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPattern* match = BestMatch(config, pattern, bold);
    if (!match) return std::nullopt;

    std::optional<FontFace> face;
    FcChar8* file = nullptr;
    FcBool scalable = FcFalse;
    FcPatternGetBool(match, FC_SCALABLE, 0, &scalable);
    // A match counts only if it has a file and is scalable, since fontconfig may still answer with
    // a bitmap font. For a named family it must also carry that name, otherwise face stays empty.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && scalable &&
        (!requireFamily || HasFamily(match, family))) {
        face = FontFace{};
        // The strings belong to the match, so they are copied out before it is destroyed below.
        face->file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &face->index);
        FcChar8* name = nullptr;
        // A required family keeps the name it was asked by, because HasFamily may have matched one
        // of the later names of the face. Otherwise the first name of the match is reported.
        face->family = family;
        if (!requireFamily && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
            face->family = reinterpret_cast<const char*>(name);
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        // Bold asked and a regular face found (80, below the demibold 180) gives true; a real bold
        // face (200) gives false. A match that states no weight counts as regular.
        face->synthesiseBold = bold && weight < FC_WEIGHT_DEMIBOLD;
    }
    FcPatternDestroy(match);
    return face;
}

// Tries the named family, then the two fixed fallbacks, each strictly by name, and only at the end
// accepts whatever fontconfig offers for sans-serif. "sans" skips the first step and its warning.
std::optional<FontFace> Lookup(FcConfig* config, const std::string& family, bool bold) {
    if (strcasecmp(family.c_str(), "sans") != 0) {
        if (auto face = Match(config, family, bold, true)) return face;
        Log::Warning("fonts: family '{}' is not installed, using the sans fallback", family);
    }
    for (const char* fallback : {"Noto Sans", "DejaVu Sans"})
        if (auto face = Match(config, fallback, bold, true)) return face;
    return Match(config, "sans-serif", bold, false);
}

// The first installed family of a list of equivalents.
std::optional<FontFace> FirstOf(FcConfig* config, std::initializer_list<const char*> families, bool bold) {
    for (const char* family : families)
        if (auto face = Match(config, family, bold, true)) return face;
    return std::nullopt;
}

// The language picks the first candidate; TextLanguage::Other keeps the Japanese one. The rest of
// the list covers systems where the regional face is not installed.
std::optional<FontFace> CjkFace(FcConfig* config, TextLanguage language, bool bold) {
    const char* own = "Noto Sans CJK JP";
    if (language == TextLanguage::Korean) own = "Noto Sans CJK KR";
    if (language == TextLanguage::ChineseSimplified) own = "Noto Sans CJK SC";
    if (language == TextLanguage::ChineseTraditional) own = "Noto Sans CJK TC";
    return FirstOf(config, {own, "Noto Sans CJK JP", "Source Han Sans", "Droid Sans Fallback", "WenQuanYi Zen Hei"},
                   bold);
}

bool IsCjk(TextLanguage language) { return language != TextLanguage::Other; }

std::vector<FontFace> BuildChain(FcConfig* config, const std::string& family, bool bold, TextLanguage language) {
    std::vector<FontFace> chain;
    // Drops misses and repeats, so a face keeps its earliest place. DejaVu Sans, for example, can
    // come up both as the general fallback and as a symbol face. Equality ignores the family name,
    // so one file found under two names is added once.
    auto add = [&](std::optional<FontFace> face) {
        if (face && std::find(chain.begin(), chain.end(), *face) == chain.end()) chain.push_back(std::move(*face));
    };
    if (strcasecmp(family.c_str(), "sans") != 0) {
        auto own = Match(config, family, bold, true);
        if (!own) Log::Warning("fonts: family '{}' is not installed, using the sans fallback", family);
        add(std::move(own));
    }
    if (IsCjk(language)) add(CjkFace(config, language, bold));
    add(FirstOf(config, {"Noto Sans", "DejaVu Sans"}, bold));
    add(FirstOf(config, {"Noto Sans Thai", "Noto Sans Thai UI", "Loma", "Garuda", "Noto Looped Thai"}, bold));
    // Symbols before the CJK face, which has stars and arrows too but an em wide.
    for (const char* symbols : {"DejaVu Sans", "Noto Sans Symbols", "Noto Sans Symbols2", "Noto Sans Math"})
        add(Match(config, symbols, bold, true));
    // For Chinese, Japanese and Korean this finds the face added near the front again, and add
    // discards it. For other languages this is where the CJK face enters.
    add(CjkFace(config, language, bold));
    if (chain.empty()) add(Match(config, "sans-serif", bold, false));
    return chain;
}

// Asks for a font by character coverage alone, with no family, so the result can be of any style.
std::optional<FontFace> MatchCodepoint(FcConfig* config, char32_t cp, bool bold) {
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* wanted = FcCharSetCreate();
    if (!pattern || !wanted) {
        if (pattern) FcPatternDestroy(pattern);
        if (wanted) FcCharSetDestroy(wanted);
        return std::nullopt;
    }
    FcCharSetAddChar(wanted, FcChar32(cp));
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    // The pattern holds its own reference to the set, so the local one can be released at once.
    FcCharSetDestroy(wanted);
    FcPattern* match = BestMatch(config, pattern, bold);
    if (!match) return std::nullopt;
    std::optional<FontFace> face;
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    FcChar8* name = nullptr;
    FcBool scalable = FcFalse;
    FcPatternGetBool(match, FC_SCALABLE, 0, &scalable);
    // Fontconfig returns its nearest font even when that font lacks the character, so coverage is
    // checked on the match itself.
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, FcChar32(cp)) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && scalable) {
        face = FontFace{};
        face->file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &face->index);
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
            face->family = reinterpret_cast<const char*>(name);
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        face->synthesiseBold = bold && weight < FC_WEIGHT_DEMIBOLD;
    }
    FcPatternDestroy(match);
    return face;
}

// A configuration of our own rather than fontconfig's process-wide one, so that it can be
// released at exit without pulling it from under another library.
struct State {
    std::mutex mutex;
    // Null when fontconfig cannot load its configuration; the lookups test for that before using
    // it.
    FcConfig* config = FcInitLoadConfigAndFonts();
    std::map<std::pair<std::string, bool>, std::optional<FontFace>> cache;
    std::map<std::tuple<std::string, bool, TextLanguage>, std::vector<FontFace>> chains;
    std::map<std::pair<char32_t, bool>, std::optional<FontFace>> codepoints;
    ~State() {
        if (config) FcConfigDestroy(config);
    }
};

// Built on the first lookup, so the cost of loading the font list falls there. Initialisation of a
// local static is thread-safe, which matters because the mutex lives inside the object.
State& GetState() {
    static State state;
    return state;
}

}  // namespace

std::optional<FontFace> FontLookup::Find(std::string_view family, bool bold) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    auto key = std::make_pair(std::string(family), bold);
    auto it = state.cache.find(key);
    if (it != state.cache.end()) return it->second;
    auto face = state.config ? Lookup(state.config, key.first, bold) : std::nullopt;
    if (!face) Log::Error("fonts: no font at all for family '{}'", key.first);
    // An empty result is stored too, so a missing family is searched for and logged once per name
    // and weight. The key is case-sensitive, unlike the matching.
    state.cache.emplace(key, face);
    return face;
}

// The reference outlives the lock. That holds only because entries are never changed or erased
// once inserted, so a way to clear this cache would leave callers with dangling references.
const std::vector<FontFace>& FontLookup::Chain(std::string_view family, bool bold, TextLanguage language) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    auto key = std::make_tuple(std::string(family), bold, language);
    auto it = state.chains.find(key);
    if (it != state.chains.end()) return it->second;
    std::vector<FontFace> chain;
    if (state.config) chain = BuildChain(state.config, std::get<0>(key), bold, language);
    if (chain.empty()) Log::Error("fonts: no font at all for family '{}'", std::get<0>(key));
    // std::map nodes never move, so the reference stays valid for the process.
    return state.chains.emplace(std::move(key), std::move(chain)).first->second;
}

// Meant for characters outside the chain: a query per character is slow, so both hits and misses
// are kept per code point and weight.
std::optional<FontFace> FontLookup::ForCodepoint(char32_t cp, bool bold) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    auto key = std::make_pair(cp, bold);
    auto it = state.codepoints.find(key);
    if (it != state.codepoints.end()) return it->second;
    auto face = state.config ? MatchCodepoint(state.config, cp, bold) : std::nullopt;
    if (!face) Log::Warning("fonts: no installed font draws U+{:04X}", uint32_t(cp));
    state.codepoints.emplace(key, face);
    return face;
}

}  // namespace engine
