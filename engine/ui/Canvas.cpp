#include "engine/ui/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"

namespace engine {

CanvasLayout CanvasLayout::For(int pixelWidth, int pixelHeight) {
    CanvasLayout l;
    // A size of zero is raised to one pixel, so the scale never becomes zero.
    float w = float(std::max(1, pixelWidth)), h = float(std::max(1, pixelHeight));
    l.window = {0, 0, w, h};
    // The smaller ratio makes the whole reference area fit. A 1920 x 1080 window gives min(1.78,
    // 0.5625) = 0.5625 and a column 607.5 wide starting at x 656.25; a 1080 x 2400 window gives
    // scale 1 and a column 2400 high.
    l.scale = std::min(w / REF_WIDTH, h / REF_HEIGHT);
    float colW = REF_WIDTH * l.scale;
    l.column = {(w - colW) * 0.5f, 0, colW, h};
    return l;
}

CanvasLayout CanvasLayout::Current() {
    if (Engine::Exists())
        if (Renderer* r = Engine::Get().GetRenderer()) return For(r->Width(), r->Height());
    return For(int(REF_WIDTH), int(REF_HEIGHT));
}

namespace {
struct PartsEntry {
    uint32_t generation = 0;
    size_t components = 0;
    bool filled = false;
    UIParts parts;
};
// Indexed by object slot; grows only when objects are made, never on a steady frame.
std::vector<PartsEntry>& PartsTable() {
    static std::vector<PartsEntry> table;
    return table;
}

// While DrawIfChanged writes a frame down: the recorder, and where the last static layer
// that ended outside every clip left the list.
RecordingRenderer* g_recorder = nullptr;
size_t g_staticEnd = 0;

void DrawGraphic(Component* c, Renderer& r, const Rect& rect, float scale, float alpha) {
    if (!c->Enabled()) return;
    // The cast is unchecked: callers pass only components already found to be graphics.
    static_cast<Graphic*>(c)->Draw(r, rect, scale, alpha);
}

void DrawTree(Renderer& r, GameObject& obj, const Rect& parent, Vec2 inherited, float alpha) {
    if (!obj.ActiveSelf()) return;
    Rect rect = obj.rect.Resolve(parent, inherited);
    Vec2 childScale{inherited.x * obj.rect.scale.x, inherited.y * obj.rect.scale.y};
    const UIParts& parts = PartsOf(obj);
    if (CanvasGroup* g = parts.group; g && g->Enabled()) alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    if (alpha <= 0.001f) return;
    if (parts.moreGraphics) {
        for (auto& c : obj.Components())
            if (dynamic_cast<Graphic*>(c.get())) DrawGraphic(c.get(), r, rect, childScale.x, alpha);
    } else {
        for (int i = 0; i < parts.graphicCount; ++i) DrawGraphic(parts.graphics[i], r, rect, childScale.x, alpha);
    }
    bool mask = parts.mask && parts.mask->Enabled();
    if (mask) r.PushClip(rect);
    for (auto& ch : obj.Children()) DrawTree(r, *ch, rect, childScale, alpha);
    if (mask) r.PopClip();
    if (g_recorder && parts.staticLayer && parts.staticLayer->Enabled() && g_recorder->ClipDepth() == 0)
        g_staticEnd = g_recorder->Recorded();
}

// Since the search stops at an enabled canvas, the sortOrder of one nested inside it has no
// effect. A disabled canvas does not stop the search, so canvases below it are still found.
void CollectCanvases(GameObject& obj, std::vector<Canvas*>& out) {
    if (!obj.ActiveSelf()) return;
    if (auto* c = PartsOf(obj).canvas; c && c->Enabled()) {
        out.push_back(c);
        return;  // a nested canvas draws as part of its parent
    }
    for (auto& ch : obj.Children()) CollectCanvases(*ch, out);
}

// The outermost canvas above obj decides which area the chain is laid out in.
Rect RootArea(const GameObject& obj, const CanvasLayout& layout) {
    // Overwritten at each canvas on the way up, so the one left at the end is the outermost.
    const Canvas* canvas = nullptr;
    for (const GameObject* o = &obj; o; o = o->Parent())
        if (auto* c = PartsOf(*o).canvas) canvas = c;
    return canvas && canvas->fullWindow ? layout.window : layout.column;
}

// Resolves from the root down without a temporary list: rect and inherited scale of obj.
void ResolveChain(const GameObject& obj, const Rect& root, float layoutScale, Rect& rect, Vec2& inherited) {
    // The recursion reaches the root first; on return, rect and inherited describe the parent, and
    // the lines below turn them into those of obj.
    if (const GameObject* p = obj.Parent()) {
        ResolveChain(*p, root, layoutScale, rect, inherited);
    } else {
        rect = root;
        inherited = {layoutScale, layoutScale};
    }
    rect = obj.rect.Resolve(rect, inherited);
    inherited = {inherited.x * obj.rect.scale.x, inherited.y * obj.rect.scale.y};
}
}  // namespace

const UIParts& PartsOf(const GameObject& obj) {
    auto& table = PartsTable();
    uint32_t slot = obj.SlotIndex();
    if (slot >= table.size()) table.resize(size_t(slot) + 256);
    PartsEntry& e = table[slot];
    // Components are never removed, so the same object with as many components has the same ones.
    size_t n = obj.Components().size();
    if (e.filled && e.generation == obj.SlotGeneration() && e.components == n) return e.parts;
    e.filled = true;
    e.generation = obj.SlotGeneration();
    e.components = n;
    e.parts = UIParts{};
    for (auto& c : obj.Components()) {
        Component* comp = c.get();
        if (auto* g = dynamic_cast<Graphic*>(comp)) {
            if (e.parts.graphicCount < UIParts::kGraphics)
                e.parts.graphics[e.parts.graphicCount++] = g;
            else
                e.parts.moreGraphics = true;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
            if (!e.parts.group) e.parts.group = group;
        } else if (auto* mask = dynamic_cast<RectMask*>(comp)) {
            if (!e.parts.mask) e.parts.mask = mask;
        } else if (auto* le = dynamic_cast<LayoutElement*>(comp)) {
            if (!e.parts.layoutElement) e.parts.layoutElement = le;
        } else if (auto* canvas = dynamic_cast<Canvas*>(comp)) {
            if (!e.parts.canvas) e.parts.canvas = canvas;
        } else if (auto* layer = dynamic_cast<StaticLayer*>(comp)) {
            if (!e.parts.staticLayer) e.parts.staticLayer = layer;
        }
    }
    return e.parts;
}

// The list is shared and refilled by each call, so a result does not outlast the next one.
// Persistent canvases are gathered first, so at equal sortOrder they are drawn below those of the
// active scene.
const std::vector<Canvas*>& Canvas::Sorted() {
    static std::vector<Canvas*> canvases;  // kept between frames so drawing does not allocate
    canvases.clear();
    if (!Engine::Exists()) return canvases;
    auto& scenes = Engine::Get().Scenes();
    for (Scene* s : {&scenes.PersistentScene(), scenes.ActiveScene()}) {
        if (!s) continue;
        for (auto& root : s->Roots()) CollectCanvases(*root, canvases);
    }
    // Insertion sort: stable, in place (std::stable_sort may take a buffer every frame), and
    // a screen has a handful of canvases.
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t j = i; j > 0 && canvases[j - 1]->sortOrder > canvases[j]->sortOrder; --j)
            std::swap(canvases[j - 1], canvases[j]);
    return canvases;
}

