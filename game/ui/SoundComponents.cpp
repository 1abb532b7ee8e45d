/*
 * Turns a button click, a component being enabled and a window's show or hide into UI sounds, all
 * through the Play helper. The audio service is looked up at each play, so these components may be
 * made before it exists.
 */
#include "game/ui/SoundComponents.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/startup/Core.h"
#include "game/ui/UIBase.h"

namespace zaridid {

namespace {
void Play(UISoundType type) {
    if (AudioManager* audio = Core::Audio()) audio->PlayUI(type);
}
}  // namespace

void ClickSound::Awake() {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("No button component");
        return;
    }
    // _soundType is read at the click, so a value assigned after AddComponent still counts.
    button->onClick.Add([this] { Play(_soundType); });
}

void PlayAudioOnEnable::OnEnable() { Play(_soundType); }

void PopupSound::Awake() {
    auto* window = gameObject().GetComponent<UIBase>();
    if (!window) {
        engine::Log::Error("no ui component");
        return;
    }
    window->onShow.Add([] { Play(UISoundType::PopupShow); });
    window->onHide.Add([] { Play(UISoundType::PopupHide); });
}

}  // namespace zaridid
