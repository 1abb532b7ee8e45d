#include "game/model/PlayerDataMergeTool.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/cards/Reward.h"
#include "game/model/PlayerData.h"

namespace zaridid {

namespace {

// Version 76 kept the manufactures under the planet; from 100 on the player holds them.
void MoveManufacturesToPlayer(PlayerData& loaded) {
    PlanetSave* planet = loaded.PlanetsSave.CurrentPlanet();
    if (!planet) throw std::runtime_error("a save of version 76 without its current planet");
    loaded.ManufacturesSave.manufactures = planet->manufactures;
}

// Version 100 numbered the silver and gold rewinds one lower than the store does now.
void RenumberRewinds(PlayerData& loaded) {
    std::vector<Reward>& items = loaded.PlayerInventory._consumables;
    for (Reward& r : items) {
        if (r.id == 0 && r.GetRewardType() == RewardType::RewindTimeSilver) {
            r.id = 2;
        } else if (r.id == 2 && r.GetRewardType() == RewardType::RewindTimeGold) {
            r.id = 3;
        }
    }
    // A save holding both the old and the new number of one rewind would now list it twice;
    // the inventory finds an item by type and id, so the second entry would never be used.
    // Its count joins the first one instead.
    std::vector<Reward> merged;
    merged.reserve(items.size());
    for (Reward& r : items) {
        bool renumbered = r.GetRewardType() == RewardType::RewindTimeSilver || r.GetRewardType() == RewardType::RewindTimeGold;
        Reward* same = nullptr;
        if (renumbered)
            for (Reward& m : merged)
                if (m.id == r.id && m.GetRewardType() == r.GetRewardType()) same = &m;
        if (same) {
            engine::Log::Warning("[!!!] the inventory held rewind {} of type {} twice; the counts are merged", r.id,
                                 int(r.GetRewardType()));
            same->SetCount(same->Count() + r.Count());
        } else {
            merged.push_back(std::move(r));
        }
    }
    items = std::move(merged);
}

}  // namespace

void PlayerDataMergeTool::MergeSaves(PlayerData& loaded) {
    for (;;) {
        switch (loaded.GlobalVersion) {
            case kManufacturesUnderPlanetVersion:
                MoveManufacturesToPlayer(loaded);
                loaded.GlobalVersion = kRewindIdsVersion;
                break;
            case kRewindIdsVersion:
                RenumberRewinds(loaded);
                loaded.GlobalVersion = kCurrentVersion;
                break;
            default:
                // 101 is current; any other version is left as it is.
                return;
        }
    }
}

}  // namespace zaridid
