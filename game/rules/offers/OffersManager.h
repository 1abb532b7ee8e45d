// OffersManager.h — the timed offers of the run: which are on sale now, each with its
// countdown, what happens once one is bought, and when the event popup presents one.
//
//   OffersManager offers(core.Dispatcher(), {.player = [] { return Core::Player(); }, .config = &config});
//   for (const OfferData& offer : offers.GetActiveOffers(false)) cell.UpdateData(offer);   // the store
//   auto token = offers.OffersStateChanged.Add([] { store.UpdateData(); });
//   offers.showEventPopup = [] { popup.Show(); };          // the window's hooks (the UI sets them)
//   offers.Update(dt);                                      // every frame (GlobalEvents.OnUpdate)
//
// The schedule itself (OffersSchedule) runs on the device clock; the listing on the game clock.
// An offer is listed while its window is open (from TimeToStarShow for its LifeTimeSec) and,
// for the store, only once the event popup has presented it (IsVisible). Listing gives each
// open offer one player timer for the rest of its window, kept in the entry's TimerId and
// made again when that timer is gone or already finished; when it runs out the popup hides
// and OffersStateChanged is raised. Every 300 s of play the schedule is brought up to date.
//
// Buying is in two halves. What an offer gives (its catalogue product's rewards and its own
// chests, time warps and experience) is granted with the purchase's receipt, in one save, by
// the PurchaseLedger (ProductGrant::Apply with the offers configuration). UIBuyOffer, raised
// by the offer cell once the store has answered, only does the rest: the popup hides, the
// experience flies (the planet's experience display held meanwhile), and the offer leaves the
// schedule (one-time) or comes back after CooldownAfterBuyTime (rotatable).
//
// The first level 4 of a run shows the event popup a second after its level-up has ended.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/config/GameTypes.h"
#include "game/config/Reward.h"
#include "game/events/UIDispatcher.h"
#include "game/rules/ads/DelayedActions.h"

namespace zaridid {

class GlobalEvents;
class IOffersConfig;
class PlayerData;
class PlayerTimer;

// An offer on sale, as the windows show it.
struct OfferData {
    std::string Uid;
    std::string Description;  // localization key
    std::string Name;         // localization key
    RewardList Consumables;   // the offer's own contents, in order
    InGamePrice StorePrice;
    std::string ProductId;
};

class IOffersManager {
public:
    virtual ~IOffersManager() = default;
    // Raised whenever the offers on sale may have changed (bought, presented, timed out).
    engine::Event<> OffersStateChanged;
    // The open offers by start time; hidden ones (not yet presented) only when asked.
    virtual std::vector<OfferData> GetActiveOffers(bool isIgnoreFlagVisibility) = 0;
    // The countdown of an offer; null without an entry or a timer.
    virtual PlayerTimer* GetOfferTimerByUid(const std::string& uid) = 0;
};

class OffersManager : public IOffersManager {
public:
    static constexpr float RefreshOfferTime = 300;
    static constexpr int LevelShowOfferPopup = 4;
    // How long the experience display is held for the flight of an offer's experience.
    static constexpr float kExperienceHoldSeconds = 3;

    struct Links {
        std::function<PlayerData*()> player;
        const IOffersConfig* config = nullptr;
        // The per-frame hub; without it the owner calls Update.
        GlobalEvents* frames = nullptr;
        // The game clock in Unix seconds (unset: the player's context clock, else the device).
        std::function<int64_t()> gameNow;
    };

    OffersManager(IEventReceiver<UIEvent>& receiver, Links links);
    ~OffersManager() override;
    OffersManager(const OffersManager&) = delete;
    OffersManager& operator=(const OffersManager&) = delete;

    std::vector<OfferData> GetActiveOffers(bool isIgnoreFlagVisibility) override;
    PlayerTimer* GetOfferTimerByUid(const std::string& uid) override;

    // Each raises OffersStateChanged; a new time and a removal write the save at once, the
    // presented flag goes with the next save.
    void UpdateOfferTime(const std::string& uid, int64_t startSec);
    // Hiding a one-time offer removes it.
    void UpdateOfferVisibility(const std::string& uid, bool visible);
    void RemoveOffer(const std::string& uid);

    // The player data was read or made anew: its queue is scheduled, or brought up to date.
    void OnPlayerReady(PlayerData& player);
    // Frame time: the level-4 popup's wait, and the schedule every RefreshOfferTime.
    void Update(float dt);

    // ---- the windows' hooks (unset: nothing happens) ----
    std::function<void()> showEventPopup;
    std::function<void()> hideEventPopup;
    // Flies `amount` of experience to its counter; the display is held by the manager.
    std::function<void(const BigInt& amount)> flyExperience;

    // The UI events, as the dispatcher delivers them.
    void OnBuyOffer(const OfferData& offer);
    void OnOfferPopupShowed();
    void OnLevelUpEnded(int level);

private:
    PlayerData* Player() const;
    int64_t GameNow() const;
    void Changed(PlayerData& player);
    void AttachElapsed(PlayerTimer& timer);
    void DetachElapsed(PlayerTimer& timer);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Links links_;
    float sinceRefresh_ = 0;
    DelayedActions later_;
    engine::EventToken levelToken_ = 0;
    engine::EventToken frameToken_ = 0;
    engine::Handle<GlobalEvents> frames_;
    // Each timer's elapsed handler, so it is attached once; forgotten with the player data
    // the timers belonged to.
    std::unordered_map<int, std::pair<PlayerTimer*, engine::EventToken>> elapsed_;
};

}  // namespace zaridid
