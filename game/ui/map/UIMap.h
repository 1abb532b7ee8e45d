// UIMap.h — the planet map: regions that fill as their missions progress, the mission panels
// with their claim buttons, the next-level panel and the two event bubbles.
//
//   UIMap& map = UIMap::Build(pageArea, &rewardedVideo);   // the "Map" page of the main screen
//   map.Show();                                            // schedules the level's missions
//
// Every frame while it is shown: each region's picture shows its mission's progress (opaque
// once complete), each active mission has a numbered marker on its region and a panel with
// its goal, a "{value} / {goal}" bar and, once complete, a Claim button; a panel opens the
// reward details window for its mission, where the reward is taken. The next-level panel
// and button show once the level's missions allow it (the button opens the next-level
// window). The bubbles' clock runs while the map is on screen and no reward or level-up
// window covers it; a tapped free bubble pays at once and its reward flies to the counter, a
// rewarded one opens the rewarded-resources popup.
//
// Object paths below the page it is built under:
//   Map                                   the page (this component)
//   Map/Planet/Region_<id>                region pictures, ids 1..10
//   Map/Planet/Marker_<n>                 the marker of the n-th active mission (from 1)
//   Map/Planet/BubbleFree, BubbleRewarded the event bubbles (buttons)
//   Map/NextLevel                         the next-level panel; NextLevel/Button opens the window
//   Map/AllDone                           shown from the last level on, with no mission left
//   Map/Missions/Panel_<n>                Icon, Number, Goal, Progress (Caption), Claim
//   Map/Missions/Placeholder_<n>          shown in place of an empty slot
#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/rules/map/MapBubbles.h"
#include "game/ui/UIBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace zaridid {

class IRewardedVideo;
class MissionSave;
class UIRewardedResourcesPopup;

class UIMap : public UIBase {
public:
    static constexpr int kSlots = 3;

    static UIMap& Build(engine::GameObject& parent, IRewardedVideo* rewardedVideo = nullptr);

    void Show() override;
    void BindTo(UICore& ui) override;

    // The point of a region on the map (0..512 in both directions, the art's own units).
    static engine::Vec2 RegionPoint(int regionId);
    // Opens the reward details window for the mission in slot `slot` (from 0).
    void OpenMission(int slot);
    void OnNextLevel();
    void TapBubble(bool free);

    // Where the tutorial's guide hand points: the mission panel of `slot` (its Claim button
    // once the mission is complete).
    engine::Vec2 GetMissionItemPanelPoint(int slot) const;
    // The next-level button's centre; whether it is on screen.
    engine::Vec2 GetNextLevelButtonPoint() const;
    bool IsNextLevelButtonShown() const;
    // A mission panel was opened for a mission whose goals are complete (the reward follows
    // in the reward details window), and the next-level button opened the next-level window.
    engine::Event<MissionSave&> OnRewardButtonClickedAction;
    engine::Event<> OnNextlevelButtonClicked;

    MapBubbles& Bubbles() { return bubbles_; }
    // Whether the map counts as seen this frame (the bubbles' clock runs).
    bool MapSeen() const;

    IRewardedVideo* rewardedVideo = nullptr;

protected:
    void Update(float dt) override;

private:
    struct Slot {
        engine::Handle<engine::GameObject> root;
        engine::Image* icon = nullptr;
        engine::Text* goal = nullptr;
        engine::Image* fill = nullptr;
        engine::Text* caption = nullptr;
        engine::Button* claim = nullptr;
        engine::Handle<engine::GameObject> placeholder;
        // What the slot shows now, so its texts are made only when it changes.
        std::string shownId;
        BigInt shownValue;
        uint32_t shownNotation = 0;
    };
    struct Bubble {
        engine::Handle<engine::GameObject> root;
        engine::Image* icon = nullptr;
        engine::Text* amount = nullptr;
    };

    void RefreshSlots();
    void RefreshRegions();
    void RefreshBubbles();
    void PlaceOnRegion(engine::GameObject& obj, int regionId, engine::Vec2 offset = {});
    void Fly(MoneyType money, const BigInt& amount, engine::GameObject& from);

    engine::Handle<engine::GameObject> planet_;
    std::array<engine::Image*, 10> regions_{};
    std::array<engine::Handle<engine::GameObject>, kSlots> markers_;
    std::array<Slot, kSlots> slots_;
    Bubble free_, rewarded_;
    engine::Handle<engine::GameObject> nextLevel_;
    engine::Handle<engine::GameObject> allDone_;
    MapBubbles bubbles_;
};

}  // namespace zaridid
