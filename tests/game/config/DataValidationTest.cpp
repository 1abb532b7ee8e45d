// The real data/ folder, loaded through GameData, checked for what the rules need of it:
// every id a file names exists, every level has missions that can progress, prices and
// rewards can be paid and granted, and the tutorial finds the ids it uses. Each mismatch is
// reported as "<file>: <member>: <what is wrong>, <what the rules expect>".
//
// Skipped only while data/Data/Manufactures.json does not exist (the content is authored
// separately); once it does, every failure here is a real content or loader fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "game/config/RewardSettings.h"
#include "game/config/GameData.h"
#include "game/config/GameSettings.h"
#include "game/config/JsonRead.h"
#include "game/config/OffersConfig.h"

using namespace zaridid;

namespace {

// ZARIDID_VALIDATE_DATA checks another folder (a content author's working copy).
const std::string kDataDir = [] {
    // An empty variable counts as unset, so the built-in folder is used for both. The lambda runs
    // during static initialisation, before any test starts, so changing the environment from
    // inside a test has no effect on the folder.
    const char* other = std::getenv("ZARIDID_VALIDATE_DATA");
    return std::string(other && *other ? other : ZARIDID_DATA_DIR);
}();

// Looks only for the file, not whether it parses. A file that is present but broken therefore goes
// on to the loader and is reported as a load error instead of being skipped.
bool HaveData() { return engine::Files::Exists(kDataDir + "/Data/Manufactures.json"); }

// What one load attempt produced. A null pointer means that part threw a ConfigError, and its text
// is in loadErrors. The parts are loaded independently, so a broken offers file does not stop the
// gameplay tables from being checked.
struct RealData {
    std::unique_ptr<GameData> data;
    std::unique_ptr<OffersConfig> offers;
    std::unique_ptr<GameSettings> settings;
    std::set<std::string> textKeys;
    bool haveTextTable = false;
    std::vector<std::string> loadErrors;
};

// Loaded once for the whole suite, from the real data root whatever other tests did to it.
const RealData& Real() {
    // A function-local static runs its initialiser on the first call and keeps the result, so
    // later tests share one load and its error list. The object is const because the tests must
    // not affect each other through it.
    static const RealData real = [] {
        RealData r;
        // The resource root is shared by the whole process. It is saved here and put back after
        // the last load, so tests that run later with their own root still find it.
        std::string previous = engine::Resources::Root();
        engine::Resources::SetRoot(kDataDir);
        try {
            // The pointer is already set when Init runs, so a throw from Init leaves a partly
            // loaded object behind it. The catch below has to reset it.
            r.data = std::make_unique<GameData>();
            r.data->Init();
        } catch (const ConfigError& e) {
            // Without this reset the fixture's SetUp would see a non-null pointer and run the
            // checks on half-read tables, burying the real load error under false mismatches.
            r.data.reset();
            r.loadErrors.push_back(e.what());
        }
        try {
            // Its own try block, so an error in the gameplay tables above does not keep the offers
            // from loading, and both messages are collected in one run.
            r.offers = std::make_unique<OffersConfig>(OffersConfig::Load());
        } catch (const ConfigError& e) {
            r.offers.reset();
            r.loadErrors.push_back(e.what());
        }
        try {
            // Parsing, Init and the lookup tables share one try block. A ConfigError from any of
            // these steps drops the settings as a whole, so a non-null pointer means that all icon
            // lookups were built.
            r.settings = GameSettings::Parse(LoadResourceText("Data/GameSettings"));
            r.settings->Init();
            // Builds the lookup of each icon set from 0 up to, but not including, Count. The icon
            // test then queries these sets through Icon().
            for (size_t i = 0; i < size_t(GameSettings::IconSet::Count); ++i)
                r.settings->BuildLookup(GameSettings::IconSet(i));
        } catch (const ConfigError& e) {
            r.settings.reset();
            r.loadErrors.push_back(e.what());
        }
        // When there is no table, haveTextTable stays false. CheckText then leaves out its key
        // search, so a lost table gives one failure in EveryFileLoads and not one for each name in
        // the data.
        if (auto table = engine::Resources::LoadText("Localizations/localization")) {
            r.haveTextTable = true;
            std::istringstream lines(*table);
            std::string line;
            // Dropped so that the title of the first column is not taken for a valid key.
            std::getline(lines, line);  // the header
            while (std::getline(lines, line)) {
                // The key is the text before the first tab: "chest_7\tBig chest" gives "chest_7".
                // On a line without a tab, find returns npos and substr keeps the whole line.
                std::string key = line.substr(0, line.find('\t'));
                // getline removes only the line feed. In a file with CRLF endings, a line without
                // a tab would keep the carriage return at the end of its key and never match a key
                // from the JSON.
                if (!key.empty() && key.back() == '\r') key.pop_back();
                // Blank lines, and lines that begin with a tab, have no key and are left out. A
                // key that occurs twice is stored once, and the repeat is not reported.
                if (!key.empty()) r.textKeys.insert(key);
            }
        }
        // Must come after the text table is read, because LoadText above also resolves its path
        // against the root.
        engine::Resources::SetRoot(previous);
        return r;
    }();
    return real;
}

// ADD_FAILURE records the failure and lets the test go on, so one run lists all mismatches it
// reaches. The source position it prints is this helper, which is why the file and member have to
// be in the text.
void Mismatch(const std::string& file, const std::string& member, const std::string& what) {
    ADD_FAILURE() << file << ": " << member << ": " << what;
}

// Two ways to name an entry: ById("cards", 21) gives "cards[id=21]" for lists whose entries have
// ids, and At("price", 0) gives "price[0]", counted from zero, for lists where only the position
// identifies an entry.
std::string ById(const std::string& list, int id) { return list + "[id=" + std::to_string(id) + "]"; }
std::string At(const std::string& list, size_t i) { return list + "[" + std::to_string(i) + "]"; }

// Compares as int because an enum variable can hold a number that has no enumerator. Such a value
// would otherwise pass through the checks unnoticed.
bool ValidRarity(Rarity r) { return int(r) >= 1 && int(r) <= 4; }

// Shared base of the content tests. It gives them read access to the one loaded GameData, and its
// Check helpers report through Mismatch instead of returning a result, so a caller can go straight
// on to the next entry.
class ConfigDataValidation : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so bodies may use g_ without a null check.
    // HaveData is asked first so that Real() does not try to load a folder without content.
    void SetUp() override {
        if (!HaveData()) GTEST_SKIP() << "data/Data/Manufactures.json is not there yet";
        if (!Real().data) GTEST_SKIP() << "the data does not load; see ConfigDataValidation.EveryFileLoads";
        g_ = Real().data.get();
    }

