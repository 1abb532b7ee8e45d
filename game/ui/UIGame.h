// UIGame.h — the main screen's frame: the space backdrop and the current planet.
//
// The top panel and the tab bar are built into this frame as their screens arrive.
#pragma once

#include "game/ui/UIBase.h"

namespace zaridid {

class UIGame : public UIBase {
public:
    static UIGame& Build(engine::GameObject& root);
};

}  // namespace zaridid
