// SaveDocument.cpp — the file form of every object of the save.
//
// [SECTION] shared helpers
// [SECTION] writing
// [SECTION] reading
// [SECTION] entry points
#include "game/model/SaveDocument.h"

#include <cmath>
#include <memory>
#include <unordered_set>

#include <fmt/format.h>

#include "game/cards/JsonKnownTypeConverter.h"
#include "game/cards/Reward.h"
#include "game/cards/RewardSettings.h"
#include "game/config/JsonRead.h"
#include "game/missions/MissionsData.h"
#include "game/model/PlayerData.h"

namespace zaridid {

namespace {

// ---------------------------------------------------------------------------------------
// [SECTION] shared helpers
// ---------------------------------------------------------------------------------------

// One pass over the raw text before the parser sees it: a NUL byte anywhere (a raw NUL is
// never valid inside a JSON string either) and nesting past kMaxDepth reject the document
// without building any of it.
void ScanText(const std::string& text, const std::string& resource) {
    // Follows quotes and escapes because brackets inside a string do not nest. In the text "a\"["
    // the escaped quote leaves the string open, so the bracket after it is not counted.
    int depth = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\0') throw ConfigError(resource, "", fmt::format("a NUL byte at offset {}", i));
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Counts first and compares afterwards, so exactly kMaxDepth open levels pass and the
            // next one is rejected.
            if (++depth > SaveDocument::kMaxDepth)
                throw ConfigError(resource, "",
                                  fmt::format("the document nests deeper than {}", SaveDocument::kMaxDepth));
        } else if (c == ']' || c == '}') {
            // The kind of bracket is not matched and the depth may drop below zero; malformed
            // brackets are left for Json::parse to reject.
            --depth;
        }
    }
}

// ---------------------------------------------------------------------------------------
// [SECTION] writing
// ---------------------------------------------------------------------------------------

// A float as the shortest decimal that reads back as the same float, so that a float
// survives any number of save and load cycles with the same bytes. A value that is not a
// number would be written as null and make the whole save unreadable: it is written as 0.
Json FloatNumber(float f) {
    if (!std::isfinite(f)) f = 0;
    // Converting the float straight to double would expose its binary tail: 0.1f would be written
    // as 0.10000000149011612. Going through the short text gives the double nearest to 0.1, which
    // prints as 0.1 again. The get<double> also keeps a whole value such as 3 a floating-point
    // number in the file.
    Json j = Json::parse(fmt::format("{}", f));
    return Json(j.get<double>());
}

// A double needs no detour through text as a float does, since the library prints it in a form
// that reads back to the same value. Only NaN and the infinities have to be replaced.
Json DoubleNumber(double d) { return Json(std::isfinite(d) ? d : 0.0); }

template <class E>
Json Enum(E e) {
    // Enums are stored by number, so giving existing enumerators new values changes the meaning of
    // saves already written. New enumerators need unused numbers.
    return Json(static_cast<int64_t>(e));
}

Json WriteReward(Reward& r, bool tagged) {
    // Has to run before the members are copied, because the text members are brought up to date in
    // this hook. It is also the reason why the writers of such records take a non-const reference.
    r.BeforeWrite();
    Json j = Json::object();
    // The tag is needed only where the declared element type does not tell the class. Lists of
    // IReward pass true; the inventory holds plain Reward objects and passes false.
    if (tagged) j["$type"] = r.TypeTag();
    j["valueStr"] = r.valueStr;
    j["id"] = r.id;
    j["RewardType"] = Enum(r.GetRewardType());
    j["Name"] = r.Name();
    j["AmountString"] = r.AmountString();
    return j;
}

Json WriteCardRewardSettings(CardRewardSettings& r) {
    r.BeforeWrite();
    Json j = Json::object();
    j["$type"] = r.TypeTag();
    // Goes through DoubleNumber because a NaN or an infinity would otherwise be written as null.
    j["value"] = DoubleNumber(r.value);
    j["rarity"] = Enum(r.rarity);
    j["maxDifferentCardsCount"] = r.maxDifferentCardsCount;
    j["id"] = r.id;
    j["RewardType"] = Enum(r.GetRewardType());
    j["AmountString"] = r.AmountString();
    // The count has a number type of its own and is stored as text through ToString, not as a JSON
    // number.
    j["Count"] = r.Count().ToString();
    j["CanStack"] = r.CanStack();
    j["Name"] = r.Name();
    return j;
}

Json WriteExperienceRewardSettings(ExperienceRewardSettings& r) {
    r.BeforeWrite();
    Json j = Json::object();
    j["$type"] = r.TypeTag();
    j["min"] = r.min;
    j["max"] = r.max;
    j["id"] = r.id;
    j["Count"] = r.Count().ToString();
    j["CanStack"] = r.CanStack();
    j["RewardType"] = Enum(r.GetRewardType());
    j["AmountString"] = r.AmountString();
    j["Name"] = r.Name();
    return j;
}

// A reward of a list declared as IReward: tagged with its class.
Json WriteTaggedReward(IReward& reward) {
    // Only the interface is known here, so the class is found by trying casts. A new reward class
    // needs a branch here, a writer that puts out its "$type", and support in
    // JsonKnownTypeConverter, which ReadTaggedRewardList uses to build the object again.
    if (auto* r = dynamic_cast<Reward*>(&reward)) return WriteReward(*r, true);
    if (auto* c = dynamic_cast<CardRewardSettings*>(&reward)) return WriteCardRewardSettings(*c);
    if (auto* x = dynamic_cast<ExperienceRewardSettings*>(&reward)) return WriteExperienceRewardSettings(*x);
    // Only the three known classes implement IReward; anything else could not be read back.
    throw std::logic_error("a reward of an unknown class cannot be saved");
}

