// VersionLabel.h — "v 0.1.0": the build's version (engine::DeviceInfo::AppVersion, the CMake
// project version) on a text, for players quoting it to support.
//
//   VersionLabel::Build(content, "Version");     // a small caption; written when built
//   label.AddComponent<VersionLabel>();          // or on any object with a Text
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace zaridid {

class VersionLabel : public engine::Component {
public:
    static VersionLabel& Build(engine::GameObject& parent, std::string name, float fontSize = 34);
    // "v " and the version.
    static std::string Text();

protected:
    void Awake() override;
};

}  // namespace zaridid
