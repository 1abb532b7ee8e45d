#include "game/save/PlayerDataMergeTool.h"

#include <stdexcept>

#include "game/rules/cards/InventoryRules.h"
#include "game/model/PlayerData.h"

namespace zaridid {

namespace {

// Version 76 kept the manufactures under the planet; from 100 on the player holds them.
void MoveManufacturesToPlayer(PlayerData& loaded) {
    PlanetSave* planet = loaded.PlanetsSave.CurrentPlanet();
    if (!planet) throw std::runtime_error("a save of version 76 without its current planet");
    loaded.ManufacturesSave.manufactures = planet->manufactures;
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
                // The silver and gold rewinds get the numbers the store uses now; an entry
                // renumbered onto one already there is merged into it.
                Migration(loaded.PlayerInventory);
                loaded.GlobalVersion = kCurrentVersion;
                break;
            default:
                // 101 is current; any other version is left as it is.
                return;
        }
    }
}

}  // namespace zaridid
