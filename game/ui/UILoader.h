// UILoader.h — the loading screen: background, title and a bar that fills.
//
// The bar creeps up on its own while the services start and never passes 0.8 until
// SetComplete(), after which it is full.
#pragma once

#include "game/ui/UIBase.h"

namespace zaridid {

class UILoader : public UIBase {
public:
    engine::GameObject* progress = nullptr;  // the bar's fill rectangle
    float progressVal = 0;
    bool complete = false;

    void Show() override;
    void SetComplete();

    // Builds the window's widget tree under `root` (the Preload scene's UI root).
    static UILoader& Build(engine::GameObject& root);

protected:
    void Update(float dt) override;
};

}  // namespace zaridid
