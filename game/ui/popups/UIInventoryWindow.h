// UIInventoryWindow.h — the consumables the player holds: unopened chests and time warps.
//
//   auto& inv = UIInventoryWindow::Build(uiRoot);
//   inv.onUseItem = [](const Reward& item) { store.OpenChest(item.id); };   // the owner's rule
//   inv.Show();
//
// One row per inventory entry, in inventory order: icon, name, count and a Use button
// that hands the entry to onUseItem (the button is off while nobody handles it). The rows
// follow InventoryChanged; they are rebuilt only when the inventory changed, reusing row
// objects. UICore has no field for this window yet, so it binds to nothing.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/Reward.h"
#include "game/ui/UICore.h"

namespace zaridid {

class UIInventoryWindow : public UIBase {
public:
    std::function<void(const Reward&)> onUseItem;

    engine::GameObject* list = nullptr;   // the rows' parent
    engine::Text* emptyText = nullptr;    // shown while nothing is held

    void Init() override;
    void Show() override;
    // The rows currently shown (active ones).
    int RowCount() const { return shown_; }

    static UIInventoryWindow& Build(engine::GameObject& root);

    // Icon and display name of an inventory entry.
    static std::string IconOf(const Reward& item);
    static std::string NameOf(const Reward& item);

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    struct Row {
        engine::GameObject* root = nullptr;
        engine::Image* icon = nullptr;
        engine::Text* name = nullptr;
        engine::Text* count = nullptr;
        engine::Button* use = nullptr;
    };
    void Refresh();
    Row& RowAt(size_t index);

    std::vector<Row> rows_;
    std::vector<Reward> items_;  // what the rows show, so Use hands over a stable copy
    int shown_ = 0;
    bool dirty_ = true;
    engine::EventToken token_ = 0;
};

}  // namespace zaridid