    // Tells whether a draw by rarity has anything to choose from. An empty card list gives false
    // for each rarity.
    bool HasCardOfRarity(Rarity r) const {
        return std::any_of(g_->Cards.cards.begin(), g_->Cards.cards.end(), [r](const CardData& c) { return c.rarity == r; });
    }

    // A localization key that the screens show.
    void CheckText(const std::string& file, const std::string& member, const std::string& key) const {
        // Tested first so that an empty key gets its own message, even when the text table did not
        // load. The search for the key needs the table.
        if (key.empty()) {
            Mismatch(file, member, "the localization key is empty");
        } else if (Real().haveTextTable && !Real().textKeys.count(key)) {
            Mismatch(file, member, "the localization key \"" + key + "\" is not in Localizations/localization");
        }
    }

    // One component of a cost list: it must name a product that the player data can count
    // and pay with (EnoughMoney is false for every other type, so it could never be bought).
    void CheckCost(const std::string& file, const std::string& member, const InGamePrice& p) const {
        // The type decides what resourceId means: an id in one of two tables, or nothing for the
        // three kinds of money, whose resourceId is not looked at.
        switch (p.type) {
            case ProductType::Manufacture:
                if (!g_->Manufactures.GetManufactureById(p.resourceId))
                    Mismatch(file, member, "resourceId " + std::to_string(p.resourceId) + " is not in Data/Manufactures");
                break;
            case ProductType::StageResource:
                if (!g_->StageResources.GetStageResourceById(p.resourceId))
                    Mismatch(file, member, "resourceId " + std::to_string(p.resourceId) + " is not in Data/StageResources");
                break;
            case ProductType::MoneySoft:
            case ProductType::MoneyExperience:
            case ProductType::MoneyHard: break;
            default:
                // Other types, such as Card or Ads, end here. The message gives the number because
                // that is what the author finds in the JSON.
                Mismatch(file, member,
                         "type " + std::to_string(int(p.type)) +
                             " cannot be paid: a cost is a manufacture, a stage resource or soft, experience or hard money");
        }
        // Runs for all types, so an entry with an unpayable type and a negative amount gets two
        // messages. Zero is accepted here; a caller that needs more than zero has to check it
        // itself.
        if (p.value.Sign() < 0) Mismatch(file, member, "the amount " + p.value.ToString() + " is negative");
    }

    // One reward of any list. `expanded`: the list goes through the reward expansion, where a
    // CardsRangeByRarity entry must be a card template.
    void CheckReward(const std::string& file, const std::string& member, const IReward& r, bool expanded) const {
        const int kind = int(r.GetRewardType());
        const int id = r.GetId();
        // Captures by reference, so one call with the table's name yields the full message with
        // the kind and id of this reward.
        auto missing = [&](const char* table) {
            Mismatch(file, member, "RewardType " + std::to_string(kind) + " names id " + std::to_string(id) +
                                       ", which " + table + " lacks");
        };
        // A pointer dynamic_cast gives null when the reward is of another class. A non-null result
        // marks a template, which keeps its amounts in fields of its own, such as value or min and
        // max.
        const auto* cards = dynamic_cast<const CardRewardSettings*>(&r);
        const auto* xp = dynamic_cast<const ExperienceRewardSettings*>(&r);
        // Returns early because an unknown kind says nothing about what the id or the amount mean,
        // and further messages about them would only mislead.
        if (kind < 1 || kind > 13) {
            Mismatch(file, member, "RewardType " + std::to_string(kind) + " is not a reward kind (1 to 13)");
            return;
        }
        switch (r.GetRewardType()) {
            case RewardType::Manufacture:
                if (!g_->Manufactures.GetManufactureById(id)) missing("Data/Manufactures");
                break;
            case RewardType::Resource:
                if (!g_->StageResources.GetStageResourceById(id)) missing("Data/StageResources");
                break;
            case RewardType::Chest:
                if (!g_->Chests.GetChestById(id)) missing("Data/Chests");
                break;
            case RewardType::CardById:
                if (!g_->Cards.GetCardById(id)) missing("Data/Cards");
                break;
            case RewardType::Exchange:
                Mismatch(file, member, "RewardType 6 (Exchange) grants nothing");
                break;
            // Three cases. A card template is checked by value and rarity. A plain entry in an
            // expanded list is an error. A plain entry in any other list names one card by id,
            // which must exist.
            case RewardType::CardsRangeByRarity:
                if (cards) {
                    if (!(cards->value > 0)) Mismatch(file, member, "a card template needs a value above 0");
                    if (!ValidRarity(cards->rarity))
                        Mismatch(file, member, "rarity " + std::to_string(int(cards->rarity)) + " is not a Rarity (1 to 4)");
                    else if (!HasCardOfRarity(cards->rarity))
                        Mismatch(file, member,
                                 "no card of rarity " + std::to_string(int(cards->rarity)) + " exists to be drawn");
                } else if (expanded) {
                    Mismatch(file, member,
                             "a RewardType 7 entry of an expanded list must be a card template "
                             "(\"rewardType\": 7 with value and rarity), not a plain Reward");
                } else if (!g_->Cards.GetCardById(id)) {
                    missing("Data/Cards");
                }
                break;
            case RewardType::MoneyExperienceRandom:
                // min equal to max passes and gives a fixed amount: 5 to 5 is accepted, 5 to 3 is
                // not. For a plain reward xp is null, and the general amount check below applies
                // instead.
                if (xp && (xp->min < 0 || xp->max < xp->min))
                    Mismatch(file, member,
                             "an experience template needs 0 <= min <= max, has min " + std::to_string(xp->min) +
                                 " and max " + std::to_string(xp->max));
                break;
            default: break;
        }
        // Templates are left out because their amounts were checked in the switch. A plain reward
        // of any valid kind must have a positive count, so zero fails here, unlike in CheckCost.
        if (!cards && !xp && r.Count().Sign() <= 0)
            Mismatch(file, member, "the amount " + r.Count().ToString() + " must be above 0");
    }

