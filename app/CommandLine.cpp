/*
 * Turns argument strings into a ParseResult and works out the default data folder.
 * ParseCommandLine walks the list once, left to right, and returns at the first bad argument;
 * numbers go through ParseDouble, which ParseSize also uses for both halves of a size. A flag
 * given twice overwrites its earlier value, so the last one counts.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace zaridid {

namespace {
bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtod never clears errno, so a stale value from an earlier call would make a good number
    // fail.
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    // The end check refuses trailing text such as 10s; isfinite refuses inf and nan, which strtod
    // reads without an error.
    return errno == 0 && end && *end == '\0' && std::isfinite(out);
}

bool ParseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    double dw, dh;
    if (!ParseDouble(s.substr(0, x), dw) || !ParseDouble(s.substr(x + 1), dh)) return false;
    // The range test comes before the casts, so they cannot overflow. 540.5x960 fails the
    // whole-number test, and w and h change only on success.
    if (dw != std::floor(dw) || dh != std::floor(dh) || dw < 90 || dh < 160 || dw > 8192 || dh > 8192) return false;
    w = int(dw);
    h = int(dh);
    return true;
}
}  // namespace

const char* Usage() {
    return "usage: zaridid [--data-dir DIR] [--headless] [--seconds N] [--screenshot FILE.png]\n"
           "               [--size WxH] [--lang CODE] [--fast-clock X] [--help]\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    auto fail = [&](std::string msg) {
        r.ok = false;
        r.error = "zaridid: " + msg + "\n";
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i past the value so the loop does not read it as a flag. A leading dash is
        // accepted here, so "--seconds -1" gets as far as the range check.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--help" || a == "-h") {
            r.options.help = true;
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            r.options.dataDir = v;
        } else if (a == "--seconds") {
            double s;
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
            r.options.lang = v;
        } else if (a == "--fast-clock") {
            double x;
            if (!value(v) || !ParseDouble(v, x) || x <= 0 || x > 1e6) return fail("--fast-clock needs a factor > 0");
            r.options.fastClock = x;
        } else {
            return fail("unknown argument '" + a + "'");
        }
    }
    return r;
}

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and HOME is used instead.
    if (xdg && *xdg == '/') return std::string(xdg) + "/zaridid";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/zaridid";
}

}  // namespace zaridid
