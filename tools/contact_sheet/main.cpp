// zaridid_contact_sheet — every .svg under a folder drawn into one PNG grid, each with its
// file name under it, rasterised exactly as the game rasterises sprites (SdlRenderer over
// SDL_image's nanosvg). It is how we look at the art and how the build proves that every
// sprite parses and draws.
//
//   zaridid_contact_sheet --out /tmp/sheet.png [--dir data/Sprites/Manufactures] [--cell 160]
//                         [--columns N] [--bg dark|light]
//
// Each sprite keeps its proportions inside a square cell; subfolders get a header row each.
// A sprite that nanosvg cannot parse, that draws nothing, or whose text fails the checks of
// SvgCheck.h is framed in red on the sheet and named on stderr as "<file>: <problem>"; the
// exit status is then 1 (2 for a bad command line), though the sheet is still written.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "tools/contact_sheet/SvgCheck.h"

namespace fs = std::filesystem;
using engine::Color;
using engine::Rect;

namespace {

// Settings from the command line. An empty out means it was not given, which Run refuses.
struct Options {
    std::string dir = std::string(ZARIDID_DATA_DIR) + "/Sprites";
    std::string out;
    int cell = 160;
    int columns = 0;  // 0: about as wide as tall
    bool light = false;
};

// One file and all that is known against it. The size stays 0 by 0 until Probe has parsed the
// file, and the drawing loop relies on that to leave the cell empty. Problems gather from the text
// check, Probe and the final load.
struct Sprite {
    std::string rel;     // path under the folder, with the extension, '/' separated
    std::string folder;  // its parent under the folder ("" at the top)
    std::string stem;
    int w = 0, h = 0;    // as nanosvg sizes it
    std::vector<std::string> problems;
};

// Returns the exit status for a bad command line, so callers can write "return Usage(...)". A null
// reason prints the usage alone, as --help does.
int Usage(const char* why) {
    if (why) std::fprintf(stderr, "zaridid_contact_sheet: %s\n", why);
    std::fprintf(stderr,
                 "usage: zaridid_contact_sheet --out FILE.png [--dir DIR] [--cell PIXELS] [--columns N] "
                 "[--bg dark|light]\n");
    return 2;
}

// Accepts a number only if it fills the whole string and lies within lo and hi; otherwise out
// keeps its old value. Empty text reads as 0, which both callers exclude through a minimum above
// zero.
bool ParseInt(const char* s, int lo, int hi, int& out) {
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (!end || *end || v < lo || v > hi) return false;
    out = int(v);
    return true;
}

// Sizes the sprite as nanosvg does and checks that it draws at least one pixel.
void Probe(const std::string& file, Sprite& s) {
    SDL_RWops* io = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* raw = io ? IMG_LoadSVG_RW(io) : nullptr;
    // IMG_LoadSVG_RW leaves the stream open, so it is closed here whether or not parsing worked.
    if (io) SDL_RWclose(io);
    if (!raw) {
        s.problems.push_back(std::string("nanosvg cannot parse it: ") + IMG_GetError());
        return;
    }
    s.w = raw->w;
    s.h = raw->h;
    // A known 32-bit layout puts alpha in the top eight bits of each pixel, which the test below
    // depends on.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    bool drawn = false;
    if (argb && SDL_LockSurface(argb) == 0) {
        for (int y = 0; y < argb->h && !drawn; ++y) {
            // Pitch is in bytes and may exceed the width times four, so the row address is worked
            // out in bytes before the cast.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x)
                if (row[x] >> 24) {
                    drawn = true;
                    break;
                }
        }
        SDL_UnlockSurface(argb);
    }
    SDL_FreeSurface(argb);
    if (!drawn) s.problems.push_back("it draws nothing (every pixel is transparent)");
}

// Numbers compare by value, so "m_2" comes before "m_11" and ids read in order.
bool NaturalLess(const std::string& a, const std::string& b) {
    // Walks both names together, taking a run of digits as one unit when both have one at the same
    // place. For "m_2" and "m_11" the first two characters match, then the runs "2" and "11"
    // differ in length and the shorter is the smaller number.
    size_t i = 0, j = 0;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            size_t ie = i, je = j;
            while (ie < a.size() && digit(a[ie])) ++ie;
            while (je < b.size() && digit(b[je])) ++je;
            std::string na = a.substr(i, ie - i), nb = b.substr(j, je - j);
            // Without leading zeros a longer run is always the larger number, and runs of equal
            // length compare correctly as text, so no conversion can overflow. A run of zeros
            // becomes empty and sorts lowest.
            na.erase(0, std::min(na.find_first_not_of('0'), na.size()));
            nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size()));
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = ie;
            j = je;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // At least one name is used up here, so the one with nothing left comes first. "m_02" and
    // "m_2" count as equal, neither being less.
    return a.size() - i < b.size() - j;
}