// The keys have to match QueueDataFields letter for letter in both places, unusual spellings
// included. ReadObject skips a key it does not know without an error, so a rename on one side
// alone would lose the value silently. The same holds for each writer here and its field table.
Json WriteQueueData(const QfferQueueData& d) {
    Json j = Json::object();
    j["IsVisible"] = d.IsVisible;
    j["TimerId"] = d.TimerId;
    j["TimeToEndShow"] = d.TimeToEndShow;
    j["TimeToStarShow"] = d.TimeToStarShow;
    j["Uid"] = d.Uid;
    return j;
}

Json WriteOffersQueue(const OffersQueue& q) {
    Json data = Json::array();
    for (const QfferQueueData& d : q._data) data.push_back(WriteQueueData(d));
    Json j = Json::object();
    j["_data"] = std::move(data);
    return j;
}

Json WriteTimer(const PlayerTimer& t) {
    Json j = Json::object();
    j["tId"] = t.tId;
    j["tTargetSeconds"] = t.tTargetSeconds;
    j["tSeconds"] = t.tSeconds;
    j["tStart"] = t.tStart;
    j["lastTUpdate"] = t.lastTUpdate;
    j["tMinusSeconds"] = t.tMinusSeconds;
    // These last three values are worked out at the moment of writing. A timer with tSeconds 90
    // and tMinusSeconds 30 gets IsFinished false, SecondsLeft 60 and TicksLeft 600,000,000.
    j["IsFinished"] = t.IsFinished();
    j["SecondsLeft"] = t.SecondsLeft();
    j["TicksLeft"] = t.TicksLeft();
    return j;
}

Json WriteTimers(const PlayerTimers& t) {
    Json j = Json::object();
    j["nextTimerId"] = t.nextTimerId;
    j["lastIncomeTime"] = t.lastIncomeTime;
    j["ticksInSecond"] = t.ticksInSecond;
    j["t0"] = t.t0;
    j["t1"] = t.t1;
    j["t2"] = t.t2;
    j["t3"] = t.t3;
    j["t4"] = t.t4;
    j["ts"] = t.ts;
    j["ir"] = t.ir;
    j["sdid"] = t.sdid;
    j["s"] = t.s;
    j["sb"] = t.sb;
    j["st"] = t.st;
    j["lt"] = t.lt;
    j["sn"] = t.sn;
    // A list that was never made is null in the file; an empty one reads back as never made.
    j["vipDailyRewards"] = t.vipDailyRewards.empty() ? Json(nullptr) : Json(t.vipDailyRewards);
    j["vipActivationTime"] = t.vipActivationTime;
    j["l4b"] = t.l4b;
    j["l2b"] = t.l2b;
    j["lsr"] = t.lsr;
    j["incomeBoosterTimerId"] = t.incomeBoosterTimerId;
    j["incomeX4BoosterTimerId"] = t.incomeX4BoosterTimerId;
    j["discountBoosterTimerId"] = t.discountBoosterTimerId;
    j["bubbleBoosterTimerId"] = t.bubbleBoosterTimerId;
    j["carnageCooldownTimerId"] = t.carnageCooldownTimerId;
    j["carnageDurationTimerId"] = t.carnageDurationTimerId;
    Json timers = Json::array();
    // Timers tagged in timersToDelete are still in this list and are saved too. The tags
    // themselves are not stored; after a load the next AddTimer finds the finished timers and tags
    // them again.
    for (const auto& timer : t.timers) timers.push_back(WriteTimer(*timer));
    // A timer added this frame waits for the timers' next update before it joins the list;
    // a save in between (hard money saves at once) must not lose it.
    for (const auto& timer : t.timersToAdd) timers.push_back(WriteTimer(*timer));
    // The file has one list for both groups, so a timer that was still waiting in timersToAdd is
    // found directly in `timers` after loading.
    j["timers"] = std::move(timers);
    // From here on the values of t0 to t4, ts and ir are repeated under a second key. On reading,
    // the later of the two in the document wins, so anything that changes one of them in the file
    // has to change the other as well.
    j["registrationTime"] = t.registrationTime();
    j["lastActionTime"] = t.lastActionTime();
    j["starterPackTime"] = t.starterPackTime();
    j["firstCreatureOfferTime"] = t.firstCreatureOfferTime();
    j["spinsOfferTime"] = t.spinsOfferTime();
    // Only a ts of 1 counts as taken. With a ts of 2 this writes false, and on loading the setter
    // turns ts into 0 if this key follows ts in the document.
    j["IsSocialRewardTaken"] = t.IsSocialRewardTaken();
    j["IsInstagramRewardTaken"] = t.IsInstagramRewardTaken();
    return j;
}

Json WriteManufacture(ManufactureSave& m) {
    // Must precede the copy of valueStr below, which ReadManufactures later checks as an amount
    // and hands to AfterRead.
    m.BeforeWrite();
    Json j = Json::object();
    j["id"] = m.id;
    j["valueStr"] = m.valueStr;
    j["isAuto"] = m.isAuto;
    j["isLocked"] = m.isLocked;
    j["productCreationStartTime"] = m.productCreationStartTime;
    j["productCreationEndTime"] = m.productCreationEndTime;
    j["experienceLevel"] = m.experienceLevel;
    j["maximumReachedLevel"] = m.maximumReachedLevel;
    return j;
}

