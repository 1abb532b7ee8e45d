#include "engine/render/sdl/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A pop animation that scales text would otherwise open a face per frame size.
constexpr size_t kMaxOpenFonts = 64;
// Reaching this count empties the whole measurement cache; the entries are then computed again on
// demand.
constexpr size_t kMaxMeasured = 8192;

using unicode::Script;

// Scripts that shape alike share items: Japanese mixes kanji and kana in one word.
Script Group(Script s) { return s == Script::Hiragana || s == Script::Katakana ? Script::Han : s; }
// Common clusters have no script of their own: they can join an item of any script without
// splitting it.
bool Strong(Script s) { return s != Script::Common; }
// Spaces and punctuation stay in the face around them; digits, like letters, take the
// first face that has them, so numbers look the same wherever they stand.
bool Sticky(char32_t base, Script s) { return !Strong(s) && !(base >= '0' && base <= '9'); }

// Holds the text and the style fields that choose and size the faces; colour is left out, so the
// same text in two colours shares one entry. The separators keep text and family apart: text "Hi",
// family "Sans", 24 px, bold gives Hi, Sans and 24b, then one character for the language.
std::string MeasureKey(std::string_view utf8, const TextStyle& style) {
    std::string key;
    key.reserve(utf8.size() + style.family.size() + 12);
    key.append(utf8).push_back('\x1f');
    key.append(style.family).push_back('\x1f');
    key.append(std::to_string(style.pixelSize));
    key.push_back(style.bold ? 'b' : 'r');
    key.push_back(char('0' + int(style.language)));
    return key;
}

// SDL_ttf makes a run's surface taller than the font when a glyph reaches above the ascent
// or below the descent, and does not say which. Ink in the top row means it grew upwards.
int GrowthAbove(SDL_Surface* s, int fontHeight) {
    if (s->h <= fontHeight) return 0;
    // Expects ARGB8888, with alpha in the top byte. For a font height of 30 and a surface height
    // of 34, ink in this row gives 4; an empty row means the growth was below and gives 0.
    const auto* row = static_cast<const Uint32*>(s->pixels);
    for (int x = 0; x < s->w; ++x)
        if (row[x] >> 24) return s->h - fontHeight;
    return 0;
}

// Straight-alpha "over": runs are drawn onto a transparent block, where SDL's own blend
// would darken the antialiased edges.
void Over(SDL_Surface* dst, SDL_Surface* src, int dx, int dy) {
    for (int y = 0; y < src->h; ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= dst->h) continue;
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= dst->w) continue;
            Uint32 sp = s[x];
            Uint32 sa = sp >> 24;
            if (sa == 0) continue;
            Uint32 dp = d[tx];
            Uint32 da = dp >> 24;
            // An opaque source or an empty destination needs no mixing, so the pixel is copied
            // with its colour intact.
            if (sa == 255 || da == 0) {
                d[tx] = sp;
                continue;
            }
            // The destination counts only for what the source lets through. Half-transparent white
            // (alpha 128) over opaque black gives rest = 127, oa = 255 and channels of 255 * 128 /
            // 255 = 128. As sa is at least 1 here, oa cannot be zero, and the weights add up to
            // oa, so no channel exceeds 255.
            Uint32 rest = da * (255 - sa) / 255;
            Uint32 oa = sa + rest;
            auto mix = [&](int shift) {
                return (((sp >> shift) & 0xFF) * sa + ((dp >> shift) & 0xFF) * rest) / oa;
            };
            d[tx] = (oa << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
        }
    }
}

// The caller frees the result, which is null on failure. It starts fully transparent, which Over
// relies on to copy the first glyphs unblended.
SDL_Surface* NewBlockSurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_memset(s->pixels, 0, size_t(s->pitch) * size_t(s->h));
    return s;
}

}  // namespace

