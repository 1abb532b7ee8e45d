/*
 * Works out each frame whether the banner belongs on screen, and passes the answer to the
 * mediation only when it changes.
 */
#include "game/rules/ads/BannerManager.h"

#include <algorithm>

#include "game/model/PlayerData.h"
#include "game/rules/ads/AdsMediationManager.h"

namespace zaridid {

void BannerManager::SetShown(bool shown) {
    if (bannerActive == shown) return;
    bannerActive = shown;
    if (links_.mediation) links_.mediation->SetActiveBanner(shown);
}

void BannerManager::Update(float) {
    if (!active) return;
    PlayerData* player = links_.player ? links_.player() : nullptr;
    if (!player) return;
    // The banner is hidden before active is cleared, because after that Update returns at its
    // first line and could no longer hide it.
    if (player->NoAds == 1) {
        SetShown(false);
        active = false;
        gameObject().SetActive(false);
        return;
    }
    const PlanetSave* planet = player->PlanetsSave.CurrentPlanet();
    const bool popup = links_.popupShowing && links_.popupShowing();
    const bool listed = planet && std::find(planets.begin(), planets.end(), planet->planetId) != planets.end();
    SetShown(!popup && listed);
}

}  // namespace zaridid
