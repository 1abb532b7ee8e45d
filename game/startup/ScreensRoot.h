// ScreensRoot.h — the windows as the start-up sees them: the few calls it makes on the UI
// root while the game loads, resets and starts.
//
//   class UICore : public ScreensRoot { ... };     // the one implementation, in game/ui
//   Core::Screens()->ShowLoading();                 // what Core and the reset call
//
// The start-up sits below the windows, so it reaches them only through this base; code
// above it uses Core::UI(), the full UI root.
#pragma once

#include "engine/core/Object.h"
#include "game/events/UIDispatcher.h"

namespace zaridid {

class ScreensRoot : public engine::Component {
public:
    // Every window under the root is found and bound; `broadcaster` carries the UI events.
    virtual void PreInit(IEventBroadcaster<UIEvent>* broadcaster) = 0;
    // The windows are prepared (hidden), once the services exist.
    virtual void Init() = 0;
    virtual void ShowLoading() = 0;
    // The loading screen fills its bar and goes when the Game scene is in.
    virtual void LoadingComplete() = 0;
    virtual void ShowGame() = 0;
    // What the periodic interstitial asks of the windows: whether a tutorial window is on
    // screen, and the popup that stands in for a planet's first interstitial.
    virtual bool TutorialShowing() const { return false; }
    // A popup is open (the banner keeps out of its way).
    virtual bool PopupShowing() const { return false; }
    virtual void OpenFirstInterstitialPopup() {}
};

}  // namespace zaridid
