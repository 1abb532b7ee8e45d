// The art the game ships against what asks for it: the settings asset "Data/GameSettings"
// names only sprites that exist, every key the screens look up has an icon, every id of
// the balance data has its icons (and every planet its picture), and sprite paths written
// in the code exist.
//
// The data ids are read from the JSON files directly, so this still points at the missing
// icon when the data itself does not load (DataValidationTest covers loading). The data
// part is skipped while data/Data/Manufactures.json does not exist yet.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "game/config/GameSettings.h"
#include "game/ui/GameManager.h"

using namespace zaridid;
using Json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

const std::string kDataDir = ZARIDID_DATA_DIR;
const std::string kSourceDir = fs::path(ZARIDID_TEST_DIR).parent_path().string();

// Sprites resolve against the real data folder whatever root an earlier test left behind.
class RealRoot {
public:
    RealRoot() : previous_(engine::Resources::Root()) { engine::Resources::SetRoot(kDataDir); }
    ~RealRoot() { engine::Resources::SetRoot(previous_); }

private:
    std::string previous_;
};

bool SpriteExists(const std::string& path) {
    return path.rfind("Sprites/", 0) == 0 && engine::Resources::FindFile(path, {".svg", ".png"}).has_value();
}

class SpriteCoverage : public ::testing::Test {
protected:
    void SetUp() override {
        settings_ = GameSettings::Load();
        ASSERT_TRUE(settings_) << "Data/GameSettings does not load (see the log line above)";
        try {
            settings_->Init();
            for (size_t i = 0; i < size_t(GameSettings::IconSet::Count); ++i)
                settings_->BuildLookup(GameSettings::IconSet(i));
            settings_->rewindIcons.Init();
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
    }

    // A sprite that the settings name: it must be given and must exist.
    void NeedSprite(const std::string& where, const std::string* sprite) {
        if (!sprite || sprite->empty())
            ADD_FAILURE() << "Data/GameSettings: " << where << ": no sprite";
        else if (!SpriteExists(*sprite))
            ADD_FAILURE() << "Data/GameSettings: " << where << ": the sprite \"" << *sprite << "\" does not exist under data/";
    }

    void NeedIcon(GameSettings::IconSet set, int id, const std::string& forWhat) {
        NeedSprite(std::string(GameSettings::IconSetKeys[size_t(set)]) + "[id=" + std::to_string(id) + "] (" + forWhat + ")",
                   settings_->Icon(set, id));
    }

    RealRoot root_;
    std::unique_ptr<GameSettings> settings_;
};

TEST_F(SpriteCoverage, EverySpriteTheSettingsNameExists) {
    for (const auto& [name, sprite] : settings_->Icons.Singles()) NeedSprite(std::string("Icons.") + name, sprite);
    for (const auto& e : settings_->Icons.ChestRewardIcons)
        NeedSprite("Icons.ChestRewardIcons[rewardType=" + std::to_string(int(e.rewardType)) + "]", &e.icon);
    for (const auto& e : settings_->Icons.SlotItemIcons)
        NeedSprite("Icons.SlotItemIcons[slotItem=" + std::to_string(int(e.slotItem)) + "]", &e.icon);
    for (const auto& [key, set] : settings_->AllSets())
        for (const CreatureIcon& e : set->icons) NeedSprite(std::string(key) + "[id=" + std::to_string(e.id) + "]", &e.icon);

    // The flying effects are pooled by these names; a template under another name is never used.
    struct Template {
        const char* member;
        const EffectTemplate& fx;
        const char* pool;
    };
    for (const Template& t : {Template{"expFX", settings_->expFX, GameManager::ExpEffect},
                              Template{"softFX", settings_->softFX, GameManager::SoftEffect},
                              Template{"hardFX", settings_->hardFX, GameManager::HardEffect},
                              Template{"bubbleOpenParticlePrefab", settings_->bubbleOpenParticlePrefab, nullptr}}) {
        if (t.pool) {
            EXPECT_EQ(t.fx.name, t.pool) << "Data/GameSettings: " << t.member << ".name is not the pool's name";
        } else {
            EXPECT_FALSE(t.fx.name.empty()) << "Data/GameSettings: " << t.member << ".name is empty";
        }
        NeedSprite(std::string(t.member) + ".sprite", &t.fx.sprite);
    }
}

TEST_F(SpriteCoverage, EveryKeyTheScreensLookUpHasAnIcon) {
    using Set = GameSettings::IconSet;
    // The reward pictures, the chest contents and the reward cells cover every kind.
    for (int t = 1; t <= 13; ++t) {
        NeedIcon(Set::rewardIcons, t, "RewardType");
        NeedSprite("Icons.ChestRewardIcons[rewardType=" + std::to_string(t) + "]",
                   settings_->Icons.GetChestRewardIcon(RewardType(t)));
    }
    for (int r = 1; r <= 4; ++r) NeedIcon(Set::rarityFrameIcons, r, "Rarity");
    for (int k = 1; k <= 7; ++k) NeedIcon(Set::cardUpgradeIcons, k, "CardUpgradeType");
    // RewindTimeBronse, RewindTimeSilver and RewindTimeGold show rewind entries 1, 2 and 3.
    for (int id = 1; id <= 3; ++id)
        NeedSprite("rewindIcons[id=" + std::to_string(id) + "]", settings_->rewindIcons.GetIcon(id));
    for (int item = 0; item <= 5; ++item)
        NeedSprite("Icons.SlotItemIcons[slotItem=" + std::to_string(item) + "]",
                   settings_->Icons.GetSlotItemIcon(SlotItem(item)));
}

TEST_F(SpriteCoverage, SoundsAreNamedUnderAudio) {
    const AudioSettings& a = settings_->Audio;
    std::vector<std::pair<std::string, std::string>> clips;
    for (const auto& [name, list] : {std::pair<const char*, const std::vector<std::string>*>{"LobbyClips", &a.LobbyClips},
                                     {"Clicks", &a.Clicks},
                                     {"PopupShow", &a.PopupShow},
                                     {"PopupHide", &a.PopupHide}}) {
        EXPECT_FALSE(list->empty()) << "Data/GameSettings: Audio." << name << " is empty";
        for (const auto& c : *list) clips.emplace_back(name, c);
    }
    for (const auto& [name, clip] : std::vector<std::pair<const char*, const std::string*>>{
             {"ManufactureClick", &a.ManufactureClick},
             {"ManufactureProduceBtnClick", &a.ManufactureProduceBtnClick},
             {"ManufactureGetXPClick", &a.ManufactureGetXPClick},
             {"StoreBuy", &a.StoreBuy},
             {"ExchangeBuy", &a.ExchangeBuy},
             {"TimeRewind", &a.TimeRewind},
             {"ChestRewardDrop", &a.ChestRewardDrop},
             {"ChestRewardDisappear", &a.ChestRewardDisappear},
             {"CardUpgradeBtnClick", &a.CardUpgradeBtnClick},
             {"UpgradeSfx", &a.UpgradeSfx},
             {"DialogAppear", &a.DialogAppear},
             {"DialogTalk", &a.DialogTalk},
             {"DialogLaugth", &a.DialogLaugth},
             {"ExperienceCollision", &a.ExperienceCollision}})
        clips.emplace_back(name, *clip);
    // The sound files are made separately; once the folder exists every clip must be in it.
    const bool haveAudio = engine::Files::IsDirectory(kDataDir + "/Audio");
    for (const auto& [name, clip] : clips) {
        bool named = clip.rfind("Audio/Sfx/", 0) == 0 || clip.rfind("Audio/Music/", 0) == 0;
        EXPECT_TRUE(named) << "Data/GameSettings: Audio." << name << ": \"" << clip << "\" is not under Audio/Sfx or Audio/Music";
        if (named && haveAudio) {
            EXPECT_TRUE(engine::Resources::FindFile(clip, {".ogg", ".wav"}))
                << "Data/GameSettings: Audio." << name << ": there is no " << clip << ".ogg or .wav";
        }
    }
}

// ---- the balance data, read as plain JSON ----

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Member names are compared without regard to case, as the loader does.
const Json* Member(const Json& obj, const std::string& name) {
    if (!obj.is_object()) return nullptr;
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (Lower(it.key()) == Lower(name)) return &it.value();
    return nullptr;
}

int IntMember(const Json& obj, const std::string& name) {
    const Json* v = Member(obj, name);
    return v && v->is_number_integer() ? v->get<int>() : 0;
}

Json ReadData(const std::string& resource) {
    auto text = engine::Files::ReadText(kDataDir + "/" + resource + ".json");
    if (!text) return Json();
    return Json::parse(*text, nullptr, /*allow_exceptions=*/false);
}

const Json& List(const Json& doc, const std::string& name) {
    static const Json empty = Json::array();
    const Json* v = Member(doc, name);
    return v && v->is_array() ? *v : empty;
}

void Walk(const Json& j, const std::function<void(const Json&)>& visit) {
    if (j.is_object()) {
        visit(j);
        for (const auto& [k, v] : j.items()) Walk(v, visit);
    } else if (j.is_array()) {
        for (const auto& v : j) Walk(v, visit);
    }
}

TEST_F(SpriteCoverage, EveryIdOfTheDataHasItsIcons) {
    if (!engine::Files::Exists(kDataDir + "/Data/Manufactures.json"))
        GTEST_SKIP() << "data/Data/Manufactures.json is not there yet";
    using Set = GameSettings::IconSet;

    const Json manufactures = ReadData("Data/Manufactures");
    ASSERT_FALSE(manufactures.is_discarded() || manufactures.is_null()) << "Data/Manufactures is not JSON";
    for (const Json& m : List(manufactures, "manufactures")) {
        int id = IntMember(m, "id");
        NeedIcon(Set::manufactureIcons, id, "manufacture");
        NeedIcon(Set::manufactureIconsStroke, id, "manufacture");
    }
    const Json resources = ReadData("Data/StageResources");
    for (const Json& r : List(resources, "resources")) {
        int id = IntMember(r, "id");
        NeedIcon(Set::stageResourceIcons, id, "stage resource");
        NeedIcon(Set::stageResourceIconsStroke, id, "stage resource");
    }
    const Json cards = ReadData("Data/Cards");
    for (const Json& c : List(cards, "cards")) {
        int id = IntMember(c, "id");
        NeedIcon(Set::cardIcons, id, "card");
        NeedIcon(Set::rarityFrameIcons, IntMember(c, "rarity"), "rarity of card " + std::to_string(id));
        if (const Json* up = Member(c, "upgrade"))
            NeedIcon(Set::cardUpgradeIcons, IntMember(*up, "upgradeType"), "upgrade kind of card " + std::to_string(id));
    }
    const Json chests = ReadData("Data/Chests");
    for (const Json& c : List(chests, "chests")) NeedIcon(Set::chestIcons, IntMember(c, "id"), "chest");

    // The map shows planet N as Sprites/Planets/planet_N.
    const Json planets = ReadData("Data/Planets");
    for (const Json& p : List(planets, "planets")) {
        std::string sprite = "Sprites/Planets/planet_" + std::to_string(IntMember(p, "id"));
        EXPECT_TRUE(SpriteExists(sprite)) << "Data/Planets: planet " << IntMember(p, "id") << " has no " << sprite;
    }

    // Every price component anywhere in the data (resourceId, type, valueStr) shows the
    // resource button of its ProductType, and every reward kind a chest holds its picture.
    std::set<int> priceTypes;
    for (const char* resource : {"Data/Manufactures", "Data/StageResources", "Data/Cards", "Data/Chests", "Data/Missions",
                                 "Data/CardsStoreBlock", "Data/AppStore", "Data/Gameplay", "Configs/OffersConfig"}) {
        Walk(ReadData(resource), [&](const Json& o) {
            if (Member(o, "resourceId") && Member(o, "type") && Member(o, "valueStr")) priceTypes.insert(IntMember(o, "type"));
        });
    }
    for (int t : priceTypes) NeedIcon(Set::resourceButtons, t, "ProductType of a price");
    std::set<int> chestRewards;
    Walk(chests, [&](const Json& o) {
        if (Member(o, "rewardType")) chestRewards.insert(IntMember(o, "rewardType"));
    });
    for (int t : chestRewards)
        NeedSprite("Icons.ChestRewardIcons[rewardType=" + std::to_string(t) + "] (a chest holds it)",
                   settings_->Icons.GetChestRewardIcon(RewardType(t)));
}

// ---- sprite paths in the code ----

TEST(SpriteCoverageCode, SpritePathsWrittenInTheCodeExist) {
    RealRoot root;
    // A whole string literal naming a sprite; prefixes that code completes ("planet_") are left out.
    const std::regex literal("\"(Sprites/[A-Za-z0-9_/]*[A-Za-z0-9])\"");
    size_t seen = 0;
    for (const char* folder : {"game", "app", "engine"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kSourceDir + "/" + folder)) {
            auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                // Comments hold examples ("Sprites/Manufactures/m_101"), not sprites the game asks for.
                if (auto c = line.find("//"); c != std::string::npos) line.erase(c);
                for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
                    std::string path = (*it)[1];
                    // Text resources live beside the art ("Sprites/palette" is palette.json).
                    if (engine::Resources::FindFile(path, {".json"})) continue;
                    ++seen;
                    EXPECT_TRUE(SpriteExists(path)) << fs::relative(entry.path(), kSourceDir).string() << ":" << n
                                                    << ": the sprite \"" << path << "\" does not exist under data/";
                }
            }
        }
    }
    EXPECT_GT(seen, 0u) << "no sprite path found in the code: the scan itself is broken";
}

}  // namespace
