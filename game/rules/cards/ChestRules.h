// ChestRules.h — opening chests: the free chest's cool-down and paying for a store chest.
//
//   if (ChestRules::FreeChestReady(planet, gameplay, serverNow)) ... start the video ...
//   ChestRules::TakeFreeChest(planet, serverNow);             // when the video was watched
//   std::string left = ChestRules::FreeChestCountdown(planet, gameplay, serverNow);  // "2:03"
//   switch (ChestRules::PayForChest(player, chest, chest.storePrice)) { ... }
//
// A chest held in the inventory opens before any price is asked; otherwise the price is paid
// once (one unit, no discount). The free chest is ready strictly after its cool-down; the
// cool-down restarts when the video ends. Times are the game clock's ticks.
#pragma once

#include <cstdint>
#include <string>

namespace zaridid {

struct ChestData;
struct GameplayData;
struct InGamePrice;
class PlanetSave;
class PlayerData;

namespace ChestRules {

// The cool-down of the free chest, also used by the free gems with their own stamp
// (planet.lastFreeMoneyTakenTicks): whole seconds since `stampTicks`, ready strictly after
// freeChestTimerInSec, and the time left as FreeChestCountdown writes it.
int64_t ElapsedSeconds(int64_t stampTicks, int64_t serverNow);
bool CooldownReady(int64_t stampTicks, const GameplayData& gameplay, int64_t serverNow);
std::string CooldownCountdown(int64_t stampTicks, const GameplayData& gameplay, int64_t serverNow);

// Whole seconds since the free chest was last taken (the saved stamp; 0 when never).
int64_t FreeChestElapsedSeconds(const PlanetSave& planet, int64_t serverNow);
// freeChestTimerInSec < elapsed.
bool FreeChestReady(const PlanetSave& planet, const GameplayData& gameplay, int64_t serverNow);
// The cool-down left, "m:ss", or "h:mm:ss" from an hour on; "0:00" once it is over.
std::string FreeChestCountdown(const PlanetSave& planet, const GameplayData& gameplay, int64_t serverNow);
// The video was watched: the cool-down starts again now.
void TakeFreeChest(PlanetSave& planet, int64_t serverNow);

enum class Payment {
    FromInventory,  // one held chest of this id was used; nothing paid
    Paid,           // the price was paid once
    Free,           // a gem price of 0 or less: taken without paying
    NotEnough,      // nothing spent; the not-enough-money window follows
    NeedsVideo,     // an Ads price: the free-chest path decides
};
// The store's opening of `chest` at `price`; the caller hands out the chest's rewards
// unless the result is NotEnough or NeedsVideo.
Payment PayForChest(PlayerData& player, const ChestData& chest, const InGamePrice& price);

}  // namespace ChestRules

}  // namespace zaridid
