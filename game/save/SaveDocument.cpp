// SaveDocument.cpp — the file form of every object of the save.
//
// [SECTION] writing
// [SECTION] reading
// [SECTION] entry points
#include "game/save/SaveDocument.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <unordered_set>

#include <fmt/format.h>

#include "game/config/JsonKnownTypeConverter.h"
#include "game/config/Reward.h"
#include "game/config/RewardSettings.h"
#include "game/config/JsonRead.h"
#include "game/config/JsonWrite.h"
#include "game/config/MissionsData.h"
#include "game/model/PlayerData.h"
#include "game/save/SaveJson.h"

namespace zaridid {

namespace {

// ---------------------------------------------------------------------------------------
// [SECTION] writing
// ---------------------------------------------------------------------------------------

// Every record is written straight into the text in its fixed key order; the JSON library
// would make the same bytes from a tree, at several times the cost.
using W = JsonWriter;
// A late-game save is some 22 KB: one allocation holds it.
constexpr size_t kTypicalBytes = size_t(32) << 10;

// A float as the shortest decimal that reads back as the same float, so that a float
// survives any number of save and load cycles with the same bytes. A value that is not a
// number would be written as null and make the whole save unreadable: it is written as 0.
double FloatNumber(float f) {
    if (!std::isfinite(f)) return 0.0;
    return Json::parse(fmt::format("{}", f)).get<double>();
}

double DoubleNumber(double d) { return std::isfinite(d) ? d : 0.0; }

template <class E>
int64_t Enum(E e) {
    return static_cast<int64_t>(e);
}

void WriteReward(W& w, Reward& r, bool tagged) {
    r.BeforeWrite();
    w.BeginObject();
    if (tagged) w.Field("$type", r.TypeTag());
    w.Field("valueStr", r.valueStr)
        .Field("id", r.id)
        .Field("RewardType", Enum(r.GetRewardType()))
        .Field("Name", r.Name())
        .Field("AmountString", r.AmountString());
    w.EndObject();
}

void WriteCardRewardSettings(W& w, CardRewardSettings& r) {
    r.BeforeWrite();
    w.BeginObject()
        .Field("$type", r.TypeTag())
        .Field("value", DoubleNumber(r.value))
        .Field("rarity", Enum(r.rarity))
        .Field("maxDifferentCardsCount", r.maxDifferentCardsCount)
        .Field("id", r.id)
        .Field("RewardType", Enum(r.GetRewardType()))
        .Field("AmountString", r.AmountString())
        .Field("Count", r.Count().ToString())
        .Field("CanStack", r.CanStack())
        .Field("Name", r.Name())
        .EndObject();
}

void WriteExperienceRewardSettings(W& w, ExperienceRewardSettings& r) {
    r.BeforeWrite();
    w.BeginObject()
        .Field("$type", r.TypeTag())
        .Field("min", r.min)
        .Field("max", r.max)
        .Field("id", r.id)
        .Field("Count", r.Count().ToString())
        .Field("CanStack", r.CanStack())
        .Field("RewardType", Enum(r.GetRewardType()))
        .Field("AmountString", r.AmountString())
        .Field("Name", r.Name())
        .EndObject();
}

// A reward of a list declared as IReward: tagged with its class.
void WriteTaggedReward(W& w, IReward& reward) {
    if (auto* r = dynamic_cast<Reward*>(&reward)) return WriteReward(w, *r, true);
    if (auto* c = dynamic_cast<CardRewardSettings*>(&reward)) return WriteCardRewardSettings(w, *c);
    if (auto* x = dynamic_cast<ExperienceRewardSettings*>(&reward)) return WriteExperienceRewardSettings(w, *x);
    // Only the three known classes implement IReward; anything else could not be read back.
    throw std::logic_error("a reward of an unknown class cannot be saved");
}

void WriteQueueData(W& w, const QfferQueueData& d) {
    w.BeginObject()
        .Field("IsVisible", d.IsVisible)
        .Field("TimerId", d.TimerId)
        .Field("TimeToEndShow", d.TimeToEndShow)
        .Field("TimeToStarShow", d.TimeToStarShow)
        .Field("Uid", d.Uid)
        .EndObject();
}

void WriteOffersQueue(W& w, const OffersQueue& q) {
    w.BeginObject().Key("_data").BeginArray();
    for (const QfferQueueData& d : q._data) WriteQueueData(w, d);
    w.EndArray().EndObject();
}

void WriteTimer(W& w, const PlayerTimer& t) {
    w.BeginObject()
        .Field("tId", t.tId)
        .Field("tTargetSeconds", t.tTargetSeconds)
        .Field("tSeconds", t.tSeconds)
        .Field("tStart", t.tStart)
        .Field("lastTUpdate", t.lastTUpdate)
        .Field("tMinusSeconds", t.tMinusSeconds)
        .Field("IsFinished", t.IsFinished())
        .Field("SecondsLeft", t.SecondsLeft())
        .Field("TicksLeft", t.TicksLeft())
        .EndObject();
}

void WriteTimers(W& w, const PlayerTimers& t) {
    w.BeginObject()
        .Field("nextTimerId", t.nextTimerId)
        .Field("lastIncomeTime", t.lastIncomeTime)
        .Field("ticksInSecond", t.ticksInSecond)
        .Field("t0", t.t0)
        .Field("t1", t.t1)
        .Field("t2", t.t2)
        .Field("t3", t.t3)
        .Field("t4", t.t4)
        .Field("ts", t.ts)
        .Field("ir", t.ir)
        .Field("sdid", t.sdid)
        .Field("s", t.s)
        .Field("sb", t.sb)
        .Field("st", t.st)
        .Field("lt", t.lt)
        .Field("sn", t.sn);
    // A list that was never made is null in the file; an empty one reads back as never made.
    w.Key("vipDailyRewards");
    if (t.vipDailyRewards.empty())
        w.Null();
    else
        w.Array(t.vipDailyRewards);
    w.Field("vipActivationTime", t.vipActivationTime)
        .Field("l4b", t.l4b)
        .Field("l2b", t.l2b)
        .Field("lsr", t.lsr)
        .Field("incomeBoosterTimerId", t.incomeBoosterTimerId)
        .Field("incomeX4BoosterTimerId", t.incomeX4BoosterTimerId)
        .Field("discountBoosterTimerId", t.discountBoosterTimerId)
        .Field("bubbleBoosterTimerId", t.bubbleBoosterTimerId)
        .Field("carnageCooldownTimerId", t.carnageCooldownTimerId)
        .Field("carnageDurationTimerId", t.carnageDurationTimerId);
    w.Key("timers").BeginArray();
    for (const auto& timer : t.timers) WriteTimer(w, *timer);
    // A timer added this frame waits for the timers' next update before it joins the list;
    // a save in between (hard money saves at once) must not lose it.
    for (const auto& timer : t.timersToAdd) WriteTimer(w, *timer);
    w.EndArray()
        .Field("registrationTime", t.registrationTime())
        .Field("lastActionTime", t.lastActionTime())
        .Field("starterPackTime", t.starterPackTime())
        .Field("firstCreatureOfferTime", t.firstCreatureOfferTime())
        .Field("spinsOfferTime", t.spinsOfferTime())
        .Field("IsSocialRewardTaken", t.IsSocialRewardTaken())
        .Field("IsInstagramRewardTaken", t.IsInstagramRewardTaken())
        // Added after the first format; a save without it pays from the moment it loads.
        .Field("paidUpTo", t.paidUpTo)
        .EndObject();
}

void WriteManufacture(W& w, ManufactureSave& m) {
    m.BeforeWrite();
    w.BeginObject()
        .Field("id", m.id)
        .Field("valueStr", m.valueStr)
        .Field("isAuto", m.isAuto)
        .Field("isLocked", m.isLocked)
        .Field("productCreationStartTime", m.productCreationStartTime)
        .Field("productCreationEndTime", m.productCreationEndTime)
        .Field("experienceLevel", m.experienceLevel)
        .Field("maximumReachedLevel", m.maximumReachedLevel)
        .EndObject();
}

void WriteStageResource(W& w, StageResourceSave& s) {
    s.BeforeWrite();
    w.BeginObject()
        .Field("id", s.id)
        .Field("valueStr", s.valueStr)
        .Field("currentGoalIndex", s.currentGoalIndex)
        .Field("isLocked", s.isLocked)
        .EndObject();
}

void WriteCard(W& w, const CardSave& c) {
    w.BeginObject()
        .Field("id", c.id)
        .Field("_value", c._value)
        .Field("isNew", c.isNew)
        .Field("currentLevel", c.currentLevel)
        .Field("currentUpgradePrice", c.currentUpgradePrice)
        .EndObject();
}

void WriteRegion(W& w, const RegionSave& r) {
    w.BeginObject().Field("id", r.id).Field("value", FloatNumber(r.value)).Field("isFree", r.isFree).EndObject();
}

void WriteCardStoreItem(W& w, const CardStoreItemSave& c) {
    w.BeginObject()
        .Field("id", c.id)
        .Field("cardId", c.cardId)
        .Field("count", c.count)
        .Field("isBought", c.isBought)
        .EndObject();
}

void WriteGoal(W& w, const MissionGoalData& g) {
    w.BeginObject()
        .Field("itemId", g.itemId)
        .Field("valueStr", g.value.ToString())
        .Field("goalItemType", Enum(g.goalItemType))
        .Field("goalType", Enum(g.goalType))
        .EndObject();
}

void WriteTaggedRewardList(W& w, const RewardList& rewards) {
    w.BeginArray();
    for (const auto& r : rewards)
        if (r) WriteTaggedReward(w, *r);
    w.EndArray();
}

// A mission relies on its BeforeWrite/AfterRead pair for its progress text like every other
// saved record. The templates keep the document code free of the missions' own rules.
template <class M>
void WriteMission(W& w, M& m) {
    m.BeforeWrite();
    w.BeginObject().Field("missionSaveId", m.missionSaveId).Field("missionId", m.missionId);
    w.Key("goalsData").BeginArray();
    for (const MissionGoalData& g : m.goalsData) WriteGoal(w, g);
    w.EndArray().Key("rewards");
    WriteTaggedRewardList(w, m.rewards);
    w.Field("valueStr", m.valueStr).Field("isCompleted", m.isCompleted).Field("regionId", m.regionId).EndObject();
}

template <class S>
void WriteMissions(W& w, S& s) {
    w.BeginObject().Key("activeMissions").BeginArray();
    for (auto& m : s.activeMissions) WriteMission(w, *m);
    w.EndArray().Field("currentMissionIndex", s.currentMissionIndex).Key("finishedMissions").Array(s.finishedMissions);
    w.EndObject();
}

template <class List, class F>
void WriteList(W& w, List& list, F write) {
    w.BeginArray();
    for (auto& item : list) write(w, *item);
    w.EndArray();
}

void WritePlanet(W& w, PlanetSave& p) {
    p.BeforeWrite();
    w.BeginObject()
        .Field("planetId", p.planetId)
        .Field("MoneySoftStr", p.MoneySoftStr)
        .Field("MoneyExperienceStr", p.MoneyExperienceStr);
    w.Key("stageResources");
    WriteList(w, p.stageResources, WriteStageResource);
    w.Key("cards");
    WriteList(w, p.cards, WriteCard);
    w.Key("regions");
    WriteList(w, p.regions, WriteRegion);
    w.Key("cardStoreItems");
    WriteList(w, p.cardStoreItems, WriteCardStoreItem);
    w.Key("TutorSave").BeginObject().Field("tutorialStage", p.TutorSave.tutorialStage).EndObject();
    w.Field("currentLevel", p.currentLevel).Field("currentSoftPerSecond", p.currentSoftPerSecond);
    w.Key("pushNotificationCount")
        .BeginObject()
        .Field("dateInTicks", p.pushNotificationCount.dateInTicks)
        .Field("Count", p.pushNotificationCount.Count)
        .EndObject();
    w.Field("lastFreeChestTakenTicks", p.lastFreeChestTakenTicks)
        .Field("lastFreeMoneyTakenTicks", p.lastFreeMoneyTakenTicks)
        .Field("lastAdsBoosterTick", p.lastAdsBoosterTick)
        .Field("lastGameVersion", p.lastGameVersion)
        .Field("numberOfInterstitialsShown", p.numberOfInterstitialsShown)
        .Field("cardOfferTimerStartSec", p.cardOfferTimerStartSec);
    w.Key("missions");
    WriteMissions(w, p.missions);
    w.EndObject();
}

void WritePlayer(W& w, PlayerData& p) {
    p.BeforeWrite();
    w.BeginObject().Field("MoneyHardStr", p.MoneyHardStr);
    w.Key("OffersQueue");
    WriteOffersQueue(w, p.OffersQueue);
    w.Key("Timers");
    WriteTimers(w, p.Timers);
    w.Key("PlanetsSave").BeginObject().Key("planets");
    WriteList(w, p.PlanetsSave.planets, WritePlanet);
    w.Field("currentPlanetId", p.PlanetsSave.currentPlanetId).EndObject();
    w.Key("PlayerInventory").BeginObject().Key("_consumables").BeginArray();
    for (Reward& r : p.PlayerInventory._consumables) WriteReward(w, r, false);
    w.EndArray().EndObject();
    w.Key("ManufacturesSave").BeginObject().Key("manufactures");
    WriteList(w, *p.ManufacturesSave.manufactures, WriteManufacture);
    w.EndObject();
    w.Key("PlayerConfig").BeginObject().Field("DoubleIncome", p.PlayerConfig.DoubleIncome);
    w.Key("GrantedReceipts").Array(p.PlayerConfig.GrantedReceipts).EndObject();
    w.Field("NoAds", p.NoAds)
        .Field("Version", p.Version)
        .Field("GlobalVersion", p.GlobalVersion)
        .Field("Initialized", p.Initialized())
        .Field("DefaultData", p.DefaultData)
        .EndObject();
}

// ---------------------------------------------------------------------------------------
// [SECTION] reading
// ---------------------------------------------------------------------------------------

// The document is read from the save's own one-pass form (SaveJson); numbers, booleans and
// the configuration's records (rewards, mission goals) go through the configuration's
// readers, so that a value means in a save what it means everywhere else.
using SaveJson::Member;
using SaveJson::ToJson;
using SaveJson::TypeName;
using SaveJson::Value;

template <class S>
    requires std::is_arithmetic_v<S> || std::is_enum_v<S>
void ReadValue(Value j, S& out, ReadContext& ctx) {
    // The common case needs no rule: a boolean for a boolean, an integer in range for one
    // (a signed number is never above zero).
    if constexpr (std::is_same_v<S, bool>) {
        if (j.kind() == SaveJson::Kind::Boolean) return void(out = j.Boolean());
    } else if constexpr (std::is_same_v<S, int32_t> || std::is_same_v<S, int64_t>) {
        if (j.kind() == SaveJson::Kind::Unsigned && j.Unsigned() <= uint64_t(std::numeric_limits<S>::max()))
            return void(out = S(j.Unsigned()));
        if (j.kind() == SaveJson::Kind::Integer && j.Integer() >= std::numeric_limits<S>::min())
            return void(out = S(j.Integer()));
    }
    zaridid::ReadValue(SaveJson::ScalarJson(j), out, ctx);
}

void ReadValue(Value j, std::string& out, ReadContext& ctx) {
    if (j.IsNull()) return;
    if (!j.IsString()) ctx.Fail(std::string("expected a text, got ") + TypeName(j));
    out.assign(j.Text());
}

template <JsonRecord T>
void ReadValue(Value j, T& out, ReadContext& ctx) {
    zaridid::ReadValue(ToJson(j), out, ctx);
}

template <class T>
void ReadValue(Value j, std::vector<T>& out, ReadContext& ctx) {
    if (j.IsNull()) return;
    if (!j.IsList()) ctx.Fail(std::string("expected a list, got ") + TypeName(j));
    out.clear();
    out.resize(j.Size());
    size_t i = 0;
    for (Value item : j.Items()) {
        auto scope = ctx.Index(i);
        ReadValue(item, out[i++], ctx);
    }
}

// One member of a saved object's file form: its name and how it is read into the object.
template <class T>
struct DocField {
    using Reader = std::function<void(Value, T&, ReadContext&)>;

