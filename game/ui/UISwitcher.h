// UISwitcher.h — a row of two-state buttons of which exactly one is active (a sort switch,
// a choice of pages).
//
//   auto& sw = row.AddComponent<UISwitcher>();
//   sw.Init({&byType, &byRarity});                    // the first becomes the active one
//   sw.OnButtonSwitch.Add([](int index) { ... });      // raised when another one is clicked
//   sw.SwitchTo(1);                                    // as a click on button 1; false when out of range
//
// Init takes over each button's OnButtonClick. A click on the button that is already active
// does nothing; any other click makes that button the only active one, then raises
// OnButtonSwitch with its index. The buttons' looks follow AdvancedButton::SetActive (a
// Widgets::SwitchButton shows the accent style while active).
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace zaridid {

class AdvancedButton;

class UISwitcher : public engine::Component {
public:
    void Init(const std::vector<AdvancedButton*>& buttons);
    // False when there are no buttons, the index is outside them or its button is gone;
    // otherwise the same as a click on that button.
    bool SwitchTo(int index);
    // The first active button's index; -1 when none is.
    int ActiveIndex() const;
    size_t Count() const { return buttons_.size(); }

    engine::Event<int> OnButtonSwitch;

private:
    void OnClick(int index);

    std::vector<engine::Handle<AdvancedButton>> buttons_;
};

}  // namespace zaridid
