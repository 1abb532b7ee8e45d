/*
 * Arranges the children of enabled layout groups by writing new anchors and offsets into their
 * rects, so later drawing and hit-testing simply resolve the result. Groups enter a shared
 * registry when enabled; RebuildAll sorts them by depth, records what a pass would read, and
 * returns early if nothing differs from the last settled record. Otherwise it calls Apply on the
 * enabled groups twice, inner to outer and then back. Apply measures children with PreferredSize,
 * aligns them with AlignOffset, writes them with Place and may resize its own object with FitSize.
 * These helpers read the output size through a layout that RebuildAll shares for the length of the
 * pass.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Plain pointers, not owned: a group has to be taken out by OnDisable before it is destroyed.
std::vector<LayoutGroup*>& Registry() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}

// The layout of the pass in progress, so a rebuild reads the output size once.
const CanvasLayout* g_passLayout = nullptr;
// Outside a pass, a direct call to a helper falls back to the current output size.
CanvasLayout PassLayout() { return g_passLayout ? *g_passLayout : CanvasLayout::Current(); }

int Depth(const GameObject& obj) {
    int d = 0;
    for (const GameObject* o = obj.Parent(); o; o = o->Parent()) ++d;
    return d;
}

float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// An object without a parent is measured against the portrait column, turned back from pixels into
// reference units: 540 pixels at scale 0.5 give 1080.
Vec2 ParentLocalSize(const GameObject& obj, const CanvasLayout& layout) {
    if (const GameObject* p = obj.Parent()) return Canvas::LocalSize(*p, layout);
    return {layout.column.w / layout.scale, layout.column.h / layout.scale};
}

// Everything a layout pass reads, written down as words: the groups and their settings,
// the sizes they are laid out in, and their children's places, hints and activity. A pass
// is a function of these; when a pass left them as it found them, the same words next
// frame mean the pass would change nothing, and it is skipped.
class PassInputs {
public:
    void Clear() { words_.clear(); }
    void Add(uint32_t w) { words_.push_back(w); }
    // Compares by bit pattern, so any change of value counts, however small, and a NaN still
    // equals itself and does not force a pass every frame.
    void Add(float f) {
        uint32_t w;
        std::memcpy(&w, &f, sizeof w);
        words_.push_back(w);
    }
    void Add(Vec2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(const void* p) {
        const auto bits = uint64_t(reinterpret_cast<uintptr_t>(p));
        Add(uint32_t(bits));
        Add(uint32_t(bits >> 32));
    }
    void Add(const RectTransform& rt) {
        for (Vec2 v : {rt.anchorMin, rt.anchorMax, rt.offsetMin, rt.offsetMax, rt.pivot, rt.scale}) Add(v);
    }
    bool operator==(const PassInputs& o) const { return words_ == o.words_; }
    void Swap(PassInputs& o) { words_.swap(o.words_); }

private:
    std::vector<uint32_t> words_;
};

// Any new setting or rect field that an Apply reads must be added here too, or changing it alone
// would leave the old layout standing. The casts to uint32_t also pick the overload, since a bool
// or an int would fit several.
void Describe(const LayoutGroup& g, PassInputs& in) {
    in.Add(static_cast<const void*>(&g));
    in.Add(uint32_t(g.Enabled()));
    in.Add(g.padding.left);
    in.Add(g.padding.top);
    in.Add(g.padding.right);
    in.Add(g.padding.bottom);
    in.Add(uint32_t(g.childAlignment) << 1 | uint32_t(g.fitToContent));
    if (auto* line = dynamic_cast<const HorizontalOrVerticalLayoutGroup*>(&g)) {
        in.Add(line->spacing);
        in.Add(uint32_t(line->controlChildWidth) | uint32_t(line->controlChildHeight) << 1 |
               uint32_t(line->childForceExpand) << 2);
    } else if (auto* grid = dynamic_cast<const GridLayoutGroup*>(&g)) {
        in.Add(grid->cellSize);
        in.Add(grid->spacing);
        in.Add(uint32_t(grid->constraintCount));
    }
    const GameObject& self = g.gameObject();
    in.Add(self.rect);
    in.Add(Canvas::LocalSize(self, PassLayout()));
    in.Add(ParentLocalSize(self, PassLayout()));
    in.Add(uint32_t(self.Children().size()));
    for (auto& ch : self.Children()) {
        in.Add(static_cast<const void*>(ch.get()));
        in.Add(uint32_t(ch->ActiveSelf()));
        in.Add(ch->rect);
        if (auto* e = PartsOf(*ch).layoutElement) {
            in.Add(uint32_t(e->Enabled()) << 1 | uint32_t(e->ignoreLayout));
            in.Add(e->preferredWidth);
            in.Add(e->preferredHeight);
            in.Add(e->flexibleWidth);
            in.Add(e->flexibleHeight);
        } else {
            // Marks a child without a layout element; with one, the first word is at most 3, so
            // adding or removing the element always shows.
            in.Add(uint32_t(0xFFFFFFFFu));
        }
    }
}

struct PassMemory {
    PassInputs before, after, settled;
    bool haveSettled = false;
    uint64_t passes = 0;
};
PassMemory& Memory() {
    static PassMemory m;
    return m;
}
}  // namespace

void LayoutGroup::OnEnable() { Registry().push_back(this); }

void LayoutGroup::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void LayoutGroup::RebuildAll() {
    auto& groups = Registry();
    if (groups.empty()) return;
    static std::vector<std::pair<int, LayoutGroup*>> order;  // reused: no allocation once grown
    order.clear();
    for (LayoutGroup* g : groups) order.push_back({Depth(g->gameObject()), g});
    // Deepest first, stable; insertion sort works in place (std::stable_sort may allocate)
    // and the order barely changes between frames.
    for (size_t i = 1; i < order.size(); ++i)
        for (size_t j = i; j > 0 && order[j - 1].first < order[j].first; --j) std::swap(order[j - 1], order[j]);
    CanvasLayout layout = CanvasLayout::Current();
    // Points at a local, so both ways out of this function have to clear it. It is set before the
    // first describe because Describe measures through PassLayout.
    g_passLayout = &layout;
    PassMemory& m = Memory();
    auto describe = [&](PassInputs& in) {
        in.Clear();
        in.Add(layout.scale);
        for (float f : {layout.window.w, layout.window.h, layout.column.x, layout.column.w}) in.Add(f);
        for (auto& [depth, g] : order) {
            in.Add(uint32_t(depth));
            Describe(*g, in);
        }
    };
    describe(m.before);
    if (m.haveSettled && m.before == m.settled) {
        g_passLayout = nullptr;
        return;
    }
    ++m.passes;
    // Deepest first: a fitted inner list has its size before the outer list places it.
    for (auto& [depth, g] : order)
        if (g->Enabled()) g->Apply();
    // Outermost first: sizes an outer group gave its children reach the groups inside them.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (it->second->Enabled()) it->second->Apply();
    // Must use the same order and layout as the first record, so that only rect changes made by
    // the groups can make the two differ. A change typically costs two passes: one that moves
    // things and one that finds them in place.
    describe(m.after);
    // Settled only when the pass moved nothing; otherwise the next frame passes again.
    m.haveSettled = m.after == m.before;
    // Swapping hands the old buffer back for reuse instead of copying the words.
    if (m.haveSettled) m.settled.Swap(m.after);
    g_passLayout = nullptr;
}

uint64_t LayoutGroup::Passes() { return Memory().passes; }

// A preferred size of 0 or more wins; a negative one means unset, and the rect decides. With
// anchors 0 to 1, offsets 10 and -10 and a parent 400 wide, span is 1 and own is -20, giving 380.
float LayoutGroup::PreferredSize(const GameObject& child, int axis) {
    if (auto* e = PartsOf(child).layoutElement) {
        float pref = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (pref >= 0) return pref;
    }
    const RectTransform& rt = child.rect;
    float span = Axis(rt.anchorMax, axis) - Axis(rt.anchorMin, axis);
    float own = Axis(rt.offsetMax, axis) - Axis(rt.offsetMin, axis);
    // Place sets both anchors to the same point, so a child already placed comes through here with
    // the size it was last given, and the walk up to its parent is spared.
    if (span == 0) return own;
    return Axis(ParentLocalSize(child, PassLayout()), axis) * span + own;
}

bool LayoutGroup::Participates(const GameObject& child) {
    if (!child.ActiveSelf()) return false;
    auto* e = PartsOf(child).layoutElement;
    return !(e && e->Enabled() && e->ignoreLayout);
}

Vec2 LayoutGroup::InnerSize() const {
    Vec2 size = Canvas::LocalSize(gameObject(), PassLayout());
    return {std::max(0.0f, size.x - padding.left - padding.right), std::max(0.0f, size.y - padding.top - padding.bottom)};
}

// Pins the child to the parent's top-left corner, so pos and size become plain offsets. Pivot and
// scale stay as they were.
void LayoutGroup::Place(GameObject& child, Vec2 pos, Vec2 size) {
    RectTransform& rt = child.rect;
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.offsetMin = pos;
    rt.offsetMax = pos + size;
}

// The alignment counts row by row in threes: value 5 gives step 2 across and step 1 down. With
// room 300 and used 200, steps 0, 1 and 2 give offsets 0, 50 and 100. Content larger than the room
// gives a negative offset for steps 1 and 2, so it sticks out evenly or at the start.
float LayoutGroup::AlignOffset(int axis, float room, float used) const {
    int index = int(childAlignment);
    int step = axis == 0 ? index % 3 : index / 3;
    return (room - used) * 0.5f * float(step);
}

void LayoutGroup::FitSize(Vec2 content) {
    GameObject& self = gameObject();
    Vec2 parent = ParentLocalSize(self, PassLayout());
    self.rect.SetSizeAlong(0, content.x, parent.x);
    self.rect.SetSizeAlong(1, content.y, parent.y);
}

// One routine serves rows and columns: main is the axis children follow one another on, cross the
// other. The first loop measures, the second places, and both must skip the same children.
void HorizontalOrVerticalLayoutGroup::Apply() {
    const int main = axis_, cross = 1 - axis_;
    const bool controlMain = main == 0 ? controlChildWidth : controlChildHeight;
    const bool controlCross = cross == 0 ? controlChildWidth : controlChildHeight;
    Vec2 inner = InnerSize();
    const float padMain = main == 0 ? padding.left : padding.top;
    const float padCross = cross == 0 ? padding.left : padding.top;

    float total = 0, flexSum = 0, crossMax = 0;
    int count = 0;
    for (auto& ch : gameObject().Children()) {
        if (!Participates(*ch)) continue;
        total += PreferredSize(*ch, main);
        crossMax = std::max(crossMax, controlCross ? Axis(inner, cross) : PreferredSize(*ch, cross));
        if (controlMain) {
            auto* e = PartsOf(*ch).layoutElement;
            float flex = e ? (main == 0 ? e->flexibleWidth : e->flexibleHeight) : 0;
            flexSum += flex > 0 ? flex : (childForceExpand ? 1.0f : 0.0f);
        }
        ++count;
    }
    if (count > 1) total += spacing * float(count - 1);
    // Room left over is shared by weight. With inner 500, three children of 100 and spacing 10,
    // total is 320 and spare 180; weights 2, 1 and 0 without force expand give sizes 220, 160 and
    // 100. Too little room gives spare 0, and children keep their preferred sizes rather than
    // shrink.
    float spare = controlMain && flexSum > 0 ? std::max(0.0f, Axis(inner, main) - total) : 0;

    float pos = padMain + AlignOffset(main, Axis(inner, main), total + spare);
    for (auto& ch : gameObject().Children()) {
        if (!Participates(*ch)) continue;
        float sizeMain = PreferredSize(*ch, main);
        if (spare > 0) {
            auto* e = PartsOf(*ch).layoutElement;
            float flex = e ? (main == 0 ? e->flexibleWidth : e->flexibleHeight) : 0;
            // Has to match the weight counted into flexSum above, or the shares would not add up
            // to spare.
            if (flex <= 0 && childForceExpand) flex = 1;
            sizeMain += spare * flex / flexSum;
        }
        float sizeCross = controlCross ? Axis(inner, cross) : PreferredSize(*ch, cross);
        Vec2 at, size;
        SetAxis(at, main, pos);
        SetAxis(at, cross, padCross + AlignOffset(cross, Axis(inner, cross), sizeCross));
        SetAxis(size, main, sizeMain);
        SetAxis(size, cross, sizeCross);
        Place(*ch, at, size);
        pos += sizeMain + spacing;
    }
    if (fitToContent) {
        Vec2 content = Canvas::LocalSize(gameObject(), PassLayout());
        float padSum = main == 0 ? padding.left + padding.right : padding.top + padding.bottom;
        // Only the main axis is fitted; the cross size stays. If spare was shared out, total plus
        // spare already fills the inner size, so the group keeps its length.
        SetAxis(content, main, total + spare + padSum);
        FitSize(content);
    }
}

int GridLayoutGroup::Columns() const {
    if (constraintCount > 0) return constraintCount;
    float width = InnerSize().x;
    // The extra spacing makes up for the last column having no gap after it: width 540 with cells
    // of 100 and spacing 10 gives 550 / 110 = 5, while width 500 gives 4. The inner max avoids
    // dividing by zero, the outer one keeps Apply from taking a remainder by 0.
    return std::max(1, int(std::floor((width + spacing.x) / std::max(1.0f, cellSize.x + spacing.x))));
}

void GridLayoutGroup::Apply() {
    Vec2 inner = InnerSize();
    int cols = Columns();
    int n = 0;
    for (auto& ch : gameObject().Children())
        if (Participates(*ch)) ++n;
    // Rounds up: 7 children in 3 columns need 3 rows.
    int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    // Fewer children than columns are aligned as the narrower block they really fill.
    int usedCols = std::min(n, cols);
    float usedW = usedCols > 0 ? usedCols * cellSize.x + (usedCols - 1) * spacing.x : 0;
    float usedH = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0;
    float x0 = padding.left + AlignOffset(0, inner.x, usedW);
    float y0 = padding.top + AlignOffset(1, inner.y, usedH);
    int i = 0;
    for (auto& ch : gameObject().Children()) {
        if (!Participates(*ch)) continue;
        // i counts only participating children, so a hidden one leaves no hole. In 3 columns, i =
        // 4 lands in column 1 of row 1.
        int col = i % cols, row = i / cols;
        Place(*ch, {x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y)}, cellSize);
        ++i;
    }
    if (fitToContent) {
        Vec2 content = Canvas::LocalSize(gameObject(), PassLayout());
        // Only the height follows the content, as the column count may depend on the width. y0
        // above came from the old height; the second Apply of the pass aligns again within the new
        // one.
        content.y = usedH + padding.top + padding.bottom;
        FitSize(content);
    }
}

}  // namespace engine