    template <class M, class Owner>
        requires std::is_base_of_v<Owner, T>
    DocField(const char* n, M Owner::*member)
        : name(n), read([member](Value j, T& obj, ReadContext& ctx) { ReadValue(j, obj.*member, ctx); }) {}
    DocField(const char* n, Reader r) : name(n), read(std::move(r)) {}

    std::string_view name;
    Reader read;
};

// The members of a saved object, matched without regard to case like the configuration's.
template <class T>
struct DocFields {
    DocFields(std::initializer_list<DocField<T>> f) : fields(f) {}

    // Starts at `next`, where the member after the last one found is in a file this game
    // wrote, and leaves `next` after the one it finds. No two members of a table share a
    // name in any case, so where the search starts changes nothing but its length.
    const DocField<T>* Find(std::string_view key, size_t& next) const {
        for (size_t k = 0; k < fields.size(); ++k) {
            size_t i = next + k < fields.size() ? next + k : next + k - fields.size();
            if (fields[i].name.size() == key.size() && (fields[i].name == key || SameMemberName(fields[i].name, key))) {
                next = i + 1;
                return &fields[i];
            }
        }
        return nullptr;
    }

    std::vector<DocField<T>> fields;
};

// Applies the members of `j` present in `table`, in document order (of two spellings of one
// member the later wins); members the table lacks are ignored. Null reads as a missing
// object.
template <class T>
void ReadObject(Value j, T& out, const DocFields<T>& table, ReadContext& ctx) {
    if (j.IsNull()) return;
    if (!j.IsObject()) ctx.Fail(std::string("expected an object, got ") + TypeName(j));
    size_t next = 0;
    for (Member m : j.Members()) {
        const DocField<T>* field = table.Find(m.key, next);
        if (!field) continue;
        auto scope = ctx.Member(m.key);
        field->read(m.value, out, ctx);
    }
}

// A list of objects held by pointer (the hubs and missions keep their addresses). Null
// reads as an empty list.
template <class T, class ReadItem>
void ReadPtrList(Value j, std::vector<std::unique_ptr<T>>& out, ReadContext& ctx, ReadItem readItem) {
    out.clear();
    if (j.IsNull()) return;
    if (!j.IsList()) ctx.Fail(std::string("expected a list, got ") + TypeName(j));
    out.reserve(j.Size());
    size_t i = 0;
    for (Value item : j.Items()) {
        auto scope = ctx.Index(i++);
        out.push_back(readItem(item, ctx));
    }
}

// An amount's mirror read through the object's own after-read hook; a bad text names the
// member in the error instead of failing as a bare number format error.
template <class T>
void AfterReadNamed(T& obj, const std::string& text, const char* member, ReadContext& ctx) {
    if (!text.empty()) ctx.ParseAmount(text, member);
    obj.AfterRead();
}

const DocFields<QfferQueueData>& QueueDataFields() {
    static const DocFields<QfferQueueData> t{
        {"IsVisible", &QfferQueueData::IsVisible},
        {"TimerId", &QfferQueueData::TimerId},
        {"TimeToEndShow", &QfferQueueData::TimeToEndShow},
        {"TimeToStarShow", &QfferQueueData::TimeToStarShow},
        {"Uid", &QfferQueueData::Uid},
    };
    return t;
}

const DocFields<OffersQueue>& OffersQueueFields() {
    static const DocFields<OffersQueue> t{
        {"_data",
         [](Value j, OffersQueue& q, ReadContext& ctx) {
             q._data.clear();
             if (j.IsNull()) return;
             if (!j.IsList()) ctx.Fail(std::string("expected a list, got ") + TypeName(j));
             q._data.resize(j.Size());
             size_t i = 0;
             for (Value item : j.Items()) {
                 auto scope = ctx.Index(i);
                 ReadObject(item, q._data[i++], QueueDataFields(), ctx);
             }
         }},
    };
    return t;
}

const DocFields<PlayerTimer>& TimerFields() {
    // IsFinished, SecondsLeft and TicksLeft are written for readers of the file only.
    static const DocFields<PlayerTimer> t{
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
typename DocField<T>::Reader Setter(void (T::*set)(V)) {
    return [set](Value j, T& obj, ReadContext& ctx) {
        std::decay_t<V> v{};
        ReadValue(j, v, ctx);
        (obj.*set)(v);
    };
}

const DocFields<PlayerTimers>& TimersFields() {
    using P = PlayerTimers;
    static const DocFields<P> t{
        {"nextTimerId", &P::nextTimerId},
        {"lastIncomeTime", &P::lastIncomeTime},
        {"paidUpTo", &P::paidUpTo},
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
         [](Value j, P& timers, ReadContext& ctx) {
             ReadPtrList(j, timers.timers, ctx, [](Value item, ReadContext& c) {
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

const DocFields<ManufactureSave>& ManufactureFields() {
    using M = ManufactureSave;
    static const DocFields<M> t{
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

void ReadManufactures(Value j, ManufactureList& list, ReadContext& ctx) {
    ReadPtrList(j, list, ctx, [](Value item, ReadContext& c) {
        auto m = std::make_unique<ManufactureSave>();
        ReadObject(item, *m, ManufactureFields(), c);
        AfterReadNamed(*m, m->valueStr, "valueStr", c);
        return m;
    });
}

const DocFields<StageResourceSave>& StageResourceFields() {
    using S = StageResourceSave;
    static const DocFields<S> t{
        {"id", &S::id},
        {"valueStr", &S::valueStr},
        {"currentGoalIndex", &S::currentGoalIndex},
        {"isLocked", &S::isLocked},
    };
    return t;
}

const DocFields<CardSave>& CardFields() {
    static const DocFields<CardSave> t{
        {"id", &CardSave::id},
        {"_value", &CardSave::_value},
        {"isNew", &CardSave::isNew},
        {"currentLevel", &CardSave::currentLevel},
        {"currentUpgradePrice", &CardSave::currentUpgradePrice},
    };
    return t;
}

const DocFields<RegionSave>& RegionFields() {
    static const DocFields<RegionSave> t{
        {"id", &RegionSave::id},
        {"value", &RegionSave::value},
        {"isFree", &RegionSave::isFree},
    };
    return t;
}

const DocFields<CardStoreItemSave>& CardStoreItemFields() {
    static const DocFields<CardStoreItemSave> t{
        {"id", &CardStoreItemSave::id},
        {"cardId", &CardStoreItemSave::cardId},
        {"count", &CardStoreItemSave::count},
        {"isBought", &CardStoreItemSave::isBought},
    };
    return t;
}

const DocFields<TutorSave>& TutorFields() {
    static const DocFields<TutorSave> t{{"tutorialStage", &TutorSave::tutorialStage}};
    return t;
}

const DocFields<DailyCounter>& DailyCounterFields() {
    static const DocFields<DailyCounter> t{
        {"dateInTicks", &DailyCounter::dateInTicks},
        {"Count", &DailyCounter::Count},
    };
    return t;
}

// The rewards of a list declared as IReward, each placed by its "$type".
void ReadTaggedRewardList(Value j, RewardList& out, ReadContext& ctx) {
    out.clear();
    if (j.IsNull()) return;
    if (!j.IsList()) ctx.Fail(std::string("expected a list, got ") + TypeName(j));
    size_t i = 0;
    for (Value item : j.Items()) {
        auto scope = ctx.Index(i++);
        out.push_back(JsonKnownTypeConverter::ReadJson(ToJson(item), ctx));
    }
}

template <class M>
const DocFields<M>& MissionFields() {
    // "missionId" and "rewards" went into the constructor; applying them again is harmless.
    static const DocFields<M> t{
        {"missionSaveId", &M::missionSaveId},
        {"missionId", &M::missionId},
        {"goalsData", &M::goalsData},
        {"rewards", [](Value j, M& m, ReadContext& ctx) { ReadTaggedRewardList(j, m.rewards, ctx); }},
        {"valueStr", &M::valueStr},
        {"isCompleted", &M::isCompleted},
        {"regionId", &M::regionId},
    };
    return t;
}

template <class M>
std::unique_ptr<M> ReadMission(Value j, ReadContext& ctx) {
    if (!j.IsObject()) ctx.Fail(std::string("expected an object, got ") + TypeName(j));
    // The only constructor takes the mission id and the rewards (and no goals), so those two
    // are read first.
    int missionId = 0;
    RewardList rewards;
    if (Value id = j.Find("missionId")) {
        auto scope = ctx.Member("missionId");
        ReadValue(id, missionId, ctx);
    }
    if (Value list = j.Find("rewards")) {
        auto scope = ctx.Member("rewards");
        ReadTaggedRewardList(list, rewards, ctx);
    }
    auto m = std::make_unique<M>(missionId, std::vector<MissionGoalData>{}, std::move(rewards));
    ReadObject(j, *m, MissionFields<M>(), ctx);
    AfterReadNamed(*m, m->valueStr, "valueStr", ctx);
    return m;
}

template <class List>
void ReadMissionList(Value j, List& out, ReadContext& ctx) {
    using Ptr = typename List::value_type;
    using M = typename Ptr::element_type;
    out.clear();
    if (j.IsNull()) return;
    if (!j.IsList()) ctx.Fail(std::string("expected a list, got ") + TypeName(j));
    size_t i = 0;
    for (Value item : j.Items()) {
        auto scope = ctx.Index(i++);
        out.push_back(Ptr(ReadMission<M>(item, ctx)));
    }
}

template <class S>
const DocFields<S>& MissionsFields() {
    static const DocFields<S> t = [] {
        DocFields<S> f{
            {"activeMissions", [](Value j, S& s, ReadContext& ctx) { ReadMissionList(j, s.activeMissions, ctx); }},
            {"currentMissionIndex", &S::currentMissionIndex},
            {"finishedMissions",
             [](Value j, S& s, ReadContext& ctx) {
                 std::vector<int> ids;
                 ReadValue(j, ids, ctx);
                 s.finishedMissions = {ids.begin(), ids.end()};
             }},
        };
        return f;
    }();
    return t;
}

const DocFields<PlanetSave>& PlanetFields() {
    using P = PlanetSave;
    static const DocFields<P> t{
        {"planetId", &P::planetId},
        {"MoneySoftStr", &P::MoneySoftStr},
        {"MoneyExperienceStr", &P::MoneyExperienceStr},
        {"stageResources",
         [](Value j, P& p, ReadContext& ctx) {
             ReadPtrList(j, p.stageResources, ctx, [](Value item, ReadContext& c) {
                 auto s = std::make_unique<StageResourceSave>();
                 ReadObject(item, *s, StageResourceFields(), c);
                 AfterReadNamed(*s, s->valueStr, "valueStr", c);
                 return s;
             });
         }},
        {"cards",
         [](Value j, P& p, ReadContext& ctx) {
             ReadPtrList(j, p.cards, ctx, [](Value item, ReadContext& c) {
                 auto card = std::make_unique<CardSave>();
                 ReadObject(item, *card, CardFields(), c);
                 return card;
             });
         }},
        {"regions",
         [](Value j, P& p, ReadContext& ctx) {
             ReadPtrList(j, p.regions, ctx, [](Value item, ReadContext& c) {
                 auto r = std::make_unique<RegionSave>();
                 ReadObject(item, *r, RegionFields(), c);
                 return r;
             });
         }},
        {"cardStoreItems",
         [](Value j, P& p, ReadContext& ctx) {
             ReadPtrList(j, p.cardStoreItems, ctx, [](Value item, ReadContext& c) {
                 auto s = std::make_unique<CardStoreItemSave>();
                 ReadObject(item, *s, CardStoreItemFields(), c);
                 return s;
             });
         }},
        {"TutorSave", [](Value j, P& p, ReadContext& ctx) { ReadObject(j, p.TutorSave, TutorFields(), ctx); }},
        {"currentLevel", &P::currentLevel},
        {"currentSoftPerSecond", &P::currentSoftPerSecond},
        {"pushNotificationCount",
         [](Value j, P& p, ReadContext& ctx) {
             ReadObject(j, p.pushNotificationCount, DailyCounterFields(), ctx);
         }},
        {"lastFreeChestTakenTicks", &P::lastFreeChestTakenTicks},
        {"lastFreeMoneyTakenTicks", &P::lastFreeMoneyTakenTicks},
        {"lastAdsBoosterTick", &P::lastAdsBoosterTick},
        {"lastGameVersion", &P::lastGameVersion},
        {"numberOfInterstitialsShown", &P::numberOfInterstitialsShown},
        {"cardOfferTimerStartSec", &P::cardOfferTimerStartSec},
        {"missions",
         [](Value j, P& p, ReadContext& ctx) {
             ReadObject(j, p.missions, MissionsFields<MissionsSave>(), ctx);
         }},
        // Written under the planet by older versions; the migration moves it to the player.
        {"manufactures", [](Value j, P& p, ReadContext& ctx) { ReadManufactures(j, *p.manufactures, ctx); }},
    };
    return t;
}

std::unique_ptr<PlanetSave> ReadPlanet(Value j, ReadContext& ctx) {
    if (!j.IsObject()) ctx.Fail(std::string("expected a planet, got ") + TypeName(j));
    auto p = std::make_unique<PlanetSave>(0);
    ReadObject(j, *p, PlanetFields(), ctx);
    // Both amounts are required: a planet without them is not a planet of this game.
    for (const char* key : {"MoneySoftStr", "MoneyExperienceStr"}) {
        Value amount = j.Find(key);
        if (!amount || amount.IsNull()) ctx.FailAt(key, "Required property not found");
    }
    ctx.ParseAmount(p->MoneySoftStr, "MoneySoftStr");
    ctx.ParseAmount(p->MoneyExperienceStr, "MoneyExperienceStr");
    p->AfterRead();
    return p;
}

const DocFields<zaridid::PlanetsSave>& PlanetsFields() {
    using P = zaridid::PlanetsSave;
    static const DocFields<P> t{
        {"planets", [](Value j, P& p, ReadContext& ctx) { ReadPtrList(j, p.planets, ctx, ReadPlanet); }},
        {"currentPlanetId", &P::currentPlanetId},
    };
    return t;
}

const DocFields<PlayerData>& PlayerFields() {
    using P = PlayerData;
    // "Initialized" is written for readers of the file and never read back.
    static const DocFields<P> t{
        {"MoneyHardStr", &P::MoneyHardStr},
        {"OffersQueue",
         [](Value j, P& p, ReadContext& ctx) { ReadObject(j, p.OffersQueue, OffersQueueFields(), ctx); }},
        {"Timers", [](Value j, P& p, ReadContext& ctx) { ReadObject(j, p.Timers, TimersFields(), ctx); }},
        {"PlanetsSave",
         [](Value j, P& p, ReadContext& ctx) { ReadObject(j, p.PlanetsSave, PlanetsFields(), ctx); }},
        {"PlayerInventory",
         [](Value j, P& p, ReadContext& ctx) {
             static const DocFields<zaridid::PlayerInventory> t{
                 {"_consumables", &zaridid::PlayerInventory::_consumables}};
             ReadObject(j, p.PlayerInventory, t, ctx);
         }},
        {"ManufacturesSave",
         [](Value j, P& p, ReadContext& ctx) {
             static const DocFields<zaridid::ManufacturesSave> t{
                 {"manufactures", [](Value list, zaridid::ManufacturesSave& m, ReadContext& c) {
                      ReadManufactures(list, *m.manufactures, c);
                  }}};
             ReadObject(j, p.ManufacturesSave, t, ctx);
         }},
        {"PlayerConfig",
         [](Value j, P& p, ReadContext& ctx) {
             static const DocFields<zaridid::PlayerConfig> c{
                 {"DoubleIncome", &zaridid::PlayerConfig::DoubleIncome},
                 {"GrantedReceipts", &zaridid::PlayerConfig::GrantedReceipts}};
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
    auto scope = ctx.Member("PlanetsSave");
    std::unordered_set<int> ids;
    for (const auto& planet : p.PlanetsSave.planets)
        if (!ids.insert(planet->planetId).second)
            ctx.FailAt("planets", fmt::format("two planets with the id {}", planet->planetId));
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
    JsonWriter w;
    w.Reserve(kTypicalBytes);
    WritePlayer(w, player);
    return w.Take();
}

std::string SaveDocument::WriteTaggedRewards(const RewardList& rewards) {
    JsonWriter w;
    WriteTaggedRewardList(w, rewards);
    return w.Take();
}

RewardList SaveDocument::ReadTaggedRewards(const std::string& text, const std::string& resource) {
    const SaveJson::Document doc(text, resource, kMaxDepth);
    ReadContext ctx(resource, true);
    RewardList out;
    ReadTaggedRewardList(doc.Root(), out, ctx);
    return out;
}

void SaveDocument::Read(const std::string& text, PlayerData& out, const std::string& resource) {
    if (text.size() > kMaxBytes) throw ConfigError(resource, "", fmt::format("{} bytes is too large", text.size()));
    const SaveJson::Document doc(text, resource, kMaxDepth);
    const SaveJson::Value root = doc.Root();
    ReadContext ctx(resource, true);
    if (!root.IsObject()) ctx.Fail(std::string("expected a JSON object, got ") + TypeName(root));
    ReadObject(root, out, PlayerFields(), ctx);
    CheckPlanets(out, ctx);
    if (!out.MoneyHardStr.empty()) ctx.ParseAmount(out.MoneyHardStr, "MoneyHardStr");
    out.AfterRead();
}

}  // namespace zaridid
