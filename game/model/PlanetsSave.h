// PlanetsSave.h — the player's planets and which one is current.
//
//   PlanetSave* planet = Core::Player()->PlanetsSave.CurrentPlanet();   // nothing when none
//   planets.AddPlanet(1, false);  planets.SetCurrentPlanet(1, false);
//
// A new game has exactly one planet, id 1; the list exists all the same. Lookups use the id
// map once Init has built it and search the list before that.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "game/model/PlanetSave.h"

namespace zaridid {

class PlayerData;

class PlanetsSave {
public:
    PlanetsSave() = default;
    PlanetsSave(PlanetsSave&&) = default;
    PlanetsSave& operator=(PlanetsSave&&) = default;

    PlanetSave* CurrentPlanet() const { return GetPlanet(currentPlanetId); }
    PlanetSave* LastPlanet() const { return planets.empty() ? nullptr : planets.back().get(); }
    PlanetSave* GetPlanet(int id) const;
    bool HasPlanet(int id) const { return GetPlanet(id) != nullptr; }

    // Binds the planets to `player`, builds the id map in list order and initialises every
    // planet.
    void Init(PlayerData* player);
    // A new planet with that id, unless one exists; reports the planet-unlock analytics event.
    void AddPlanet(int id, bool callEvent);
    // Raises the player's OnCurrentPlanetChanged.
    void SetCurrentPlanet(int id, bool callEvent);

    void AddResources(int id, const BigInt& value, ProductType type);
    void SubstractResources(int id, const BigInt& value, ProductType type);

    void Bind(PlayerData* player) { player_ = player; }

    // Saved.
    std::vector<std::unique_ptr<PlanetSave>> planets;
    int currentPlanetId = 0;
    // Not saved.
    std::unordered_map<int, PlanetSave*> planetsDic;

private:
    PlayerData* player_ = nullptr;
};

}  // namespace zaridid