TextRasterizer::TextRasterizer() {
    // TTF_Init counts its callers, so every rasterizer can pair it with its own TTF_Quit.
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error("text: TTF_Init failed: {}", TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
    // Fonts must be closed while SDL_ttf is still running, so this precedes TTF_Quit.
    CloseFonts();
    if (ready_) TTF_Quit();
}

void TextRasterizer::CloseFonts() {
    for (auto& [key, open] : fonts_)
        if (open.font) TTF_CloseFont(open.font);
    fonts_.clear();
}

// Returns a font shared by all sizes of the face: asking for 24 px and then 40 px yields the same
// pointer, now set to 40. Use it before the next Open, and do not close it.
TTF_Font* TextRasterizer::Open(const FontFace& face, int pixelSize) {
    if (!ready_ || pixelSize <= 0) return nullptr;
    // One font per file, face and weight, set to the size of each use: an open font costs
    // megabytes (a CJK one several), a change of size little.
    auto key = std::make_tuple(face.file, face.index, face.synthesiseBold);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        // Closes every font at once, so pointers from earlier calls dangle after this. Remembered
        // failures are forgotten too and will be tried again.
        if (fonts_.size() >= kMaxOpenFonts) CloseFonts();
        TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
        if (!font) {
            Log::Error("text: cannot open {} at {}px: {}", face.file, pixelSize, TTF_GetError());
        } else {
            // The style sticks to the font object; synthesiseBold is part of the key so that
            // regular text from the same file is unaffected.
            if (face.synthesiseBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
            TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        }
        // A failed open is remembered too, so a broken font file is reported once, not per frame.
        fonts_.emplace(std::move(key), OpenFont{font, pixelSize});
        return font;
    }
    OpenFont& open = it->second;
    if (open.font && open.size != pixelSize) {
        // On failure open.size keeps its old value, so the next request for this size tries again.
        if (TTF_SetFontSize(open.font, pixelSize) != 0) {
            Log::Error("text: cannot size {} to {}px: {}", face.file, pixelSize, TTF_GetError());
            return nullptr;
        }
        open.size = pixelSize;
    }
    return open.font;
}

// The face must have every visible code point of the cluster, because a cluster is not divided
// between faces: one that has a letter but lacks its combining accent is refused.
bool TextRasterizer::Covers(const FontFace& face, int pixelSize, std::string_view cluster) {
    TTF_Font* font = Open(face, pixelSize);
    if (!font) return false;
    for (size_t i = 0; i < cluster.size();) {
        char32_t cp = unicode::Decode(cluster, i);
        // HarfBuzz hides joiners and selectors a face does not map; controls draw nothing.
        if (cp < 0x20 || unicode::IsDefaultIgnorable(cp)) continue;
        if (!TTF_GlyphIsProvided32(font, Uint32(cp))) return false;
    }
    return true;
}

// Returns the stored copy, and the same one for an equal face. ItemizeInto compares faces by
// address, so a fresh copy per call would split a run at every cluster.
const FontFace* TextRasterizer::FallbackFor(char32_t cp, bool bold) {
    auto face = FontLookup::ForCodepoint(cp, bold);
    if (!face) return nullptr;
    for (const auto& known : fallbacks_)
        if (known == *face) return &known;
    fallbacks_.push_back(std::move(*face));
    return &fallbacks_.back();
}

// Walks the text cluster by cluster, extending the last item or starting a new one. Items are
// contiguous byte ranges covering the whole text; with no face chain there are none. "Hi, 日本"
// becomes "Hi, " and "日本": the comma and space stay with the Latin item if its face has them, and
// Han starts a new one.
void TextRasterizer::ItemizeInto(std::string_view utf8, const TextStyle& style, std::vector<Item>& out) {
    out.clear();
    const auto& chain = FontLookup::Chain(style.family, style.bold, style.language);
    if (chain.empty()) return;
    const int px = style.pixelSize;
    for (size_t at = 0; at < utf8.size();) {
        size_t end = unicode::ClusterEnd(utf8, at);
        std::string_view cluster = utf8.substr(at, end - at);
        size_t k = 0;
        char32_t base = unicode::Decode(cluster, k);
        Script script = Group(unicode::ScriptOf(base));
        Item* cur = out.empty() ? nullptr : &out.back();

        const FontFace* face = nullptr;
        bool missing = false;
        const bool invisible = base < 0x20 || unicode::IsDefaultIgnorable(base);
        if (cur && (invisible || (Sticky(base, script) && Covers(*cur->face, px, cluster)))) {
            face = cur->face;  // spaces and punctuation stay with the text around them
        } else {
            // The chain is in order of preference: the first face covering the whole cluster wins.
            for (const auto& f : chain)
                if (Covers(f, px, cluster)) {
                    face = &f;
                    break;
                }
            if (!face) {
                // The lookup knows only the base character, so the rest of the cluster is checked
                // afterwards.
                face = FallbackFor(base, style.bold);
                if (face && !Covers(*face, px, cluster)) face = nullptr;
            }
            if (!face) {
                // No face covers the cluster. It still gets one, so the text keeps its place in an
                // item, and the flag records the gap.
                face = &chain.front();
                missing = true;
            }
        }
        // Two strong scripts split even within one face, since shaping is set up for a single
        // script per item.
        bool split = !cur || cur->face != face ||
                     (Strong(script) && Strong(cur->script) && cur->script != script);
        if (split) {
            out.push_back({at, end, face, script, missing});
        } else {
            cur->end = end;
            cur->missing = cur->missing || missing;
            // An item that began with digits takes the script of the first letter to join it:
            // "12km" in one face starts as Common and ends as Latin.
            if (!Strong(cur->script)) cur->script = script;
        }
        at = end;
    }
}

std::vector<TextRasterizer::Run> TextRasterizer::Itemize(std::string_view utf8, const TextStyle& style) {
    std::vector<Item> items;
    ItemizeInto(utf8, style, items);
    std::vector<Run> runs;
    for (const auto& item : items)
        runs.push_back({item.begin, item.end, item.face->family, item.face->file, item.face->index,
                        unicode::ScriptTag(item.script), item.missing});
    return runs;
}

// The script is set on every use because items of different scripts can share one font object.
TTF_Font* TextRasterizer::Prepare(const Item& item, int pixelSize) {
    TTF_Font* font = Open(*item.face, pixelSize);
    if (font) TTF_SetFontScriptName(font, unicode::ScriptTag(item.script));
    return font;
}

TextRunMetrics TextRasterizer::Measure(std::string_view utf8, const TextStyle& style) {
    std::string key = MeasureKey(utf8, style);
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;

    TextRunMetrics m;
    const auto& chain = FontLookup::Chain(style.family, style.bold, style.language);
    TTF_Font* first = chain.empty() ? nullptr : Open(chain.front(), style.pixelSize);
    // Returns before the cache is written, so a face that could not be opened does not leave zero
    // metrics behind.
    if (!first) return m;
    // Read before ItemizeInto, which may open more faces and thereby close this one.
    m.ascent = TTF_FontAscent(first);
    m.descent = TTF_FontHeight(first) - m.ascent;
    ItemizeInto(utf8, style, items_);
    std::string text;
    for (const auto& item : items_) {
        TTF_Font* font = Prepare(item, style.pixelSize);
        if (!font) continue;
        // A slice of the text has no terminator of its own, and SDL_ttf needs one.
        text.assign(utf8.substr(item.begin, item.end - item.begin));
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0) m.width += w;
        m.ascent = std::max(m.ascent, TTF_FontAscent(font));
        m.descent = std::max(m.descent, TTF_FontHeight(font) - TTF_FontAscent(font));
    }
    if (measured_.size() >= kMaxMeasured) measured_.clear();
    measured_.emplace(std::move(key), m);
    return m;
}

