// GameSettings.h — the settings asset "Data/GameSettings": which sprite, sound and effect
// template each id uses, and the link texts of the social buttons.
//
//   auto s = GameSettings::Load();            // nothing when the resource is missing; throws ConfigError when broken
//   s->Init();                                // the two lookups of Icons
//   const std::string* icon = s->Icon(GameSettings::IconSet::cardIcons, 12);
//   const std::string* chest = s->Icons.GetChestRewardIcon(RewardType::Chest);
//
// It does not load sprites or sounds: it only names them. Screens hand the names to Image
// and AudioManager, which find the files.
//
// File layout of data/Data/GameSettings.json (member names are compared without regard to
// case; absent members stay empty; unknown members are ignored). Sprites are resource paths
// without extension ("Sprites/Manufactures/m_101" is data/Sprites/Manufactures/m_101.svg);
// sounds are resource paths under Audio/ without extension ("Audio/Sfx/click").
//
//   {
//     "Links": { "vk": "https://...", "fb": "...", "line": "...", "naver": "...", "instagram": "..." },
//     "Icons": {
//       "SoftMoneySmall": "Sprites/UI/soft_small",        one sprite each for:
//         SoftMoneySmall SoftMoneyBig SoftMoneyDisabled AdsButtonIcon ExperienceIcon
//         HardMoneySmall HardMoneyBig CardsSmall CreatureBoxIcon QuestionMark
//         IncomeBoosterX4 IncomeBoosterX2 SpeedIcon PowerIcon DiscountIcon
//         CardGlobalBonusIcon CardRewardIcon
//       "ChestRewardIcons": [ { "rewardType": 3, "icon": "Sprites/..." }, ... ],   RewardType number
//       "SlotItemIcons":    [ { "slotItem": 0,   "icon": "Sprites/..." }, ... ]    SlotItem number
//     },
//     "Audio": {
//       "LobbyClips": ["Audio/Music/lobby"], "Clicks": [...], "PopupShow": [...], "PopupHide": [...],
//       "ManufactureClick": "Audio/Sfx/...",               one clip each for:
//         ManufactureClick ManufactureProduceBtnClick ManufactureGetXPClick StoreBuy
//         ExchangeBuy TimeRewind ChestRewardDrop ChestRewardDisappear CardUpgradeBtnClick
//         UpgradeSfx DialogAppear DialogTalk DialogLaugth ExperienceCollision
//     },
//     "Colors": {},
//     "bubbleOpenParticlePrefab": { "name": "BubbleOpenParticle", "sprite": "Sprites/..." },
//     "expFX":  { "name": "ExpEffect",  "sprite": "Sprites/..." },   name = the pool's name,
//     "softFX": { "name": "SoftEffect", "sprite": "Sprites/..." },   sprite = what flies
//     "hardFX": { "name": "HardEffect", "sprite": "Sprites/..." },
//     "manufactureIcons":         { "icons": [ { "id": 101, "icon": "Sprites/Manufactures/m_101" } ] },
//     "manufactureIconsStroke":   { "icons": [...] },   manufacture id
//     "stageResourceIcons":       { "icons": [...] },   stage resource id
//     "stageResourceIconsStroke": { "icons": [...] },   stage resource id
//     "cardIcons":                { "icons": [...] },   card id
//     "cardUpgradeIcons":         { "icons": [...] },   CardUpgradeType number
//     "rarityFrameIcons":         { "icons": [...] },   Rarity number
//     "rewardIcons":              { "icons": [...] },   RewardType number
//     "chestIcons":               { "icons": [...] },   chest id
//     "resourceButtons":          { "icons": [...] },   ProductType number of a price
//     "rewindIcons":              { "icons": [...] }    rewind item id
//   }
//
// Two entries with the same id in one icon set, or with the same key in ChestRewardIcons or
// SlotItemIcons, make the lookup's construction throw ConfigError.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/config/GameTypes.h"
#include "game/config/JsonFwd.h"

namespace zaridid {

struct LinksSettings {
    std::string vk, fb, line, naver, instagram;
    static const FieldTable<LinksSettings>& JsonFields();
};

struct ChestRewardIcon {
    RewardType rewardType{};
    std::string icon;
    static const FieldTable<ChestRewardIcon>& JsonFields();
};

struct SlotItemIcon {
    SlotItem slotItem{};
    std::string icon;
    static const FieldTable<SlotItemIcon>& JsonFields();
};

struct UIIcons {
    std::string SoftMoneySmall, SoftMoneyBig, SoftMoneyDisabled, AdsButtonIcon, ExperienceIcon,
        HardMoneySmall, HardMoneyBig, CardsSmall, CreatureBoxIcon, QuestionMark, IncomeBoosterX4,
        IncomeBoosterX2, SpeedIcon, PowerIcon, DiscountIcon, CardGlobalBonusIcon, CardRewardIcon;
    std::vector<ChestRewardIcon> ChestRewardIcons;
    std::vector<SlotItemIcon> SlotItemIcons;

