// IWeighted.h — an item of a weighted random choice (chest items, interstitial rewards, slot
// symbols).
//
//   struct Item : IWeighted { int GetWeight() const override { return w; } ... };
//
// GetWeight() is never negative. ReverseWeight is scratch space that the reverse choice
// writes (m − weight) and leaves behind. The choice itself is not here.
#pragma once

namespace zaridid {

class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual int GetWeight() const = 0;
    virtual int GetReverseWeight() const = 0;
    virtual void SetReverseWeight(int value) = 0;
};

}  // namespace zaridid
