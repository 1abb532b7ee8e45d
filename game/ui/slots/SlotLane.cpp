/*
 * Moves a fixed ring of views down the reel and puts each one that drops past minY back on top.
 * Spin only sets up the state; Step then carries it frame by frame through the delay, the steady
 * run, the slowdown, the landing and the bounce, and Place turns the result into rectangles and
 * sprites. Symbols change only as views wrap round, so the target rides in from above.
 * lastItemIndex has to name the topmost view, since the next one to wrap is stacked on it.
 */
#include "game/ui/slots/SlotLane.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace zaridid {

namespace {
const char* ItemName(SlotItem item) {
    switch (item) {
        case SlotItem::MoneySoft1: return "MoneySoft1";
        case SlotItem::MoneySoft2: return "MoneySoft2";
        case SlotItem::Spin: return "Spin";
        case SlotItem::MoneyHard: return "MoneyHard";
        case SlotItem::Creature1: return "Creature1";
        case SlotItem::Creature2: return "Creature2";
    }
    return "?";
}
}  // namespace

// Only records the symbol; the sprite follows when Place next runs.
void SlotItemUI::SetItem(SlotItem symbol) { item = symbol; }

void SlotLane::Awake() { BuildViews(); }

// Runs once, from Awake or the first Layout, and later calls return early. With the default
// settings the count is int(1000 / 150) + 1 = 7, and a later Layout resizes these views without
// adding any.
void SlotLane::BuildViews() {
    if (!items.empty()) return;
    const int count = int((maxY - minY) / itemSize) + 1;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& view = gameObject().CreateChild("item" + std::to_string(i));
        auto& ui = view.AddComponent<SlotItemUI>();
        engine::GameObject& blur = view.CreateChild("Blurred");
        blur.rect.Stretch();
        ui.blurred = &blur.AddComponent<engine::Image>();
        ui.blurred->preserveAspect = true;
        ui.blurred->raycastTarget = false;
        engine::GameObject& pic = view.CreateChild("Picture");
        pic.rect.Stretch();
        ui.picture = &pic.AddComponent<engine::Image>();
        ui.picture->preserveAspect = true;
        ui.picture->raycastTarget = false;
        items.push_back(&ui);
    }
    // Closes the ring: the view below item 0 is the last one. This stays true as views wrap,
    // because item 0 lands right on top of the last item.
    for (size_t i = 0; i < items.size(); ++i) items[i]->prevItem = items[i == 0 ? items.size() - 1 : i - 1];
    lastItemIndex = items.size() - 1;
}

// An empty list gives MoneySoft1, and without a picker the first entry is used. The clamp keeps an
// out-of-range pick inside the list.
SlotItem SlotLane::RandomItem() {
    if (itemsArray.empty()) return SlotItem::MoneySoft1;
    const int n = int(itemsArray.size());
    const int i = randomIndex ? std::clamp(randomIndex(n), 0, n - 1) : 0;
    return itemsArray[size_t(i)];
}

void SlotLane::Layout(float width) {
    BuildViews();
    itemSize = width;
    minY = targetY - 3 * itemSize;
    // Keeps the default proportion of 1000 to 150, so the views already made still fill the range.
    // For width 220 and targetY 0, minY is -660 and item 3 starts at -660 + 3 * 220 = 0, right on
    // the pay line.
    maxY = minY + 1000 * itemSize / 150;
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->y = minY + itemSize * float(i);
        items[i]->SetItem(RandomItem());
    }
    lastItemIndex = items.size() - 1;
    Place();
}

void SlotLane::Spin(SlotItem target) { Spin(target, RandomItem()); }

// Leaves the views where they are and resets the timers and flags. targetItem must be null here,
// or no wrapping view would take the new target.
void SlotLane::Spin(SlotItem target, SlotItem teasering) {
    engine::Log::Debug("GO TEASERING {} {}", ItemName(target), ItemName(teasering));
    targetItemType = target;
    teaseringItem = teasering;
    traveledDistance = 0;
    targetItem = nullptr;
    bouncing = false;
    bouncingTimer = 0;
    finishedOnTarget = false;
    spinTimer = 0;
    delayTimer = 0;
    spinning = true;
}

// On a tie the view earlier in the list wins; a reel without views reports MoneySoft1.
SlotItem SlotLane::ShownItem() const {
    const SlotItemUI* best = nullptr;
    for (const SlotItemUI* v : items)
        if (!best || std::abs(v->y - targetY) < std::abs(best->y - targetY)) best = v;
    return best ? best->item : SlotItem::MoneySoft1;
}

