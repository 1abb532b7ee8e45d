/*
 * Reads the advertising settings from JSON text and turns their list of rank timeouts into
 * numbers. Parse fills a copy of the base through the table of JsonFields and returns it when the
 * whole text was read. It does not touch parsedTimeouts, so Init has to be called on the result
 * before those numbers are used. Bad input to either one ends in the log under the same message.
 */
#include "game/services/RemoteConfigs.h"

#include <charconv>
#include <string_view>

#include "engine/core/Log.h"
#include "game/config/JsonRead.h"

namespace zaridid {

namespace {

void LogParseFailure(const std::string& message) {
    engine::Log::Error("Cannot parse remote ads settings: {}", message);
}

std::string_view TrimBlanks(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\n";
    size_t first = s.find_first_not_of(blanks);
    // Without this return, a text of blanks alone would give substr a start beyond the end, which
    // throws.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// A whole piece must be the number: "12x" and "" are failures, as out-of-range values are.
bool ParseInt(std::string_view piece, int& out) {
    // from_chars takes a leading minus but no leading blank or plus sign, so callers trim the
    // piece first.
    const char* end = piece.data() + piece.size();
    auto [ptr, ec] = std::from_chars(piece.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

// The table is built at the first call and shared afterwards. parsedTimeouts is left out because
// Init derives it and it is not part of the text.
const FieldTable<RemoteConfigs>& RemoteConfigs::JsonFields() {
    static const FieldTable<RemoteConfigs> t{
        {"groupName", &RemoteConfigs::groupName},
        {"defaultTimeout", &RemoteConfigs::defaultTimeout},
        {"startTimeout", &RemoteConfigs::startTimeout},
        {"rewardVideoTimeout", &RemoteConfigs::rewardVideoTimeout},
        {"timeoutByCreatureRank", &RemoteConfigs::timeoutByCreatureRank},
        {"timeoutBetweenRewardedAds", &RemoteConfigs::timeoutBetweenRewardedAds},
        {"instertialRewardType", &RemoteConfigs::instertialRewardType},
        {"starterPackCreatureId", &RemoteConfigs::starterPackCreatureId},
        {"rateUsCreatureId", &RemoteConfigs::rateUsCreatureId},
        {"adsEvolveBonusCreatureId", &RemoteConfigs::adsEvolveBonusCreatureId},
        {"chestCreatureId", &RemoteConfigs::chestCreatureId},
        {"spinsRestorePeriod", &RemoteConfigs::spinsRestorePeriod},
    };
    return t;
}

std::optional<RemoteConfigs> RemoteConfigs::Parse(const std::string& text, const std::string& source,
                                                  const RemoteConfigs& base) {
    // Read into a copy, so a member of the wrong type halfway through changes nothing.
    RemoteConfigs next = base;
    try {
        ReadJsonText(text, source, false, next);
    } catch (const ConfigError& e) {
        LogParseFailure(e.what());
        return std::nullopt;
    }
    return next;
}

void RemoteConfigs::Init() {
    // Cleared before reading, so a bad list leaves no numbers from an earlier one.
    parsedTimeouts.clear();
    std::vector<int> timeouts;
    // An empty text is an empty list, not one empty number.
    if (!TrimBlanks(timeoutByCreatureRank).empty()) {
        std::string_view rest = timeoutByCreatureRank;
        // "5, 60" gives the pieces "5" and "60", so {5, 60}. A comma at the end, as in "5,60,",
        // leaves an empty last piece, which fails.
        for (;;) {
            size_t comma = rest.find(',');
            std::string_view piece = TrimBlanks(rest.substr(0, comma));
            int value = 0;
            if (!ParseInt(piece, value)) {
                LogParseFailure("timeoutByCreatureRank: \"" + std::string(piece) + "\" in \"" +
                                timeoutByCreatureRank + "\" is not an integer");
                // The numbers read so far are dropped with the local list: a list counts whole or
                // not at all.
                return;
            }
            timeouts.push_back(value);
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    parsedTimeouts = std::move(timeouts);
    engine::Log::Debug("Remote settings updated {}", groupName);
}

}  // namespace zaridid
