#include "game/services/LocalSettings.h"

#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"

namespace zaridid {

LocalSettings::LocalSettings() {
    fps60_ = engine::Prefs::GetInt(FPS60_KEY, 1) == 1;
    engine::Screen::SetTargetFrameRate(fps60_ ? 60 : 30);
}

}  // namespace zaridid