namespace {
void DrawCanvases(Renderer& r, const std::vector<Canvas*>& canvases, const CanvasLayout& layout) {
    for (Canvas* c : canvases) {
        GameObject& root = c->gameObject();
        Rect area = c->fullWindow ? layout.window : layout.column;
        DrawTree(r, root, area, {layout.scale, layout.scale}, 1.0f);
    }
}

// What a renderer showed after the last DrawIfChanged, and the kept static layers. Renderer
// generations are unique across renderers, so a new renderer never passes for an old one.
struct Shown {
    uint32_t generation = 0, epoch = 0;
    int width = 0, height = 0;
    Color clear{};
    bool operator==(const Shown&) const = default;
};

struct FrameMemory {
    RecordingRenderer recorder;
    DrawList lists[2];
    int last = 0;  // lists[last] was drawn last
    bool valid = false;
    Shown shown;
    // The static layers' picture: the calls it holds, for which output.
    DrawList layer;
    TextureId layerTexture = 0;
    Shown layerFor;
    Canvas::FrameCounts counts;
};

FrameMemory& Memory() {
    static FrameMemory memory;
    return memory;
}
}  // namespace

void Canvas::DrawAll(Renderer& r, Color clear) {
    LayoutGroup::RebuildAll();
    const auto& canvases = Sorted();
    CanvasLayout layout = CanvasLayout::For(r.Width(), r.Height());
    r.BeginFrame(clear);
    DrawCanvases(r, canvases, layout);
    r.EndFrame();
    ForgetLastFrame();
}