Json WriteStageResource(StageResourceSave& s) {
    s.BeforeWrite();
    Json j = Json::object();
    j["id"] = s.id;
    j["valueStr"] = s.valueStr;
    j["currentGoalIndex"] = s.currentGoalIndex;
    j["isLocked"] = s.isLocked;
    return j;
}

// No BeforeWrite is called for a card, a region or a store item, so these writers can take a const
// reference and copy the members as they stand.
Json WriteCard(const CardSave& c) {
    Json j = Json::object();
    j["id"] = c.id;
    j["_value"] = c._value;
    j["isNew"] = c.isNew;
    j["currentLevel"] = c.currentLevel;
    j["currentUpgradePrice"] = c.currentUpgradePrice;
    return j;
}

Json WriteRegion(const RegionSave& r) {
    Json j = Json::object();
    j["id"] = r.id;
    // This member is a float, so it takes the short-text route; assigning it directly would widen
    // it to double and write the extra digits.
    j["value"] = FloatNumber(r.value);
    j["isFree"] = r.isFree;
    return j;
}

Json WriteCardStoreItem(const CardStoreItemSave& c) {
    Json j = Json::object();
    j["id"] = c.id;
    j["cardId"] = c.cardId;
    j["count"] = c.count;
    j["isBought"] = c.isBought;
    return j;
}

Json WriteGoal(const MissionGoalData& g) {
    Json j = Json::object();
    j["itemId"] = g.itemId;
    // The text is made from the goal's value on the spot, so a goal needs no refresh of a stored
    // text before it is written.
    j["valueStr"] = g.value.ToString();
    j["goalItemType"] = Enum(g.goalItemType);
    j["goalType"] = Enum(g.goalType);
    return j;
}

Json WriteTaggedRewardList(const RewardList& rewards) {
    Json a = Json::array();
    // Empty pointers are left out, so a list with a gap comes back shorter than it was, and
    // indexes into it may shift after a load.
    for (const auto& r : rewards)
        if (r) a.push_back(WriteTaggedReward(*r));
    return a;
}

// A mission relies on its BeforeWrite/AfterRead pair for its progress text like every other
// saved record. The templates keep the document code free of the missions' own rules.
template <class M>
Json WriteMission(M& m) {
    // Runs before the goals are written as well as before valueStr is copied, so whatever the hook
    // changes in the mission reaches the file.
    m.BeforeWrite();
    Json goals = Json::array();
    for (const MissionGoalData& g : m.goalsData) goals.push_back(WriteGoal(g));
    Json j = Json::object();
    j["missionSaveId"] = m.missionSaveId;
    // ReadMission passes this id and the rewards to the constructor, before any other member is
    // applied.
    j["missionId"] = m.missionId;
    j["goalsData"] = std::move(goals);
    j["rewards"] = WriteTaggedRewardList(m.rewards);
    j["valueStr"] = m.valueStr;
    j["isCompleted"] = m.isCompleted;
    j["regionId"] = m.regionId;
    return j;
}

template <class S>
Json WriteMissions(S& s) {
    Json active = Json::array();
    // Each entry is dereferenced without a test, so the list must not hold empty pointers, unlike
    // a reward list, where they are skipped.
    for (auto& m : s.activeMissions) active.push_back(WriteMission(*m));
    Json j = Json::object();
    j["activeMissions"] = std::move(active);
    j["currentMissionIndex"] = s.currentMissionIndex;
    // The ids become a plain JSON list in the container's iteration order. MissionsFields reads
    // them as a list of ints and builds the container again.
    j["finishedMissions"] = Json(s.finishedMissions);
    return j;
}

template <class List, class F>
Json WriteList(List& list, F write) {
    Json a = Json::array();
    // Works on lists of pointers: the item is dereferenced before the writer gets it, so an empty
    // pointer is not allowed. The list is taken as non-const because some writers call BeforeWrite
    // on their record.
    for (auto& item : list) a.push_back(write(*item));
    return a;
}

Json WritePlanet(PlanetSave& p) {
    // The planet's own hook comes first, since both money texts below are copied as they stand.
    // The hooks of its stage resources and missions follow from their own writers.
    p.BeforeWrite();
    Json j = Json::object();
    j["planetId"] = p.planetId;
    // This text and the next are mandatory in the file: ReadPlanet rejects a planet in which
    // either is missing or null.
    j["MoneySoftStr"] = p.MoneySoftStr;
    j["MoneyExperienceStr"] = p.MoneyExperienceStr;
    j["stageResources"] = WriteList(p.stageResources, WriteStageResource);
    j["cards"] = WriteList(p.cards, WriteCard);
    j["regions"] = WriteList(p.regions, WriteRegion);
    j["cardStoreItems"] = WriteList(p.cardStoreItems, WriteCardStoreItem);
    // A braced list of pairs that start with a string becomes an object, so this yields
    // {"tutorialStage": n} and not an array.
    j["TutorSave"] = Json{{"tutorialStage", p.TutorSave.tutorialStage}};
    j["currentLevel"] = p.currentLevel;
    j["currentSoftPerSecond"] = p.currentSoftPerSecond;
    j["pushNotificationCount"] =
        Json{{"dateInTicks", p.pushNotificationCount.dateInTicks}, {"Count", p.pushNotificationCount.Count}};
    j["lastFreeChestTakenTicks"] = p.lastFreeChestTakenTicks;
    j["lastFreeMoneyTakenTicks"] = p.lastFreeMoneyTakenTicks;
    j["lastAdsBoosterTick"] = p.lastAdsBoosterTick;
    j["lastGameVersion"] = p.lastGameVersion;
    j["numberOfInterstitialsShown"] = p.numberOfInterstitialsShown;
    j["cardOfferTimerStartSec"] = p.cardOfferTimerStartSec;
    // Manufactures are not written under the planet although PlanetFields still accepts them
    // there. WritePlayer stores them once, under ManufacturesSave.
    j["missions"] = WriteMissions(p.missions);
    return j;
}

