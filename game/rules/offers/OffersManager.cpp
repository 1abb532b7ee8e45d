/*
 * Turns the saved offer queue into what the store and the event popup show, and reacts to
 * purchases, popup showings and level-ups. A listing asks OffersSchedule for the open entries,
 * gives each a player timer and ties that timer to OffersStateChanged, so the windows can redraw
 * when a countdown ends. Queue and timers belong to the player data, which is looked up through
 * links_.player when needed. elapsed_ keeps pointers to those timers, so OnPlayerReady has to run
 * whenever that data is replaced.
 */
#include "game/rules/offers/OffersManager.h"

#include <algorithm>
#include <any>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/config/OffersConfig.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/rules/map/GlobalEvents.h"
#include "game/rules/offers/OffersSchedule.h"
#include "game/services/TimeManager.h"

namespace zaridid {

namespace {
const OfferInfo* Offer(const IOffersConfig& config, const std::string& uid) {
    for (const OfferInfo& o : config.Offers())
        if (o.uid == uid) return &o;
    return nullptr;
}

int64_t DeviceNow() { return engine::Clock::UnixSeconds(); }
}  // namespace

OffersManager::OffersManager(IEventReceiver<UIEvent>& receiver, Links links)
    : links_(std::move(links)) {
    // The dispatcher may outlive the manager (or go first, with Core): its handlers only
    // act while the manager lives, and the manager never reaches back into it.
    receiver.Register(UIEvent::UIBuyOffer, this,
                      [this, alive = alive_](void*, const EventArgsGeneric<EventArgsArray>& e) {
                          const EventArgsArray& args = e.Object1;
                          // The flag is shared and copied into the handler, so it can still be
                          // read once the manager is gone, when this cannot. It has to be tested
                          // before any member is touched.
                          if (!*alive || args.empty()) return;
                          // The pointer form of any_cast gives null for an argument of another
                          // type, where the reference form would throw, so such an event is
                          // ignored.
                          if (const OfferData* offer = std::any_cast<OfferData>(&args.front())) OnBuyOffer(*offer);
                      });
    receiver.Register(UIEvent::OfferPopupShowed, this, [this, alive = alive_](void*, const auto&) {
        if (*alive) OnOfferPopupShowed();
    });
    // LevelUpEnded is static and outlives the manager, so this handler has to be taken off by its
    // token, here in the destructor or once the popup level is reached.
    levelToken_ = PlanetSave::LevelUpEnded.Add([this](int level) { OnLevelUpEnded(level); });
    if (links_.frames) {
        frames_ = links_.frames;
        frameToken_ = links_.frames->OnUpdate.Add([this](float dt) { Update(dt); });
    }
}

OffersManager::~OffersManager() {
    *alive_ = false;
    PlanetSave::LevelUpEnded.Remove(levelToken_);
    if (GlobalEvents* frames = frames_.Get()) frames->OnUpdate.Remove(frameToken_);
    // A timer is touched only if the player still holds the same one under its id. The stored
    // pointer is compared before it is followed, because the data it came from may have been
    // replaced.
    if (PlayerData* player = Player())
        for (auto& [id, attached] : elapsed_)
            if (player->Timers.GetTimerById(id) == attached.first) attached.first->Elapsed.Remove(attached.second);
}

PlayerData* OffersManager::Player() const { return links_.player ? links_.player() : nullptr; }

int64_t OffersManager::GameNow() const {
    if (links_.gameNow) return links_.gameNow();
    const PlayerData* player = Player();
    // The server clock counts ticks, so the epoch offset comes off before the division:
    // UNIX_EPOCH_TICKS + 5 * TICKS_IN_SECOND gives 5.
    if (const TimeManager* clock = player ? player->Context().Clock() : nullptr)
        return (clock->serverTime() - engine::Clock::UNIX_EPOCH_TICKS) / engine::Clock::TICKS_IN_SECOND;
    return DeviceNow();
}

// Callers edit the queue first and call this last, so a window that lists the offers again on
// OffersStateChanged already reads the new state.
void OffersManager::Changed(PlayerData& player) {
    player.CallOnChanged();
    player.SaveNow();
    OffersStateChanged.Raise();
}

// ---- the listing ----

std::vector<OfferData> OffersManager::GetActiveOffers(bool isIgnoreFlagVisibility) {
    std::vector<OfferData> offers;
    PlayerData* player = Player();
    if (!player || !links_.config) return offers;
    const int64_t now = GameNow();
    // The pointers lead into the queue's own storage: the loop may write TimerId, but adding or
    // removing entries here could leave the remaining ones dangling.
    for (QfferQueueData* entry : OffersSchedule::Open(player->OffersQueue, *links_.config, now, isIgnoreFlagVisibility)) {
        const OfferInfo* info = Offer(*links_.config, entry->Uid);
        if (!info) continue;
        PlayerTimer* timer = player->Timers.GetTimerById(entry->TimerId);
        // A finished timer is the countdown of an earlier window of this offer (it came back
        // after its cool-down or a rotation): this window gets its own.
        if (!timer || timer->IsFinished()) {
            // The timer gets only what remains: a 3600 s window first listed 600 s after its start
            // gets 3000 s.
            const int64_t left = OffersSchedule::SecondsLeft(*entry, *links_.config, now);
            timer = &player->Timers.AddTimer(left);
            entry->TimerId = timer->tId;
        }
        AttachElapsed(*timer);
        offers.push_back({info->uid, info->DescriptionLocaleKey, info->NameLocaleKey, info->GetRewards(), info->Price,
                          info->ProductKey});
    }
    return offers;
}

// When the record has this id but another address, it is of an older timer, so it is dropped
// without following its pointer.
void OffersManager::DetachElapsed(PlayerTimer& timer) {
    auto it = elapsed_.find(timer.tId);
    if (it == elapsed_.end()) return;
    if (it->second.first == &timer) timer.Elapsed.Remove(it->second.second);
    elapsed_.erase(it);
}

// Replaces the handler instead of adding one, so an offer listed ten times still raises a single
// event when its countdown ends.
void OffersManager::AttachElapsed(PlayerTimer& timer) {
    DetachElapsed(timer);
    engine::EventToken token = timer.Elapsed.Add([this](PlayerTimer&) {
        if (hideEventPopup) hideEventPopup();
        OffersStateChanged.Raise();
    });
    elapsed_[timer.tId] = {&timer, token};
}

// Only looks up, never creates: until GetActiveOffers has listed the offer in its current window,
// the result can be null or the finished timer of an earlier window.
PlayerTimer* OffersManager::GetOfferTimerByUid(const std::string& uid) {
    PlayerData* player = Player();
    if (!player) return nullptr;
    const QfferQueueData* entry = OffersSchedule::Find(player->OffersQueue, uid);
    return entry ? player->Timers.GetTimerById(entry->TimerId) : nullptr;
}

// ---- the schedule ----

void OffersManager::UpdateOfferTime(const std::string& uid, int64_t startSec) {
    PlayerData* player = Player();
    QfferQueueData* entry = player ? OffersSchedule::Find(player->OffersQueue, uid) : nullptr;
    if (!entry) return;
    entry->TimeToStarShow = startSec;
    engine::Log::Error("[!!!] UpdateTime");
    Changed(*player);
}

void OffersManager::UpdateOfferVisibility(const std::string& uid, bool visible) {
    PlayerData* player = Player();
    QfferQueueData* entry = player ? OffersSchedule::Find(player->OffersQueue, uid) : nullptr;
    if (!entry) return;
    const OfferInfo* info = links_.config ? Offer(*links_.config, uid) : nullptr;
    // A one-time offer has no later window to wait for. RemoveOffer erases the entry and does its
    // own save and event, so entry must not be used after it. An offer the configuration does not
    // know only has its flag changed.
    if (!visible && info && !info->CanBeRotated) {
        RemoveOffer(uid);
        return;
    }
    entry->IsVisible = visible;
    // Carried by the next save: a presented flag lost with a kill only presents it again.
    player->CallOnChanged();
    OffersStateChanged.Raise();
}

// Erases each entry with this uid. When there is none, the player is still saved and the event
// still raised.
void OffersManager::RemoveOffer(const std::string& uid) {
    PlayerData* player = Player();
    if (!player) return;
    auto& data = player->OffersQueue._data;
    data.erase(std::remove_if(data.begin(), data.end(), [&](const QfferQueueData& e) { return e.Uid == uid; }),
               data.end());
    Changed(*player);
}

void OffersManager::OnPlayerReady(PlayerData& player) {
    // The timers are the new data's: handlers on the old ones are gone with them.
    elapsed_.clear();
    // An empty queue lists nothing until this has filled it. The new times are neither saved nor
    // announced here.
    if (links_.config) OffersSchedule::Init(player.OffersQueue, *links_.config, DeviceNow());
}

void OffersManager::Update(float dt) {
    // Has to come before the early return below, or the delayed actions would move only on refresh
    // frames.
    later_.Advance(dt);
    sinceRefresh_ += dt;
    if (sinceRefresh_ <= RefreshOfferTime) return;
    // The count restarts even when the player is not ready, so a skipped refresh is tried again a
    // full interval later.
    sinceRefresh_ = 0;
    PlayerData* player = Player();
    if (player && player->Initialized() && links_.config)
        OffersSchedule::UpdateOffersTime(player->OffersQueue, *links_.config, DeviceNow());
}

// ---- the UI events ----

void OffersManager::OnBuyOffer(const OfferData& offer) {
    if (hideEventPopup) hideEventPopup();
    PlayerData* player = Player();
    if (!player) return;
    // The contents were granted with the purchase (ProductGrant::Apply); here the experience
    // only flies. The display shows the balance before it and each landing particle adds
    // its worth.
    PlanetSave* planet = player->PlanetsSave.CurrentPlanet();
    for (const auto& reward : offer.Consumables) {
        if (!reward || reward->GetRewardType() != RewardType::MoneyExperience || !planet) continue;
        const BigInt amount = reward->Count();
        // With 500 after the grant and an amount of 120, the display starts from 380. While an
        // earlier hold is still running the display is left as it is, so a flight under way is not
        // set back.
        if (planet->ExpSyncHoldersCount <= 0) player->SetTempMoneyExperience(player->MoneyExperience() - amount);
        planet->ExpSyncHoldersCount += 1;
        // The planet is found again by its id when the hold ends, because the player data may have
        // been replaced in those seconds and a kept pointer would dangle.
        const int planetId = planet->planetId;
        later_.After(kExperienceHoldSeconds, [this, planetId] {
            PlayerData* p = Player();
            PlanetSave* held = p ? p->PlanetsSave.CurrentPlanet() : nullptr;
            if (held && held->planetId == planetId && held->ExpSyncHoldersCount > 0) held->ExpSyncHoldersCount -= 1;
        });
        if (flyExperience) flyExperience(amount);
    }
    const OfferInfo* info = links_.config ? Offer(*links_.config, offer.Uid) : nullptr;
    if (!info) return;
    if (QfferQueueData* entry = OffersSchedule::Find(player->OffersQueue, offer.Uid)) {
        // The countdown was this window's: it must not end anything later, and the next
        // window gets its own.
        if (PlayerTimer* timer = player->Timers.GetTimerById(entry->TimerId)) DetachElapsed(*timer);
        entry->TimerId = QfferQueueData::kInvalidTimerId;
    }
    // Comes after the timer has been let go: Bought erases a one-time offer's entry, and with it
    // the TimerId that leads to the timer.
    OffersSchedule::Bought(player->OffersQueue, *links_.config, offer.Uid, DeviceNow());
    Changed(*player);
}

void OffersManager::OnOfferPopupShowed() {
    // Hidden offers are included because they are the ones still waiting to be presented. Only the
    // open offer that started earliest is marked; the others keep their flag.
    std::vector<OfferData> offers = GetActiveOffers(true);
    if (!offers.empty()) UpdateOfferVisibility(offers.front().Uid, true);
}

void OffersManager::OnLevelUpEnded(int level) {
    if (level != LevelShowOfferPopup) return;
    // The popup is shown once per manager. The exchange leaves 0 in levelToken_, so the destructor
    // does not hand back a token already used.
    PlanetSave::LevelUpEnded.Remove(std::exchange(levelToken_, 0));
    later_.After(1.0f, [this] {
        if (showEventPopup) showEventPopup();
    });
}

}  // namespace zaridid
