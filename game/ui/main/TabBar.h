// TabBar.h — the bottom bar that switches between the main screen's pages.
//
//   TabBar& bar = TabBar::Build(gameWindow);                          // "TabBar"
//   bar.AddTab("Main", "Sprites/Resources/r_1", "tab_production", [page] { page->Show(); },
//              [page] { page->Hide(); });
//   bar.Select("Main");                      // as a tap on it; a blocked or current tab is ignored
//   bar.Block("Upgrade", true);              // the tutorial keeps the player on one page
//
// Tabs share the bar's width equally, in the order they were added (PlaceBefore moves one); each is a TabButton
// named as given ("TabBar/Main"), with its caption localized from the key. Selecting a tab
// hides the previous page (its onDeselect), draws the new tab above its neighbours, shows
// its page and raises OnTabClicked.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace zaridid {

class AdvancedButton;

class TabBar : public engine::Component {
public:
    static TabBar& Build(engine::GameObject& parent);

    AdvancedButton& AddTab(const std::string& name, const std::string& icon, const std::string& captionKey,
                           std::function<void()> onSelect, std::function<void()> onDeselect = {});
    // Ignored for the current tab, a blocked tab or an unknown name; returns whether it switched.
    bool Select(const std::string& name);
    void Block(const std::string& name, bool blocked);
    void SetTabActive(const std::string& name, bool active);
    // Moves a tab's place in the bar (not its selection) in front of another's.
    void PlaceBefore(const std::string& name, const std::string& other);
    AdvancedButton* Tab(const std::string& name) const;
    bool IsBlocked(const std::string& name) const;
    // A point of the tab's button (Widgets::EdgePoint); the origin for an unknown name.
    engine::Vec2 GetTabPoint(const std::string& name, engine::Vec2 edge, float multiplier) const;
    const std::string& CurrentTab() const { return current_; }

    engine::Event<const std::string&> OnTabClicked;

private:
    struct Entry {
        std::string name;
        engine::Handle<AdvancedButton> button;
        std::function<void()> onSelect, onDeselect;
        bool blocked = false;
    };
    void Layout();
    Entry* Find(const std::string& name);

    std::vector<Entry> tabs_;
    std::string current_;
};

}  // namespace zaridid
