// CloseButton.h — a button that closes the window it sits in.
//
//   closeObj.AddComponent<engine::Button>();
//   closeObj.AddComponent<CloseButton>();    // a tap calls the window's Hide()
//
// The window is the nearest UIBase on the button's object or above it. It is looked up
// when the button is created and again at the first tap if it was not there yet (the
// window's component may be added after its children are built).
#pragma once

#include "engine/core/Object.h"
#include "game/ui/UIBase.h"

namespace zaridid {

class CloseButton : public engine::Component {
public:
    UIBase* parentPanle() const { return parentPanle_.Get(); }
    // What a tap does.
    void Close();

protected:
    void Awake() override;

private:
    void FindParent();
    engine::Handle<UIBase> parentPanle_;
};

}  // namespace zaridid