Json WritePlayer(PlayerData& p) {
    // The player's hook runs before anything is collected, so a change it makes to the planets,
    // the inventory or the money text is part of this save.
    p.BeforeWrite();
    Json planets = Json::object();
    planets["planets"] = WriteList(p.PlanetsSave.planets, WritePlanet);
    planets["currentPlanetId"] = p.PlanetsSave.currentPlanetId;

    Json consumables = Json::array();
    // Taken by non-const reference, because WriteReward calls BeforeWrite on the object itself; a
    // copy would leave the player's own reward without the refresh.
    for (Reward& r : p.PlayerInventory._consumables) consumables.push_back(WriteReward(r, false));

    Json j = Json::object();
    j["MoneyHardStr"] = p.MoneyHardStr;
    j["OffersQueue"] = WriteOffersQueue(p.OffersQueue);
    j["Timers"] = WriteTimers(p.Timers);
    j["PlanetsSave"] = std::move(planets);
    j["PlayerInventory"] = Json{{"_consumables", std::move(consumables)}};
    // The save holds its list through a pointer, hence the star; WriteList then dereferences the
    // entries. Both levels have to be non-null.
    j["ManufacturesSave"] = Json{{"manufactures", WriteList(*p.ManufacturesSave.manufactures, WriteManufacture)}};
    j["PlayerConfig"] = Json{{"DoubleIncome", p.PlayerConfig.DoubleIncome}};
    j["NoAds"] = p.NoAds;
    j["Version"] = p.Version;
    j["GlobalVersion"] = p.GlobalVersion;
    j["Initialized"] = p.Initialized();
    j["DefaultData"] = p.DefaultData;
    return j;
}

// ---------------------------------------------------------------------------------------
// [SECTION] reading
// ---------------------------------------------------------------------------------------

// Applies the members of `j` present in `table`, in document order (of two spellings of one
// member the later wins); members the table lacks are ignored. Null reads as a missing
// object.
template <class T>
void ReadObject(const Json& j, T& out, const FieldTable<T>& table, ReadContext& ctx) {
    // Leaves `out` exactly as it was. The same goes for members missing from the document, so
    // whatever the caller has set up in the object serves as the default.
    if (j.is_null()) return;
    // The loop below depends on Fail not returning, since it may only walk the members of an
    // object.
    if (!j.is_object()) ctx.Fail(std::string("expected an object, got ") + JsonTypeName(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        const Field<T>* field = table.Find(it.key());
        if (!field) continue;
        // Keeps the member's name on the path used in error messages while its value is read. It
        // has to be a named variable: a temporary would be gone before the read starts.
        auto scope = ctx.Member(it.key());
        field->read(it.value(), out, ctx);
    }
}

// A list of objects held by pointer (the hubs and missions keep their addresses). Null
// reads as an empty list.
template <class T, class ReadItem>
void ReadPtrList(const Json& j, std::vector<std::unique_ptr<T>>& out, ReadContext& ctx, ReadItem readItem) {
    // Destroys the former objects, so reading into a filled list replaces its content instead of
    // adding to it. Pointers to the old entries are invalid from here on.
    out.clear();
    if (j.is_null()) return;
    if (!j.is_array()) ctx.Fail(std::string("expected a list, got ") + JsonTypeName(j));
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx.Index(i);
        out.push_back(readItem(j[i], ctx));
    }
}

// An amount's mirror read through the object's own after-read hook; a bad text names the
// member in the error instead of failing as a bare number format error.
template <class T>
void AfterReadNamed(T& obj, const std::string& text, const char* member, ReadContext& ctx) {
    // The result is dropped on purpose: the parse is only a check, made while ctx still knows
    // where in the document the object is. An empty text skips it and is left to AfterRead.
    if (!text.empty()) ctx.ParseAmount(text, member);
    obj.AfterRead();
}

const FieldTable<QfferQueueData>& QueueDataFields() {
    // A table is built on the first call and shared by later ones. Being const, it can be used
    // again for nested objects while another read with it is still going on.
    static const FieldTable<QfferQueueData> t{
        {"IsVisible", &QfferQueueData::IsVisible},
        {"TimerId", &QfferQueueData::TimerId},
        {"TimeToEndShow", &QfferQueueData::TimeToEndShow},
        {"TimeToStarShow", &QfferQueueData::TimeToStarShow},
        {"Uid", &QfferQueueData::Uid},
    };
    return t;
}

