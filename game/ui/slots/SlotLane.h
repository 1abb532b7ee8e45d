// SlotLane.h — one reel of the slot machine: a column of symbol views that scrolls down,
// slows along a curve and lands a chosen symbol on the pay line with a small bounce.
//
//   SlotLane& lane = reelObject.AddComponent<SlotLane>();   // views "item0".. made at once
//   lane.Layout(240);                                        // each time the reel is shown
//   lane.onFinished = [] { ... };                            // after the bounce
//   lane.Spin(SlotItem::MoneyHard, SlotItem::Spin);          // lands MoneyHard, Spin just below
//
// Coordinates are the reel's own, y upwards from the reel's centre (a view at y is drawn
// y above the centre); the pay line is at targetY. A spin runs `spinTime` seconds after
// `delayTime`: at `spinSpeed`, then for the last `spinEndingTime` along `spinEndingCurve`
// over `endingDistance` (at least 5 a frame, so it always arrives). A view that leaves the
// bottom (minY) goes back on top; the first one to do so once `initTargetTime` has passed
// carries the target symbol, and the view below it the teasing one. The reel stops when
// the target view reaches the pay line, bounces (`bouncingCurve` × the last step ×
// `bouncingPower` over `bouncingTime`) and calls onFinished. While spinning the blurred
// copies show, more the faster the reel moves.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Ease.h"
#include "engine/ui/Image.h"
#include "game/config/GameTypes.h"

namespace zaridid {

// One symbol view: the picture and its blurred copy, both of the same sprite.
class SlotItemUI : public engine::Component {
public:
    engine::Image* picture = nullptr;
    engine::Image* blurred = nullptr;
    SlotItemUI* prevItem = nullptr;  // the view right below on the reel
    SlotItem item = SlotItem::MoneySoft1;
    float y = 0;

    void SetItem(SlotItem symbol);
};

class SlotLane : public engine::Component {
public:
    // Settings.
    float spinTime = 2;
    float spinEndingTime = 0.5f;
    float endingDistance = 200;
    float spinSpeed = 200;
    float bouncingPower = 4;
    float delayTime = 0;
    float initTargetTime = 0;
    float bouncingTime = 0.3f;
    float offsetX = 0;
    engine::Ease spinEndingCurve = engine::Ease::OutCubic;
    // 0 at both ends: the reel dips and comes back.
    std::function<float(float)> bouncingCurve = [](float t) { return -4 * t * (1 - t); };
    std::vector<SlotItem> itemsArray{SlotItem::Creature1, SlotItem::Creature2, SlotItem::MoneyHard,
                                     SlotItem::MoneySoft1, SlotItem::MoneySoft2, SlotItem::Spin};
    float minY = -500, maxY = 500, targetY = -35, itemSize = 150;

    // State.
    bool spinning = false;
    float delayTimer = 0, spinTimer = 0, moveOffset = 0, traveledDistance = 0;
    SlotItem targetItemType = SlotItem::MoneySoft1;
    SlotItem teaseringItem = SlotItem::MoneySoft1;
    SlotItemUI* targetItem = nullptr;
    bool finishedOnTarget = false, bouncing = false;
    float bouncingTimer = 0, bouncingSpeed = 0, bounceOffset = 0;
    size_t lastItemIndex = 0;
    std::vector<SlotItemUI*> items;
    std::function<void()> onFinished;
    // The tick of a view going round and the stop of the reel (with the vibration).
    std::function<void()> onTick, onStop;
    // The symbol pictures; a symbol without one shows nothing.
    std::function<std::string(SlotItem)> iconOf;
    // Picks the random symbols (the screen hands in the game's random source).
    std::function<int(int count)> randomIndex;

    void Spin(SlotItem target);
    void Spin(SlotItem target, SlotItem teasering);
    // Sizes the views to `width` and lays them out around the pay line with random symbols.
    void Layout(float width);
    // The symbol on the pay line now (the view nearest to it).
    SlotItem ShownItem() const;

    // One frame of the reel (Update calls it; tests step it).
    void Step(float dt);

protected:
    void Awake() override;
    void Update(float dt) override { Step(dt); }

private:
    void BuildViews();
    SlotItem RandomItem();
    void Place();
};

}  // namespace zaridid
