/*
 * Leads the player from another window to a place in the store or to the upgrades tab. Both entry
 * points go through the game window's tab bar and then close the detail windows; without a UICore
 * they do nothing.
 */
#include "game/ui/store/GoToStore.h"

#include "game/startup/Core.h"
#include "game/ui/UICore.h"
#include "game/ui/UIGame.h"
#include "game/ui/main/TabBar.h"
#include "game/ui/store/UIStore.h"

namespace zaridid {

namespace GoToStore {

namespace {
void HideDetails(UICore& ui) {
    if (UIBase* w = ui.cardDetailsPopup.Window(); w && w->Active()) w->Hide();
    if (UIBase* w = ui.manufactureDetailsPopup.Window(); w && w->Active()) w->Hide();
    if (UIBase* w = ui.rewardDetailsPopup.Window(); w && w->Active()) w->Hide();
}
TabBar* Tabs(UICore& ui) {
    UIGame* game = ui.game.Get();
    return game ? game->GetTabBar() : nullptr;
}
}  // namespace

void Open(UIStoreGroups group) {
    UICore* ui = Core::UI();
    if (!ui) return;
    // With no tab bar to switch, the store window is shown directly.
    if (TabBar* tabs = Tabs(*ui)) tabs->Select(UIStore::kTab);
    else if (UIBase* store = ui->store.Window(); store && !store->Active()) store->Show();
    // Comes after the tab switch because the list is snapped only in a store that is active by
    // now.
    if (UIStore* store = ui->store.Get(); store && store->Active())
        if (UIStoreScrollView* list = store->GetStoreScrollView()) list->SnapTo(group);
    HideDetails(*ui);
}

void ForProduct(ProductType type) {
    UICore* ui = Core::UI();
    if (!ui) return;
    switch (type) {
        case ProductType::MoneyHard: Open(UIStoreGroups::HardMoney); return;
        case ProductType::MoneyExperience: Open(UIStoreGroups::Experience); return;
        case ProductType::MoneySoft:
            if (TabBar* tabs = Tabs(*ui)) tabs->Select("Upgrade");
            HideDetails(*ui);
            return;
        default:
            // Unlike Open, this branch does not show the store window itself when the tab bar is
            // absent. Position 1 is the top of the list.
            if (TabBar* tabs = Tabs(*ui)) tabs->Select(UIStore::kTab);
            if (UIStore* store = ui->store.Get()) store->ScrollToNormalizedPosition(1);
            HideDetails(*ui);
            return;
    }
}

}  // namespace GoToStore

}  // namespace zaridid