const FieldTable<OffersQueue>& OffersQueueFields() {
    static const FieldTable<OffersQueue> t{
        {"_data",
         [](const Json& j, OffersQueue& q, ReadContext& ctx) {
             // Clearing before the resize makes each entry start from its defaults. Without it,
             // members missing from the document would keep the values of the entry that stood
             // there before.
             q._data.clear();
             if (j.is_null()) return;
             if (!j.is_array()) ctx.Fail(std::string("expected a list, got ") + JsonTypeName(j));
             q._data.resize(j.size());
             for (size_t i = 0; i < j.size(); ++i) {
                 auto scope = ctx.Index(i);
                 // A null entry is not dropped: ReadObject returns at once and the entry stays in
                 // the queue with its default values, so [null] gives a queue of length one.
                 ReadObject(j[i], q._data[i], QueueDataFields(), ctx);
             }
         }},
    };
    return t;
}

const FieldTable<PlayerTimer>& TimerFields() {
    // IsFinished, SecondsLeft and TicksLeft are written for readers of the file only.
    static const FieldTable<PlayerTimer> t{
        {"tId", &PlayerTimer::tId},
        {"tTargetSeconds", &PlayerTimer::tTargetSeconds},
        {"tSeconds", &PlayerTimer::tSeconds},
        {"tStart", &PlayerTimer::tStart},
        {"lastTUpdate", &PlayerTimer::lastTUpdate},
        {"tMinusSeconds", &PlayerTimer::tMinusSeconds},
    };
    return t;
}

template <class T, class V>
typename Field<T>::Reader Setter(void (T::*set)(V)) {
    // Adapts a setter to the table, which otherwise takes the address of a member. The value is
    // read into a local of the plain type, because the parameter type V may be a const reference
    // that cannot be filled.
    return [set](const Json& j, T& obj, ReadContext& ctx) {
        std::decay_t<V> v{};
        ReadValue(j, v, ctx);
        (obj.*set)(v);
    };
}

const FieldTable<PlayerTimers>& TimersFields() {
    using P = PlayerTimers;
    static const FieldTable<P> t{
        {"nextTimerId", &P::nextTimerId},
        {"lastIncomeTime", &P::lastIncomeTime},
        {"ticksInSecond", &P::ticksInSecond},
        {"t0", &P::t0},
        {"t1", &P::t1},
        {"t2", &P::t2},
        {"t3", &P::t3},
        {"t4", &P::t4},
        {"ts", &P::ts},
        {"ir", &P::ir},
        {"sdid", &P::sdid},
        {"s", &P::s},
        {"sb", &P::sb},
        {"st", &P::st},
        {"lt", &P::lt},
        {"sn", &P::sn},
        {"vipDailyRewards", &P::vipDailyRewards},
        {"vipActivationTime", &P::vipActivationTime},
        {"l4b", &P::l4b},
        {"l2b", &P::l2b},
        {"lsr", &P::lsr},
        {"incomeBoosterTimerId", &P::incomeBoosterTimerId},
        {"incomeX4BoosterTimerId", &P::incomeX4BoosterTimerId},
        {"discountBoosterTimerId", &P::discountBoosterTimerId},
        {"bubbleBoosterTimerId", &P::bubbleBoosterTimerId},
        {"carnageCooldownTimerId", &P::carnageCooldownTimerId},
        {"carnageDurationTimerId", &P::carnageDurationTimerId},
        {"timers",
         [](const Json& j, P& timers, ReadContext& ctx) {
             // The timers made here have no player yet and are not in timersById, so GetTimerById
             // does not find them until PlayerTimers::Init has run. A null item becomes a default
             // timer with id 0 and no seconds left, which counts as finished.
             ReadPtrList(j, timers.timers, ctx, [](const Json& item, ReadContext& c) {
                 auto timer = std::make_unique<PlayerTimer>();
                 ReadObject(item, *timer, TimerFields(), c);
                 return timer;
             });
         }},
        // The properties over the short fields: they come later in the file and set the same
        // fields again.
        {"registrationTime", Setter(&P::SetRegistrationTime)},
        {"lastActionTime", Setter(&P::SetLastActionTime)},
        {"starterPackTime", Setter(&P::SetStarterPackTime)},
        {"firstCreatureOfferTime", Setter(&P::SetFirstCreatureOfferTime)},
        {"spinsOfferTime", Setter(&P::SetSpinsOfferTime)},
        {"IsSocialRewardTaken", Setter(&P::SetIsSocialRewardTaken)},
        {"IsInstagramRewardTaken", Setter(&P::SetIsInstagramRewardTaken)},
    };
    return t;
}

const FieldTable<ManufactureSave>& ManufactureFields() {
    using M = ManufactureSave;
    static const FieldTable<M> t{
        {"id", &M::id},
        {"valueStr", &M::valueStr},
        {"isAuto", &M::isAuto},
        {"isLocked", &M::isLocked},
        {"productCreationStartTime", &M::productCreationStartTime},
        {"productCreationEndTime", &M::productCreationEndTime},
        {"experienceLevel", &M::experienceLevel},
        {"maximumReachedLevel", &M::maximumReachedLevel},
    };
    return t;
}

// Serves both places where a file can hold manufactures, the player's ManufacturesSave and the
// planet, so both get the same check of the amount.
void ReadManufactures(const Json& j, ManufactureList& list, ReadContext& ctx) {
    ReadPtrList(j, list, ctx, [](const Json& item, ReadContext& c) {
        auto m = std::make_unique<ManufactureSave>();
        ReadObject(item, *m, ManufactureFields(), c);
        // Comes after ReadObject because the hook needs the complete record; the members may stand
        // in the document in whatever order.
        AfterReadNamed(*m, m->valueStr, "valueStr", c);
        return m;
    });
}

