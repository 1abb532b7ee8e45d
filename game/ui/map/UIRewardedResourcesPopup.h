// UIRewardedResourcesPopup.h — a rewarded map bubble's offer: its coins or experience for a
// short video.
//
//   popup.Show(MoneyType::Experience, BigInt(15));
//   popup.onAdsFinished = [] { ... pay ... };    // the video was watched to its end
//   popup.onHidden = [] { ... };                 // the popup went (Take, close, back key)
//
// Take asks the video for the placement "map_bubble" and hides at once; the answer comes
// later and pays only when the video was watched. Texts: "bubble_free_mutagens_text" for
// experience (the amount as digits), "bubble_free_bacteria_text" for coins (short notation).
//
// Object paths below the root it is built under:
//   RewardedResources                         the window
//   RewardedResources/Frame/Content/Icon, Amount, Description, Take
#pragma once

#include <functional>

#include "game/config/GameTypes.h"
#include "game/numbers/BigInt.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace zaridid {

class IRewardedVideo;
class RewardedAdsBtn;

class UIRewardedResourcesPopup : public UIBase {
public:
    static UIRewardedResourcesPopup& Build(engine::GameObject& root, IRewardedVideo* video = nullptr);

    void Show(MoneyType type, const BigInt& value);
    void OnTake();
    void Hide() override;
    void BindTo(UICore& ui) override;

    std::function<void()> onAdsFinished;
    std::function<void()> onHidden;
    IRewardedVideo* rewardedVideo = nullptr;

    MoneyType moneyType = MoneyType::Soft;
    BigInt totalMoney;

private:
    // The window shows with what it is given, never bare.
    using UIBase::Show;
    engine::Image* icon_ = nullptr;
    engine::Text* amount_ = nullptr;
    engine::Text* description_ = nullptr;
    engine::Button* take_ = nullptr;
    RewardedAdsBtn* cooldown_ = nullptr;
};

}  // namespace zaridid
