/*
 * Turns a tab-separated table into one key-to-text map per language and answers lookups from the
 * map of the chosen language. Init fills the names of the system languages, loads the table and
 * then chooses the language; the names must come first because InitLang searches them. The order
 * of languages_ is the contract with the table: column j, counted from the key at 0, holds the
 * texts of languages_[j - 1]. lang_ points into langs_, so code that clears langs_ must set lang_
 * again.
 */
#include "game/services/Localization.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Text.h"
#include "game/numbers/NUtils.h"

namespace zaridid {

using PL = Localization::PseudoLanguage;

Localization::Localization()
    : languages_{PL::Russian, PL::English, PL::SpanishLAT, PL::SpanishUA, PL::PortugueseEU,
                 PL::PortugueseBR, PL::French, PL::German, PL::Japanese, PL::Korean,
                 PL::ChineseCN, PL::ChineseTW, PL::Italian, PL::Thai},
      locales_{"ru", "en", "es-eu", "es-la", "pt-br", "pt-eu", "fr", "de", "ja", "ko", "zh-s", "zh-t", "it", "th"} {
    OnLanguageChanged.Add([] {});
}

void Localization::Init() {
    // Several names may lead to one language: "Chinese" and "Chinese (Simplified)" both give
    // ChineseCN. A name that is not listed becomes English in InitLang.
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
    // A failed load does not stop the start-up: InitLang still runs, and SetLanguage makes an
    // empty table for the language it picks.
    Load(LOCALIZATION_PATH, [] {});
    InitLang(engine::DeviceInfo::SystemLanguage());
}

void Localization::Load(const std::string& locPath, const std::function<void()>& callback) {
    auto text = engine::Resources::LoadText(locPath);
    if (!text) {
        engine::Log::Info("Localization Load Failed :: can't load file {}", locPath);
        if (callback) callback();
        return;
    }
    LoadText(*text);
    if (callback) callback();
}

namespace {
std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, since an empty text is found at each position and
    // the loop would not end.
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
    return s;
}

// Returns a view into the caller's characters, which must outlive it.
std::string_view Trim(std::string_view s) {
    auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && ws(s.front())) s.remove_prefix(1);
    while (!s.empty() && ws(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

void Localization::LoadText(const std::string& text) {
    // From here until lang_ is set again below it points at a destroyed table, so nothing in
    // between may look up a text.
    langs_.clear();
    for (size_t i = 0; i < languages_.size(); ++i) {
        LangData& d = langs_[languages_[i]];
        d.index = int(i);
        d.sysLang = languages_[i];
    }
    // The first language serves until the last line of this method restores the chosen one, if
    // there is one.
    lang_ = &langs_[languages_.front()];
    loadProblem_.clear();
    const auto problem = [this](size_t line, const std::string& what) {
        if (loadProblem_.empty()) loadProblem_ = fmt::format("{}: line {}: {}", LOCALIZATION_PATH, line, what);
    };
    size_t start = 0, lineNo = 0;
    bool first = true;
    // With <= an empty text still goes round once, so its lack of a header is recorded as a
    // problem. After a last line without a line break, start is size + 1 and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view raw(text.data() + start, end - start);
        start = end + 1;
        ++lineNo;
        if (first) {
            first = false;
            // Tabs plus one give the columns: 14 languages and the key need 15 columns, so 14
            // tabs. The names in the header are not compared with languages_, and a bad header is
            // noted without stopping the load.
            const size_t columns = size_t(std::count(raw.begin(), raw.end(), '\t')) + 1;
            if (Trim(raw).substr(0, 3) != "key" || columns != languages_.size() + 1)
                problem(1, fmt::format("the header must be \"key\" and the {} languages, tab-separated", languages_.size()));
            continue;
        }
        // Replaced after the text was cut into lines; done earlier, the new line breaks would
        // split a row in two.
        std::string line = ReplaceAll(std::string(raw), "<newline>", "\n");
        // Trimming also removes the '\r' of Windows line ends. trimmed and the fields cut from it
        // are views into `line`, so they are valid for this round of the loop and must be copied
        // to be kept.
        std::string_view trimmed = Trim(line);
        if (trimmed.empty()) {
            if (end == text.size()) break;
            continue;
        }
        std::vector<std::string_view> fields;
        size_t f = 0;
        for (;;) {
            size_t tab = trimmed.find('\t', f);
            fields.push_back(trimmed.substr(f, tab == std::string_view::npos ? std::string_view::npos : tab - f));
            if (tab == std::string_view::npos) break;
            f = tab + 1;
        }
        if (fields[0].empty()) problem(lineNo, "a text without a key");
        else if (fields.size() != languages_.size() + 1)
            problem(lineNo, fmt::format("\"{}\" has {} texts; every key needs one per language ({})", fields[0],
                                        fields.size() - 1, languages_.size()));
        // A row with the wrong number of texts is still used as far as it goes. A key with 3 texts
        // gives m = min(4, 15) = 4 and fills the first three languages; the others get no cue, and
        // Get shows the key there. Texts beyond the last language are dropped.
        size_t m = std::min(fields.size(), languages_.size() + 1);
        std::string key(fields[0]);
        for (size_t j = 1; j < m; ++j) {
            auto& cues = langs_[languages_[j - 1]].cues;
            // Keys are unique in the file; should one repeat, the first text stays.
            cues.emplace(key, CueData{key, std::string(fields[j])});
        }
        if (end == text.size()) break;
    }
    // Loading again while a language is chosen keeps that choice, now with the new texts.
    if (currentLang_ != PseudoLanguage::Unknown && langs_.count(currentLang_)) lang_ = &langs_[currentLang_];
}

// The pointer is into langs_ and is valid until the next LoadText; it is null for a language
// without a table.
const Localization::LangData* Localization::Table(PseudoLanguage lang) const {
    auto it = langs_.find(lang);
    return it == langs_.end() ? nullptr : &it->second;
}

void Localization::InitLang(const std::string& systemLanguage) {
    auto it = conformity_.find(systemLanguage);
    InitLang(it == conformity_.end() ? PL::English : it->second);
}

// SetLanguage takes whatever it is given, so the check against languages_ is made here: Turkish is
// in the enum but has no column, and becomes English.
void Localization::InitLang(PseudoLanguage lang) {
    bool supported = std::find(languages_.begin(), languages_.end(), lang) != languages_.end();
    SetLanguage(supported ? lang : PL::English);
}

void Localization::SetLanguage(PseudoLanguage newLang) {
    currentLang_ = newLang;
    // A language with no loaded table gets an empty one: every Get then shows its key.
    LangData& table = langs_[newLang];
    table.sysLang = newLang;
    // Adding entries to a std::map does not move the others, so this pointer survives later calls
    // of SetLanguage and is lost when langs_ is cleared.
    lang_ = &table;
    NUtils::SetDecimalSeparator(UsesDecimalComma(newLang) ? ',' : '.');
    // Han characters are drawn with the shapes of the language (and CJK faces for its Latin).
    engine::Text::SetDefaultLanguage(engine::TextLanguageForLocale(GetLocale(newLang)));
    // Raised last, so that handlers already find the new texts, separator and text language. It is
    // raised even when the language is the same as before.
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
    return it == languages_.end() ? -1 : int(it - languages_.begin());
}

// Empty for a language without a column. The position found in languages_ is used for locales_, so
// the two lists must stay equally long.
std::string Localization::GetLocale(PseudoLanguage lang) const {
    int i = GetIndex(lang);
    return i < 0 ? std::string() : locales_[size_t(i)];
}

// A key with an empty text counts as present, and Get returns that empty text without logging.
bool Localization::Has(const std::string& key) const { return lang_ && lang_->cues.count(key) > 0; }

std::string Localization::Get(const std::string& key) const {
    if (lang_) {
        auto it = lang_->cues.find(key);
        if (it != lang_->cues.end()) return it->second.value;
    }
    engine::Log::Error("Get key 1{}", key);
    engine::Log::Error("Localization.Get: not found value for key={}", key);
    return key;
}

}  // namespace zaridid