std::vector<Sprite> Collect(const std::string& dir) {
    std::vector<Sprite> sprites;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
        Sprite s;
        fs::path rel = fs::relative(it->path(), dir);
        s.rel = rel.generic_string();
        s.folder = rel.parent_path().generic_string();
        s.stem = rel.stem().string();
        sprites.push_back(std::move(s));
    }
    // Sorting by folder first keeps each folder's sprites together, which the drawing loop needs
    // to print one header per folder and the row count needs to be right.
    std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) {
        return a.folder != b.folder ? a.folder < b.folder : NaturalLess(a.stem, b.stem);
    });
    return sprites;
}

// The text cut with a trailing ellipsis until it fits `width` pixels.
std::string Fit(engine::Renderer& r, std::string text, const engine::TextStyle& style, int width) {
    if (r.MeasureRun(text, style).width <= width) return text;
    while (!text.empty()) {
        text.pop_back();
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
        if (r.MeasureRun(text + "…", style).width <= width) return text + "…";
    }
    // Reached when not even the ellipsis alone fits, so the result is empty.
    return text;
}

// Draws one line of text, shortened by Fit, with its top at y. Centring happens inside the span
// from x to x + width. If no texture comes back, nothing is drawn.
void DrawText(engine::Renderer& r, const std::string& text, const engine::TextStyle& style, float x, float y,
              float width, bool centred) {
    engine::TextSize size;
    engine::TextureId tex = r.RenderText(Fit(r, text, style, int(width)), style, &size);
    if (!tex) return;
    float left = centred ? x + (width - float(size.w)) / 2 : x;
    r.DrawTexture(tex, {}, {std::round(left), std::round(y), float(size.w), float(size.h)}, Color{});
}

