// UIAdWindow.h — what plays when the simulated ad network shows an advertisement: a full-screen
// card for the game itself with a countdown.
//
//   Core::UI()->adWindow->Play(SimulatedAdNetwork::Format::Rewarded, 5, [](bool watched) { ... });
//
// A rewarded one can be closed at any time; closed before the countdown ends it reports
// `watched` false (nothing is paid), after it true. An interstitial's close button comes with
// the end of the countdown. The answer comes once, when the window closes; the back key
// closes it as the close button would, when that is shown.
//
// Object paths below the root it is built under:
//   AdWindow                              the window (above every other window)
//   AdWindow/Card/Title, Tagline          the advertisement
//   AdWindow/Badge                        "Ad" marker
//   AdWindow/Countdown                    seconds left ("Reward in 3" for a rewarded one)
//   AdWindow/Close
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rules/ads/SimulatedAdNetwork.h"
#include "game/ui/UIBase.h"

namespace zaridid {

class UIAdWindow : public UIBase {
public:
    static UIAdWindow& Build(engine::GameObject& root);

    void Play(SimulatedAdNetwork::Format format, float seconds, std::function<void(bool watched)> closed);
    void OnClose();
    float Remaining() const { return remaining_; }

    void BindTo(UICore& ui) override;
    // Becomes what the simulated ad network plays its advertisements on.
    void Init() override;
    void BackAction() override;

protected:
    void Update(float dt) override;

private:
    using UIBase::Show;
    void Refresh();

    SimulatedAdNetwork::Format format_ = SimulatedAdNetwork::Format::Interstitial;
    float remaining_ = 0;
    int shownSeconds_ = -1;
    std::function<void(bool)> closed_;
    engine::Text* countdown_ = nullptr;
    engine::GameObject* close_ = nullptr;
    engine::GameObject* pulse_ = nullptr;
    float spin_ = 0;
};

}  // namespace zaridid
