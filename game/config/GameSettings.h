// GameSettings.h — the settings asset "Data/GameSettings": which sprite, sound and effect
// template each id uses, and the link texts.
//
//   auto s = GameSettings::Load();            // nothing when the resource is missing or broken
//   const std::string* icon = s->Icon(GameSettings::IconSet::cardIcons, 12);
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

namespace zaridid {

class GameSettings {
public:
    // The icon sets that get an id-to-sprite lookup, in the order they are built.
    enum class IconSet {
        manufactureIcons,
        manufactureIconsStroke,
        stageResourceIcons,
        stageResourceIconsStroke,
        cardIcons,
        cardUpgradeIcons,
        rarityFrameIcons,
        rewardIcons,
        chestIcons,
        resourceButtons,
        Count
    };
    static constexpr std::array<const char*, size_t(IconSet::Count)> IconSetKeys{
        "manufactureIcons", "manufactureIconsStroke", "stageResourceIcons", "stageResourceIconsStroke",
        "cardIcons",        "cardUpgradeIcons",       "rarityFrameIcons",   "rewardIcons",
        "chestIcons",       "resourceButtons"};

    static std::unique_ptr<GameSettings> Load();

    // Builds the id-to-sprite lookup of one set from the asset's list for it.
    void BuildLookup(IconSet set);
    void Init() { inited_ = true; }
    bool Inited() const { return inited_; }
    const std::string* Icon(IconSet set, int id) const;
    size_t LookupCount() const;

private:
    std::map<std::string, std::map<int, std::string>> raw_;
    std::array<std::map<int, std::string>, size_t(IconSet::Count)> lookups_;
    std::array<bool, size_t(IconSet::Count)> built_{};
    bool inited_ = false;
};

}  // namespace zaridid
