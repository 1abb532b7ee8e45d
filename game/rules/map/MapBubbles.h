// MapBubbles.h — the two event bubbles of the map: when they show, where, what they pay.
//
//   MapBubbles bubbles;                                        // the map time starts at 0 every run
//   bubbles.Update(planet, mapVisible, dt);                    // every frame
//   if (bubbles.free.active) ... draw it on region bubbles.free.regionIndex ...
//   if (bubbles.Tap(bubbles.rewarded, player) == MapBubbles::Tapped::AskForVideo) ... the popup ...
//   bubbles.VideoWatched(player);                              // the rewarded bubble pays
//
// The bubbles' clock is the time the map has been visible in this run; below planet level 3
// it stays at 0 and nothing shows or times out. A hidden bubble shows again once the map time
// is past its interval and past its interval since it hid, while the next level is not yet
// open; it stays for the duration, then hides unless its popup is open. The free bubble pays
// experience (the level's range, or 1 or 2) or soft money (seconds of income); the rewarded
// one pays more after a video, or at once for a player without ads. A bubble never offers 0:
// experience that no range covers becomes soft money, and a bubble with nothing to pay does
// not show. A bubble takes a region no other bubble holds; with none free it waits. Draws
// come from the planet's random source.
#pragma once

#include "game/config/GameTypes.h"
#include "game/numbers/BigInt.h"

namespace zaridid {

class PlanetSave;
class PlayerData;

class MapBubbles {
public:
    struct Bubble {
        bool isFree = true;
        bool active = false;
        // The rewarded bubble's popup is open: it neither hides nor shows again.
        bool inDialog = false;
        // Map time at which it hides; when hidden, the map time it hid at.
        float timeToHide = 0;
        // The region it sits on (index into the planet's regions), -1 when hidden.
        int regionIndex = -1;
        MoneyType money = MoneyType::Soft;
        BigInt reward;
    };
    enum class Tapped { Paid, AskForVideo, Nothing };

    MapBubbles() { rewarded.isFree = false; }

    // One frame: the map time moves while `mapVisible`, then both bubbles take their step.
    void Update(PlanetSave& planet, bool mapVisible, float dt);
    float MapTime() const { return mapTime_; }

    // A free bubble, or any for a player without ads, pays and hides; a rewarded one asks
    // for the video (it is then in its dialog).
    Tapped Tap(Bubble& bubble, PlayerData& player);
    // The rewarded bubble's video was watched: it pays what it offered (once, also when its
    // popup closed while the video played) and hides.
    void VideoWatched(PlayerData& player);
    // Its popup closed: the rewarded bubble hides; a video still playing may pay it.
    void DialogClosed();
    void Hide(Bubble& bubble);

    Bubble free;
    Bubble rewarded;

private:
    void Step(PlanetSave& planet, Bubble& bubble, float interval, float duration);
    bool Show(PlanetSave& planet, Bubble& bubble, float duration);
    void Pay(Bubble& bubble, PlayerData& player);

    float mapTime_ = 0;
    // What the rewarded bubble offered when it was tapped, until a video pays it.
    MoneyType pendingMoney_ = MoneyType::Soft;
    BigInt pending_;
};

}  // namespace zaridid
