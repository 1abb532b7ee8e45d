// PinnedGroupTitle.h — the title of the group a grouped list is scrolled into, held at the
// top of the list until the next group's own title pushes it away.
//
//   auto& pin = PinnedGroupTitle::Build(*list.scroll, 90);      // over the list's viewport
//   pin.AddGroup(*offersGroup, "store_group_offers");            // in list order
//   pin.Refresh();                                               // also every frame by itself
//
// Every frame: y is how far the content is scrolled from its top. Pulled past the top (y < 0)
// the pinned title hides. Otherwise it shows the title of the first shown group, in list
// order, whose bottom edge lies below y; with h the title's height and r that bottom edge −
// y, it sits at the top of the viewport when r ≥ h and is pushed up by h − r when r < h.
// Past the last group's bottom nothing is pinned. Groups that are hidden or empty take no
// room and are skipped.
//
// Object paths below the list's scroll object:
//   <List>/PinnedTitle          the band (hidden while nothing is pinned)
//   <List>/PinnedTitle/Text     the pinned group's title
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace zaridid {

struct PinnedTitlePlace {
    bool visible = false;
    int group = -1;      // index into the bottoms given
    float pushUp = 0;    // how far above its rest position the title sits
    bool operator==(const PinnedTitlePlace&) const = default;
};
// `bottoms`: each group's bottom edge, from the content's top, in list order (a group with no
// height has the bottom of the one before it). `y`: how far the content is scrolled.
PinnedTitlePlace PlacePinnedTitle(std::span<const float> bottoms, float y, float titleHeight);

class PinnedGroupTitle : public engine::Component {
public:
    static PinnedGroupTitle& Build(engine::ScrollRect& list, float height);

    // The title shown while `group` (a child of the list's content) is the current one.
    void AddGroup(engine::GameObject& group, std::string localizedTitle);
    void Refresh();
    const PinnedTitlePlace& Place() const { return place_; }

protected:
    void Update(float dt) override { Refresh(); }

private:
    struct Group {
        engine::Handle<engine::GameObject> root;
        std::string title;
    };
    engine::Handle<engine::ScrollRect> list_;
    engine::Handle<engine::GameObject> band_;
    engine::Handle<engine::Text> text_;
    std::vector<Group> groups_;
    std::vector<float> bottoms_;
    float height_ = 0;
    PinnedTitlePlace place_;
    int shownGroup_ = -2;
};

}  // namespace zaridid
