/*
 * Picks the game language from the system language's name and looks up texts by key in that
 * language's table. Init fills the name map, then both InitLang steps narrow the choice to a
 * supported language before SetLanguage applies it and tells listeners.
 */
#include "game/localization/Localization.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "game/economy/NUtils.h"

namespace zaridid {

using PL = Localization::PseudoLanguage;

// The two lists are paired by position: GetLocale finds a language in the first and reads the same
// index in the second, so French at 6 gives "fr". Add or move entries in both together.
Localization::Localization()
    : languages_{PL::Russian, PL::English, PL::SpanishLAT, PL::SpanishUA, PL::PortugueseEU,
                 PL::PortugueseBR, PL::French, PL::German, PL::Japanese, PL::Korean,
                 PL::ChineseCN, PL::ChineseTW, PL::Italian, PL::Thai},
      locales_{"ru", "en", "es-eu", "es-la", "pt-br", "pt-eu", "fr", "de", "ja", "ko", "zh-s", "zh-t", "it", "th"} {
    OnLanguageChanged.Add([] {});
}

void Localization::Init() {
    conformity_ = {{"Russian", PL::Russian},
                   {"English", PL::English},
                   {"Spanish", PL::SpanishUA},
                   {"Portuguese", PL::PortugueseEU},
                   {"French", PL::French},
                   {"German", PL::German},
                   {"Japanese", PL::Japanese},
                   {"Korean", PL::Korean},
                   {"Chinese", PL::ChineseCN},
                   {"Chinese (Simplified)", PL::ChineseCN},
                   {"Chinese (Traditional)", PL::ChineseTW},
                   {"Italian", PL::Italian},
                   {"Thai", PL::Thai}};
    // Must come after the map is filled, since an empty map would turn every system language into
    // English.
    InitLang(engine::DeviceInfo::SystemLanguage());
}

void Localization::InitLang(const std::string& systemLanguage) {
    auto it = conformity_.find(systemLanguage);
    InitLang(it == conformity_.end() ? PL::English : it->second);
}

void Localization::InitLang(PseudoLanguage lang) {
    // Turkish has an enum value but is not in the list, so it becomes English here. SetLanguage
    // itself makes no such check.
    bool supported = std::find(languages_.begin(), languages_.end(), lang) != languages_.end();
    SetLanguage(supported ? lang : PL::English);
}

void Localization::SetLanguage(PseudoLanguage newLang) {
    currentLang_ = newLang;
    // Set before the event is raised, so listeners that redraw money amounts already get the new
    // separator.
    NUtils::SetDecimalSeparator(UsesDecimalComma(newLang) ? ',' : '.');
    OnLanguageChanged.Raise();
}

bool Localization::UsesDecimalComma(PseudoLanguage lang) {
    switch (lang) {
        case PL::Russian:
        case PL::SpanishLAT:
        case PL::SpanishUA:
        case PL::PortugueseEU:
        case PL::PortugueseBR:
        case PL::French:
        case PL::German:
        case PL::Turkish:
        case PL::Italian: return true;
        default: return false;
    }
}

int Localization::GetIndex(PseudoLanguage lang) const {
    auto it = std::find(languages_.begin(), languages_.end(), lang);
    // -1 marks an unsupported language; GetLocale turns it into an empty string.
    return it == languages_.end() ? -1 : int(it - languages_.begin());
}

std::string Localization::GetLocale(PseudoLanguage lang) const {
    int i = GetIndex(lang);
    return i < 0 ? std::string() : locales_[size_t(i)];
}

bool Localization::Has(const std::string& key) const {
    auto t = cues_.find(currentLang_);
    return t != cues_.end() && t->second.count(key) > 0;
}

std::string Localization::Get(const std::string& key) const {
    auto t = cues_.find(currentLang_);
    if (t != cues_.end()) {
        auto it = t->second.find(key);
        if (it != t->second.end()) return it->second;
    }
    // A missing key is logged on each call and shown as its own text; Has tests for one without
    // logging.
    engine::Log::Error("Get key 1{}", key);
    engine::Log::Error("Localization.Get: not found value for key={}", key);
    return key;
}

}  // namespace zaridid
