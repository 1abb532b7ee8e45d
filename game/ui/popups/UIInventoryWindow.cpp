/*
 * Shows the player's consumables as a list of reusable rows. Refresh copies the inventory into
 * items_, fills one row per entry through RowAt and switches off the rows left over; a click later
 * looks its entry up in that copy. The inventory event only raises dirty_, and Update turns the
 * flag into a Refresh while the window is active. Show refreshes whatever the flag says.
 */
#include "game/ui/popups/UIInventoryWindow.h"

#include "game/config/ChestsData.h"
#include "game/config/GameData.h"
#include "game/numbers/NUtils.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/model/PlayerData.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

void UIInventoryWindow::Init() {
    // Only the flag is set here, so several changes between two updates cost one Refresh, and this
    // event does not replace items_ while onUseItem still holds a reference into it. The lambda
    // captures this, so OnDestroy has to remove the token or the event would call into a destroyed
    // window.
    token_ = InventoryChanged().Add([this](PlayerInventory&) { dirty_ = true; });
}

void UIInventoryWindow::OnDestroy() { InventoryChanged().Remove(token_); }

void UIInventoryWindow::Show() {
    UIBase::Show();
    Refresh();
}

void UIInventoryWindow::Update(float) {
    if (dirty_ && Active()) Refresh();
}

std::string UIInventoryWindow::IconOf(const Reward& item) {
    switch (item.GetRewardType()) {
        case RewardType::Chest: return "Sprites/Chests/chest_" + std::to_string(item.id);
        case RewardType::RewindTimeBronse: return "Sprites/Rewind/rewind_1_bronze";
        case RewardType::RewindTimeSilver: return "Sprites/Rewind/rewind_2_silver";
        case RewardType::RewindTimeGold: return "Sprites/Rewind/rewind_3_gold";
        default: return "Sprites/Icons/question";
    }
}

std::string UIInventoryWindow::NameOf(const Reward& item) {
    if (item.GetRewardType() == RewardType::Chest) {
        const GameData* data = Core::GameData();
        // An id that finds no chest still gets a name: chest 7 reads as the text of the key
        // "chest_7", or as the bare key without a text table.
        const ChestData* chest = data ? data->Chests.GetChestById(item.id) : nullptr;
        return popups::Localized(chest ? chest->name : "chest_" + std::to_string(item.id));
    }
    switch (item.GetRewardType()) {
        case RewardType::RewindTimeBronse: return popups::Localized("inventory_rewind_bronze");
        case RewardType::RewindTimeSilver: return popups::Localized("inventory_rewind_silver");
        case RewardType::RewindTimeGold: return popups::Localized("inventory_rewind_gold");
        default: return item.Name();
    }
}

UIInventoryWindow::Row& UIInventoryWindow::RowAt(size_t index) {
    using namespace engine;
    while (rows_.size() <= index) {
        Row row;
        GameObject& cell = Widgets::ListCell(*list, "Item" + std::to_string(rows_.size()), 200);
        row.root = &cell;
        GameObject& frame = Widgets::Panel(cell, "Icon", Skin::Frame);
        frame.rect.SetFixed({0, 0.5f}, {110, 0}, {160, 160});
        GameObject& pic = frame.CreateChild("Image");
        pic.rect.Stretch(18, 18, 18, 18);
        row.icon = &pic.AddComponent<Image>();
        row.icon->preserveAspect = true;
        row.icon->raycastTarget = false;
        row.name = &Widgets::Label(cell, "Name", "", 46, "text_primary", TextAlign::Left);
        row.name->gameObject().rect.Stretch(220, 30, 300, 100);
        // Long names (a time warp in Russian) shrink instead of running under the button.
        row.name->autoSize = true;
        row.name->minFontSize = 30;
        row.count = &Widgets::Label(cell, "Count", "", 42, "text_secondary", TextAlign::Left);
        row.count->gameObject().rect.Stretch(220, 100, 300, 30);
        row.use = &Widgets::TextButton(cell, "Use", popups::Localized("offer_use_item"), ButtonStyle::Primary, 48);
        row.use->gameObject().rect.SetFixed({1, 0.5f}, {-140, 0}, {240, Widgets::kButtonHeight});
        const size_t at = rows_.size();
        // The row's index is captured, not a Row pointer, because push_back can move the rows. The
        // entry is read at click time, so a reused row hands over what it shows now, and the bound
        // check covers a list that has since become shorter.
        row.use->onClick.Add([this, at] {
            if (onUseItem && at < items_.size()) onUseItem(items_[at]);
        });
        rows_.push_back(row);
    }
    // The reference holds only until a later call adds a row.
    return rows_[index];
}

void UIInventoryWindow::Refresh() {
    dirty_ = false;
    const PlayerData* player = Core::Player();
    items_ = player ? player->PlayerInventory._consumables : std::vector<Reward>{};
    if (!list) return;
    for (size_t i = 0; i < items_.size(); ++i) {
        Row& row = RowAt(i);
        row.root->SetActive(true);
        row.icon->sprite = IconOf(items_[i]);
        row.name->SetText(NameOf(items_[i]));
        row.count->SetText("x" + NUtils::FormatMoney(items_[i].Count()));
        // Evaluated at refresh only, so a handler set while the window is open enables the buttons
        // at the next one.
        row.use->SetInteractable(bool(onUseItem));
    }
    // Surplus rows are kept for reuse: after going from 5 entries to 3, rows 3 and 4 are switched
    // off.
    for (size_t i = items_.size(); i < rows_.size(); ++i) rows_[i].root->SetActive(false);
    shown_ = int(items_.size());
    if (emptyText) emptyText->gameObject().SetActive(items_.empty());
}

UIInventoryWindow& UIInventoryWindow::Build(engine::GameObject& root) {
    auto popup = Widgets::PopupFrame(root, "Inventory", popups::Localized("inventory_title"), {940, 1300});
    auto scroll = Widgets::VerticalList(*popup.content, "List", 20);
    engine::Text& empty = Widgets::Label(*popup.content, "Empty", popups::Localized("inventory_empty"), 46,
                                         "text_secondary");
    empty.gameObject().rect.SetFixed({0.5f, 0}, {0, 300}, {780, 200});
    auto& w = Widgets::AttachPopup<UIInventoryWindow>(popup);
    w.list = scroll.content;
    w.emptyText = &empty;
    return w;
}

}  // namespace zaridid