    // Checks each entry under its position, such as "rewards[2]". An empty list passes without a
    // message, so callers for which an empty list is wrong test that themselves.
    template <class List>
    void CheckRewards(const std::string& file, const std::string& member, const List& rewards, bool expanded) const {
        for (size_t i = 0; i < rewards.size(); ++i) {
            // Some lists hold pointers to rewards and others hold the rewards. The requires
            // expression is true only if the element supports ->, and the branch not taken is
            // discarded for that List type, so its expression need not compile.
            if constexpr (requires { rewards[i]->GetRewardType(); })
                CheckReward(file, At(member, i), *rewards[i], expanded);
            else
                CheckReward(file, At(member, i), rewards[i], expanded);
        }
    }

    // Borrowed from the static RealData, which owns it. Null until SetUp has found loaded data.
    const GameData* g_ = nullptr;
};

}  // namespace

// A plain TEST outside the fixture, because the fixture skips when GameData did not load, and that
// is just the case that has to fail here.
TEST(ConfigDataValidationLoad, EveryFileLoads) {
    if (!HaveData()) GTEST_SKIP() << "data/Data/Manufactures.json is not there yet";
    // Turns each collected ConfigError into a failure of its own, so problems in the gameplay
    // tables, the offers and the settings show up together.
    for (const std::string& e : Real().loadErrors) ADD_FAILURE() << e;
    if (!Real().haveTextTable) ADD_FAILURE() << "Localizations/localization: the text table is missing";
}

TEST_F(ConfigDataValidation, Gameplay) {
    const GameplayData& gp = g_->Gameplay;
    const std::string f = "Data/Gameplay";
    if (!(gp.baseSoftIncomeTime > 0)) Mismatch(f, "baseSoftIncomeTime", "the soft-income cycle must last more than 0 s");
    if (gp.cardUpgradeGoals.empty()) Mismatch(f, "cardUpgradeGoals", "must not be empty: card progress needs a goal");
    for (size_t i = 0; i < gp.cardUpgradeGoals.size(); ++i)
        if (gp.cardUpgradeGoals[i] <= 0) Mismatch(f, At("cardUpgradeGoals", i), "a copy goal must be above 0");
    // Collects the rarities the cards really use, in a set, so a missing base price is reported
    // once per rarity and not once per card.
    std::set<Rarity> used;
    for (const CardData& c : g_->Cards.cards) used.insert(c.rarity);
    for (Rarity r : used)
        if (!gp.cardUpgradeBasePriceByRarity.count(r))
            Mismatch(f, "cardRarityUpgradeBasePrice",
                     "no base price for rarity " + std::to_string(int(r)) + ", which Data/Cards uses");
    // Goes through the price table itself, so a row for a rarity that no card uses must also have
    // a positive price.
    for (const auto& [rarity, price] : gp.cardUpgradeBasePriceByRarity)
        if (price <= 0) Mismatch(f, "cardRarityUpgradeBasePrice", "rarity " + std::to_string(int(rarity)) + " costs 0 or less");
    if (gp.minMissionsPerLevelCount <= 0)
        Mismatch(f, "minMissionsPerLevelCount", "must be above 0, or every level is passed without a mission");
    if (!g_->Chests.GetChestById(gp.nextLevelRewardChestid))
        Mismatch(f, "nextLevelRewardChestid", "chest " + std::to_string(gp.nextLevelRewardChestid) + " is not in Data/Chests");
    // The direction matters as well as the rate: hard money must be the source and experience the
    // result. Swapped types fail even when the rate is positive.
    const ExchangeRate& rate = gp.hardToExpExchangeRate;
    if (rate.fromType != ProductType::MoneyHard || rate.toType != ProductType::MoneyExperience)
        Mismatch(f, "hardToExpExchangeRate", "must go from MoneyHard (5) to MoneyExperience (4)");
    if (!(rate.Rate() > 0)) Mismatch(f, "hardToExpExchangeRate.rate", "must be above 0");
    // The two bubble lists share the same checks, and the name both selects the list and appears
    // in the message. It is wrapped in std::string because == on two const char pointers would
    // compare addresses.
    for (const char* name : {"freeBubbleExpRange", "rewardedBubbleExpRange"}) {
        const auto& list = std::string(name) == "freeBubbleExpRange" ? gp.freeBubbleExpRange : gp.rewardedBubbleExpRange;
        if (list.empty()) Mismatch(f, name, "is empty: every bubble would give 0 experience");
        // Both ends belong to a row, so min equal to max is a valid row for one value.
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].min > list[i].max) Mismatch(f, At(name, i), "min is above max, so the row never applies");
        // A new game needs a row for level 1: a row 1 to 5 covers it, a list that starts at 2 does
        // not. An empty list was reported above and is left out here to avoid a second message.
        if (!list.empty() && !std::any_of(list.begin(), list.end(), [](const RangedValue& v) { return v.min <= 1 && 1 <= v.max; }))
            Mismatch(f, name, "no row covers planet level 1");
    }
    // Holds each setting as a double next to its JSON name, so numbers of different types can go
    // through one loop.
    struct Positive {
        const char* name;
        double value;
    };
    // The test in this loop is written as "not above 0" and not as "0 or less", because a NaN
    // makes both comparisons false and only the first form reports it.
    for (const Positive& p : {Positive{"mapEventFreeBubbleIntervalSec", double(gp.mapEventFreeBubbleIntervalSec)},
                              Positive{"mapEventRewardedBubbleIntervalSec", double(gp.mapEventRewardedBubbleIntervalSec)},
                              Positive{"mapEventRewardedBubbleWithNoAdsIntervalSec",
                                       double(gp.mapEventRewardedBubbleWithNoAdsIntervalSec)},
                              Positive{"mapEventBubbleDurationSec", double(gp.mapEventBubbleDurationSec)},
                              Positive{"freeChestTimerInSec", double(gp.freeChestTimerInSec)},
                              Positive{"adsWindowBoostSec", double(gp.adsWindowBoostSec)},
                              Positive{"adsWindowBoostMultiplier", double(gp.adsWindowBoostMultiplier)}})
        if (!(p.value > 0)) Mismatch(f, p.name, "must be above 0");
    // A multiplier of 0.5 passes the loop above but becomes 0 when truncated, so it needs this
    // second limit. A value of 0 or less gets both messages.
    if (gp.adsWindowBoostMultiplier < 1)
        Mismatch(f, "adsWindowBoostMultiplier", "is used truncated to an integer: below 1 the booster stops income");
}

