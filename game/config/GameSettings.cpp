#include "game/config/GameSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace zaridid {

std::unique_ptr<GameSettings> GameSettings::Load() {
    auto text = engine::Resources::LoadText("Data/GameSettings");
    if (!text) {
        engine::Log::Error("[Error] resource Data/GameSettings is missing");
        return nullptr;
    }
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Error("[Error] resource Data/GameSettings is not a JSON object");
        return nullptr;
    }
    auto settings = std::make_unique<GameSettings>();
    // Each icon set is a list of {"id": n, "sprite": "Sprites/..."}.
    for (const char* key : IconSetKeys) {
        auto it = doc.find(key);
        if (it == doc.end() || !it->is_array()) continue;
        auto& set = settings->raw_[key];
        for (auto& entry : *it) {
            if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer() ||
                !entry.contains("sprite") || !entry["sprite"].is_string()) {
                engine::Log::Error("[Error] Data/GameSettings: bad entry in {}", key);
                continue;
            }
            set[entry["id"].get<int>()] = entry["sprite"].get<std::string>();
        }
    }
    return settings;
}

void GameSettings::BuildLookup(IconSet set) {
    auto i = size_t(set);
    auto it = raw_.find(IconSetKeys[i]);
    if (it != raw_.end()) lookups_[i] = it->second;
    built_[i] = true;
}

const std::string* GameSettings::Icon(IconSet set, int id) const {
    auto& m = lookups_[size_t(set)];
    auto it = m.find(id);
    return it == m.end() ? nullptr : &it->second;
}

size_t GameSettings::LookupCount() const {
    size_t n = 0;
    for (bool b : built_) n += b;
    return n;
}

}  // namespace zaridid
