// PlayerRecords.h — small saved records of the player data: the player flags, the stored
// rewards and the timed-offer queue.
//
//   if (player.PlayerConfig.DoubleIncome == 1) ...      // the ads booster is permanent
//   player.PlayerInventory._consumables.push_back(reward);
//
// The inventory's and the offer queue's rules live with the consumables and the timed
// offers; here is what the player data saves of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/config/Reward.h"

namespace zaridid {

struct PlayerConfig {
    // The last receipts of real-money purchases granted (oldest first, at most
    // kGrantedReceiptsKept): a receipt the store still holds is granted only when it is not
    // among them. Saved in the same write as what the purchase gave.
    static constexpr size_t kGrantedReceiptsKept = 300;

    // 1 once the double-income product has been granted.
    int DoubleIncome = 0;
    std::vector<std::string> GrantedReceipts;
};

struct PlayerInventory {
    std::vector<Reward> _consumables;
};

struct QfferQueueData {
    static constexpr int kInvalidTimerId = -1;

    bool IsVisible = false;
    int TimerId = kInvalidTimerId;
    int64_t TimeToEndShow = 0;
    int64_t TimeToStarShow = 0;
    std::string Uid;
};

struct OffersQueue {
    std::vector<QfferQueueData> _data;

    void Init() {}
};

}  // namespace zaridid
