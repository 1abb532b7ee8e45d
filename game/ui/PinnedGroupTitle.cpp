/*
 * Keeps the title of the group being scrolled through at the top of a list, and slides it out as
 * that group ends. Refresh measures the groups, PlacePinnedTitle picks one from plain numbers, and
 * the band is moved to match. Groups must be added from top to bottom, because the index found in
 * the bottoms is also the index into groups_.
 */
#include "game/ui/PinnedGroupTitle.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/Widgets.h"

namespace zaridid {

using engine::GameObject;

PinnedTitlePlace PlacePinnedTitle(std::span<const float> bottoms, float y, float titleHeight) {
    // y is how far the view's top lies below the content's top; it is negative when the list is
    // pulled down past its start, and no title is pinned then.
    if (y < 0) return {};
    for (size_t i = 0; i < bottoms.size(); ++i) {
        if (bottoms[i] <= y) continue;
        const float r = bottoms[i] - y;
        // With bottoms 300 and 700 and a title 60 high, y 260 leaves 40 of the first group, so the
        // title is pushed up 20. At y 300 the second group takes over with no push.
        return {true, int(i), r >= titleHeight ? 0 : titleHeight - r};
    }
    return {};
}

PinnedGroupTitle& PinnedGroupTitle::Build(engine::ScrollRect& list, float height) {
    GameObject& band = Widgets::Panel(list.gameObject(), "PinnedTitle", Skin::PanelInner);
    band.rect.anchorMin = {0, 0};
    band.rect.anchorMax = {1, 0};
    band.rect.offsetMin = {16, 0};
    band.rect.offsetMax = {-16, height};
    // Taps and drags on the band go through to the list under it.
    if (auto* image = band.GetComponent<engine::Image>()) image->raycastTarget = false;
    engine::Text& text = Widgets::Label(band, "Text", "", 46, "accent_cyan", engine::TextAlign::Left);
    text.bold = true;
    text.autoSize = true;
    text.minFontSize = 26;
    text.raycastTarget = false;
    text.gameObject().rect.Stretch(40, 0, 40, 0);
    // On the list, which stays active while the band hides.
    auto& pin = list.gameObject().AddComponent<PinnedGroupTitle>();
    pin.list_ = &list;
    pin.band_ = &band;
    pin.text_ = &text;
    pin.height_ = height;
    band.SetActive(false);
    return pin;
}

void PinnedGroupTitle::AddGroup(GameObject& group, std::string localizedTitle) {
    groups_.push_back({&group, std::move(localizedTitle)});
}

void PinnedGroupTitle::Refresh() {
    engine::ScrollRect* list = list_.Get();
    GameObject* content = list ? list->content.Get() : nullptr;
    if (!content) return;
    const engine::CanvasLayout layout = engine::CanvasLayout::Current();
    const engine::Rect view = engine::Canvas::ResolveRect(list->gameObject(), layout);
    const engine::Rect top = engine::Canvas::ResolveRect(*content, layout);
    const engine::Vec2 unit = engine::Canvas::UnitScale(list->gameObject(), layout);
    // Avoids dividing by zero below, where pixels become the list's own units.
    if (unit.y <= 0) return;

    bottoms_.clear();
    float last = 0;
    for (const Group& g : groups_) {
        GameObject* root = g.root.Get();
        if (root && root->ActiveInHierarchy()) {
            const engine::Rect r = engine::Canvas::ResolveRect(*root, layout);
            if (r.h > 0) last = (r.y + r.h - top.y) / unit.y;
        }
        // A hidden or empty group repeats the bottom before it. It keeps its index but is never
        // chosen, as its bottom is passed together with the previous one.
        bottoms_.push_back(last);
    }
    place_ = PlacePinnedTitle(bottoms_, (view.y - top.y) / unit.y, height_);

    GameObject* bandObj = band_.Get();
    if (!bandObj) return;
    GameObject& band = *bandObj;
    if (band.ActiveSelf() != place_.visible) band.SetActive(place_.visible);
    if (!place_.visible) return;
    // Both edges move by the same amount, so the band keeps its height: 60 high and pushed 20, it
    // spans -20 to 40.
    band.rect.offsetMin.y = -place_.pushUp;
    band.rect.offsetMax.y = height_ - place_.pushUp;
    // The text is set only when the group changes, not on each refresh.
    if (place_.group != shownGroup_) {
        shownGroup_ = place_.group;
        if (engine::Text* t = text_.Get()) t->SetText(groups_[size_t(place_.group)].title);
    }
}

}  // namespace zaridid
