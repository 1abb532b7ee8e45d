// RewardSpriteProvider.h — the picture of every reward kind.
//
//   std::string sprite = Core::RewardSpriteProvider()->GetSprite(RewardType::Chest, 6);
//
// From the settings asset's icon sets and single icons: a manufacture or a stage resource by
// its id, a chest by its id, a rewind item by its metal (1, 2, 3), the small coin, gem and
// experience icons, the card reward icon, and entry 6 of the reward pictures for an exchange.
// Without the settings (tools, tests) or where a set lacks the id, the game's own file of
// that kind stands in, so a reward never shows without a picture.
#pragma once

#include <string>

#include "game/config/GameTypes.h"

namespace zaridid {

class GameSettings;

class IRewardSpriteProvider {
public:
    virtual ~IRewardSpriteProvider() = default;
    virtual std::string GetSprite(RewardType rewardType, int uid) const = 0;
};

class RewardSpriteProvider : public IRewardSpriteProvider {
public:
    // `settings` outlives the provider; null reads as no settings.
    explicit RewardSpriteProvider(const GameSettings* settings = nullptr) : settings_(settings) {}
    std::string GetSprite(RewardType rewardType, int uid) const override;

private:
    const GameSettings* settings_;
};

}  // namespace zaridid
