/*
 * Holds the interface settings: links, icons, sounds and effects, read from one optional JSON
 * file. Load checks for the file and passes its text to Parse, which fills a fresh object. Icons
 * are then found in two ways: the reward and slot icons through maps that Init builds, and the
 * sets keyed by id through a lookup each set builds on first use or on request. A key given twice
 * raises a ConfigError when its lookup is built, not while the list is walked.
 */
#include "game/config/GameSettings.h"

#include "engine/platform/Resources.h"

#include "engine/core/Log.h"
#include "game/config/JsonRead.h"

namespace zaridid {

namespace {

constexpr const char* kResource = "Data/GameSettings";

// Copies each icon into the map, so the pointers in entries need to last only for this call. The
// error names the list and the key's number, as in Icons.SlotItemIcons. After a throw the map
// keeps the entries added before the repeated key.
template <class K>
void BuildKeyed(const std::vector<std::pair<K, const std::string*>>& entries, std::map<K, std::string>& out,
                const char* setName) {
    out.clear();
    for (const auto& [key, icon] : entries) {
        if (!out.emplace(key, *icon).second)
            throw ConfigError(kResource, std::string("Icons.") + setName,
                              "the key " + std::to_string(int(key)) + " is given twice");
    }
}

// The result points into the map itself and is good until that map is cleared or rebuilt.
template <class M>
const std::string* FindIn(const M& m, typename M::key_type key) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : &it->second;
}

}  // namespace

const FieldTable<LinksSettings>& LinksSettings::JsonFields() {
    // The table is built once, on the first call, and pairs each JSON key with a member pointer;
    // the other tables here work the same way.
    static const FieldTable<LinksSettings> t{{"vk", &LinksSettings::vk},
                                             {"fb", &LinksSettings::fb},
                                             {"line", &LinksSettings::line},
                                             {"naver", &LinksSettings::naver},
                                             {"instagram", &LinksSettings::instagram}};
    return t;
}

const FieldTable<ChestRewardIcon>& ChestRewardIcon::JsonFields() {
    static const FieldTable<ChestRewardIcon> t{{"rewardType", &ChestRewardIcon::rewardType},
                                               {"icon", &ChestRewardIcon::icon}};
    return t;
}

const FieldTable<SlotItemIcon>& SlotItemIcon::JsonFields() {
    static const FieldTable<SlotItemIcon> t{{"slotItem", &SlotItemIcon::slotItem}, {"icon", &SlotItemIcon::icon}};
    return t;
}

const FieldTable<UIIcons>& UIIcons::JsonFields() {
    static const FieldTable<UIIcons> t{
        {"SoftMoneySmall", &UIIcons::SoftMoneySmall},
        {"SoftMoneyBig", &UIIcons::SoftMoneyBig},
        {"SoftMoneyDisabled", &UIIcons::SoftMoneyDisabled},
        {"AdsButtonIcon", &UIIcons::AdsButtonIcon},
        {"ExperienceIcon", &UIIcons::ExperienceIcon},
        {"HardMoneySmall", &UIIcons::HardMoneySmall},
        {"HardMoneyBig", &UIIcons::HardMoneyBig},
        {"CardsSmall", &UIIcons::CardsSmall},
        {"CreatureBoxIcon", &UIIcons::CreatureBoxIcon},
        {"QuestionMark", &UIIcons::QuestionMark},
        {"IncomeBoosterX4", &UIIcons::IncomeBoosterX4},
        {"IncomeBoosterX2", &UIIcons::IncomeBoosterX2},
        {"SpeedIcon", &UIIcons::SpeedIcon},
        {"PowerIcon", &UIIcons::PowerIcon},
        {"DiscountIcon", &UIIcons::DiscountIcon},
        {"CardGlobalBonusIcon", &UIIcons::CardGlobalBonusIcon},
        {"CardRewardIcon", &UIIcons::CardRewardIcon},
        {"ChestRewardIcons", &UIIcons::ChestRewardIcons},
        {"SlotItemIcons", &UIIcons::SlotItemIcons},
    };
    return t;
}