const FieldTable<StageResourceSave>& StageResourceFields() {
    using S = StageResourceSave;
    static const FieldTable<S> t{
        {"id", &S::id},
        {"valueStr", &S::valueStr},
        {"currentGoalIndex", &S::currentGoalIndex},
        {"isLocked", &S::isLocked},
    };
    return t;
}

const FieldTable<CardSave>& CardFields() {
    static const FieldTable<CardSave> t{
        {"id", &CardSave::id},
        {"_value", &CardSave::_value},
        {"isNew", &CardSave::isNew},
        {"currentLevel", &CardSave::currentLevel},
        {"currentUpgradePrice", &CardSave::currentUpgradePrice},
    };
    return t;
}

const FieldTable<RegionSave>& RegionFields() {
    static const FieldTable<RegionSave> t{
        {"id", &RegionSave::id},
        {"value", &RegionSave::value},
        {"isFree", &RegionSave::isFree},
    };
    return t;
}

const FieldTable<CardStoreItemSave>& CardStoreItemFields() {
    static const FieldTable<CardStoreItemSave> t{
        {"id", &CardStoreItemSave::id},
        {"cardId", &CardStoreItemSave::cardId},
        {"count", &CardStoreItemSave::count},
        {"isBought", &CardStoreItemSave::isBought},
    };
    return t;
}

const FieldTable<TutorSave>& TutorFields() {
    static const FieldTable<TutorSave> t{{"tutorialStage", &TutorSave::tutorialStage}};
    return t;
}

const FieldTable<DailyCounter>& DailyCounterFields() {
    static const FieldTable<DailyCounter> t{
        {"dateInTicks", &DailyCounter::dateInTicks},
        {"Count", &DailyCounter::Count},
    };
    return t;
}

// The rewards of a list declared as IReward, each placed by its "$type".
void ReadTaggedRewardList(const Json& j, RewardList& out, ReadContext& ctx) {
    // Important for missions, whose rewards are read twice: once for the constructor and again
    // through MissionFields. Without the clear the second pass would add each reward a second
    // time.
    out.clear();
    if (j.is_null()) return;
    if (!j.is_array()) ctx.Fail(std::string("expected a list, got ") + JsonTypeName(j));
    for (size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx.Index(i);
        out.push_back(JsonKnownTypeConverter::ReadJson(j[i], ctx));
    }
}

template <class M>
const FieldTable<M>& MissionFields() {
    // "missionId" and "rewards" went into the constructor; applying them again is harmless.
    static const FieldTable<M> t{
        {"missionSaveId", &M::missionSaveId},
        {"missionId", &M::missionId},
        {"goalsData", &M::goalsData},
        {"rewards", [](const Json& j, M& m, ReadContext& ctx) { ReadTaggedRewardList(j, m.rewards, ctx); }},
        {"valueStr", &M::valueStr},
        {"isCompleted", &M::isCompleted},
        {"regionId", &M::regionId},
    };
    return t;
}

template <class M>
std::unique_ptr<M> ReadMission(const Json& j, ReadContext& ctx) {
    // Refuses a null mission too. ReadObject on its own would accept null as a missing object and
    // leave a mission with only the constructor's values.
    if (!j.is_object()) ctx.Fail(std::string("expected an object, got ") + JsonTypeName(j));
    // The only constructor takes the mission id and the rewards (and no goals), so those two
    // are read first.
    int missionId = 0;
    RewardList rewards;
    // A missing id is not an error and leaves 0, just as missing rewards leave an empty list.
    if (auto it = j.find("missionId"); it != j.end()) {
        auto scope = ctx.Member("missionId");
        ReadValue(*it, missionId, ctx);
    }
    if (auto it = j.find("rewards"); it != j.end()) {
        auto scope = ctx.Member("rewards");
        ReadTaggedRewardList(*it, rewards, ctx);
    }
    // The goals start out empty and are filled by ReadObject below. The rewards are moved in, so
    // the local list must not be used afterwards.
    auto m = std::make_unique<M>(missionId, std::vector<MissionGoalData>{}, std::move(rewards));
    ReadObject(j, *m, MissionFields<M>(), ctx);
    // Last step, so that the goals, the rewards and valueStr are all in place when the mission's
    // AfterRead runs.
    AfterReadNamed(*m, m->valueStr, "valueStr", ctx);
    return m;
}

template <class List>
void ReadMissionList(const Json& j, List& out, ReadContext& ctx) {
    using Ptr = typename List::value_type;
    using M = typename Ptr::element_type;
    out.clear();
    if (j.is_null()) return;
    if (!j.is_array()) ctx.Fail(std::string("expected a list, got ") + JsonTypeName(j));
    for (size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx.Index(i);
        // The mission class comes from the list's own pointer type. The explicit Ptr conversion
        // lets the list hold any smart pointer that can be made from a unique_ptr.
        out.push_back(Ptr(ReadMission<M>(j[i], ctx)));
    }
}

template <class S>
const FieldTable<S>& MissionsFields() {
    static const FieldTable<S> t = [] {
        FieldTable<S> f{
            {"activeMissions", [](const Json& j, S& s, ReadContext& ctx) { ReadMissionList(j, s.activeMissions, ctx); }},
            {"currentMissionIndex", &S::currentMissionIndex},
            {"finishedMissions",
             [](const Json& j, S& s, ReadContext& ctx) {
                 // Read into a vector first, which ReadValue can fill, and then passed on as a
                 // range, so finishedMissions need not be a vector itself.
                 std::vector<int> ids;
                 ReadValue(j, ids, ctx);
                 s.finishedMissions = {ids.begin(), ids.end()};
             }},
        };
        return f;
    }();
    return t;
}

