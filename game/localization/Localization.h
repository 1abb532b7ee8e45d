// Localization.h — every player-visible text, by key, in the player's language.
//
//   Core::Localizator()->Get("loading");     // the key itself when it is missing
//
// The language comes from the system language once, at Init. Number formatting follows
// it too: languages that write a decimal comma get one in the money notation.
#pragma once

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

    Localization();

    void Init();
    void InitLang(const std::string& systemLanguage);
    void InitLang(PseudoLanguage lang);
    void SetLanguage(PseudoLanguage newLang);
    PseudoLanguage CurrentLang() const { return currentLang_; }
    const std::vector<PseudoLanguage>& Languages() const { return languages_; }
    std::string GetLocale(PseudoLanguage lang) const;
    int GetIndex(PseudoLanguage lang) const;

    std::string Get(const std::string& key) const;
    bool Has(const std::string& key) const;

    engine::Event<> OnLanguageChanged;

    // Languages whose numbers are written with a decimal comma.
    static bool UsesDecimalComma(PseudoLanguage lang);

private:
    std::map<std::string, PseudoLanguage> conformity_;
    std::vector<PseudoLanguage> languages_;
    std::vector<std::string> locales_;
    PseudoLanguage currentLang_ = PseudoLanguage::Unknown;
    std::map<PseudoLanguage, std::map<std::string, std::string>> cues_;
};

}  // namespace zaridid
