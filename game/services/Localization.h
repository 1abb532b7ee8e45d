// Localization.h — every player-visible text, by key, in the player's language.
//
//   Core::Localizator()->Get("loading");     // the key itself when it is missing
//
// One tab-separated resource, "Localizations/localization": a header line, then per line
// a key and one text per language in column order ("<newline>" stands for a line break).
// The language comes from the system language once, at Init; there is no in-game choice.
// Number formatting follows it too: languages that write a decimal comma get one in the
// money notation.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace zaridid {

class Localization : public engine::Component {
public:
    enum class PseudoLanguage {
        Unknown = 0,
        English = 1,
        Russian = 2,
        SpanishLAT = 3,
        SpanishUA = 4,
        PortugueseEU = 5,
        PortugueseBR = 6,
        French = 7,
        German = 8,
        Japanese = 9,
        Korean = 10,
        ChineseTW = 11,
        ChineseCN = 12,
        Turkish = 13,
        Thai = 14,
        Italian = 15
    };

    struct CueData {
        std::string key;
        std::string value;
    };
    struct LangData {
        int index = 0;
        PseudoLanguage sysLang = PseudoLanguage::Unknown;
        std::map<std::string, CueData> cues;
    };

    static constexpr const char* LOCALIZATION_PATH = "Localizations/localization";
    // The first fault of the table last loaded (a header without every language, a row with
    // too few or too many texts, a text without a key), naming its line; empty when sound.
    const std::string& LoadProblem() const { return loadProblem_; }

    Localization();

    void Init();
    // Loads and parses the table, then calls back (also after a failure).
    void Load(const std::string& locPath, const std::function<void()>& callback);
    // Parses table text as Load does (tests, tools).
    void LoadText(const std::string& text);
    void InitLang(const std::string& systemLanguage);
    void InitLang(PseudoLanguage lang);
    void SetLanguage(PseudoLanguage newLang);
    PseudoLanguage CurrentLang() const { return currentLang_; }
    const std::vector<PseudoLanguage>& Languages() const { return languages_; }
    std::string GetLocale(PseudoLanguage lang) const;
    int GetIndex(PseudoLanguage lang) const;

    std::string Get(const std::string& key) const;
    bool Has(const std::string& key) const;
    PseudoLanguage GetLanguage() const { return lang_ ? lang_->sysLang : PseudoLanguage::Unknown; }
    const LangData* Table(PseudoLanguage lang) const;

    engine::Event<> OnLanguageChanged;

    // Languages whose numbers are written with a decimal comma.
    static bool UsesDecimalComma(PseudoLanguage lang);

private:
    std::string loadProblem_;
    std::map<std::string, PseudoLanguage> conformity_;
    std::vector<PseudoLanguage> languages_;
    std::vector<std::string> locales_;
    PseudoLanguage currentLang_ = PseudoLanguage::Unknown;
    std::map<PseudoLanguage, LangData> langs_;
    const LangData* lang_ = nullptr;
};

}  // namespace zaridid