TEST_F(ConfigDataValidation, StageResources) {
    const std::string f = "Data/StageResources";
    // Both maps start an unknown id at 0 through operator[]. Comparing the count with exactly 2
    // reports a repeated id once, even if it occurs three or four times.
    std::map<int, int> seen, stagesOfManufacture;
    for (const StageResourceData& s : g_->StageResources.resources) {
        const std::string at = ById("resources", s.id);
        if (++seen[s.id] == 2) Mismatch(f, at, "the id is given twice; the later entry silently replaces the earlier");
        if (s.id < 1 || s.id > 5) Mismatch(f, at, "a stage resource id is Stage_1 to Stage_5 (1 to 5)");
        if (s.manufactures.empty()) Mismatch(f, at + ".manufactures", "a stage needs at least one manufacture");
        if (s.defaultUpgradeIncome <= 0) Mismatch(f, at + ".defaultUpgradeIncome", "must be above 0");
        if (s.defaultCount.Sign() < 0) Mismatch(f, at + ".defaultCountStr", "must not be negative");
        CheckText(f, at + ".name", s.name);
        // Counts listings for the check after the loop. An id listed twice by the same stage also
        // reaches 2.
        for (int m : s.manufactures) ++stagesOfManufacture[m];
    }
    for (int id : {1, 2})
        if (!g_->StageResources.GetStageResourceById(id))
            Mismatch(f, "resources", "the tutorial uses stage resource " + std::to_string(id) + ", which is missing");
    // Must run after the loop above has counted all stages. A manufacture that no stage lists
    // reads as 0 and one that two stages share reads as 2, so the single test against 1 catches
    // both.
    for (const ManufactureData& m : g_->Manufactures.manufactures) {
        int n = stagesOfManufacture[m.id];
        if (n != 1)
            Mismatch(f, "resources[].manufactures",
                     "manufacture " + std::to_string(m.id) + " is listed by " + std::to_string(n) +
                         " stages; each belongs to exactly one (its experience reward and cards come from it)");
    }
}