void SlotLane::Step(float dt) {
    moveOffset = 0;
    if (spinning) {
        if (delayTimer < delayTime) {
            delayTimer += dt;
        } else {
            spinTimer = std::clamp(spinTimer + dt, 0.0f, spinTime);
            float step = spinSpeed * dt;
            if (spinTimer >= spinTime - spinEndingTime) {
                const float k = std::clamp(
                    engine::Evaluate(spinEndingCurve,
                                     std::clamp(1 - (spinTime - spinTimer) / spinEndingTime, 0.0f, 1.0f)),
                    0.0f, 1.0f);
                // The step is the curve's distance so far minus that of the previous frame. With
                // the default times, spinTimer 1.75 is halfway through the ending, where OutCubic
                // gives 0.875 and so 175 of the 200 units. Once the curve is flat the difference
                // is 0, and the minimum of 5 keeps the reel moving until the target arrives.
                step = std::clamp(k * endingDistance - traveledDistance, 5.0f, 10000.0f);
                traveledDistance = k * endingDistance;
            }
            // The target would pass the pay line in this frame, so the step is cut to end exactly
            // on it, while the bounce keeps the full step as its strength. With targetY 0, the
            // target at 3 and a step of 5, the reel moves 3 and bouncingSpeed is 5.
            if (targetItem && targetY > targetItem->y - step) {
                bouncingSpeed = step;
                step = targetItem->y - targetY;
                bouncing = true;
                finishedOnTarget = true;
            }
            moveOffset = step;
            for (SlotItemUI* v : items) v->y -= step;
            for (size_t i = 0; i < items.size(); ++i) {
                SlotItemUI* v = items[i];
                if (v->y > minY) continue;
                if (onTick) onTick();
                // Stacked on the topmost view rather than set to a fixed height, so the spacing
                // stays itemSize however far the view fell below minY. All views must have moved
                // before this loop for that to hold.
                v->y = items[lastItemIndex]->y + itemSize;
                lastItemIndex = i;
                if (!targetItem && spinTimer >= initTargetTime) {
                    v->SetItem(targetItemType);
                    targetItem = v;
                    // prevItem was the topmost view until now, so it is normally still above the
                    // visible part when its symbol is swapped.
                    v->prevItem->SetItem(teaseringItem);
                } else {
                    v->SetItem(RandomItem());
                }
            }
            // spinning is cleared before onStop, so the callback already sees a stopped reel.
            if (finishedOnTarget) {
                spinning = false;
                if (onStop) onStop();
            }
        }
    }
    if (bouncing) {
        bouncingTimer += dt;
        // With the default curve the middle of the bounce gives -1, so a last step of 5 and a
        // power of 4 dip the reel by 20. Only the drawing shifts; each view's y stays on its
        // landing position.
        bounceOffset = bouncingCurve(std::clamp(bouncingTimer / bouncingTime, 0.0f, 1.0f)) * bouncingSpeed * bouncingPower;
        if (bouncingTimer >= bouncingTime) {
            bounceOffset = 0;
            bouncing = false;
            if (onFinished) onFinished();
        }
    }
    Place();
}

void SlotLane::Place() {
    // At speed 200 and 60 frames a second the step is about 3.3 and v about 0.06: the blurred copy
    // sits at its minimum of 0.4 and the picture stays near 0.94.
    const float v = std::clamp(moveOffset / 60, 0.0f, 1.0f);
    for (SlotItemUI* view : items) {
        const float x = offsetX != 0 ? std::abs(targetY - view->y) * offsetX : 0;
        // Reel space has y upwards; the UI's goes down.
        view->gameObject().rect.SetFixed({0.5f, 0.5f}, {x, -(view->y + bounceOffset)}, {itemSize, itemSize});
        // An empty name switches both images off, so the symbol leaves a gap on the reel.
        const std::string sprite = iconOf ? iconOf(view->item) : std::string();
        view->picture->sprite = sprite;
        view->blurred->sprite = sprite;
        view->picture->SetEnabled(!sprite.empty());
        view->blurred->SetEnabled(!sprite.empty() && spinning);
        if (spinning) {
            // Opposite insets move the blurred copy by 0.3 of the step without changing its size.
            view->blurred->gameObject().rect.Stretch(0, -moveOffset * 0.3f, 0, moveOffset * 0.3f);
            view->blurred->color = engine::Color{}.WithAlpha(std::clamp(v, 0.4f, 0.7f));
            view->picture->color = engine::Color{}.WithAlpha(std::clamp(1 - v, 0.4f, 1.0f));
        } else {
            view->blurred->gameObject().rect.Stretch();
            view->blurred->color = engine::Color{};
            view->picture->color = engine::Color{};
        }
    }
}

}  // namespace zaridid
