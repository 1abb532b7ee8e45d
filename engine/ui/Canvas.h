// Canvas.h — the root of a drawn widget tree, and the base of everything that draws.
//
//   auto& root = scene.CreateObject("UI");
//   root.AddComponent<Canvas>().sortOrder = 10;      // drawn above lower orders
//   root.CreateChild("Title").AddComponent<Text>();  // a Graphic
//
// Widgets are laid out in the 1080 x 1920 reference space and scaled to the window: the
// portrait column is always 1080 units wide, centred on wide windows and taller than
// 1920 units on tall ones. A canvas with fullWindow covers the whole window instead (the
// backdrop around the column). Drawing walks each canvas subtree in child order, so a
// later sibling is drawn above an earlier one and is hit first by the pointer.
//
// An enabled canvas also hooks the pointer routing (EventSystem) into the frame, so any
// scene with a canvas reacts to taps; layout groups are applied just before drawing.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class RectMask;
class StaticLayer;

// The UI components of an object, found once and then cached by the object's handle and
// component count, so the per-frame walks (drawing, hit-testing, layout, buttons checking
// their groups) do not search every component of every object again.
struct UIParts {
    static constexpr int kGraphics = 3;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;  // the first one
    RectMask* mask = nullptr;
    LayoutElement* layoutElement = nullptr;
    StaticLayer* staticLayer = nullptr;
    Graphic* graphics[kGraphics]{};
    int graphicCount = 0;          // more than kGraphics: the rest are looked up when drawn
    bool moreGraphics = false;
};
const UIParts& PartsOf(const GameObject& obj);

struct CanvasLayout {
    static constexpr float REF_WIDTH = 1080, REF_HEIGHT = 1920;
    float scale = 1;   // output pixels per reference unit
    Rect window{};     // the whole output, in pixels
    Rect column{};     // the portrait column, in pixels
    static CanvasLayout For(int pixelWidth, int pixelHeight);
    // For the engine's renderer, or the reference size when there is none (headless tests).
    static CanvasLayout Current();
};

// Channel by channel, as tints combine.
inline Color Multiply(Color a, Color b) {
    auto m = [](uint8_t x, uint8_t y) { return uint8_t((unsigned(x) * unsigned(y) + 127) / 255); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// Anything drawn inside a canvas. `rect` is in output pixels; `scale` converts reference
// units (font sizes, corner radii) to pixels.
class Graphic : public Component {
public:
    Color color{};
    // Multiplied into `color` by images: the pressed and disabled looks of buttons.
    Color tint{};
    // Whether the pointer can hit this graphic (decorations on top of a button may opt out).
    bool raycastTarget = true;
    virtual void Draw(Renderer& r, const Rect& rect, float scale, float alpha) = 0;
};

// Draws nothing but takes pointer hits: the touch area of an invisible control.
class HitArea : public Graphic {
public:
    void Draw(Renderer&, const Rect&, float, float) override {}
};

class Canvas : public Component {
public:
    int sortOrder = 0;
    bool fullWindow = false;

    // Draws every active canvas of the loaded scenes, lowest sortOrder first.
    static void DrawAll(Renderer& r, Color clear);
    // The frame loop's drawing: the frame is written down first and drawn only when it
    // differs from the last one drawn into r (or r's textures, size or shown picture
    // changed). Otherwise r is left alone and false returned: the last picture stays.
    // The static layers at the bottom of a frame are kept in a picture of their own once
    // they stayed the same for two frames, and later frames start from it.
    static bool DrawIfChanged(Renderer& r, Color clear);
    // Makes the next DrawIfChanged draw (something else drew into the renderer).
    static void ForgetLastFrame();
    struct FrameCounts {
        uint64_t drawn = 0, unchanged = 0;   // DrawIfChanged calls that drew / left the picture
        uint64_t layersKept = 0, layersUsed = 0;  // static layer pictures made / drawn from
    };
    static const FrameCounts& Counts();
    // The active canvases of the loaded scenes in drawing order (kept between calls).
    static const std::vector<Canvas*>& Sorted();
    // The pixel rectangle of an object as it was laid out for the given output size.
    static Rect ResolveRect(const GameObject& obj, const CanvasLayout& layout);
    // Output pixels per local unit of obj's children: the layout scale times the scales of
    // obj and its ancestors. A child's offsets are in these units.
    static Vec2 UnitScale(const GameObject& obj, const CanvasLayout& layout);
    // obj's size in the units its children's offsets use.
    static Vec2 LocalSize(const GameObject& obj, const CanvasLayout& layout);
    // An output pixel point as an offset from obj's top-left corner, in obj's local units.
    static Vec2 PixelToLocal(const GameObject& obj, Vec2 pixel, const CanvasLayout& layout);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventToken inputToken_ = 0;
};

// Clips the drawing of its subtree, and pointer hits on it, to its own rectangle.
class RectMask : public Component {};

// Marks a subtree that looks the same frame after frame (a backdrop, a planet's glow).
// Everything drawn up to its end, from the frame's first call, is kept in one picture
// (see Canvas::DrawIfChanged) for as long as those calls stay the same.
class StaticLayer : public Component {};

// Multiplies the alpha of its subtree (fades of whole windows) and gates its pointer input.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    // False: the widgets inside still take hits (so taps do not fall through) but ignore them.
    bool interactable = true;
    // False: the subtree is transparent to the pointer.
    bool blocksRaycasts = true;
    // True: the groups above do not apply to this subtree.
    bool ignoreParentGroups = false;

    // The product of the group alphas above and on obj (0 when an object on the way is inactive).
    static float EffectiveAlpha(const GameObject& obj);
    // Whether the groups on obj and above let its widgets react.
    static bool AllowsInteraction(const GameObject& obj);
};

}  // namespace engine
