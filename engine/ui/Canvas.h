// Canvas.h — the root of a drawn widget tree, and the base of everything that draws.
//
//   auto& root = scene.CreateObject("UI");
//   root.AddComponent<Canvas>().sortOrder = 10;      // drawn above lower orders
//   root.CreateChild("Title").AddComponent<Text>();  // a Graphic
//
// Widgets are laid out in the 1080 x 1920 reference space and scaled to the window: the
// portrait column is always 1080 units wide, centred on wide windows and taller than
// 1920 units on tall ones. A canvas with fullWindow covers the whole window instead (the
// backdrop around the column). Drawing walks each canvas subtree in child order.
#pragma once

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

struct CanvasLayout {
    static constexpr float REF_WIDTH = 1080, REF_HEIGHT = 1920;
    float scale = 1;   // output pixels per reference unit
    Rect window{};     // the whole output, in pixels
    Rect column{};     // the portrait column, in pixels
    static CanvasLayout For(int pixelWidth, int pixelHeight);
};

// Anything drawn inside a canvas. `rect` is in output pixels; `scale` converts reference
// units (font sizes, corner radii) to pixels.
class Graphic : public Component {
public:
    Color color{};
    virtual void Draw(Renderer& r, const Rect& rect, float scale, float alpha) = 0;
};

class Canvas : public Component {
public:
    int sortOrder = 0;
    bool fullWindow = false;

    // Draws every active canvas of the loaded scenes, lowest sortOrder first.
    static void DrawAll(Renderer& r, Color clear);
    // The pixel rectangle of an object as it was laid out for the given output size.
    static Rect ResolveRect(const GameObject& obj, const CanvasLayout& layout);
};

// Clips the drawing of its subtree to its own rectangle (scroll views, growing bars).
class RectMask : public Component {};

// Multiplies the alpha of its subtree (fades of whole windows).
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
};

}  // namespace engine