TEST_F(ConfigDataValidation, Manufactures) {
    const std::string f = "Data/Manufactures";
    std::map<int, int> seen;
    for (const ManufactureData& m : g_->Manufactures.manufactures) {
        const std::string at = ById("manufactures", m.id);
        if (++seen[m.id] == 2) Mismatch(f, at, "the id is given twice; the later entry silently replaces the earlier");
        CheckText(f, at + ".name", m.name);
        if (!(m.basicTime > 0)) Mismatch(f, at + ".basicTime", "a production cycle must last more than 0 s");
        // A separate check from the one above, because a very small positive time can pass there
        // and still turn into 0 ticks.
        if (m.GetProductBasicTimeInTicks() <= 0) Mismatch(f, at + ".basicTime", "is 0 ticks after conversion");
        if (m.defaultCount.Sign() < 0) Mismatch(f, at + ".defaultCountStr", "must not be negative");
        if (m.price.empty()) Mismatch(f, at + ".price", "is empty: one more unit would be free");
        for (size_t i = 0; i < m.price.size(); ++i) CheckCost(f, At(at + ".price", i), m.price[i]);
        // An empty unlock price is accepted. When there is one, its first entry must be payable
        // like any other cost.
        if (!m.unlockPrice.empty()) CheckCost(f, at + ".unlockPrice[0]", m.unlockPrice[0]);
        if (m.products.empty()) Mismatch(f, at + ".products", "is empty: the manufacture produces nothing");
        // The chain reports at most one problem with the type or id of a product. Manufactures and
        // stage resources need a known productId, the three kinds of money need none, and other
        // types are refused.
        for (size_t i = 0; i < m.products.size(); ++i) {
            const ProductIncome& p = m.products[i];
            const std::string pat = At(at + ".products", i);
            if (p.type == ProductType::Manufacture && !g_->Manufactures.GetManufactureById(p.productId))
                Mismatch(f, pat, "productId " + std::to_string(p.productId) + " is not in Data/Manufactures");
            else if (p.type == ProductType::StageResource && !g_->StageResources.GetStageResourceById(p.productId))
                Mismatch(f, pat, "productId " + std::to_string(p.productId) + " is not in Data/StageResources");
            else if (p.type != ProductType::Manufacture && p.type != ProductType::StageResource &&
                     p.type != ProductType::MoneySoft && p.type != ProductType::MoneyExperience &&
                     p.type != ProductType::MoneyHard)
                Mismatch(f, pat, "type " + std::to_string(int(p.type)) + " is not a product a cycle can yield");
            // Independent of the chain above, so a wrong type and a wrong income are both
            // reported. Zero fails, since the product would add nothing to a cycle.
            if (p.basicIncome.Sign() <= 0) Mismatch(f, pat + ".basicIncomeStr", "must be above 0");
        }
        // The manufacture screens look these up without checking.
        for (CardUpgradeType kind : {CardUpgradeType::Automatization, CardUpgradeType::IncreasedProductIncome,
                                     CardUpgradeType::PriceDiscount, CardUpgradeType::AllIndustriesAutomatization,
                                     CardUpgradeType::AllIndustriesDiscount})
            if (!m.cards.Contains(kind))
                Mismatch("Data/Cards", "cards", "no card of upgradeType " + std::to_string(int(kind)) +
                                                    " reaches manufacture " + std::to_string(m.id) +
                                                    "; every manufacture needs upgradeTypes 1, 3, 4, 5 and 7");
    }
    // The tutorial's production page: cells 1 to 3 of stage 1, and the three amounts of
    // manufacture 2's price in "tutorial_phrase_6".
    const StageResourceData* stage1 = g_->StageResources.GetStageResourceById(1);
    // A missing manufacture and one on the wrong stage get different messages. If stage 1 itself
    // is missing, stage1 is null and the placement check is left out, because the StageResources
    // test reports that.
    for (int id : {1, 2, 3}) {
        if (!g_->Manufactures.GetManufactureById(id))
            Mismatch(f, "manufactures", "the tutorial uses manufacture " + std::to_string(id) + ", which is missing");
        else if (stage1 && std::find(stage1->manufactures.begin(), stage1->manufactures.end(), id) == stage1->manufactures.end())
            Mismatch("Data/StageResources", ById("resources", 1),
                     "the tutorial expects manufacture " + std::to_string(id) + " on stage 1");
    }
    // The null check comes first in the condition, so a missing manufacture 2, which the loop
    // above already reported, is not dereferenced here.
    if (const ManufactureData* m2 = g_->Manufactures.GetManufactureById(2); m2 && m2->price.size() < 3)
        Mismatch(f, ById("manufactures", 2) + ".price",
                 "the tutorial text \"tutorial_phrase_6\" shows the first three price amounts; the list has " +
                     std::to_string(m2->price.size()));
}

TEST_F(ConfigDataValidation, Cards) {
    const std::string f = "Data/Cards";
    for (const CardData& c : g_->Cards.cards) {
        const std::string at = ById("cards", c.id);
        CheckText(f, at + ".name", c.name);
        if (!ValidRarity(c.rarity)) Mismatch(f, at + ".rarity", "is not a Rarity (1 to 4)");
        if (c.openOnLevel < 1) Mismatch(f, at + ".openOnLevel", "levels start at 1");
        // Kept as int for the range test that follows. Values outside 1 to 7 stop there, so the
        // pairing of upgrade type and target is judged only for known types.
        const int kind = int(c.upgrade.upgradeType);
        const ProductType target = c.upgrade.upgradableItemType;
        if (kind < 1 || kind > 7) {
            Mismatch(f, at + ".upgrade.upgradeType", "is not a CardUpgradeType (1 to 7)");
        } else if (kind == 1 ? target != ProductType::Manufacture : target != ProductType::StageResource) {
            Mismatch(f, at + ".upgrade.upgradableItemType",
                     kind == 1 ? "an Automatization card targets a manufacture (1)"
                               : "upgradeTypes 2 to 7 target a stage resource (2)");
        }
        // Depends on the target type alone, so a card with a bad upgradeType still has its stage
        // checked. For other targets the id is not a stage id and is not looked up here.
        if (target == ProductType::StageResource && !g_->StageResources.GetStageResourceById(c.upgrade.upgradableItemId))
            Mismatch(f, at + ".upgrade.upgradableItemId",
                     "stage resource " + std::to_string(c.upgrade.upgradableItemId) +
                         " is not in Data/StageResources, so the card attaches to nothing of that stage");
    }
    // c21 stays in scope in the else branch, where it is known to be non-null. Opening on level 3
    // or earlier passes, level 4 fails.
    if (const CardData* c21 = g_->Cards.GetCardById(21); !c21)
        Mismatch(f, "cards", "the tutorial upgrades card 21 (stage 2300), which is missing");
    else if (c21->openOnLevel > 3)
        Mismatch(f, ById("cards", 21) + ".openOnLevel", "the tutorial upgrades card 21 on planet level 3");
}

TEST_F(ConfigDataValidation, Chests) {
    const std::string f = "Data/Chests";
    for (const ChestData& c : g_->Chests.chests) {
        const std::string at = ById("chests", c.id);
        CheckText(f, at + ".name", c.name);
        if (!ValidRarity(c.rarity)) Mismatch(f, at + ".rarity", "is not a Rarity (1 to 4)");
        // Uses the same rules as a manufacture price, so a chest may cost 0 but not a negative
        // amount or an unpayable type.
        CheckCost(f, at + ".storePrice", c.storePrice);
        if (c.rewards.empty()) Mismatch(f, at + ".rewards", "a chest with no rewards hands out nothing");
        // The flag true says that chest rewards are expanded when granted, so entries with
        // RewardType 7 must be card templates here.
        CheckRewards(f, at + ".rewards", c.rewards, true);
    }
    for (int id : {7, 10})
        if (!g_->Chests.GetChestById(id))
            Mismatch(f, "chests", "the tutorial's level-up windows give chest " + std::to_string(id) + ", which is missing");
}