const FieldTable<PlanetSave>& PlanetFields() {
    using P = PlanetSave;
    static const FieldTable<P> t{
        {"planetId", &P::planetId},
        {"MoneySoftStr", &P::MoneySoftStr},
        {"MoneyExperienceStr", &P::MoneyExperienceStr},
        {"stageResources",
         [](const Json& j, P& p, ReadContext& ctx) {
             ReadPtrList(j, p.stageResources, ctx, [](const Json& item, ReadContext& c) {
                 auto s = std::make_unique<StageResourceSave>();
                 ReadObject(item, *s, StageResourceFields(), c);
                 // Stage resources carry an amount as text and need the check and the hook. The
                 // cards, regions and store items below are only read field by field.
                 AfterReadNamed(*s, s->valueStr, "valueStr", c);
                 return s;
             });
         }},
        {"cards",
         [](const Json& j, P& p, ReadContext& ctx) {
             ReadPtrList(j, p.cards, ctx, [](const Json& item, ReadContext& c) {
                 auto card = std::make_unique<CardSave>();
                 ReadObject(item, *card, CardFields(), c);
                 return card;
             });
         }},
        {"regions",
         [](const Json& j, P& p, ReadContext& ctx) {
             ReadPtrList(j, p.regions, ctx, [](const Json& item, ReadContext& c) {
                 auto r = std::make_unique<RegionSave>();
                 ReadObject(item, *r, RegionFields(), c);
                 return r;
             });
         }},
        {"cardStoreItems",
         [](const Json& j, P& p, ReadContext& ctx) {
             ReadPtrList(j, p.cardStoreItems, ctx, [](const Json& item, ReadContext& c) {
                 auto s = std::make_unique<CardStoreItemSave>();
                 ReadObject(item, *s, CardStoreItemFields(), c);
                 return s;
             });
         }},
        {"TutorSave", [](const Json& j, P& p, ReadContext& ctx) { ReadObject(j, p.TutorSave, TutorFields(), ctx); }},
        {"currentLevel", &P::currentLevel},
        {"currentSoftPerSecond", &P::currentSoftPerSecond},
        {"pushNotificationCount",
         [](const Json& j, P& p, ReadContext& ctx) {
             // Null or a missing key keeps the counter the planet was constructed with.
             ReadObject(j, p.pushNotificationCount, DailyCounterFields(), ctx);
         }},
        {"lastFreeChestTakenTicks", &P::lastFreeChestTakenTicks},
        {"lastFreeMoneyTakenTicks", &P::lastFreeMoneyTakenTicks},
        {"lastAdsBoosterTick", &P::lastAdsBoosterTick},
        {"lastGameVersion", &P::lastGameVersion},
        {"numberOfInterstitialsShown", &P::numberOfInterstitialsShown},
        {"cardOfferTimerStartSec", &P::cardOfferTimerStartSec},
        {"missions",
         [](const Json& j, P& p, ReadContext& ctx) {
             ReadObject(j, p.missions, MissionsFields<MissionsSave>(), ctx);
         }},
        // Written under the planet by older versions; the migration moves it to the player.
        {"manufactures", [](const Json& j, P& p, ReadContext& ctx) { ReadManufactures(j, *p.manufactures, ctx); }},
    };
    return t;
}

std::unique_ptr<PlanetSave> ReadPlanet(const Json& j, ReadContext& ctx) {
    // A null entry in the list is an error here and not an empty planet, which the required
    // amounts below would rule out anyway.
    if (!j.is_object()) ctx.Fail(std::string("expected a planet, got ") + JsonTypeName(j));
    // The 0 is just a starting argument; ReadObject sets planetId from the document when the key
    // is there.
    auto p = std::make_unique<PlanetSave>(0);
    ReadObject(j, *p, PlanetFields(), ctx);
    // Both amounts are required: a planet without them is not a planet of this game.
    for (const char* key : {"MoneySoftStr", "MoneyExperienceStr"}) {
        // Looks in the document and not in the object, because after ReadObject a default value
        // can no longer be told from one that was read.
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) ctx.FailAt(key, "Required property not found");
    }
    // Both texts are parsed before AfterRead, so a bad number is reported with the member's name
    // and the planet's place in the list.
    ctx.ParseAmount(p->MoneySoftStr, "MoneySoftStr");
    ctx.ParseAmount(p->MoneyExperienceStr, "MoneyExperienceStr");
    p->AfterRead();
    return p;
}

const FieldTable<zaridid::PlanetsSave>& PlanetsFields() {
    using P = zaridid::PlanetsSave;
    static const FieldTable<P> t{
        {"planets", [](const Json& j, P& p, ReadContext& ctx) { ReadPtrList(j, p.planets, ctx, ReadPlanet); }},
        {"currentPlanetId", &P::currentPlanetId},
    };
    return t;
}

