/*
 * Builds a round dot and recolours it between two stored colours as its page comes and goes.
 */
#include "game/ui/PagginatorPoint.h"

#include "game/ui/Palette.h"
#include "game/ui/Widgets.h"

namespace zaridid {

PagginatorPoint& PagginatorPoint::Build(engine::GameObject& parent, std::string name, float size) {
    engine::GameObject& obj = parent.CreateChild(std::move(name));
    obj.rect.SetFixed({0.5f, 0.5f}, {0, 0}, {size, size});
    auto& dot = obj.AddComponent<engine::Image>();
    Skin::Apply(dot, Skin::Dot);
    dot.raycastTarget = false;
    auto& point = obj.AddComponent<PagginatorPoint>();
    point.image = &dot;
    point.activeColor = Palette::Get("accent_lime");
    point.inactiveColor = Palette::Get("text_secondary").WithAlpha(0.45f);
    // Comes after the image and colours are set, since it paints the dimmed state.
    point.SetActive(false);
    return point;
}

void PagginatorPoint::Awake() {
    // Covers a dot made without Build; an image already assigned is kept.
    if (!image) image = gameObject().GetComponent<engine::Image>();
}

void PagginatorPoint::SetActive(bool isActive) {
    active_ = isActive;
    // Colours are applied only here, so a changed activeColor shows at the next call.
    if (engine::Image* i = image.Get()) i->color = isActive ? activeColor : inactiveColor;
}

}  // namespace zaridid
