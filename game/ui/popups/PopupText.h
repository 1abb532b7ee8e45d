// PopupText.h — localized texts for the small popups, safe before the text tables exist.
//
//   label.SetText(popups::Localized("exchange_btn"));
//   popups::FormatFirst(Localized("buyin_buy_text"), Localized("main_cash_mutagens"));
#pragma once

#include <string>

#include "game/startup/Core.h"
#include "game/services/Localization.h"

namespace zaridid::popups {

// Texts for tools and tests that build windows without the start-up's localization
// service; the service wins whenever it exists.
inline const Localization*& FallbackTexts() {
    static const Localization* texts = nullptr;
    return texts;
}

// The text of a key, or the key itself without any text table (as a missing key reads).
inline std::string Localized(const std::string& key) {
    const Localization* loc = Core::Localizator();
    if (!loc) loc = FallbackTexts();
    return loc ? loc->Get(key) : key;
}

// For keys not yet in the table: the table's text once it has one, else `fallback`
// (so a new window never shows a raw key or logs a missing one meanwhile).
inline std::string LocalizedOr(const std::string& key, const std::string& fallback) {
    const Localization* loc = Core::Localizator();
    if (!loc) loc = FallbackTexts();
    return loc && loc->Has(key) ? loc->Get(key) : fallback;
}

// The format's "{0}" replaced by arg (every occurrence; translators may repeat it).
inline std::string FormatFirst(std::string format, const std::string& arg) {
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + arg.size()))
        format.replace(at, 3, arg);
    return format;
}

}  // namespace zaridid::popups