// Pairs the 17 single icons with their JSON names, leaving out the two keyed lists. A new single
// icon has to be added both here and in JsonFields. The pointers lead into this object, so the
// result must not outlive it.
std::vector<std::pair<const char*, const std::string*>> UIIcons::Singles() const {
    return {{"SoftMoneySmall", &SoftMoneySmall},
            {"SoftMoneyBig", &SoftMoneyBig},
            {"SoftMoneyDisabled", &SoftMoneyDisabled},
            {"AdsButtonIcon", &AdsButtonIcon},
            {"ExperienceIcon", &ExperienceIcon},
            {"HardMoneySmall", &HardMoneySmall},
            {"HardMoneyBig", &HardMoneyBig},
            {"CardsSmall", &CardsSmall},
            {"CreatureBoxIcon", &CreatureBoxIcon},
            {"QuestionMark", &QuestionMark},
            {"IncomeBoosterX4", &IncomeBoosterX4},
            {"IncomeBoosterX2", &IncomeBoosterX2},
            {"SpeedIcon", &SpeedIcon},
            {"PowerIcon", &PowerIcon},
            {"DiscountIcon", &DiscountIcon},
            {"CardGlobalBonusIcon", &CardGlobalBonusIcon},
            {"CardRewardIcon", &CardRewardIcon}};
}

// The two lists have different entry types, so each is first reduced to key and icon pairs that
// BuildKeyed can take. Run it again after changing either list, since the maps hold copies.
void UIIcons::Init() {
    std::vector<std::pair<RewardType, const std::string*>> chest;
    for (const auto& e : ChestRewardIcons) chest.emplace_back(e.rewardType, &e.icon);
    BuildKeyed(chest, chestRewardIcons_, "ChestRewardIcons");
    std::vector<std::pair<SlotItem, const std::string*>> slots;
    for (const auto& e : SlotItemIcons) slots.emplace_back(e.slotItem, &e.icon);
    BuildKeyed(slots, slotItemIcons_, "SlotItemIcons");
}

// Both getters give nothing until Init has filled the maps, just as they do for a key without an
// icon.
const std::string* UIIcons::GetChestRewardIcon(RewardType type) const { return FindIn(chestRewardIcons_, type); }
const std::string* UIIcons::GetSlotItemIcon(SlotItem item) const { return FindIn(slotItemIcons_, item); }

const FieldTable<AudioSettings>& AudioSettings::JsonFields() {
    using A = AudioSettings;
    static const FieldTable<A> t{
        {"LobbyClips", &A::LobbyClips},
        {"Clicks", &A::Clicks},
        {"PopupShow", &A::PopupShow},
        {"PopupHide", &A::PopupHide},
        {"ManufactureClick", &A::ManufactureClick},
        {"ManufactureProduceBtnClick", &A::ManufactureProduceBtnClick},
        {"ManufactureGetXPClick", &A::ManufactureGetXPClick},
        {"StoreBuy", &A::StoreBuy},
        {"ExchangeBuy", &A::ExchangeBuy},
        {"TimeRewind", &A::TimeRewind},
        {"ChestRewardDrop", &A::ChestRewardDrop},
        {"ChestRewardDisappear", &A::ChestRewardDisappear},
        {"CardUpgradeBtnClick", &A::CardUpgradeBtnClick},
        {"UpgradeSfx", &A::UpgradeSfx},
        {"DialogAppear", &A::DialogAppear},
        {"DialogTalk", &A::DialogTalk},
        {"DialogLaugth", &A::DialogLaugth},
        {"ExperienceCollision", &A::ExperienceCollision},
    };
    return t;
}

const FieldTable<ColorsSettings>& ColorsSettings::JsonFields() {
    // No keys are mapped. The empty list is typed out so that the list constructor is chosen; bare
    // braces would ask for a default one.
    static const FieldTable<ColorsSettings> t{std::initializer_list<Field<ColorsSettings>>{}};
    return t;
}

const FieldTable<EffectTemplate>& EffectTemplate::JsonFields() {
    static const FieldTable<EffectTemplate> t{{"name", &EffectTemplate::name}, {"sprite", &EffectTemplate::sprite}};
    return t;
}

const FieldTable<CreatureIcon>& CreatureIcon::JsonFields() {
    static const FieldTable<CreatureIcon> t{{"id", &CreatureIcon::id}, {"icon", &CreatureIcon::icon}};
    return t;
}

const FieldTable<CreaturesIcons>& CreaturesIcons::JsonFields() {
    static const FieldTable<CreaturesIcons> t{{"icons", &CreaturesIcons::icons}};
    return t;
}

// Builds the id lookup from the list, replacing an earlier one, so it can be called again after
// the icons change.
void CreaturesIcons::Init() {
    lookup_.clear();
    for (const auto& e : icons) {
        if (!lookup_.emplace(e.id, e.icon).second)
            throw ConfigError(kResource, setName, "the id " + std::to_string(e.id) + " is given twice");
    }
    // Set only after the whole list went in: when a first build throws, the set stays unbuilt and
    // the next non-const GetIcon tries again.
    inited_ = true;
}

// The first call pays for building the lookup and can throw ConfigError for a repeated id; later
// calls only search the map.
const std::string* CreaturesIcons::GetIcon(int id) {
    if (!inited_) Init();
    return FindIn(lookup_, id);
}