TEST_F(ConfigDataValidation, Missions) {
    const std::string f = "Data/Missions";
    // Missions per level, filled in the loop and read afterwards by the checks for gaps and for
    // level 3.
    std::map<int, int> perLevel;
    int maxLevel = 0;
    for (const MissionData& m : g_->Missions.missions) {
        const std::string at = ById("missions", m.id);
        ++perLevel[m.level];
        maxLevel = std::max(maxLevel, m.level);
        if (m.level < 1) Mismatch(f, at + ".level", "levels start at 1");
        if (m.goals.empty()) Mismatch(f, at + ".goals", "a mission needs a goal (its progress is the first goal's)");
        CheckRewards(f, at + ".rewards", m.rewards, true);
        for (size_t i = 0; i < m.goals.size(); ++i) {
            const MissionGoalData& goal = m.goals[i];
            const std::string gat = At(at + ".goals", i);
            const int type = int(goal.goalType);
            if (goal.value.Sign() <= 0) Mismatch(f, gat + ".valueStr", "the goal amount must be above 0");
            // An unknown goal type ends the checks of this goal, since the rules below depend on
            // the type. The remaining goals of the mission are still checked.
            if (type < 1 || type > 5) {
                Mismatch(f, gat + ".goalType", "is not a GoalType (1 to 5)");
                continue;
            }
            // Which combinations can ever progress, following the goal hubs and the progress rule.
            auto never = [&](const std::string& why) { Mismatch(f, gat, "can never progress: " + why); };
            // Upgrade is settled before the switch because it pairs only with Card, while the Card
            // case below accepts only Collect. Without the continue, a correct card upgrade goal
            // would be reported there.
            if (goal.goalType == GoalType::Upgrade) {
                if (goal.goalItemType != ProductType::Card)
                    never("card upgrades are notified with goalItemType Card (7)");
                continue;
            }
            // For the remaining goal types, the item type decides what itemId must be: an id in a
            // table for manufactures, stage resources and exchanges, or 0 for experience and
            // cards.
            switch (goal.goalItemType) {
                case ProductType::Manufacture:
                    if (!g_->Manufactures.GetManufactureById(goal.itemId))
                        Mismatch(f, gat + ".itemId", "manufacture " + std::to_string(goal.itemId) + " is not in Data/Manufactures");
                    if (goal.goalType == GoalType::UnlockStage) never("UnlockStage goals belong to a stage resource");
                    break;
                // The only item type here that accepts UnlockStage. The stage resource has to
                // exist, and no goal type that reaches the switch is refused.
                case ProductType::StageResource:
                    if (!g_->StageResources.GetStageResourceById(goal.itemId))
                        Mismatch(f, gat + ".itemId", "stage resource " + std::to_string(goal.itemId) + " is not in Data/StageResources");
                    break;
                case ProductType::MoneyExperience:
                    if (goal.itemId != 0) never("experience changes are notified with itemId 0");
                    if (goal.goalType == GoalType::UnlockStage) never("UnlockStage goals belong to a stage resource");
                    break;
                // An Exchange goal names a stage resource by its itemId, so the id is looked up in
                // that table.
                case ProductType::Exchange:
                    if (!g_->StageResources.GetStageResourceById(goal.itemId))
                        Mismatch(f, gat + ".itemId", "stage resource " + std::to_string(goal.itemId) + " is not in Data/StageResources");
                    if (goal.goalType != GoalType::Collect) never("exchange upgrades only count for Collect (2) goals");
                    break;
                case ProductType::Card:
                    if (goal.itemId != 0) never("card counts are notified with itemId 0");
                    if (goal.goalType != GoalType::Collect) never("card counts only count for Collect (2) goals");
                    break;
                default:
                    never("goalItemType " + std::to_string(int(goal.goalItemType)) +
                          " has no goal hub (Manufacture, StageResource, MoneyExperience, Exchange or Card)");
            }
        }
    }
    // Finds gaps below the highest level: missions on levels 1, 2 and 4 report level 3. It uses
    // count and not operator[], which would insert the level it asks about. With no missions,
    // maxLevel is 0 and the loop does not run.
    for (int level = 1; level <= maxLevel; ++level)
        if (!perLevel.count(level)) Mismatch(f, "missions", "level " + std::to_string(level) + " has no mission");
    // The tutorial waits for missions 5 and then 7 as the first mission of level 2, and for
    // more than two finished missions on level 3.
    const MissionData* m5 = g_->Missions.GetMission(5);
    const MissionData* m7 = g_->Missions.GetMission(7);
    // Both lookups can give null, so each mission is tested for existence before its level is
    // read.
    for (auto [id, m] : {std::pair{5, m5}, std::pair{7, m7}}) {
        if (!m) Mismatch(f, "missions", "the tutorial waits for mission " + std::to_string(id) + ", which is missing");
        else if (m->level != 2) Mismatch(f, ById("missions", id) + ".level", "the tutorial expects it on level 2");
    }
    // The order means something only if both missions exist and are on level 2. Other cases were
    // reported in the loop above.
    if (m5 && m7 && m5->level == 2 && m7->level == 2) {
        auto level2 = g_->Missions.GetMisssionsForLevel(2);
        // Compares positions in the list for level 2: mission 5 at index 0 and mission 7 at index
        // 1 pass, the reverse fails.
        if (std::find(level2.begin(), level2.end(), m5) > std::find(level2.begin(), level2.end(), m7))
            Mismatch(f, ById("missions", 7) + ".order", "the tutorial expects mission 5 before mission 7");
    }
    // operator[] gives 0 when level 3 has no missions, but it also inserts the level. That is
    // harmless only after the gap check above has finished.
    if (perLevel[3] < 3)
        Mismatch(f, "missions", "the tutorial needs at least 3 missions on level 3, found " + std::to_string(perLevel[3]));
}

