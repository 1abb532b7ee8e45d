#include "engine/ui/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

CanvasLayout CanvasLayout::For(int pixelWidth, int pixelHeight) {
    CanvasLayout l;
    float w = float(std::max(1, pixelWidth)), h = float(std::max(1, pixelHeight));
    l.window = {0, 0, w, h};
    l.scale = std::min(w / REF_WIDTH, h / REF_HEIGHT);
    float colW = REF_WIDTH * l.scale;
    l.column = {(w - colW) * 0.5f, 0, colW, h};
    return l;
}

namespace {
void DrawTree(Renderer& r, GameObject& obj, const Rect& parent, Vec2 inherited, float alpha) {
    if (!obj.ActiveSelf()) return;
    Rect rect = obj.rect.Resolve(parent, inherited);
    Vec2 childScale{inherited.x * obj.rect.scale.x, inherited.y * obj.rect.scale.y};
    if (auto* group = obj.GetComponent<CanvasGroup>()) alpha *= group->alpha;
    if (alpha <= 0.001f) return;
    for (auto& c : obj.Components()) {
        if (!c->Enabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get())) g->Draw(r, rect, childScale.x, alpha);
    }
    bool clip = obj.GetComponent<RectMask>() != nullptr;
    if (clip) r.PushClip(rect);
    for (auto& ch : obj.Children()) DrawTree(r, *ch, rect, childScale, alpha);
    if (clip) r.PopClip();
}

void CollectCanvases(GameObject& obj, std::vector<Canvas*>& out) {
    if (!obj.ActiveSelf()) return;
    if (auto* c = obj.GetComponent<Canvas>(); c && c->Enabled()) {
        out.push_back(c);
        return;  // a nested canvas draws as part of its parent
    }
    for (auto& ch : obj.Children()) CollectCanvases(*ch, out);
}
}  // namespace

void Canvas::DrawAll(Renderer& r, Color clear) {
    static std::vector<Canvas*> canvases;  // kept between frames so drawing does not allocate
    canvases.clear();
    auto& scenes = Engine::Get().Scenes();
    for (Scene* s : {&scenes.PersistentScene(), scenes.ActiveScene()}) {
        if (!s) continue;
        for (auto& root : s->Roots()) CollectCanvases(*root, canvases);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    CanvasLayout layout = CanvasLayout::For(r.Width(), r.Height());
    r.BeginFrame(clear);
    for (Canvas* c : canvases) {
        GameObject& root = c->gameObject();
        Rect area = c->fullWindow ? layout.window : layout.column;
        DrawTree(r, root, area, {layout.scale, layout.scale}, 1.0f);
    }
    r.EndFrame();
}

Rect Canvas::ResolveRect(const GameObject& obj, const CanvasLayout& layout) {
    std::vector<const GameObject*> chain;
    const Canvas* canvas = nullptr;
    for (const GameObject* o = &obj; o; o = o->Parent()) {
        chain.push_back(o);
        if (auto* c = o->GetComponent<Canvas>()) canvas = c;
    }
    Rect rect = canvas && canvas->fullWindow ? layout.window : layout.column;
    Vec2 inherited{layout.scale, layout.scale};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        rect = (*it)->rect.Resolve(rect, inherited);
        inherited = {inherited.x * (*it)->rect.scale.x, inherited.y * (*it)->rect.scale.y};
    }
    return rect;
}

}  // namespace engine
