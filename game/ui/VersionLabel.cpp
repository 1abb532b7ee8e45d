/*
 * Writes the application version into a text: Build makes a label that already holds it, while
 * Awake fills the Text of the object it sits on, if there is one.
 */
#include "game/ui/VersionLabel.h"

#include "engine/platform/DeviceInfo.h"
#include "game/ui/Widgets.h"

namespace zaridid {

std::string VersionLabel::Text() { return "v " + engine::DeviceInfo::AppVersion(); }

void VersionLabel::Awake() {
    if (engine::Text* t = gameObject().GetComponent<engine::Text>()) t->SetText(Text());
}

VersionLabel& VersionLabel::Build(engine::GameObject& parent, std::string name, float fontSize) {
    engine::Text& text = Widgets::Label(parent, std::move(name), Text(), fontSize, "text_secondary");
    return text.gameObject().AddComponent<VersionLabel>();
}

}  // namespace zaridid
