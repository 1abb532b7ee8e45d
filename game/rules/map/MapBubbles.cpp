/*
 * Runs the free and the rewarded map bubble on one shared clock that moves while the map is
 * visible. Each frame Update advances the clock and hands the bubbles to Step, which shows or
 * hides them; Show draws the reward and the region. Tap pays at once or sets the offer aside for a
 * video, and VideoWatched or DialogClosed ends that wait.
 */
#include "game/rules/map/MapBubbles.h"

#include <vector>

#include "engine/core/Random.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"
#include "game/rules/missions/MissionRules.h"

namespace zaridid {

namespace {
constexpr int kFirstLevel = 3;
}  // namespace

void MapBubbles::Update(PlanetSave& planet, bool mapVisible, float dt) {
    const GameData* data = planet.Context().data;
    if (!data) return;
    if (mapVisible) {
        // Resetting before the addition keeps the clock at no more than one frame's dt, so waiting
        // below this level earns nothing towards the first interval.
        if (planet.currentLevel < kFirstLevel) mapTime_ = 0;
        mapTime_ += dt;
    }
    const GameplayData& g = data->Gameplay;
    const float duration = float(g.mapEventBubbleDurationSec);
    Step(planet, free, float(g.mapEventFreeBubbleIntervalSec), duration);
    if (g.isRewardBubbleActive) {
        const bool noAds = planet.Player() && planet.Player()->NoAds == 1;
        Step(planet, rewarded,
             float(noAds ? g.mapEventRewardedBubbleWithNoAdsIntervalSec : g.mapEventRewardedBubbleIntervalSec), duration);
    }
}

void MapBubbles::Step(PlanetSave& planet, Bubble& bubble, float interval, float duration) {
    if (planet.currentLevel < kFirstLevel) return;
    // timeToHide holds the last hide time here. With an interval of 60 and a duration of 10, a
    // bubble shown at 61 hides after 71; hidden at 72, it waits until past 132.
    if (mapTime_ > interval && mapTime_ - bubble.timeToHide > interval && !bubble.active && !bubble.inDialog &&
        !MissionRules::NextLevelAvailable(planet)) {
        Show(planet, bubble, duration);
    } else if (bubble.active && mapTime_ > bubble.timeToHide && !bubble.inDialog) {
        Hide(bubble);
    }
}

bool MapBubbles::Show(PlanetSave& planet, Bubble& bubble, float duration) {
    GameContext& context = planet.Context();
    const GameplayData& g = context.data->Gameplay;
    // A region no bubble holds; with none, the bubble waits for the next frame.
    std::vector<int> open;
    // Told apart by address, so callers must pass the members themselves, not a copy.
    const Bubble& other = &bubble == &free ? rewarded : free;
    for (int i = 0; i < int(planet.regions.size()); ++i)
        if (i != other.regionIndex) open.push_back(i);
    if (open.empty()) return false;

    engine::Random& rng = context.random;
    const int level = planet.currentLevel;
    int xp = 0;
    int64_t softSeconds = 0;
    if (bubble.isFree) {
        // The upper bound is exclusive, so r is 0, 1 or 2: soft money, 1 or 2 experience, or the
        // level's range value.
        int r = rng.Range(0, 3);
        if (r == 2) xp = g.GetFreeBubbleValueFromRange(level);
        else if (r == 1) xp = rng.Range(1, 3);
        softSeconds = g.freeBubbleSoftIncomeSec;
    } else {
        if (rng.Range(0, 2) == 1) xp = g.GetRewardedBubbleValueFromRange(level);
        softSeconds = g.rewardedBubbleSoftIncomeSec;
    }
    if (xp > 0) {
        bubble.money = MoneyType::Experience;
        bubble.reward = BigInt(xp);
    } else {
        bubble.money = MoneyType::Soft;
        bubble.reward = BigInt(planet.currentSoftPerSecond) * BigInt(softSeconds);
    }
    // Income of 0 leaves nothing to offer. The bubble stays hidden and Step tries again next frame
    // with a new draw.
    if (bubble.reward.Sign() <= 0) return false;

    bubble.regionIndex = open[size_t(rng.Range(0, int(open.size())))];
    bubble.timeToHide = mapTime_ + duration;
    bubble.active = true;
    return true;
}

void MapBubbles::Hide(Bubble& bubble) {
    bubble.active = false;
    // Step measures the next interval from this moment, also when a tap ended the bubble early.
    bubble.timeToHide = mapTime_;
    bubble.regionIndex = -1;
}

void MapBubbles::Pay(Bubble& bubble, PlayerData& player) {
    if (bubble.reward.Sign() > 0) player.AddMoney(bubble.money, bubble.reward, false);
    bubble.reward = BigInt();
}

MapBubbles::Tapped MapBubbles::Tap(Bubble& bubble, PlayerData& player) {
    if (!bubble.active || bubble.inDialog) return Tapped::Nothing;
    if (bubble.isFree || player.NoAds == 1) {
        Pay(bubble, player);
        Hide(bubble);
        return Tapped::Paid;
    }
    bubble.inDialog = true;
    // The offer is copied because the bubble may hide and show again with another reward while the
    // video still plays.
    pendingMoney_ = bubble.money;
    pending_ = bubble.reward;
    return Tapped::AskForVideo;
}

void MapBubbles::VideoWatched(PlayerData& player) {
    if (pending_.Sign() > 0) player.AddMoney(pendingMoney_, pending_, false);
    // Clearing the offer makes a second call for the same video pay nothing.
    pending_ = BigInt();
    rewarded.reward = BigInt();
    if (rewarded.inDialog) DialogClosed();
}

void MapBubbles::DialogClosed() {
    if (!rewarded.inDialog) return;
    rewarded.inDialog = false;
    Hide(rewarded);
}

}  // namespace zaridid
