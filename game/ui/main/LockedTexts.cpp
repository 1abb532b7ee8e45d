/*
 * Words the reason a stage is closed by checking the planet's level before the price, and returns
 * an empty string as soon as there is nothing to explain.
 */
#include "game/ui/main/LockedTexts.h"

#include "game/config/GameData.h"
#include "game/model/PlanetSave.h"
#include "game/numbers/NUtils.h"
#include "game/rules/economy/StageUnlock.h"
#include "game/services/Localization.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid::LockedTexts {

namespace {
std::string Loc(const Localization* text, const std::string& key) { return text ? text->Get(key) : key; }

// Every "{i}" of the format replaced; a translation may order or repeat them as it likes.
std::string Fill(std::string format, const std::string& a0, const std::string& a1, const std::string& a2) {
    const std::string* args[] = {&a0, &a1, &a2};
    for (int i = 0; i < 3; ++i) {
        const std::string tag = "{" + std::to_string(i) + "}";
        // The search goes on after the inserted text, so an argument that itself contains the tag,
        // such as "{0}" passed for {0}, is not replaced again and the loop ends.
        for (size_t at = format.find(tag); at != std::string::npos; at = format.find(tag, at + args[i]->size()))
            format.replace(at, tag.size(), *args[i]);
    }
    return format;
}
}  // namespace

std::string OpensAtLevel(const Localization* text, int level) {
    return popups::FormatFirst(Loc(text, "locked_opens_at_level"), std::to_string(level));
}

std::string Stage(const Localization* text, const StageResourceData& stage, const GameData& config,
                  const PlanetSave& planet) {
    const ManufactureData* first = StageUnlock::FirstManufacture(stage, config.Manufactures);
    if (!first) return {};
    // With an unlock level of 3, a planet at level 2 gets the level text, while one at level 3
    // goes on to the price.
    if (planet.currentLevel < first->unlockAtLevel) return OpensAtLevel(text, first->unlockAtLevel);
    StageLockState s = StageUnlock::State(stage, config.Manufactures, planet);
    if (!s.locked || !s.price) return {};
    // Stays empty for other price types and for an unknown id, so {2} then becomes blank.
    std::string resource;
    if (s.price->type == ProductType::StageResource)
        if (const StageResourceData* r = config.StageResources.GetStageResourceById(s.price->resourceId))
            resource = Loc(text, r->name);
    return Fill(Loc(text, "tabs_need_to_unlock"), Loc(text, stage.name), NUtils::FormatMoney(s.price->value), resource);
}

}  // namespace zaridid::LockedTexts
