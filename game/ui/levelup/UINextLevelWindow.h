// UINextLevelWindow.h — the offer of the next level and the level-up itself.
//
//   Core::UI()->nextLevelPopup->Show();      // the map's next-level button
//
// Shows "{levelup_popup_level} {level + 1}", the level's reward chest (its contents open in
// the reward details window) and the Next level button, active once the level's missions
// allow it (MissionRules::CanLevelUp). Next level hides the window, levels the planet up
// (LevelUp::Raise) and opens the rank window with the new level and the chest.
//
// Object paths below the root it is built under:
//   NextLevel                         the window
//   NextLevel/Frame/Content/Rank      "{levelup_popup_level} {n}"
//   NextLevel/Frame/Content/Reward    opens the chest's contents
//   NextLevel/Frame/Content/NextLevel the level-up
//   NextLevel/Frame/Content/Cancel
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIBase.h"

namespace zaridid {

struct ChestData;

class UINextLevelWindow : public UIBase {
public:
    static UINextLevelWindow& Build(engine::GameObject& root);

    void Show() override;
    void OnNextLevel();
    // The tutorial keeps the window open: Cancel stops closing it and Close goes. The lock
    // lasts until the window hides (the level-up itself), so a later showing closes again.
    void LockCloseButton();
    // Replaces the chest the level-up hands out, for this showing of the window.
    void SetReward(int chestId);
    engine::Vec2 GetNextlevelButtonPoint() const;

    engine::Event<> OnNextLevelButtonClicked;
    engine::Event<> OnCloseButtonClicked;

    void BindTo(UICore& ui) override;
    void BackAction() override;
    void Hide() override;

    // The chest of the level shown (Gameplay.nextLevelRewardChestid); null when not configured.
    const ChestData* Chest() const { return chest_; }
    bool CloseLocked() const { return locked_; }

protected:
    void Update(float dt) override;

private:
    void OnCancel();
    void OnClose();
    void OnReward();
    // The Next level button follows MissionRules::CanLevelUp: lit and pulsing, or greyed.
    void RefreshNextLevel();

    engine::Text* rank_ = nullptr;
    engine::Text* chestName_ = nullptr;
    engine::Image* chestImage_ = nullptr;
    engine::GameObject* prize_ = nullptr;
    engine::Button* reward_ = nullptr;
    engine::Button* nextLevel_ = nullptr;
    engine::Text* nextLevelLabel_ = nullptr;
    engine::Animator* pulse_ = nullptr;
    engine::Button* cancel_ = nullptr;
    engine::Button* close_ = nullptr;
    const ChestData* chest_ = nullptr;
    bool locked_ = false;
    int shownState_ = -1;  // the Next level state last applied: -1 none, 0 greyed, 1 lit
};

}  // namespace zaridid