    static const FieldTable<UIIcons>& JsonFields();
    // Builds both lookups; throws ConfigError on a repeated key.
    void Init();
    // Nothing when the key has no icon.
    const std::string* GetChestRewardIcon(RewardType type) const;
    const std::string* GetSlotItemIcon(SlotItem item) const;

    // The single sprites with their member names, for checks that walk all of them.
    std::vector<std::pair<const char*, const std::string*>> Singles() const;

private:
    std::map<RewardType, std::string> chestRewardIcons_;
    std::map<SlotItem, std::string> slotItemIcons_;
};

struct AudioSettings {
    std::vector<std::string> LobbyClips, Clicks, PopupShow, PopupHide;
    std::string ManufactureClick, ManufactureProduceBtnClick, ManufactureGetXPClick, StoreBuy,
        ExchangeBuy, TimeRewind, ChestRewardDrop, ChestRewardDisappear, CardUpgradeBtnClick,
        UpgradeSfx, DialogAppear, DialogTalk, DialogLaugth, ExperienceCollision;
    static const FieldTable<AudioSettings>& JsonFields();
};

struct ColorsSettings {
    static const FieldTable<ColorsSettings>& JsonFields();
};

// A template that the effect code builds by name (the pool name) and draws with `sprite`.
struct EffectTemplate {
    std::string name;
    std::string sprite;
    static const FieldTable<EffectTemplate>& JsonFields();
};

struct CreatureIcon {
    int id = 0;
    std::string icon;
    static const FieldTable<CreatureIcon>& JsonFields();
};

// One icon set: the list as authored and an id-to-sprite lookup built from it.
class CreaturesIcons {
public:
    std::vector<CreatureIcon> icons;

    static const FieldTable<CreaturesIcons>& JsonFields();
    // Throws ConfigError (naming `setName`) when two entries share an id.
    void Init();
    bool Inited() const { return inited_; }
    // Builds the lookup on first use when Init was not called; nothing for an unknown id.
    const std::string* GetIcon(int id);
    const std::string* GetIcon(int id) const;

    std::string setName = "icons";

private:
    std::map<int, std::string> lookup_;
    bool inited_ = false;
};

class GameSettings {
public:
    // The icon sets that the start-up builds lookups for, in that order; rewindIcons is
    // deliberately not among them and builds its lookup on first use.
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

    GameSettings();
    // The sets point into this object, so it is neither copied nor moved.
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    // Reads "Data/GameSettings"; logs and returns nothing when it is missing or unreadable.
    static std::unique_ptr<GameSettings> Load();
    // The same from text; throws ConfigError naming the member that is wrong.
    static std::unique_ptr<GameSettings> Parse(const std::string& text);

    static const FieldTable<GameSettings>& JsonFields();
    // Builds the id-to-sprite lookup of one set; throws ConfigError on a repeated id.
    void BuildLookup(IconSet set);
    // Builds the two lookups of Icons; throws ConfigError on a repeated key.
    void Init();
    bool Inited() const { return inited_; }
    // The sprite of an id in a set, building that set's lookup first when needed.
    const std::string* Icon(IconSet set, int id);
    const std::string* Icon(IconSet set, int id) const;
    // How many of the start-up sets have their lookup built.
    size_t LookupCount() const;

    CreaturesIcons& Set(IconSet set) { return *sets_[size_t(set)]; }
    const CreaturesIcons& Set(IconSet set) const { return *sets_[size_t(set)]; }
    // All eleven sets with their file keys, rewindIcons last.
    std::vector<std::pair<const char*, const CreaturesIcons*>> AllSets() const;

    LinksSettings Links;
    UIIcons Icons;
    AudioSettings Audio;
    ColorsSettings Colors;
    EffectTemplate bubbleOpenParticlePrefab, expFX, softFX, hardFX;
    CreaturesIcons manufactureIcons, manufactureIconsStroke, stageResourceIcons, stageResourceIconsStroke,
        cardIcons, cardUpgradeIcons, rarityFrameIcons, rewardIcons, chestIcons, resourceButtons, rewindIcons;

private:
    std::array<CreaturesIcons*, size_t(IconSet::Count)> sets_;
    bool inited_ = false;
};

}  // namespace zaridid