// A const set cannot build its lookup, so until then it walks the list and returns the first
// match. A repeated id goes unnoticed on this path, where the non-const overload would throw.
const std::string* CreaturesIcons::GetIcon(int id) const {
    if (inited_) return FindIn(lookup_, id);
    for (const auto& e : icons)
        if (e.id == id) return &e.icon;
    return nullptr;
}

// sets_ holds the addresses of this object's own members, so they are right only for the object
// constructed here. The order has to match IconSetKeys, because names are handed out by position.
GameSettings::GameSettings()
    : sets_{&manufactureIcons, &manufactureIconsStroke, &stageResourceIcons, &stageResourceIconsStroke,
            &cardIcons,        &cardUpgradeIcons,       &rarityFrameIcons,   &rewardIcons,
            &chestIcons,       &resourceButtons} {
    for (size_t i = 0; i < sets_.size(); ++i) sets_[i]->setName = IconSetKeys[i];
    // rewindIcons is not in sets_, so it gets its name by hand; LookupCount leaves it out and
    // AllSets appends it.
    rewindIcons.setName = "rewindIcons";
}

const FieldTable<GameSettings>& GameSettings::JsonFields() {
    using G = GameSettings;
    static const FieldTable<G> t{
        {"Links", &G::Links},
        {"Icons", &G::Icons},
        {"Audio", &G::Audio},
        {"Colors", &G::Colors},
        {"bubbleOpenParticlePrefab", &G::bubbleOpenParticlePrefab},
        {"expFX", &G::expFX},
        {"softFX", &G::softFX},
        {"hardFX", &G::hardFX},
        {"manufactureIcons", &G::manufactureIcons},
        {"manufactureIconsStroke", &G::manufactureIconsStroke},
        {"stageResourceIcons", &G::stageResourceIcons},
        {"stageResourceIconsStroke", &G::stageResourceIconsStroke},
        {"cardIcons", &G::cardIcons},
        {"cardUpgradeIcons", &G::cardUpgradeIcons},
        {"rarityFrameIcons", &G::rarityFrameIcons},
        {"rewardIcons", &G::rewardIcons},
        {"chestIcons", &G::chestIcons},
        {"resourceButtons", &G::resourceButtons},
        {"rewindIcons", &G::rewindIcons},
    };
    return t;
}

// The object is created on the heap first and filled there, so the addresses in sets_ stay right
// when the pointer is handed on. Init is not called here, so the reward and slot icon maps still
// have to be built.
std::unique_ptr<GameSettings> GameSettings::Parse(const std::string& text) {
    auto settings = std::make_unique<GameSettings>();
    ReadJsonText(text, kResource, false, *settings);
    return settings;
}

// Gives null when the file is absent, so the caller has to provide a default object itself. Errors
// from Parse pass through.
std::unique_ptr<GameSettings> GameSettings::Load() {
    // Without the file (tools, tests) the built-in defaults serve; a file that is there but
    // broken is a configuration error like any other.
    if (!engine::Resources::FindFile(kResource, {".json"})) {
        engine::Log::Warning("[Error] {} not found; the built-in settings are used", kResource);
        return nullptr;
    }
    return Parse(LoadResourceText(kResource));
}

// Builds the set's lookup even if it exists already, which moves the cost and any repeated id
// error ahead of the first Icon call.
void GameSettings::BuildLookup(IconSet set) { Set(set).Init(); }

// Covers only the reward and slot icons; the sets keyed by id keep building on demand.
void GameSettings::Init() {
    Icons.Init();
    inited_ = true;
}

// May build the set's lookup on the way, so a repeated id can surface here as a ConfigError.
const std::string* GameSettings::Icon(IconSet set, int id) { return Set(set).GetIcon(id); }
const std::string* GameSettings::Icon(IconSet set, int id) const { return Set(set).GetIcon(id); }

// Each built set adds 1, so a fresh object gives 0, and 2 after BuildLookup on two different sets.
size_t GameSettings::LookupCount() const {
    size_t n = 0;
    for (const auto* s : sets_) n += s->Inited();
    return n;
}

// Lists the sets in sets_ order under their JSON keys, with rewindIcons last. The pointers refer
// to this object's members and must not outlive it.
std::vector<std::pair<const char*, const CreaturesIcons*>> GameSettings::AllSets() const {
    std::vector<std::pair<const char*, const CreaturesIcons*>> out;
    for (size_t i = 0; i < sets_.size(); ++i) out.emplace_back(IconSetKeys[i], sets_[i]);
    out.emplace_back("rewindIcons", &rewindIcons);
    return out;
}

}  // namespace zaridid
