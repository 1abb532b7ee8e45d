// PagginatorPoint.h — one dot of a page indicator: lit for the page shown, dimmed otherwise.
//
//   PagginatorPoint& dot = PagginatorPoint::Build(dotsRow, "Point_0");   // dimmed at first
//   dot.SetActive(true);                                                 // the page it stands for is shown
//
// SetActive only colours the dot's image (activeColor or inactiveColor); the object stays
// shown either way.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace zaridid {

class PagginatorPoint : public engine::Component {
public:
    // A round dot of `size` reference units.
    static PagginatorPoint& Build(engine::GameObject& parent, std::string name, float size = 28);

    engine::Handle<engine::Image> image;  // the Image on this object when unset
    engine::Color activeColor, inactiveColor;

    void SetActive(bool isActive);
    bool IsActive() const { return active_; }

protected:
    void Awake() override;

private:
    bool active_ = false;
};

}  // namespace zaridid
