/*
 * Turns the argument strings into an options record in one left-to-right pass and supplies the
 * usage, help and default-folder texts. Each flag that takes a value pulls the next argument,
 * checks it with the small number, size or language helpers, and stores it only once it has
 * passed. The first bad argument ends the pass with an error message, so a caller must look at the
 * ok flag before using the options.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/platform/DeviceInfo.h"

namespace zaridid {

namespace {
// Succeeds only if the whole string is one finite number: "1.5" passes, while "1.5s" stops at the
// s and "inf" fails the last test. errno is cleared first because strtod sets it on a range error
// but never resets it. out may be overwritten even when the result is false.
bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    return errno == 0 && end && *end == '\0' && std::isfinite(out);
}

// Splits at the first x, so "540x960" gives 540 and 960, while "540x960x2" fails because the
// height part has text left over. w and h are written only on success, which leaves the caller's
// defaults intact otherwise.
bool ParseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    double dw, dh;
    if (!ParseDouble(s.substr(0, x), dw) || !ParseDouble(s.substr(x + 1), dh)) return false;
    // Both sides must be whole numbers, width 90 to 8192 and height 160 to 8192; this also
    // guarantees that the int casts below fit.
    if (dw != std::floor(dw) || dh != std::floor(dh) || dw < 90 || dh < 160 || dw > 8192 || dh > 8192) return false;
    w = int(dw);
    h = int(dh);
    return true;
}
}  // namespace

const char* Usage() {
    return "usage: zaridid [--data-dir DIR] [--headless] [--seconds N] [--screenshot FILE.png]\n"
           "               [--size WxH] [--lang CODE] [--fast-clock X] [--verbose] [--help]\n";
}

const char* Help() {
    return "Zaridid: spread a contagion over a chain of planets; production runs by itself.\n"
           "\n"
           "  --data-dir DIR        where the save, the preferences and the logs live\n"
           "                        (default $XDG_DATA_HOME/zaridid or ~/.local/share/zaridid)\n"
           "  --headless            run without a window (tests, servers, screenshots)\n"
           "  --seconds N           play N seconds of game time, then save and quit\n"
           "  --screenshot FILE.png write the last frame to FILE.png when the run ends\n"
           "  --size WxH            the window or picture size, for example 540x960\n"
           "  --lang CODE           the language, one of: en ru es-eu es-la pt-br pt-eu fr de ja ko\n"
           "                        zh-s zh-t it th (default: the system's)\n"
           "  --fast-clock X        the game clock runs X times as fast (testing)\n"
           "  --verbose, -v         the log (on stderr and in the data folder's log.txt) also\n"
           "                        shows the game's internal traces\n"
           "  --help, -h            this text\n"
           "\n"
           "exit status: 0 after a normal quit; 1 when the game could not start (a save it cannot\n"
           "read, broken data) or could not save on quitting; 2 for a command line it cannot read,\n"
           "for no display to open a window on (use --headless there), or for a data folder\n"
           "another running game holds.\n";
}

// The code is first mapped to a language name, then looked up here, so these spellings must match
// what LanguageFromLocale returns.
bool KnownLanguage(const std::string& code) {
    static const char* kLanguages[] = {"Russian", "English", "Spanish", "Portuguese", "French",
                                       "German",  "Japanese", "Korean", "Chinese (Simplified)",
                                       "Chinese (Traditional)", "Italian", "Thai"};
    const std::string name = engine::DeviceInfo::LanguageFromLocale(code);
    for (const char* known : kLanguages)
        if (name == known) return true;
    return false;
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    // Returns a copy of r, including the options gathered before the bad argument.
    auto fail = [&](std::string msg) {
        r.ok = false;
        r.error = "zaridid: " + msg + "\n";
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances the loop's own index, so the value is not read again as a flag. The next
        // argument is taken whatever it looks like, even if it starts with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--verbose" || a == "-v") {
            r.options.verbose = true;
        } else if (a == "--help" || a == "-h") {
            r.options.help = true;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            r.options.dataDir = v;
        } else if (a == "--seconds") {
            double s;
            // The order matters: s is read only after ParseDouble has filled it.
            if (!value(v) || !ParseDouble(v, s) || s < 0) return fail("--seconds needs a number of seconds >= 0");
            r.options.seconds = s;
        } else if (a == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
            r.options.screenshot = v;
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, r.options.width, r.options.height))
                return fail("--size needs WIDTHxHEIGHT, for example 540x960");
            r.options.sizeGiven = true;
        } else if (a == "--lang") {
            if (!value(v) || v.empty() || v.size() > 16) return fail("--lang needs a locale code such as en or zh-t");
            if (!KnownLanguage(v))
                return fail("--lang " + v + " is not a language of the game; use one of: en ru es-eu es-la pt-br pt-eu "
                            "fr de ja ko zh-s zh-t it th");
            r.options.lang = v;
        } else if (a == "--fast-clock") {
            double x;
            if (!value(v) || !ParseDouble(v, x) || x <= 0 || x > 1e6) return fail("--fast-clock needs a factor > 0");
            r.options.fastClock = x;
        } else {
            return fail("unknown argument '" + a + "'");
        }
    }
    // A repeated flag keeps its last value.
    return r;
}

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG convention asks; without a usable HOME the
    // path starts at the current directory.
    if (xdg && *xdg == '/') return std::string(xdg) + "/zaridid";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/zaridid";
}

}  // namespace zaridid