// Does the whole job and returns the exit status: parse the options, collect and check the
// sprites, work out the sheet size, draw, save, report. The checks come before drawing because the
// frame of a cell depends on them.
int Run(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps i onto the next argument, so the loop does not read the value as an option; null
        // when the command line ends there.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--help" || a == "-h") {
            Usage(nullptr);
            return 0;
        } else if (a == "--out") {
            const char* v = value();
            if (!v) return Usage("--out needs a file name");
            o.out = v;
        } else if (a == "--dir") {
            const char* v = value();
            if (!v) return Usage("--dir needs a folder");
            o.dir = v;
        } else if (a == "--cell") {
            const char* v = value();
            if (!v || !ParseInt(v, 48, 1024, o.cell)) return Usage("--cell takes a size from 48 to 1024 pixels");
        } else if (a == "--columns") {
            const char* v = value();
            if (!v || !ParseInt(v, 1, 200, o.columns)) return Usage("--columns takes a number from 1 to 200");
        } else if (a == "--bg") {
            const char* v = value();
            // A missing value becomes an empty string, so one test refuses both a missing and an
            // unknown colour.
            std::string bg = v ? v : "";
            if (bg != "dark" && bg != "light") return Usage("--bg is dark or light");
            o.light = bg == "light";
        } else {
            return Usage(("unknown argument " + a).c_str());
        }
    }
    if (o.out.empty()) return Usage("--out is required");
    if (!engine::Files::IsDirectory(o.dir)) {
        std::fprintf(stderr, "zaridid_contact_sheet: %s is not a folder\n", o.dir.c_str());
        return 2;
    }
    engine::Log::AddSink(std::make_shared<engine::StderrLogSink>());

    std::vector<Sprite> sprites = Collect(o.dir);
    if (sprites.empty()) {
        std::fprintf(stderr, "zaridid_contact_sheet: there is no .svg under %s\n", o.dir.c_str());
        return 1;
    }
    for (Sprite& s : sprites) {
        std::string file = o.dir + "/" + s.rel;
        // An unreadable file skips Probe, keeps its zero size and still gets a framed cell with
        // its name. A readable one goes through both checks, so text problems and drawing problems
        // can appear together.
        if (auto text = engine::Files::ReadText(file)) {
            for (auto& p : tools::CheckSvgText(*text)) s.problems.push_back(std::move(p));
            Probe(file, s);
        } else {
            s.problems.push_back("it cannot be read");
        }
    }

    // Layout: a title, then per folder a header and rows of cells.
    const int cell = o.cell;
    // All measures derive from the cell size, with lower bounds for small cells. At the default
    // 160 pad is 10, labelSize 14, labelH 28, gap 8, headerH 36 and cellH 188.
    const int pad = std::max(4, cell / 16);
    const int labelSize = std::clamp(cell / 11, 10, 28);
    const int labelH = labelSize * 2;
    const int gap = std::max(4, cell / 20);
    const int headerH = labelSize * 2 + gap;
    const int cellH = cell + labelH;
    std::map<std::string, int> perFolder;
    for (const Sprite& s : sprites) ++perFolder[s.folder];
    int columns = o.columns;
    if (columns == 0) {
        size_t widest = 0;
        for (const auto& [f, n] : perFolder) widest = std::max(widest, size_t(n));
        // Width is about columns * cell and height about sprites / columns * cellH; setting them
        // equal gives the square root. Twenty sprites at the default size give the root of 23.5,
        // about 4.85, hence 5 columns. The cap at the fullest folder avoids columns that would
        // stay empty, and it is at least 1 because the list is not empty.
        columns = std::clamp(int(std::ceil(std::sqrt(double(sprites.size()) * cellH / cell))), 1, int(widest));
    }
    int rows = 0;
    // Rounded up per folder, since every folder starts a new row: 7 sprites in 3 columns take 3
    // rows.
    for (const auto& [f, n] : perFolder) rows += (n + columns - 1) / columns;
    const int width = gap + columns * (cell + gap);
    // Files at the top of the folder need no header of their own.
    const int headers = int(perFolder.size()) - int(perFolder.count(""));
    // The first headerH is the title. This sum must agree with how y advances in the drawing loop,
    // or the last rows fall off the sheet. Twenty top-level sprites in 5 columns need 36 + 4 * 196
    // + 8 = 828 pixels.
    const int height = headerH + headers * headerH + rows * (cellH + gap) + gap;

    // The drawing loop loads sprites by their path relative to this folder.
    engine::Resources::SetRoot(o.dir);
    auto renderer = engine::SdlRenderer::Offscreen(width, height);
    if (!renderer) return 1;
    const Color bg = o.light ? Color::Hex(0xE9E6F5) : Color::Hex(0x05041A);
    const Color cellBg = o.light ? Color::Hex(0xFFFFFF) : Color::Hex(0x1A1646);
    const Color bad = Color::Hex(0xFF4D6A);
    engine::TextStyle label{"sans", labelSize, false, o.light ? Color::Hex(0x2A2466) : Color::Hex(0xF3F0FF)};
    engine::TextStyle header = label;
    header.pixelSize = labelSize + labelSize / 3;
    header.bold = true;
    header.color = o.light ? Color::Hex(0x2A9E45) : Color::Hex(0x7CFF4F);
    engine::TextStyle title = header;
    title.color = label.color;

    renderer->BeginFrame(bg);
    size_t problemCount = 0;
    for (const Sprite& s : sprites) problemCount += !s.problems.empty();
    DrawText(*renderer,
             fs::path(o.dir).filename().string() + ": " + std::to_string(sprites.size()) + " sprites" +
                 (problemCount ? ", " + std::to_string(problemCount) + " with problems" : ""),
             title, float(gap), float(gap), float(width - 2 * gap), false);
    float y = float(headerH);
    // Starts unlike any ordinary folder name, so the first sprite opens its group.
    std::string folder = "\x01";
    int column = 0;
    for (Sprite& s : sprites) {
        if (s.folder != folder) {
            // Moves down only past a partly filled row; a full one has already advanced y and
            // reset column at the end of the loop.
            if (column) y += float(cellH + gap);
            folder = s.folder;
            column = 0;
            if (!folder.empty()) {
                DrawText(*renderer, folder + "/", header, float(gap), y + float(gap) / 2, float(width - 2 * gap), false);
                y += float(headerH);
            }
        }
        float x = float(gap + column * (cell + gap));
        Rect box{x, y, float(cell), float(cellH)};
        if (!s.problems.empty()) {
            // The frame is a full-size red box with the cell drawn over it 3 pixels smaller on
            // each side, so the order of the two fills matters.
            renderer->FillRoundedRect(box, float(pad), bad);
            box = {x + 3, y + 3, float(cell - 6), float(cellH - 6)};
        }
        renderer->FillRoundedRect(box, float(pad), cellBg);
        if (s.w > 0 && s.h > 0) {
            // Fits the longer side into the cell less its padding, enlarging small sprites too. A
            // 200 by 100 sprite in a 160 cell is scaled by 0.7 to 140 by 70 and sits 10 pixels
            // from the left and 45 from the top. The minimum of 1 keeps a very thin sprite from
            // rounding to zero.
            float scale = float(cell - 2 * pad) / float(std::max(s.w, s.h));
            int fw = std::max(1, int(std::lround(s.w * scale))), fh = std::max(1, int(std::lround(s.h * scale)));
            engine::TextureId tex = renderer->LoadSprite(s.rel, fw, fh);
            if (tex) {
                renderer->DrawTexture(tex, {}, {x + float(cell - fw) / 2, y + float(cell - fh) / 2, float(fw), float(fh)},
                                      Color{});
            } else if (s.problems.empty()) {
                s.problems.push_back("the renderer cannot load it");
            }
        }
        DrawText(*renderer, s.stem, label, x + 2, y + float(cell) + float(labelH - labelSize) / 2 - 2, float(cell - 4),
                 true);
        if (++column == columns) {
            column = 0;
            y += float(cellH + gap);
        }
    }
    renderer->EndFrame();
    bool saved = renderer->SavePng(o.out);

    // Counted afresh because the drawing loop can add a problem after the title was drawn with the
    // earlier count.
    problemCount = 0;
    for (const Sprite& s : sprites) {
        problemCount += !s.problems.empty();
        for (const std::string& p : s.problems) std::fprintf(stderr, "%s/%s: %s\n", o.dir.c_str(), s.rel.c_str(), p.c_str());
    }
    std::printf("%zu sprites from %s, %zu with problems%s%s\n", sprites.size(), o.dir.c_str(), problemCount,
                saved ? ", sheet written to " : ", the sheet could not be written to ", o.out.c_str());
    // Success needs both a saved sheet and no problems, so a build step can rely on the status
    // alone.
    return saved && problemCount == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The renderer is local to Run, so it is destroyed before SDL is shut down below; keep it from
    // outliving this call.
    int status = Run(argc, argv);
    // SDL keeps its last error message per thread until it shuts down.
    IMG_Quit();
    SDL_Quit();
    return status;
}
