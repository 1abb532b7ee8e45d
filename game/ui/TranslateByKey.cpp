/*
 * Polls each frame for the localization service, writes the text for the key, then disables itself
 * so the polling ends.
 */
#include "game/ui/TranslateByKey.h"

#include "engine/ui/Text.h"
#include "game/startup/Core.h"
#include "game/services/Localization.h"

namespace zaridid {

void TranslateByKey::Update(float) {
    if (done_) return;
    Localization* loc = Core::Localizator();
    if (!loc) return;
    done_ = true;
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->SetText(loc->Get(key));
    SetEnabled(false);
}

}  // namespace zaridid
