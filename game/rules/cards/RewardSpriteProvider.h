// RewardSpriteProvider.h — the icon that shows a reward.
#pragma once

namespace zaridid {

class IRewardSpriteProvider {
public:
    virtual ~IRewardSpriteProvider() = default;
};

class RewardSpriteProvider : public IRewardSpriteProvider {};

}  // namespace zaridid
