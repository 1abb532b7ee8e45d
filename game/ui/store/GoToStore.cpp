#include "game/ui/store/GoToStore.h"

#include "game/startup/Core.h"
#include "game/ui/UICore.h"

namespace zaridid::GoToStore {

void Open(UIStoreGroups group) {
    UICore* ui = Core::UI();
    if (!ui) return;
    for (UIBase* w : {ui->cardDetailsPopup.Window(), ui->manufactureDetailsPopup.Window(), ui->rewardDetailsPopup.Window()})
        if (w && w->Active()) w->Hide();
    // The store's own opening (its tab, the snap to `group`) belongs here once it is built.
    (void)group;
    if (UIBase* store = ui->store.Window()) store->Show();
}

}  // namespace zaridid::GoToStore