// Draws one string as a block with a single piece, its baseline at the tallest ascent so the line
// starts at row 0. Null when there is nothing to draw; otherwise the caller frees the surface.
SDL_Surface* TextRasterizer::Render(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty()) return nullptr;
    TextRunMetrics m = Measure(utf8, style);
    if (m.width <= 0) return nullptr;
    TextBlock block;
    block.width = m.width;
    block.height = m.ascent + m.descent;
    block.pieces.push_back({std::string(utf8), style, 0, m.ascent});
    Rect bounds;
    return RenderBlock(block, &bounds);
}

SDL_Surface* TextRasterizer::RenderBlock(const TextBlock& block, Rect* bounds) {
    struct Placed {
        SDL_Surface* surface;
        int x, y;
    };
    // Kept from call to call: a counter that changes every frame renders a block every frame.
    thread_local std::vector<Placed> placed;
    thread_local std::string text;
    placed.clear();
    int left = 0, top = 0, right = block.width, bottom = block.height;
    for (const auto& piece : block.pieces) {
        const TextStyle& style = piece.style;
        SDL_Color color{style.color.r, style.color.g, style.color.b, style.color.a};
        int x = piece.x;
        ItemizeInto(piece.text, style, items_);
        for (const auto& item : items_) {
            TTF_Font* font = Prepare(item, style.pixelSize);
            if (!font) continue;
            text.assign(piece.text, item.begin, item.end - item.begin);
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), color);
            if (!s) {  // nothing to draw (a run of invisible characters): it still advances
                int w = 0, h = 0;
                if (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0) x += w;
                continue;
            }
            if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
                SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(s);
                if (!argb) continue;
                s = argb;
            }
            int y = piece.baseline - TTF_FontAscent(font) - GrowthAbove(s, TTF_FontHeight(font));
            placed.push_back({s, x, y});
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + s->w);
            bottom = std::max(bottom, y + s->h);
            x += s->w;  // the width Measure reported for this item
        }
    }
    SDL_Surface* out = placed.empty() ? nullptr : NewBlockSurface(right - left, bottom - top);
    for (const auto& p : placed) {
        if (out) Over(out, p.surface, p.x - left, p.y - top);
        SDL_FreeSurface(p.surface);
    }
    if (!out && !placed.empty()) Log::Error("text: cannot allocate a {}x{} text surface", right - left, bottom - top);
    if (bounds) *bounds = {float(left), float(top), float(right - left), float(bottom - top)};
    return out;
}

}  // namespace engine
