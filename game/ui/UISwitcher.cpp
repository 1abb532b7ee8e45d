/*
 * Keeps a row of buttons in step: Init ties each button to its position, and both a tap and
 * SwitchTo end in OnClick, which moves the active state and then raises the event.
 */
#include "game/ui/UISwitcher.h"

#include "game/ui/AdvancedButton.h"

namespace zaridid {

void UISwitcher::Init(const std::vector<AdvancedButton*>& buttons) {
    buttons_.clear();
    for (size_t i = 0; i < buttons.size(); ++i) {
        AdvancedButton* b = buttons[i];
        // A null entry still takes a slot, so indexes keep matching the caller's list.
        buttons_.push_back(b);
        if (!b) continue;
        // Through a handle: a button may outlive its row.
        b->SetOnButtonClick([self = engine::Handle<UISwitcher>(this), index = int(i)](IStateButton*) {
            if (UISwitcher* s = self.Get()) s->OnClick(index);
        });
        b->SetActive(i == 0);
    }
}

int UISwitcher::ActiveIndex() const {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (AdvancedButton* b = buttons_[i].Get(); b && b->State() == ButtonState::Active) return int(i);
    return -1;
}

bool UISwitcher::SwitchTo(int index) {
    // OnClick indexes without a range check, so it is done here. Choosing the active button
    // returns true but raises nothing.
    if (index < 0 || size_t(index) >= buttons_.size() || !buttons_[size_t(index)].Get()) return false;
    OnClick(index);
    return true;
}

void UISwitcher::OnClick(int index) {
    AdvancedButton* clicked = buttons_[size_t(index)].Get();
    if (!clicked || clicked->State() == ButtonState::Active) return;
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (AdvancedButton* b = buttons_[i].Get()) b->SetActive(int(i) == index);
    // Raised last, so a listener calling ActiveIndex already gets the new index.
    OnButtonSwitch.Raise(index);
}

}  // namespace zaridid