const FieldTable<PlayerData>& PlayerFields() {
    using P = PlayerData;
    // "Initialized" is written for readers of the file and never read back.
    static const FieldTable<P> t{
        {"MoneyHardStr", &P::MoneyHardStr},
        {"OffersQueue",
         [](const Json& j, P& p, ReadContext& ctx) { ReadObject(j, p.OffersQueue, OffersQueueFields(), ctx); }},
        {"Timers", [](const Json& j, P& p, ReadContext& ctx) { ReadObject(j, p.Timers, TimersFields(), ctx); }},
        {"PlanetsSave",
         [](const Json& j, P& p, ReadContext& ctx) { ReadObject(j, p.PlanetsSave, PlanetsFields(), ctx); }},
        {"PlayerInventory",
         [](const Json& j, P& p, ReadContext& ctx) {
             static const FieldTable<zaridid::PlayerInventory> t{
                 {"_consumables", &zaridid::PlayerInventory::_consumables}};
             ReadObject(j, p.PlayerInventory, t, ctx);
         }},
        {"ManufacturesSave",
         [](const Json& j, P& p, ReadContext& ctx) {
             static const FieldTable<zaridid::ManufacturesSave> t{
                 {"manufactures", [](const Json& list, zaridid::ManufacturesSave& m, ReadContext& c) {
                      // Fills the list behind the pointer, so the ManufacturesSave being read into
                      // must already own one.
                      ReadManufactures(list, *m.manufactures, c);
                  }}};
             ReadObject(j, p.ManufacturesSave, t, ctx);
         }},
        {"PlayerConfig",
         [](const Json& j, P& p, ReadContext& ctx) {
             static const FieldTable<zaridid::PlayerConfig> c{{"DoubleIncome", &zaridid::PlayerConfig::DoubleIncome}};
             ReadObject(j, p.PlayerConfig, c, ctx);
         }},
        {"NoAds", &P::NoAds},
        {"Version", &P::Version},
        {"GlobalVersion", &P::GlobalVersion},
        {"DefaultData", &P::DefaultData},
    };
    return t;
}

// Checks the reader cannot leave to the objects' own initialisation: two planets with one
// id would be told apart by nobody, and without its current planet the game has nothing to
// run.
void CheckPlanets(const PlayerData& p, ReadContext& ctx) {
    // Both checks report a path that begins with PlanetsSave, although the reading of that member
    // is already over.
    auto scope = ctx.Member("PlanetsSave");
    std::unordered_set<int> ids;
    for (const auto& planet : p.PlanetsSave.planets)
        if (!ids.insert(planet->planetId).second)
            ctx.FailAt("planets", fmt::format("two planets with the id {}", planet->planetId));
    // An empty planet list ends here as well, since no id can match. With planets 1 and 2 and a
    // current id of 3 the load fails too.
    if (!ids.count(p.PlanetsSave.currentPlanetId))
        ctx.FailAt("currentPlanetId", fmt::format("there is no planet {}", p.PlanetsSave.currentPlanetId));
}

}  // namespace

// ---------------------------------------------------------------------------------------
// [SECTION] entry points
// ---------------------------------------------------------------------------------------

std::string SaveDocument::Write(PlayerData& player) {
    // A text that is not valid UTF-8 (an offer id from a broken configuration) is written
    // with replacement characters rather than failing the whole save.
    return WritePlayer(player).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The list is const but the rewards behind its pointers are not: writing runs BeforeWrite on them.
// The result is one line without indentation, in the form ReadTaggedRewards takes.
std::string SaveDocument::WriteTaggedRewards(const RewardList& rewards) {
    return WriteTaggedRewardList(rewards).dump(-1, ' ', false, Json::error_handler_t::replace);
}

RewardList SaveDocument::ReadTaggedRewards(const std::string& text, const std::string& resource) {
    ScanText(text, resource);
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::exception& e) {
        throw ConfigError(resource, "", std::string("malformed JSON: ") + e.what());
    }
    ReadContext ctx(resource, true);
    RewardList out;
    // The text "null" is accepted and gives an empty list; another value that is not a list is
    // refused.
    ReadTaggedRewardList(doc, out, ctx);
    return out;
}

void SaveDocument::Read(const std::string& text, PlayerData& out, const std::string& resource) {
    // The cheapest test comes first, before the text is walked or parsed. A text of exactly
    // kMaxBytes is still accepted.
    if (text.size() > kMaxBytes) throw ConfigError(resource, "", fmt::format("{} bytes is too large", text.size()));
    ScanText(text, resource);
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::exception& e) {
        throw ConfigError(resource, "", std::string("malformed JSON: ") + e.what());
    }
    ReadContext ctx(resource, true);
    // ReadObject would take a top-level null for a missing object and return with `out` unchanged,
    // so a save that says nothing has to be refused here.
    if (!doc.is_object()) ctx.Fail(std::string("expected a JSON object, got ") + JsonTypeName(doc));
    // Members go straight into `out`, with no copy to fall back on. If a later member or check
    // throws, the player is left partly filled and must be discarded.
    ReadObject(doc, out, PlayerFields(), ctx);
    // Stands before the player's AfterRead, so that hook can count on unique planet ids and on a
    // current planet that exists.
    CheckPlanets(out, ctx);
    // The player's hard money may be empty or absent, unlike the two amounts of a planet; only a
    // text that is there has to parse.
    if (!out.MoneyHardStr.empty()) ctx.ParseAmount(out.MoneyHardStr, "MoneyHardStr");
    // The outermost hook runs last. Those of the manufactures, stage resources, missions and
    // planets have been called during the read, from the inside out.
    out.AfterRead();
}

}  // namespace zaridid
