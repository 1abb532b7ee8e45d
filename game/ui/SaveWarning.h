// SaveWarning.h — a banner that tells the player their progress is not on the disk: shown
// while the last save failed (a full disk, a read-only folder) or while the browser's storage
// refuses the data folder, gone with the next good one.
//
//   SaveWarning::Build(uiRoot);     // "SaveWarning", drawn over the screens, never in the way
//
// It looks at the save manager twice a second and stops no tap.
#pragma once

#include "engine/core/Object.h"

namespace zaridid {

class SaveWarning : public engine::Component {
public:
    static SaveWarning& Build(engine::GameObject& root);
    bool Showing() const { return showing_; }

protected:
    void Update(float dt) override;

private:
    engine::Handle<engine::GameObject> banner_;
    bool showing_ = false;
    float wait_ = 0;
};

}  // namespace zaridid
