// TutorialPanel.h — the guided first minutes on a planet: the pointing hands, the lab bot's
// speech bubbles, the script that moves from stage to stage, and the gating of the screens.
//
//   TutorialPanel& t = TutorialPanel::Build(uiRoot);          // over every popup
//   t.CheckTutorialConditions();                              // once, as the game screen starts
//   if (t.IsHandActive(0)) tap(t.HandTarget(0));              // where the hand points (pixels)
//
// The stage is the planet's TutorSave: hundreds are the steps (100 … 2500), the units their
// sub-states; only some stages are saved, and a restart re-enters the saved one. From 2600 on
// the tutorial is complete and the overlay switches itself off for that planet. Hand 0 is the
// script's; hand 1 guides the player to a completed mission's reward while the tutorial runs.
// Every event handler the script attaches detaches itself when it acts; the handlers sit in
// named slots, so a step that attaches again replaces the old one.
//
// Object paths below the UI root: Tutorial/Hands/Hand_0, Tutorial/Hands/Hand_1 (the hands),
// Tutorial/Area/Dialog_<n> (the bubbles 0 to 3; Dialog_<n>/Text is the text).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/numbers/BigInt.h"
#include "game/ui/UIBase.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace zaridid {

class MissionSave;
class PlanetSave;
class PlayerData;
class TabBar;
class UIDialog;
class UIManufactureCell;
class UIGameMiddlePanelController;
enum class UIAdsBoosterButtonType;

enum class HandDirection { Left, Right, Up, Down };

class TutorialPanel : public engine::Component, public UIRootMember {
public:
    enum class DialogPositionPresets { Bot = 0, TopOverMissionsHub = 1, TopAboveMissionsHub = 2 };
    static constexpr int kCompleteStage = 2600;
    static constexpr int kSkipStage = 2500;  // the developer panel's skip
    static constexpr int kDialogs = 4, kHands = 2;

    static TutorialPanel& Build(engine::GameObject& uiRoot);
    void BindTo(UICore& ui) override;

    // Set for runs that start every planet with its tutorial done (tests of other screens,
    // the runner's option); the stage is stored without an analytics event.
    static inline bool skipped = false;

    void CheckTutorialConditions();
    void SetTutorialStage(int stageNumber, bool shouldSave);
    void ShowDialog(int dialogIndex, std::string_view text, std::function<void(int)> clickAction,
                    DialogPositionPresets positionPreset = DialogPositionPresets::Bot);
    void HideAllDialogs();
    void SetHandActive(bool active, int index);
    bool IsHandActive(int index) const;
    void HandToPoint(engine::Vec2 pixel, HandDirection direction, int index);
    void SetDialogPosition(int dialogIndex, DialogPositionPresets positionPreset);
    void SetDialogPosition(int dialogIndex, int yPivot, int yOffset);
    void DisableDetailsButtons(bool shouldDisable);
    void CompleteMissionStep(int step);
    void HandleMissionGoalComplited(MissionSave& mission);
    void SetHandOnMission();
    void HandleBoosterButtonClick(UIAdsBoosterButtonType type);

    // For the developer panel: jumps to a stage as if it had been saved there.
    void JumpTo(int stage);

    // What tests and the bot read.
    int LocalStage() const { return _localTutorialStage; }
    int SavedStage() const;
    int MissionStep() const { return completeMissionStep; }
    engine::Vec2 HandTarget(int index) const;
    HandDirection HandPointing(int index) const;
    UIDialog* Dialog(int index) const;
    // A bubble is up that waits for a tap.
    bool WaitsForTap(int index) const;
    bool Running() const;

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    struct Hand {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Image> image;
        engine::Vec2 target{};
        HandDirection direction = HandDirection::Left;
    };
    struct Timer {
        float at = 0;
        int stage = 0;  // acts only while the script is still in this stage
        std::function<void()> action;
    };

    void RunStage();
    void ApplyGates(int stage);
    void After(float seconds, int stage, std::function<void()> action);
    void RunTimers();
    bool HasTimer(int stage) const;
    void PollMissions(PlanetSave& planet);
    void MoveHands(float dt);
    void Log(int stage) const;
    // Gives the card the copies and the player the experience its next level takes, when
    // short of them (the steps that teach a card upgrade).
    static void TopUpForUpgrade(PlanetSave& planet, PlayerData& player, int cardId);
    // Shows the Map tab, which the tutorial kept away until the first mission.
    void RevealMap();

    // Event handlers in named slots (see the header's note).
    template <class... A>
    void Listen(const std::string& slot, engine::Component* owner, engine::Event<A...>& event,
                std::type_identity_t<std::function<void(A...)>> handler) {
        Detach(slot);
        if (!owner) return;
        engine::Handle<engine::Component> source(owner);
        engine::Event<A...>* ev = &event;
        const engine::EventToken token = event.Add(std::move(handler));
        // The owner may be gone by then (a rebuilt cell): only a live one is told.
        slots_[slot] = [source, ev, token] {
            if (source.Get()) ev->Remove(token);
        };
    }
    void Detach(const std::string& slot);
    void DetachAll();

    // The windows and places the script works with (null when not built).
    PlanetSave* Planet() const;
    TabBar* Tabs() const;
    UIGameMiddlePanelController* Page() const;
    UIManufactureCell* Cell(int manufactureId) const;
    void BlockTabs(std::initializer_list<const char*> tabs, bool blocked);
    // The text of "tutorial_phrase_<phrase>" (the key itself without texts).
    static std::string Phrase(int phrase);
    void ShowPhrase(int dialog, int phrase, std::function<void(int)> click = {},
                    DialogPositionPresets preset = DialogPositionPresets::Bot);
    void PointAtTab(const char* tab, engine::Vec2 edge, HandDirection direction);
    // A window the script never points into is open over the game (the settings, consent,
    // rating, quit, the ad stand-in, the welcome-back box...).
    bool WindowAsideShown() const;

    std::vector<Hand> _handObjects;
    engine::Handle<engine::CanvasGroup> _overlayGroup;
    engine::Handle<engine::CanvasGroup> _handGroup;
    engine::Handle<engine::GameObject> _canvasRect;
    std::vector<engine::Handle<UIDialog>> _dialogs;
    float targetAlpha = 0;
    float moveT = 0;
    int _localTutorialStage = 0;
    PlanetSave* planet_ = nullptr;  // whose TutorSave the stages are; checked every frame
    int completeMissionStep = 0;
    float storedSeconds = 0;
    float clock_ = 0;  // game time of the panel, seconds
    std::vector<Timer> timers_;
    std::map<std::string, std::function<void()>> slots_;
    int completedSeen_ = -1;  // active missions with their goals met, last frame
    bool checked_ = false;
    int loggedStage_ = -1;
    int levelAtStep_ = 0;  // the planet's level when the level-up step began
    BigInt collectFrom_;  // stage resource 1 when the produce steps began
};

}  // namespace zaridid
