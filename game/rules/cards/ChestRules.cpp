/*
 * Measures cool-downs from a saved tick stamp and settles how a store chest is paid for. The
 * FreeChest functions apply the general stamp functions to the planet's own stamp, which
 * TakeFreeChest overwrites to restart the wait. The stamp and serverNow must be in the same ticks.
 */
#include "game/rules/cards/ChestRules.h"

#include <algorithm>

#include "fmt/format.h"
#include "game/config/ChestsData.h"
#include "game/config/GameplayData.h"
#include "game/model/PlayerData.h"
#include "game/rules/cards/InventoryRules.h"

namespace zaridid::ChestRules {

int64_t ElapsedSeconds(int64_t stampTicks, int64_t serverNow) {
    constexpr int64_t T = PlayerTimers::kTicksInSecond;
    // Integer division drops the unfinished second, so 1.9 seconds count as 1.
    return T > 0 ? (serverNow - stampTicks) / T : 0;
}

bool CooldownReady(int64_t stampTicks, const GameplayData& gameplay, int64_t serverNow) {
    // With a timer of 300, an elapsed 300 is not ready yet and 301 is.
    return gameplay.freeChestTimerInSec < ElapsedSeconds(stampTicks, serverNow);
}

std::string CooldownCountdown(int64_t stampTicks, const GameplayData& gameplay, int64_t serverNow) {
    int64_t left = std::max<int64_t>(0, gameplay.freeChestTimerInSec - ElapsedSeconds(stampTicks, serverNow));
    // 3725 seconds left give "1:02:05", and 125 give "2:05".
    if (left >= 3600) return fmt::format("{}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
    return fmt::format("{}:{:02}", left / 60, left % 60);
}

int64_t FreeChestElapsedSeconds(const PlanetSave& planet, int64_t serverNow) {
    return ElapsedSeconds(planet.lastFreeChestTakenTicks, serverNow);
}

bool FreeChestReady(const PlanetSave& planet, const GameplayData& gameplay, int64_t serverNow) {
    return CooldownReady(planet.lastFreeChestTakenTicks, gameplay, serverNow);
}

std::string FreeChestCountdown(const PlanetSave& planet, const GameplayData& gameplay, int64_t serverNow) {
    return CooldownCountdown(planet.lastFreeChestTakenTicks, gameplay, serverNow);
}

void TakeFreeChest(PlanetSave& planet, int64_t serverNow) { planet.lastFreeChestTakenTicks = serverNow; }

Payment PayForChest(PlayerData& player, const ChestData& chest, const InGamePrice& price) {
    // The video and free cases are settled before the inventory is looked at, so neither uses up a
    // held chest.
    if (price.type == ProductType::Ads) return Payment::NeedsVideo;
    if (price.type == ProductType::MoneyHard && price.value.Sign() <= 0) return Payment::Free;
    BigInt held = GetItemCount(player.PlayerInventory, chest.id, RewardType::Chest);
    if (held.Sign() > 0) {
        // Using the last chest passes a count of 0, which makes UpdateItemCount remove the entry.
        UpdateItemCount(player.PlayerInventory, chest.id, RewardType::Chest, held - BigInt(1));
        return Payment::FromInventory;
    }
    if (!player.EnoughMoney(price, BigInt(1))) return Payment::NotEnough;
    player.SpendMoney(price, BigInt(1), BigInt(1), true);
    return Payment::Paid;
}

}  // namespace zaridid::ChestRules
