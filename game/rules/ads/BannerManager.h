// BannerManager.h — the advertising banner at the bottom of the screen.
//
//   banner.Bind({.mediation = &ads, .player = ..., .popupShowing = ..., .planetId = ...});
//   banner.Activate();                  // once the game scene runs
//   banner.SetPlanets({2, 3});          // the planets that show it (none by default)
//
// Once active, every frame: a player without advertisements has it hidden (and the manager
// stops); otherwise it shows exactly while no popup is open on a planet of `planets`.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace zaridid {

class AdsMediationManager;
class PlayerData;

class BannerManager : public engine::Component {
public:
    struct Links {
        AdsMediationManager* mediation = nullptr;
        std::function<PlayerData*()> player;
        std::function<bool()> popupShowing;
    };
    void Bind(Links links) { links_ = std::move(links); }

    void Activate() { active = true; }
    void SetPlanets(std::vector<int> ids) { planets = std::move(ids); }
    void SetMonsterId(int id) { startMonster = id; }
    bool ActiveBanner() const { return active; }

    int startMonster = 100;
    std::vector<int> planets;
    bool active = false;
    bool bannerActive = false;

protected:
    void Update(float dt) override;

private:
    void SetShown(bool shown);
    Links links_;
};

}  // namespace zaridid
