// SoundComponents.h — sounds attached to UI objects.
//
//   obj.AddComponent<ClickSound>()._soundType = UISoundType::StoreBuy;   // on every tap
//   obj.AddComponent<PlayAudioOnEnable>()._soundType = UISoundType::DialogAppear;
//   window.gameObject().AddComponent<PopupSound>();                      // show and hide sounds
//
// ClickSound needs a Button on its object and PopupSound a window (UIBase); without one each
// logs an error ("No button component", "no ui component") and stays silent. All three do
// nothing while the audio service does not exist.
#pragma once

#include "engine/core/Object.h"
#include "game/services/AudioManager.h"

namespace zaridid {

// Add it after the Button (and PopupSound after the window): each finds its partner when made.
class ClickSound : public engine::Component {
public:
    UISoundType _soundType = UISoundType::Click;

protected:
    void Awake() override;
};

class PlayAudioOnEnable : public engine::Component {
public:
    UISoundType _soundType = UISoundType::Click;

protected:
    void OnEnable() override;
};

class PopupSound : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace zaridid
