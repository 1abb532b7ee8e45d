/*
 * Keeps the planet list and an id map of plain pointers into it, so lookups avoid a search once
 * the map is filled. Init sets the owner and fills the map; changes are then announced through
 * that owner, and resource changes go to the current planet or are dropped when there is none.
 */
#include "game/model/PlanetsSave.h"

#include "game/model/PlayerData.h"
#include "game/services/AnalyticsManager.h"

namespace zaridid {

PlanetSave* PlanetsSave::GetPlanet(int id) const {
    if (auto it = planetsDic.find(id); it != planetsDic.end()) return it->second;
    for (const auto& p : planets)
        if (p->planetId == id) return p.get();
    return nullptr;
}

void PlanetsSave::Init(PlayerData* player) {
    player_ = player;
    planetsDic.clear();
    for (auto& p : planets) {
        planetsDic[p->planetId] = p.get();
        p->Bind(player);
        p->Init();
    }
}

void PlanetsSave::AddPlanet(int id, bool callEvent) {
    if (HasPlanet(id)) return;
    planets.push_back(std::make_unique<PlanetSave>(id));
    planets.back()->Bind(player_);
    // The map's pointer survives growth of the list, because the vector moves the owning pointers
    // and not the planets.
    planetsDic[id] = planets.back().get();
    if (player_)
        if (AnalyticsManager* analytics = player_->Context().Analytics()) analytics->SendPlanetUnlockEvent(id);
    if (callEvent && player_) player_->CallOnChanged();
}

void PlanetsSave::SetCurrentPlanet(int id, bool callEvent) {
    // The id is stored even if no such planet exists yet; CurrentPlanet() then gives null until
    // AddPlanet supplies it.
    currentPlanetId = id;
    if (!player_) return;
    player_->OnCurrentPlanetChanged.Raise();
    if (callEvent) player_->CallOnChanged();
}

void PlanetsSave::AddResources(int id, const BigInt& value, ProductType type) {
    if (PlanetSave* p = CurrentPlanet()) p->AddResources(id, value, type);
}

void PlanetsSave::SubstractResources(int id, const BigInt& value, ProductType type) {
    if (PlanetSave* p = CurrentPlanet()) p->SubstractResources(id, value, type);
}

}  // namespace zaridid
