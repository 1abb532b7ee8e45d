// Layout.h — vertical, horizontal and grid layout groups, and per-child layout hints.
//
//   auto& list = content.AddComponent<VerticalLayoutGroup>();
//   list.spacing = 24;  list.padding = {32, 32, 32, 32};
//   list.controlChildWidth = true;   // cells as wide as the list
//   list.fitToContent = true;        // the content grows with its cells (scroll views)
//   cell.AddComponent<LayoutElement>().preferredHeight = 220;
//
// A group places its active children (top-left anchored, in its local units) one after
// another; a child keeps its own size unless the group controls that axis. Children with
// a LayoutElement may give a preferred size, a flexible weight for the space left on the
// main axis, or leave the layout altogether. Groups are applied just before drawing and
// before hit-testing (RebuildAll), inner groups first, so a list of fitted cells is right
// in the frame its cells change, and only when something they read changed. Applying is
// arithmetic only: it allocates nothing.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Where children sit when they take less room than the group has.
enum class Align { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1, preferredHeight = -1;  // negative: the child's own size
    float flexibleWidth = 0, flexibleHeight = 0;      // share of the main axis' spare room
};

class LayoutGroup : public Component {
public:
    Padding padding;
    Align childAlignment = Align::UpperLeft;
    // Sets the group's own size along its main axis (a grid: its height) to its content,
    // keeping the pivot in place: a pivot at the top (pivot.y = 0) grows downwards.
    bool fitToContent = false;

    // Places the children now.
    virtual void Apply() = 0;
    // Applies every enabled group of the loaded scenes: inner ones first (so fitted sizes
    // are known), then outer ones first (so stretched sizes reach nested groups).
    // A pass whose inputs are those a pass before left unchanged is skipped: a frame in
    // which nothing moved lays out nothing.
    static void RebuildAll();
    // Passes that applied the groups, since the start.
    static uint64_t Passes();
    // The size a child asks for on one axis (0 = x, 1 = y), in its parent's local units.
    static float PreferredSize(const GameObject& child, int axis);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Inner size (without padding) of this group, in local units.
    Vec2 InnerSize() const;
    static bool Participates(const GameObject& child);
    // Puts a child's top-left corner at pos with the given size, anchored at our top-left.
    static void Place(GameObject& child, Vec2 pos, Vec2 size);
    // Offset of content of `used` size inside `room` for our alignment on one axis.
    float AlignOffset(int axis, float room, float used) const;
    void FitSize(Vec2 content);
};

// Children in a row (horizontal) or a column (vertical), `spacing` apart.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Whether the group sets its children's width / height (else they keep their own).
    bool controlChildWidth = false, controlChildHeight = false;
    // With control of the main axis: children without a flexible weight share the spare room equally.
    bool childForceExpand = false;

    void Apply() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_;  // main axis: 0 = horizontal, 1 = vertical
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

// Equal cells in rows, left to right then top to bottom.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{200, 200};
    Vec2 spacing{0, 0};
    // Columns; 0 fits as many as the width allows.
    int constraintCount = 0;

    void Apply() override;
    int Columns() const;
};

}  // namespace engine
