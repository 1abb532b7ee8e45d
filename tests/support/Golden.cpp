/*
 * Turns both the frame and the stored PNG into ARGB8888 copies, then counts the pixels whose worst
 * channel is off by more than the tolerance. In update mode it writes the frame as the new golden
 * and returns before any comparison. A missing golden or a different size fails early with only
 * the actual frame saved; a failed comparison saves a diff image too. The frame passed in is
 * neither changed nor freed.
 */
#include "tests/support/Golden.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace testing_support {

namespace {

namespace fs = std::filesystem;

// Only the exact value 1 counts, so setting the variable to 0 or leaving it empty still compares.
bool UpdateRequested() {
    const char* v = std::getenv("ZARIDID_UPDATE_GOLDENS");
    return v && std::string_view(v) == "1";
}

fs::path OutputDir() {
    const char* v = std::getenv("ZARIDID_GOLDEN_OUT");
    return v && *v ? fs::path(v) : fs::current_path() / "golden-failures";
}

// An ARGB8888 copy the caller frees; surfaces of any format compare alike.
SDL_Surface* ToArgb(SDL_Surface* s) { return s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr; }

// Rows are stepped by pitch, in bytes, because a surface may pad its rows; the cast to 32-bit
// pixels relies on the ARGB8888 conversion.
Uint32 At(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}
void Set(SDL_Surface* s, int x, int y, Uint32 v) {
    reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = v;
}

bool Save(SDL_Surface* s, const fs::path& path) {
    // The error code keeps a failure here from throwing; if the folder is really missing, saving
    // the PNG fails and reports it.
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    return IMG_SavePNG(s, path.string().c_str()) == 0;
}

// "text/en" becomes "text-en", so all failure images lie side by side in one folder.
std::string FileName(std::string_view name) {
    std::string flat(name);
    for (char& c : flat)
        if (c == '/') c = '-';
    return flat;
}

}  // namespace

std::string GoldenPath(std::string_view name) {
    return std::string(ZARIDID_TEST_DIR) + "/goldens/" + std::string(name) + ".png";
}

testing::AssertionResult MatchesGolden(SDL_Surface* frame, std::string_view name, GoldenTolerance tolerance) {
    const std::string goldenPath = GoldenPath(name);
    SDL_Surface* actual = ToArgb(frame);
    if (!actual) return testing::AssertionFailure() << "no frame to compare with " << goldenPath;
    // Frees a surface on each return path; a null one is fine, as SDL_FreeSurface ignores it.
    struct Free {
        SDL_Surface* s;
        ~Free() { SDL_FreeSurface(s); }
    } freeActual{actual};

    if (UpdateRequested()) {
        if (!Save(actual, goldenPath)) return testing::AssertionFailure() << "cannot write " << goldenPath << ": " << IMG_GetError();
        std::cerr << "golden updated: " << goldenPath << "\n";
        return testing::AssertionSuccess();
    }

    const fs::path out = OutputDir();
    const fs::path actualPath = out / (FileName(name) + "-actual.png");
    const fs::path diffPath = out / (FileName(name) + "-diff.png");
    SDL_Surface* loaded = fs::exists(goldenPath) ? IMG_Load(goldenPath.c_str()) : nullptr;
    SDL_Surface* golden = ToArgb(loaded);
    SDL_FreeSurface(loaded);
    Free freeGolden{golden};
    if (!golden) {
        Save(actual, actualPath);
        return testing::AssertionFailure() << "no golden at " << goldenPath << " (the frame is at " << actualPath.string()
                                           << "; ZARIDID_UPDATE_GOLDENS=1 creates it)";
    }
    if (golden->w != actual->w || golden->h != actual->h) {
        Save(actual, actualPath);
        return testing::AssertionFailure() << "frame is " << actual->w << "x" << actual->h << ", golden " << goldenPath
                                           << " is " << golden->w << "x" << golden->h << "; actual: " << actualPath.string();
    }

    // The diff is only an aid: if it cannot be created, the comparison goes on without it.
    SDL_Surface* diff = SDL_CreateRGBSurfaceWithFormat(0, golden->w, golden->h, 32, SDL_PIXELFORMAT_ARGB8888);
    Free freeDiff{diff};
    long differing = 0;
    int worst = 0;
    for (int y = 0; y < golden->h; ++y)
        for (int x = 0; x < golden->w; ++x) {
            Uint32 a = At(actual, x, y), g = At(golden, x, y);
            int off = 0;
            for (int shift = 0; shift < 32; shift += 8)
                off = std::max(off, std::abs(int((a >> shift) & 0xFF) - int((g >> shift) & 0xFF)));
            worst = std::max(worst, off);
            if (off > tolerance.channel) {
                ++differing;
                if (diff) Set(diff, x, y, 0xFFFF0000);
            } else if (diff) {
                // Dividing the sum of three channels by 12 gives a quarter of their average, at
                // most 63, so the red pixels stand out.
                Uint32 grey = (((g >> 16) & 0xFF) + ((g >> 8) & 0xFF) + (g & 0xFF)) / 12;
                Set(diff, x, y, 0xFF000000 | (grey << 16) | (grey << 8) | grey);
            }
        }
    const long pixels = long(golden->w) * golden->h;
    // For 540 x 960 the default limit is 51.84 pixels: 51 differing pixels pass and 52 fail.
    if (double(differing) <= tolerance.maxFraction * double(pixels)) return testing::AssertionSuccess();
    Save(actual, actualPath);
    if (diff) Save(diff, diffPath);
    return testing::AssertionFailure() << differing << " of " << pixels << " pixels differ from " << goldenPath
                                       << " by more than " << tolerance.channel << " (worst " << worst
                                       << "); actual: " << actualPath.string() << ", diff: " << diffPath.string();
}

}  // namespace testing_support