TEST_F(ConfigDataValidation, AppStore) {
    const std::string f = "Data/AppStore";
    std::map<std::string, int> seen;
    for (size_t i = 0; i < g_->AppStore.inAppProducts.size(); ++i) {
        const AppStoreProduct& p = g_->AppStore.inAppProducts[i];
        const std::string at = At("inAppProducts", i);
        if (p.id.empty()) Mismatch(f, at + ".id", "is empty");
        // A count of exactly 2 gives one message per repeated id, however many copies follow.
        if (++seen[p.id] == 2) Mismatch(f, at + ".id", "\"" + p.id + "\" is given twice; only the first is ever found");
        if (p.rewards.empty()) Mismatch(f, at + ".rewards", "granting \"" + p.id + "\" would give nothing");
        // The flag false says that product rewards are granted as listed, so a plain entry with
        // RewardType 7 is allowed and its id must name a card.
        CheckRewards(f, at + ".rewards", p.rewards, false);
    }
    // Cleared so that the two lists are judged apart: an id may occur once in each without a
    // message.
    seen.clear();
    for (size_t i = 0; i < g_->AppStore.inGameProducts.size(); ++i) {
        const InGameProduct& p = g_->AppStore.inGameProducts[i];
        const std::string at = At("inGameProducts", i);
        if (++seen[p.id] == 2) Mismatch(f, at + ".id", "\"" + p.id + "\" is given twice; only the first is ever found");
        if (int(p.price.priceType) < 0 || int(p.price.priceType) > 2)
            Mismatch(f, at + ".price.priceType", "is not Soft (0), Experience (1) or Hard (2)");
        if (p.price.priceValue.Sign() <= 0) Mismatch(f, at + ".price.priceValueStr", "must be above 0");
        CheckRewards(f, at + ".rewards", p.rewards, false);
    }
    // The empty list is tested together with the null pointer because the popup reads the first
    // reward, which needs both the product and at least one entry.
    const AppStoreProduct* interstitial = g_->GetAppStoreProductById("interstitialoffer");
    if (!interstitial || interstitial->rewards.empty())
        Mismatch(f, "inAppProducts", "the first-interstitial popup shows the first reward of product \"interstitialoffer\"");
}

TEST_F(ConfigDataValidation, CardsStoreBlock) {
    const std::string f = "Data/CardsStoreBlock";
    const auto& block = g_->CardsStoreBlockSettings;
    if (block.updatePeriodSec <= 0) Mismatch(f, "updatePeriodSec", "an offer period must last more than 0 s");
    std::set<int> ids;
    for (const CardStoreItemData& slot : block.items) {
        const std::string at = ById("items", slot.id);
        // insert returns false in second when the id is already in the set, so each further copy
        // gets its own message.
        if (!ids.insert(slot.id).second) Mismatch(f, at, "the slot id is given twice");
        if (slot.possibleRarity.empty()) Mismatch(f, at + ".possibleRarity", "a slot needs a rarity to draw");
        // The two lists belong together by index: the count at position 1 goes with the rarity at
        // position 1. Each loop below stops at the size of its own list, so unequal lengths do not
        // read past the end.
        if (slot.count.size() != slot.possibleRarity.size())
            Mismatch(f, at + ".count", "must have one entry per possibleRarity entry");
        for (size_t i = 0; i < slot.count.size(); ++i)
            if (slot.count[i] <= 0) Mismatch(f, At(at + ".count", i), "a slot must give at least one copy");
        for (size_t i = 0; i < slot.possibleRarity.size(); ++i) {
            Rarity r = slot.possibleRarity[i];
            if (!ValidRarity(r)) Mismatch(f, At(at + ".possibleRarity", i), "is not a Rarity (1 to 4)");
            else if (!HasCardOfRarity(r))
                Mismatch(f, At(at + ".possibleRarity", i), "no card of rarity " + std::to_string(int(r)) + " exists");
        }
        // Each way to pay needs something different: Ads needs no amount, real money needs a store
        // product known by inAppId, and experience needs an amount above 0.
        switch (slot.price.type) {
            case ProductType::Ads: break;
            case ProductType::MoneyReal:
                if (!g_->GetAppStoreProductById(slot.price.inAppId))
                    Mismatch(f, at + ".price.inAppId",
                             "\"" + slot.price.inAppId + "\" is not a product of Data/AppStore inAppProducts");
                break;
            case ProductType::MoneyExperience:
                if (slot.price.value.Sign() <= 0) Mismatch(f, at + ".price.valueStr", "an experience price must be above 0");
                break;
            default:
                Mismatch(f, at + ".price.type",
                         "a slot is paid with Ads (10), MoneyReal (9) or otherwise with experience; type " +
                             std::to_string(int(slot.price.type)) + " would charge experience");
        }
    }
}

TEST_F(ConfigDataValidation, InstertialRewardsAndWelcomeBack) {
    const std::string f = "Data/InstertialRewards";
    const auto& ir = g_->InstertialRewards;
    // The pairs hold pointers so that the lists are not copied. The names are the JSON members and
    // appear in the messages.
    for (auto [name, list] : {std::pair{"rewardsX2Unactive", &ir.rewardsX2Unactive},
                              std::pair{"rewardsX2Active", &ir.rewardsX2Active},
                              std::pair{"rewardsForChoose", &ir.rewardsForChoose}}) {
        for (size_t i = 0; i < list->size(); ++i) {
            CheckReward(f, At(name, i), (*list)[i], false);
            // A weight of 0 is accepted; only negative weights are reported.
            if ((*list)[i].weight < 0) Mismatch(f, At(name, i) + ".weight", "a weight is never negative");
        }
    }
    if (!(g_->WelcomeBack.MinSecondsToFire > 0))
        Mismatch("Data/WelcomeBack", "MinSecondsToFire", "must be above 0, or no absence ever gets the money box");
}

