/*
 * Reports the locale, language, machine and system from the environment and uname. A locale
 * override, when not empty, goes before the environment; SystemLanguage passes the resulting code
 * to LanguageFromLocale, which cuts it down to a language tag and looks up the English name.
 */
#include "engine/platform/DeviceInfo.h"

#include <cctype>
#include <cstdlib>
#include <sys/utsname.h>

namespace engine {

namespace {
std::string& Override() {
    static std::string code;
    return code;
}
}  // namespace

void DeviceInfo::OverrideLocale(std::string code) { Override() = std::move(code); }

std::string DeviceInfo::LocaleCode() {
    if (!Override().empty()) return Override();
    // This is the POSIX precedence: LC_ALL beats the category, which beats LANG. An empty variable
    // counts as unset.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return v;
    }
    return "en_US";
}

std::string DeviceInfo::LanguageFromLocale(const std::string& code) {
    std::string lower;
    // The cast is needed because tolower is undefined for most negative char values.
    for (char c : code) lower += char(std::tolower(static_cast<unsigned char>(c)));
    // "de_DE.UTF-8" becomes "de" and "C.UTF-8" becomes "c"; a code with no separator is kept
    // whole.
    auto lang = lower.substr(0, lower.find_first_of("_-.@"));
    // Chinese script or region decides the variant: Taiwan, Hong Kong, Macau and Hant are traditional.
    if (lang == "zh") {
        // The whole lowered code is searched, not just the tag: "zh_TW.UTF-8" matches "tw", while
        // plain "zh" matches nothing and falls to Simplified.
        for (const char* t : {"tw", "hk", "mo", "hant", "zh-t"})
            if (lower.find(t) != std::string::npos) return "Chinese (Traditional)";
        return "Chinese (Simplified)";
    }
    static const struct {
        const char* code;
        const char* name;
    } kNames[] = {{"ru", "Russian"}, {"en", "English"},   {"es", "Spanish"}, {"pt", "Portuguese"},
                  {"fr", "French"},  {"de", "German"},    {"ja", "Japanese"}, {"ko", "Korean"},
                  {"it", "Italian"}, {"th", "Thai"},      {"tr", "Turkish"},  {"c", "English"},
                  {"posix", "English"}};
    for (auto& n : kNames)
        if (lang == n.code) return n.name;
    return "Unknown";
}

std::string DeviceInfo::SystemLanguage() { return LanguageFromLocale(LocaleCode()); }

std::string DeviceInfo::DeviceModel() {
    struct utsname u{};
    if (uname(&u) != 0) return "desktop";
    return std::string("desktop ") + u.machine;
}

std::string DeviceInfo::OperatingSystem() {
    struct utsname u{};
    if (uname(&u) != 0) return "unknown";
    return std::string(u.sysname) + " " + u.release;
}

std::string DeviceInfo::AppVersion() { return ZARIDID_VERSION; }

}  // namespace engine