bool Canvas::DrawIfChanged(Renderer& r, Color clear) {
    LayoutGroup::RebuildAll();
    const auto& canvases = Sorted();
    CanvasLayout layout = CanvasLayout::For(r.Width(), r.Height());
    FrameMemory& m = Memory();
    DrawList& last = m.lists[m.last];
    DrawList& next = m.lists[m.last ^ 1];
    size_t staticEnd = 0;
    // Making a texture may start a new generation of ids in r; the frame is then written
    // down again, so no id of the old generation is drawn.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const uint32_t generation = r.Generation();
        m.recorder.Begin(r, next);
        g_recorder = &m.recorder;
        g_staticEnd = 0;
        DrawCanvases(m.recorder, canvases, layout);
        g_recorder = nullptr;
        staticEnd = g_staticEnd;
        if (r.Generation() == generation) break;
    }
    const Shown now{r.Generation(), r.PictureEpoch(), r.Width(), r.Height(), clear};
    if (m.valid && m.shown == now && next == last) {
        ++m.counts.unchanged;
        return false;
    }

    r.BeginFrame(clear);
    size_t from = 0;
    if (staticEnd > 0) {
        if (m.layerTexture && m.layerFor == now && m.layer.Size() == staticEnd && next.SamePrefix(m.layer, staticEnd)) {
            r.DrawTexture(m.layerTexture, {}, layout.window, Color{});
            ++m.counts.layersUsed;
            from = staticEnd;
        } else if (m.valid && m.shown == now && next.SamePrefix(last, staticEnd)) {
            // The same for a second frame: worth keeping. A size that lasts one frame
            // (a window being dragged larger) is not kept.
            next.Replay(r, 0, staticEnd);
            from = staticEnd;
            m.layerTexture = r.KeepFrame();
            if (m.layerTexture) {
                m.layer.AssignPrefix(next, staticEnd);
                m.layerFor = now;
                ++m.counts.layersKept;
            }
        }
    }
    next.Replay(r, from, next.Size());
    r.EndFrame();
    // Kept as written down: when drawing started a new generation, the next frame draws.
    m.shown = now;
    m.valid = true;
    m.last ^= 1;
    ++m.counts.drawn;
    return true;
}

void Canvas::ForgetLastFrame() { Memory().valid = false; }

const Canvas::FrameCounts& Canvas::Counts() { return Memory().counts; }

Rect Canvas::ResolveRect(const GameObject& obj, const CanvasLayout& layout) {
    Rect rect;
    Vec2 inherited;
    ResolveChain(obj, RootArea(obj, layout), layout.scale, rect, inherited);
    return rect;
}

Vec2 Canvas::UnitScale(const GameObject& obj, const CanvasLayout& layout) {
    Vec2 s{layout.scale, layout.scale};
    // Scales only multiply, so the walk can go upwards: layout scale 0.5 with an object at 2 under
    // a parent at 0.5 gives 0.5.
    for (const GameObject* o = &obj; o; o = o->Parent()) s = {s.x * o->rect.scale.x, s.y * o->rect.scale.y};
    return s;
}

// Undoes the scale: 270 pixels at unit scale 0.5 are 540 local units. An axis scaled to zero or
// below reports 0 instead of dividing.
Vec2 Canvas::LocalSize(const GameObject& obj, const CanvasLayout& layout) {
    Rect r = ResolveRect(obj, layout);
    Vec2 s = UnitScale(obj, layout);
    return {s.x > 0 ? r.w / s.x : 0, s.y > 0 ? r.h / s.y : 0};
}

Vec2 Canvas::PixelToLocal(const GameObject& obj, Vec2 pixel, const CanvasLayout& layout) {
    Rect r = ResolveRect(obj, layout);
    Vec2 s = UnitScale(obj, layout);
    return {s.x > 0 ? (pixel.x - r.x) / s.x : 0, s.y > 0 ? (pixel.y - r.y) / s.y : 0};
}

void Canvas::OnEnable() {
    // A zero token means not hooked, so enabling twice does not add a second handler.
    if (!inputToken_) inputToken_ = Engine::Get().onInput.Add([] { EventSystem::ProcessFrame(); });
}

void Canvas::OnDisable() {
    if (inputToken_) Engine::Get().onInput.Remove(inputToken_);
    inputToken_ = 0;
}

// Multiplies on the way up: a group at 0.5 inside one at 0.8 gives 0.4, and an object without
// groups gives 1.
float CanvasGroup::EffectiveAlpha(const GameObject& obj) {
    float alpha = 1;
    for (const GameObject* o = &obj; o; o = o->Parent()) {
        if (!o->ActiveSelf()) return 0;
        if (auto* g = PartsOf(*o).group) {
            alpha *= g->alpha;
            if (g->ignoreParentGroups) {
                // The groups above no longer count, but an inactive ancestor still hides it.
                if (!o->ActiveInHierarchy()) return 0;
                break;
            }
        }
    }
    return alpha;
}

// A group's own interactable flag is checked before ignoreParentGroups, so a group that ignores
// its parents can still block its own widgets.
bool CanvasGroup::AllowsInteraction(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->Parent()) {
        if (auto* g = PartsOf(*o).group) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    }
    return true;
}

}  // namespace engine