TEST_F(ConfigDataValidation, Offers) {
    const std::string f = "Configs/OffersConfig";
    // The offers load apart from GameData, so SetUp says nothing about them and this test needs
    // its own null check.
    const OffersConfig* offers = Real().offers.get();
    if (!offers) GTEST_SKIP() << "the offers asset does not load; see ConfigDataValidationLoad.EveryFileLoads";
    if (offers->_nextOfferTime < 0) Mismatch(f, "_nextOfferTime", "must not be negative");
    if (offers->_cooldownAfterBuyTime < 0) Mismatch(f, "_cooldownAfterBuyTime", "must not be negative");
    std::set<std::string> uids;
    for (size_t i = 0; i < offers->_offers.size(); ++i) {
        const OfferInfo& o = offers->_offers[i];
        const std::string at = At("_offers", i);
        // Each uid must be new to the set. The third copy of a uid is reported as well as the
        // second.
        if (!uids.insert(o.uid).second)
            Mismatch(f, at + ".uid", "\"" + o.uid + "\" is given twice; the queue keeps one entry per uid");
        if (o.LifeTimeSec <= 0) Mismatch(f, at + ".LifeTimeSec", "a showing window must last more than 0 s");
        CheckText(f, at + ".NameLocaleKey", o.NameLocaleKey);
        CheckText(f, at + ".DescriptionLocaleKey", o.DescriptionLocaleKey);
        // The offer and its store product are joined by uid. The pointer may be null from here on,
        // and the test continues so that the rewards are still checked.
        const AppStoreProduct* product = g_->GetAppStoreProductById(o.uid);
        if (!product) Mismatch(f, at + ".uid", "\"" + o.uid + "\" has no product in Data/AppStore inAppProducts");
        // Kept in a local variable because the list is used twice: for the general reward checks
        // and for the test of who grants each entry.
        RewardList rewards = o.GetRewards();
        CheckRewards(f, at + ".Rewards", rewards, false);
        for (size_t r = 0; r < rewards.size(); ++r) {
            RewardType kind = rewards[r]->GetRewardType();
            // A shown reward is covered either by the kinds an offer grants itself or by a reward
            // of the same kind in its product. A Manufacture reward, for example, needs a
            // Manufacture reward in the product. Only the kind is compared, not the id or the
            // amount.
            bool grantedByOffer = kind == RewardType::Chest || kind == RewardType::MoneyExperience ||
                                  kind == RewardType::RewindTimeBronse || kind == RewardType::RewindTimeSilver ||
                                  kind == RewardType::RewindTimeGold;
            // The null check on the product must come first. Without a product, only the kinds
            // granted by the offer itself are accepted.
            bool grantedByProduct = product && std::any_of(product->rewards.begin(), product->rewards.end(),
                                                           [kind](const Reward& p) { return p.GetRewardType() == kind; });
            if (!grantedByOffer && !grantedByProduct)
                Mismatch(f, At(at + ".Rewards", r),
                         "RewardType " + std::to_string(int(kind)) +
                             " is shown but never granted: an offer grants chests, rewind items and experience, "
                             "and its product \"" + o.uid + "\" has no reward of that kind");
        }
    }
}

TEST_F(ConfigDataValidation, IconsAndTextsForEveryId) {
    const GameSettings* s = Real().settings.get();
    if (!s) GTEST_SKIP() << "Data/GameSettings does not load; see ConfigDataValidationLoad.EveryFileLoads";
    using Set = GameSettings::IconSet;
    const std::string f = "Data/GameSettings";
    // Checks one icon in two steps: the settings must name a sprite for the id, and that sprite
    // must exist as an .svg or .png file. The text in forWhat tells the author which entry asked
    // for the icon.
    auto need = [&](Set set, int id, const std::string& forWhat) {
        // The set's number is used as an index, so IconSetKeys must keep the same order as the
        // IconSet enum.
        const char* key = GameSettings::IconSetKeys[size_t(set)];
        const std::string* icon = s->Icon(set, id);
        if (!icon) {
            Mismatch(f, std::string(key), "no icon for id " + std::to_string(id) + " (" + forWhat + ")");
        } else if (!engine::Resources::FindFile(*icon, {".svg", ".png"})) {
            // Sprites resolve against the real root, which FindFile uses unless a test moved it.
            Mismatch(f, std::string(key) + "[id=" + std::to_string(id) + "]", "the sprite \"" + *icon + "\" does not exist");
        }
    };
    // Real() put the earlier root back after loading, so the data folder must be selected again
    // before need looks for files. Nothing between here and the restore at the end may return
    // early, or later tests would run on the wrong root.
    std::string previous = engine::Resources::Root();
    engine::Resources::SetRoot(kDataDir);
    for (const ManufactureData& m : g_->Manufactures.manufactures) {
        need(Set::manufactureIcons, m.id, "manufacture");
        need(Set::manufactureIconsStroke, m.id, "manufacture");
        // The icon depends only on the price type, so a missing one is reported for each price
        // that uses it, with the manufacture named.
        for (const InGamePrice& p : m.price) need(Set::resourceButtons, int(p.type), "a price type of manufacture " + std::to_string(m.id));
    }
    for (const StageResourceData& r : g_->StageResources.resources) {
        need(Set::stageResourceIcons, r.id, "stage resource");
        need(Set::stageResourceIconsStroke, r.id, "stage resource");
    }
    // Sets, because many cards share an upgrade type or a rarity. Each value is then checked once
    // after the card loop.
    std::set<int> kinds, rarities;
    for (const CardData& c : g_->Cards.cards) {
        need(Set::cardIcons, c.id, "card");
        kinds.insert(int(c.upgrade.upgradeType));
        rarities.insert(int(c.rarity));
    }
    for (int k : kinds) need(Set::cardUpgradeIcons, k, "CardUpgradeType");
    for (int r : rarities) need(Set::rarityFrameIcons, r, "Rarity");
    for (const ChestData& c : g_->Chests.chests) need(Set::chestIcons, c.id, "chest");
    // Needed because the root outlives this test. It runs even after mismatches, since those do
    // not end the test.
    engine::Resources::SetRoot(previous);
}
