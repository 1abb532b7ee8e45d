/*
 * Keeps an ordered list of named tabs and the name of the current one, and moves the selection
 * between them. A tap and a call from code both end in Select, which closes the old page, opens
 * the new one and then tells listeners. Adding, hiding or moving a tab ends in Layout, which
 * places the visible buttons by list order, so drawing order can change without shifting them.
 */
#include "game/ui/main/TabBar.h"

#include "game/startup/Core.h"
#include "game/services/Localization.h"
#include "game/ui/AdvancedButton.h"
#include "game/ui/Widgets.h"

namespace zaridid {

using engine::GameObject;

namespace {
constexpr float kBarHeight = 216;
constexpr float kTabHeight = 184;
}  // namespace

TabBar& TabBar::Build(GameObject& parent) {
    GameObject& bar = Widgets::Panel(parent, "TabBar");
    bar.rect.anchorMin = {0, 1};
    bar.rect.anchorMax = {1, 1};
    bar.rect.offsetMin = {0, -kBarHeight};
    bar.rect.offsetMax = {0, 0};
    return bar.AddComponent<TabBar>();
}

AdvancedButton& TabBar::AddTab(const std::string& name, const std::string& icon, const std::string& captionKey,
                               std::function<void()> onSelect, std::function<void()> onDeselect) {
    Localization* loc = Core::Localizator();
    AdvancedButton& button = Widgets::TabButton(gameObject(), name, icon, loc ? loc->Get(captionKey) : captionKey);
    if (engine::Text* label = button._text.Get()) {
        label->autoSize = true;
        label->minFontSize = 22;
        label->maxFontSize = 34;
    }
    // The name is captured by copy because the parameter is a reference that may not outlive this
    // call.
    button.AddListener([this, name] { Select(name); });
    tabs_.push_back({name, &button, std::move(onSelect), std::move(onDeselect), false});
    // The first tab is the current one until another is chosen.
    if (current_.empty()) {
        // Only the button is marked here: neither onSelect nor OnTabClicked runs, so the caller
        // has to show the first page itself.
        current_ = name;
        button.SetActive(true);
    }
    Layout();
    return button;
}

TabBar::Entry* TabBar::Find(const std::string& name) {
    for (Entry& e : tabs_)
        if (e.name == name) return &e;
    return nullptr;
}

AdvancedButton* TabBar::Tab(const std::string& name) const {
    for (const Entry& e : tabs_)
        if (e.name == name) return e.button.Get();
    return nullptr;
}

bool TabBar::IsBlocked(const std::string& name) const {
    for (const Entry& e : tabs_)
        if (e.name == name) return e.blocked;
    return false;
}

engine::Vec2 TabBar::GetTabPoint(const std::string& name, engine::Vec2 edge, float multiplier) const {
    const AdvancedButton* tab = Tab(name);
    return tab ? Widgets::EdgePoint(tab->gameObject(), edge, multiplier) : engine::Vec2{};
}

bool TabBar::Select(const std::string& name) {
    Entry* next = Find(name);
    // The blocked check is needed here as well as on the button, because code can call Select
    // without a tap.
    if (!next || next->blocked || name == current_) return false;
    if (Entry* previous = Find(current_)) {
        if (AdvancedButton* b = previous->button.Get()) b->SetActive(false);
        if (previous->onDeselect) previous->onDeselect();
    }
    // Set after the old page's onDeselect and before the new page's onSelect, so CurrentTab()
    // gives the old name in the first and the new one in the second. The callbacks must not add or
    // move tabs, since next points into tabs_.
    current_ = name;
    if (AdvancedButton* b = next->button.Get()) {
        b->SetActive(true);
        GameObject& obj = b->gameObject();
        obj.SetSiblingIndex(obj.Parent()->Children().size() - 1);
    }
    if (next->onSelect) next->onSelect();
    OnTabClicked.Raise(name);
    return true;
}

// Blocking the current tab does not leave it; it only stops later selections.
void TabBar::Block(const std::string& name, bool blocked) {
    if (Entry* e = Find(name)) {
        e->blocked = blocked;
        if (AdvancedButton* b = e->button.Get()) b->SetInteractable(!blocked);
    }
}

void TabBar::SetTabActive(const std::string& name, bool active) {
    if (Entry* e = Find(name))
        if (AdvancedButton* b = e->button.Get()) b->gameObject().SetActive(active);
    Layout();
}

void TabBar::PlaceBefore(const std::string& name, const std::string& other) {
    auto find = [this](const std::string& n) {
        return std::find_if(tabs_.begin(), tabs_.end(), [&](const Entry& e) { return e.name == n; });
    };
    auto moving = find(name);
    if (moving == tabs_.end() || find(other) == tabs_.end() || name == other) return;
    Entry entry = std::move(*moving);
    tabs_.erase(moving);
    // The target is looked up again because the erase invalidated earlier iterators. With A, B, C,
    // placing C before A gives C, A, B.
    tabs_.insert(find(other), std::move(entry));
    Layout();
}

void TabBar::Layout() {
    size_t shown = 0;
    for (Entry& e : tabs_)
        if (e.button && e.button->gameObject().ActiveSelf()) ++shown;
    if (shown == 0) return;
    // Tabs never grow wider than a comfortable thumb target; a lone tab sits in the middle.
    const float gap = 12, side = 16;
    // Four tabs get (1080 - 32 - 36) / 4 = 253 each and start at x = 16; three would get 341, are
    // capped at 320 and start at x = 48.
    float width = std::min(320.0f, (1080 - 2 * side - gap * float(shown - 1)) / float(shown));
    float total = width * float(shown) + gap * float(shown - 1);
    float x = (1080 - total) / 2;
    for (Entry& e : tabs_) {
        if (!e.button || !e.button->gameObject().ActiveSelf()) continue;
        GameObject& obj = e.button->gameObject();
        obj.rect.anchorMin = obj.rect.anchorMax = {0, 0.5f};
        obj.rect.offsetMin = {x, -kTabHeight / 2};
        obj.rect.offsetMax = {x + width, kTabHeight / 2};
        x += width + gap;
    }
}

}  // namespace zaridid
