/*
 * Drives the tutorial overlay: speech bubbles, pointing hands and the gates on tabs and buttons
 * that follow the planet's saved stage. CheckTutorialConditions rebuilds all of it from the save
 * and has to run before Update does any work. After that, each frame runs due timers, the stage
 * script, the mission guide and the hand movement, in that order. The script uses hand 0, the
 * mission-reward guide hand 1, which gives way to it. Listeners sit in named slots and delayed
 * actions in timers_, so that a reset or the end of the tutorial can drop them together.
 */
#include "game/ui/tutorial/TutorialPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/model/MissionSave.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/Localization.h"
#include "game/startup/Core.h"
#include "game/ui/GameManager.h"
#include "game/ui/UIAccess.h"
#include "game/ui/UICore.h"
#include "game/ui/AdvancedButton.h"
#include "game/ui/UIGame.h"
#include "game/ui/cards/UICardDetailsPopup.h"
#include "game/ui/main/ManufactureCell.h"
#include "game/ui/main/StageTabs.h"
#include "game/ui/main/TabBar.h"
#include "game/ui/main/TopPanel.h"
#include "game/ui/main/UIManufactureDetailsPopup.h"
#include "game/ui/map/UIMap.h"
#include "game/ui/rewards/UIRewardDetails.h"
#include "game/ui/social/UIRateUs.h"
#include "game/ui/tutorial/TutorialGating.h"
#include "game/ui/tutorial/UIDialog.h"

namespace zaridid {

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr Vec2 kHandSize{150, 150};
// How far the hand bobs away from its target and back, and how fast.
constexpr float kBob = 22, kBobSpeed = 5.5f;
// The hands' fade, in opacity per second.
constexpr float kFade = 4;

const char* HandSprite(HandDirection d) {
    switch (d) {
        case HandDirection::Left: return "Sprites/UI/Tutorial/hand_left";
        case HandDirection::Right: return "Sprites/UI/Tutorial/hand_right";
        case HandDirection::Up: return "Sprites/UI/Tutorial/hand_up";
        case HandDirection::Down: return "Sprites/UI/Tutorial/hand_down";
    }
    return "";
}

// The fingertip is the middle of the side the hand points to; the pivot sits there.
Vec2 Fingertip(HandDirection d) {
    switch (d) {
        case HandDirection::Left: return {0, 0.5f};
        case HandDirection::Right: return {1, 0.5f};
        case HandDirection::Up: return {0.5f, 0};
        case HandDirection::Down: return {0.5f, 1};
    }
    return {0.5f, 0.5f};
}

// Unit vector of the pointing direction on screen (y down).
Vec2 Along(HandDirection d) {
    switch (d) {
        case HandDirection::Left: return {-1, 0};
        case HandDirection::Right: return {1, 0};
        case HandDirection::Up: return {0, -1};
        case HandDirection::Down: return {0, 1};
    }
    return {};
}
}  // namespace

TutorialPanel& TutorialPanel::Build(GameObject& uiRoot) {
    using namespace engine;
    GameObject& root = uiRoot.CreateChild("Tutorial");
    root.rect.Stretch();
    auto& panel = root.AddComponent<TutorialPanel>();
    panel._overlayGroup = &root.AddComponent<CanvasGroup>();

    // The bubbles sit between the top panel and the tab bar.
    GameObject& area = root.CreateChild("Area");
    area.rect.Stretch(0, 284, 0, 232);
    panel._canvasRect = &area;
    for (int i = 0; i < kDialogs; ++i) {
        // 0 and 1 talk in the lower half of the screen (over the level-up window's buttons,
        // not its chest); 2 and 3 are placed by preset.
        const bool card = i < 2;
        UIDialog& d = UIDialog::Build(area, "Dialog_" + std::to_string(i), card ? UIDialog::Look::Card : UIDialog::Look::Wide);
        d.ID = i;
        // Only the card bubbles get their place here; the wide ones are placed by ShowDialog each
        // time they are shown.
        if (card) d.gameObject().rect.SetFixed({0.5f, 0.5f}, {0, 260}, {900, 580});
        panel._dialogs.emplace_back(&d);
    }

    GameObject& hands = root.CreateChild("Hands");
    hands.rect.Stretch();
    auto& group = hands.AddComponent<CanvasGroup>();
    // The hands lie over the very buttons they point at, so taps have to pass through them.
    group.blocksRaycasts = false;
    group.alpha = 0;
    // One opacity is shared by all hands; MoveHands fades it and SetHandActive sets its goal.
    panel._handGroup = &group;
    for (int i = 0; i < kHands; ++i) {
        GameObject& h = hands.CreateChild("Hand_" + std::to_string(i));
        auto& image = h.AddComponent<Image>();
        image.raycastTarget = false;
        // Must agree with the direction stored in the Hand below, because HandToPoint changes the
        // picture only when the direction changes.
        image.sprite = HandSprite(HandDirection::Left);
        h.rect.SetFixed({0, 0}, {0, 0}, kHandSize);
        h.SetActive(false);
        panel._handObjects.push_back(Hand{&h, &image, {}, HandDirection::Left});
    }
    return panel;
}

void TutorialPanel::BindTo(UICore& ui) { ui.tutorial.Set(this); }

int TutorialPanel::SavedStage() const {
    const PlanetSave* p = Planet();
    return p ? p->TutorSave.tutorialStage : 0;
}

// The object's active state counts too: Update switches it off once the tutorial is complete.
bool TutorialPanel::Running() const {
    const PlanetSave* p = Planet();
    return p && !p->TutorSave.IsTutorialComplite() && gameObject().ActiveSelf();
}

PlanetSave* TutorialPanel::Planet() const { return ReadyPlanet(); }

// Looked up on each call and null until the game window exists, so callers test the result.
TabBar* TutorialPanel::Tabs() const {
    UICore* ui = Core::UI();
    UIGame* game = ui ? ui->game.Get() : nullptr;
    return game ? game->GetTabBar() : nullptr;
}

UIGameMiddlePanelController* TutorialPanel::Page() const {
    UICore* ui = Core::UI();
    return ui ? ui->gameplayWindow.Get() : nullptr;
}

UIManufactureCell* TutorialPanel::Cell(int manufactureId) const {
    UIGameMiddlePanelController* page = Page();
    return page ? page->GetManufactureCell(1, manufactureId) : nullptr;
}

// Takes the stage from the save, not the script's local one. Parts of the UI that do not exist are
// skipped and are not caught up later unless this runs again.
void TutorialPanel::ApplyGates(int stage) {
    const TutorialGates g = TutorialGates::For(stage);
    UICore* ui = Core::UI();
    if (TabBar* tabs = Tabs()) {
        tabs->SetTabActive("Main", g.mainTab);
        tabs->SetTabActive("Map", g.map);
        tabs->SetTabActive("Ads", g.adsTab);
        tabs->SetTabActive("Upgrade", g.upgradeTab);
        tabs->SetTabActive("Store", g.storeTab);
        tabs->SetTabActive("Cards", g.cardsTab);
    }
    if (UIGame* game = ui ? ui->game.Get() : nullptr)
        if (TopPanel* top = game->GetTopPanel()) {
            top->SetGoToStoreButtonActive(ProductType::MoneySoft, g.upgradeTab);
            top->SetGoToStoreButtonActive(ProductType::MoneyHard, g.storeTab);
            top->SetGoToStoreButtonActive(ProductType::MoneyExperience, g.storeTab);
        }
    // Order matters here: this sets the buttons of manufactures 1 to 3 alike, then the line below
    // opens the first again. At stage 1600 detailsButtons is false and firstDetailsButton true, so
    // only manufacture 1 ends up open.
    DisableDetailsButtons(!g.detailsButtons);
    if (g.firstDetailsButton)
        if (UIManufactureCell* c = Cell(1)) c->SetDetailsButtonInteractable(true);
    if (ui) {
        if (UICardDetailsPopup* card = ui->cardDetailsPopup.Get()) card->BlockStoreButton(!g.popupStoreButtons);
        if (UIManufactureDetailsPopup* m = ui->manufactureDetailsPopup.Get()) m->BlockStoreButton(!g.popupStoreButtons);
    }
    if (UIGameMiddlePanelController* page = Page()) page->LeaveFirstTabActive(g.firstStageTabOnly);
}

// The single way to start, restart or jump. It clears whatever an earlier run left behind, so it
// may be called at any stage and any number of times.
void TutorialPanel::CheckTutorialConditions() {
    PlanetSave* planet = Planet();
    if (!planet) return;
    // Written to the save before the stage is read below, so a skipped tutorial is complete after
    // a restart as well.
    if (skipped && !planet->TutorSave.IsTutorialComplite()) planet->TutorSave.tutorialStage = kCompleteStage;
    // Taken every time: after a reset of progress the planet is a new one.
    planet_ = planet;
    // Listeners and timers of the old run go before the new stage is set; otherwise their
    // callbacks could still push the script on from where it used to be.
    DetachAll();
    timers_.clear();
    HideAllDialogs();
    for (int i = 0; i < kHands; ++i) SetHandActive(false, i);
    int s = planet->TutorSave.tutorialStage;
    // Stages a restart cannot resume as they are go back to their step's beginning: 601 only
    // waits out a bubble that is gone, and 1802 waits for a page the player has left.
    if (s == 601) s = 600;
    if (s == 1802) s = 1702;
    // The step back is local: the save keeps 601 or 1802 until SetTutorialStage next saves.
    _localTutorialStage = s;
    // Update may have switched the object off at the end of an earlier run. If the tutorial is
    // complete, the next working Update switches it off again.
    gameObject().SetActive(true);
    checked_ = true;
    ApplyGates(planet->TutorSave.tutorialStage);

    completeMissionStep = 0;
    // -1 means not counted yet: the first poll only records the number, so missions finished
    // before this point do not count as new. The line below covers the first active mission if it
    // is already complete.
    completedSeen_ = -1;
    const auto& active = planet->missions.activeMissions;
    if (!active.empty() && active.front()->isCompleted && !planet->TutorSave.IsTutorialComplite()) CompleteMissionStep(1);
}

// Without saving, only the script moves on, and a restart resumes from the last saved stage.
// Analytics hears of saved stages only.
void TutorialPanel::SetTutorialStage(int stageNumber, bool shouldSave) {
    _localTutorialStage = stageNumber;
    if (!shouldSave) return;
    if (AnalyticsManager* a = Core::Context().Analytics()) a->SendTutorialEvent(stageNumber);
    if (PlanetSave* p = Planet()) p->TutorSave.tutorialStage = stageNumber;
}

// Writes the save first, because CheckTutorialConditions takes the stage from there. No analytics
// event is sent.
void TutorialPanel::JumpTo(int stage) {
    if (PlanetSave* p = Planet()) p->TutorSave.tutorialStage = stage;
    CheckTutorialConditions();
}

// Null both for an index out of range and for a bubble that has been destroyed.
UIDialog* TutorialPanel::Dialog(int index) const {
    return index >= 0 && index < int(_dialogs.size()) ? _dialogs[size_t(index)].Get() : nullptr;
}

bool TutorialPanel::WaitsForTap(int index) const {
    UIDialog* d = Dialog(index);
    return d && d->Shown() && !d->OnDialogClick.Empty();
}

// Reuses the bubble for each new line. With a click action the bubble answers exactly one tap;
// without one it is shown with no listener at all, and WaitsForTap is false for it.
void TutorialPanel::ShowDialog(int dialogIndex, std::string_view text, std::function<void(int)> clickAction,
                               DialogPositionPresets positionPreset) {
    UIDialog* d = Dialog(dialogIndex);
    if (!d) return;
    if (dialogIndex >= 2) SetDialogPosition(dialogIndex, positionPreset);
    d->Show();
    d->SetText(text);
    // The previous line's action must not fire on a tap meant for this one.
    d->OnDialogClick.Clear();
    if (!clickAction) return;
    // The token is known only after Add returns, yet the listener needs it to remove itself.
    // Sharing it on the heap lets the stored copy of the lambda see the value assigned afterwards.
    auto token = std::make_shared<engine::EventToken>(0);
    engine::Handle<UIDialog> handle(d);
    *token = d->OnDialogClick.Add([handle, token, clickAction](int id) {
        // Removed before the action runs, since the action may well show the next line in this
        // same bubble with a listener of its own.
        if (UIDialog* self = handle.Get()) self->OnDialogClick.Remove(*token);
        clickAction(id);
    });
}

std::string TutorialPanel::Phrase(int phrase) {
    const std::string key = "tutorial_phrase_" + std::to_string(phrase);
    Localization* loc = Core::Localizator();
    // Without a localization service the key itself is shown, for phrase 7 "tutorial_phrase_7".
    return loc ? loc->Get(key) : key;
}

void TutorialPanel::ShowPhrase(int dialog, int phrase, std::function<void(int)> click, DialogPositionPresets preset) {
    ShowDialog(dialog, Phrase(phrase), std::move(click), preset);
}

void TutorialPanel::HideAllDialogs() {
    for (auto& h : _dialogs)
        if (UIDialog* d = h.Get()) d->Hide();
}

void TutorialPanel::SetDialogPosition(int dialogIndex, DialogPositionPresets positionPreset) {
    switch (positionPreset) {
        case DialogPositionPresets::Bot: SetDialogPosition(dialogIndex, 0, 0); break;
        case DialogPositionPresets::TopOverMissionsHub: SetDialogPosition(dialogIndex, 1, 550); break;
        case DialogPositionPresets::TopAboveMissionsHub: SetDialogPosition(dialogIndex, 1, 370); break;
    }
}

// With a height of 330, pivot 1 and offset 550 give anchorY 0 and a bubble from 550 to 880 below
// the area's top; pivot 0 and offset 0 give anchorY 1 and a bubble from -330 to 0, resting on the
// bottom edge. The width always spans the area less 20 units on each side.
void TutorialPanel::SetDialogPosition(int dialogIndex, int yPivot, int yOffset) {
    UIDialog* d = Dialog(dialogIndex);
    if (!d) return;
    engine::RectTransform& r = d->gameObject().rect;
    const Vec2 size = r.SizeDelta();
    // 330 stands in while the bubble has no height of its own.
    const float height = size.y > 0 ? size.y : 330;
    // The engine's y grows downwards: pivot 1 is the top edge here, 0 the bottom one.
    const float anchorY = yPivot == 1 ? 0.0f : 1.0f;
    r.pivot = {0.5f, anchorY};
    r.anchorMin = {0, anchorY};
    r.anchorMax = {1, anchorY};
    const float y = yPivot == 1 ? float(yOffset) : -float(yOffset);
    r.offsetMin = {20, y - height * anchorY};
    r.offsetMax = {-20, y + height * (1 - anchorY)};
}

void TutorialPanel::SetHandActive(bool active, int index) {
    if (index < 0 || index >= int(_handObjects.size())) return;
    if (GameObject* h = _handObjects[size_t(index)].root.Get(); h && h->ActiveSelf() != active) h->SetActive(active);
    // Only hand 0 steers the shared opacity; for hand 1 MoveHands raises it separately.
    if (index == 0) targetAlpha = active ? 1.0f : 0.0f;
}

bool TutorialPanel::IsHandActive(int index) const {
    if (index < 0 || index >= int(_handObjects.size())) return false;
    const GameObject* h = _handObjects[size_t(index)].root.Get();
    return h && h->ActiveInHierarchy();
}

// Only records the target in screen pixels. MoveHands does the placing, so this can be called
// every frame to follow a moving target.
void TutorialPanel::HandToPoint(Vec2 pixel, HandDirection direction, int index) {
    if (index < 0 || index >= int(_handObjects.size())) return;
    Hand& hand = _handObjects[size_t(index)];
    hand.target = pixel;
    if (hand.direction != direction || hand.image->sprite.empty()) hand.image->sprite = HandSprite(direction);
    hand.direction = direction;
}

Vec2 TutorialPanel::HandTarget(int index) const {
    return index >= 0 && index < int(_handObjects.size()) ? _handObjects[size_t(index)].target : Vec2{};
}

HandDirection TutorialPanel::HandPointing(int index) const {
    return index >= 0 && index < int(_handObjects.size()) ? _handObjects[size_t(index)].direction : HandDirection::Left;
}

void TutorialPanel::MoveHands(float dt) {
    moveT += dt;
    const engine::CanvasLayout layout = engine::CanvasLayout::Current();
    // The sine is shifted from -1..1 to 0..1, so the hand moves between 0 and 22 units away from
    // the target and never past it.
    const float bob = kBob * (0.5f + 0.5f * std::sin(moveT * kBobSpeed));
    for (Hand& hand : _handObjects) {
        GameObject* obj = hand.root.Get();
        if (!obj || !obj->ActiveSelf() || !obj->Parent()) continue;
        // Converted again each frame, so the hand stays on its target when the canvas layout
        // changes.
        Vec2 local = engine::Canvas::PixelToLocal(*obj->Parent(), hand.target, layout);
        // Backs away from the target and comes back to it, fingertip first.
        const Vec2 along = Along(hand.direction);
        local = {local.x - along.x * bob, local.y - along.y * bob};
        // With the pivot at the fingertip, the position set below is the point the finger touches,
        // whichever way the hand faces.
        obj->rect.pivot = Fingertip(hand.direction);
        obj->rect.SetFixed({0, 0}, local, kHandSize);
    }
    if (engine::CanvasGroup* g = _handGroup.Get()) {
        // At 4 per second a full fade takes a quarter of a second; min and max below stop it
        // exactly at the goal.
        const float step = kFade * dt;
        if (g->alpha < targetAlpha) g->alpha = std::min(targetAlpha, g->alpha + step);
        else if (g->alpha > targetAlpha) g->alpha = std::max(targetAlpha, g->alpha - step);
        // Hand 1 shows by itself while hand 0 is away.
        if (targetAlpha == 0 && IsHandActive(1)) g->alpha = std::min(1.0f, g->alpha + 2 * step);
    }
}

void TutorialPanel::DisableDetailsButtons(bool shouldDisable) {
    for (int id : {1, 2, 3})
        if (UIManufactureCell* c = Cell(id)) c->SetDetailsButtonInteractable(!shouldDisable);
}

// Delays are measured on clock_, which advances only in a working Update, so they stand still
// while the tutorial does. The action runs only if the script is still at `stage` when the time
// comes; a negative stage means any.
void TutorialPanel::After(float seconds, int stage, std::function<void()> action) {
    timers_.push_back(Timer{clock_ + seconds, stage, std::move(action)});
}

bool TutorialPanel::HasTimer(int stage) const {
    return std::any_of(timers_.begin(), timers_.end(), [stage](const Timer& t) { return t.stage == stage; });
}

// Works by index and reads the size anew each time, because an action may add timers or clear the
// list. The index stays put after an erase, as the next timer has moved into that place.
void TutorialPanel::RunTimers() {
    for (size_t i = 0; i < timers_.size();) {
        if (timers_[i].at > clock_) {
            ++i;
            continue;
        }
        // Moved out and erased before it runs, so the action cannot run twice or lose its storage
        // when the list changes under it.
        Timer t = std::move(timers_[i]);
        timers_.erase(timers_.begin() + std::ptrdiff_t(i));
        // A timer of a stage the script has left by another way has nothing left to do.
        if ((t.stage < 0 || t.stage == _localTutorialStage) && t.action) t.action();
    }
}

// The slot is emptied before its remover runs, so a nested call for the same name finds nothing.
// DetachAll passes the map's own key, so `slot` must not be read after the erase. An unknown name
// does nothing.
void TutorialPanel::Detach(const std::string& slot) {
    auto it = slots_.find(slot);
    if (it == slots_.end()) return;
    std::function<void()> remove = std::move(it->second);
    slots_.erase(it);
    if (remove) remove();
}

void TutorialPanel::DetachAll() {
    while (!slots_.empty()) Detach(slots_.begin()->first);
}

// The listeners capture this panel, so none may stay behind on objects that outlive it.
void TutorialPanel::OnDestroy() { DetachAll(); }

void TutorialPanel::Log(int stage) const { engine::Log::Debug("Stage: {}", stage); }

// ---- the mission-reward guide (hand 1) ----

void TutorialPanel::PollMissions(PlanetSave& planet) {
    // Completions are noticed by comparing counts between frames: going from 0 to 1, or from 0 to
    // 2, calls the handler once, while a drop only updates the stored number.
    int completed = 0;
    for (const auto& m : planet.missions.activeMissions)
        if (m->isCompleted) ++completed;
    if (completedSeen_ >= 0 && completed > completedSeen_)
        for (const auto& m : planet.missions.activeMissions)
            if (m->isCompleted) {
                HandleMissionGoalComplited(*m);
                break;
            }
    completedSeen_ = completed;
}

void TutorialPanel::HandleMissionGoalComplited(MissionSave&) {
    UICore* ui = Core::UI();
    UIRewardDetails* details = ui ? ui->rewardDetailsPopup.Get() : nullptr;
    // With the reward window already open the guide goes straight to its button; otherwise it
    // starts at the mission list.
    CompleteMissionStep(details && details->Active() ? 2 : 1);
}

// Step 0 is off, 1 leads the player to the finished mission, 2 points inside the reward window.
// Each step drops the listeners of the others, so it can be entered from any of them, or again
// from itself.
void TutorialPanel::CompleteMissionStep(int step) {
    completeMissionStep = step;
    UICore* ui = Core::UI();
    if (step == 0) {
        Detach("guide.panel");
        Detach("guide.take");
        Detach("guide.close");
        return;
    }
    if (step == 1) {
        Detach("guide.take");
        Detach("guide.close");
        UIMap* map = ui ? ui->map.Get() : nullptr;
        if (!map) return;
        Listen<MissionSave&>("guide.panel", map, map->OnRewardButtonClickedAction, [this](MissionSave& m) {
            // The same event arrives for unfinished missions, which leave the guide where it is.
            if (!m.isCompleted) return;
            Detach("guide.panel");
            HideAllDialogs();
            CompleteMissionStep(2);
        });
        return;
    }
    // Step 2: the reward details window is (about to be) up; point at its reward button.
    Detach("guide.panel");
    // The short delay lets the window open before its button is located. Stage -1 keeps the timer
    // alive whatever the script does meanwhile, hence the fresh checks of step and window inside.
    timers_.push_back(Timer{clock_ + 0.1f, -1, [this] {
        if (completeMissionStep != 2) return;
        UICore* ui = Core::UI();
        UIRewardDetails* details = ui ? ui->rewardDetailsPopup.Get() : nullptr;
        if (!details || !details->Active()) return;
        HandToPoint(details->GetRewardButtonPoint(), HandDirection::Up, 1);
        Listen<>("guide.take", details, details->OnGetRewardButtonClicked, [this] {
            Detach("guide.take");
            Detach("guide.close");
            completeMissionStep = 0;
            PlanetSave* p = Planet();
            // The rating prompt is tied to level 1 with exactly two finished missions at the
            // moment the reward is taken.
            if (p && p->currentLevel == 1 && p->missions.finishedMissions.size() == 2) UIRateUs::Trigger();
        });
        Listen<>("guide.close", details, details->OnCloseButtonClicked, [this] {
            Detach("guide.take");
            Detach("guide.close");
            // Closed without taking the reward, so the guide goes back to pointing at the mission.
            CompleteMissionStep(1);
        });
    }});
}

// Decides anew each frame whether hand 1 is seen, so it hides by itself as soon as hand 0 appears
// or the page changes. Step 1 also hides it behind a popup; step 2 leaves that test out because
// its target lies in the reward window itself.
void TutorialPanel::SetHandOnMission() {
    UICore* ui = Core::UI();
    TabBar* tabs = Tabs();
    const std::string current = tabs ? tabs->CurrentTab() : "";
    bool show = false;
    if (completeMissionStep == 2) {
        show = !IsHandActive(0);
    } else if (completeMissionStep == 1) {
        // The missions are on the Map page: from another page the hand shows the way there.
        UIMap* map = ui ? ui->map.Get() : nullptr;
        const bool hidden = !IsHandActive(0) && !(ui && ui->IsPopupShowing());
        if (hidden && current == "Map" && map) {
            HandToPoint(map->GetMissionItemPanelPoint(0), HandDirection::Left, 1);
            show = true;
        } else if (hidden && (current == "Main" || current == "Upgrade") && tabs && tabs->Tab("Map") &&
                   tabs->Tab("Map")->gameObject().ActiveSelf()) {
            HandToPoint(tabs->GetTabPoint("Map", {0, 1}, 2), HandDirection::Down, 1);
            show = true;
        }
    }
    SetHandActive(show, 1);
}

// The tap that the "booster" slot waited for: it frees the two tabs again and saves stage 1000, so
// a restart does not ask for the tap a second time.
void TutorialPanel::HandleBoosterButtonClick(UIAdsBoosterButtonType) {
    Detach("booster");
    HideAllDialogs();
    SetHandActive(false, 0);
    BlockTabs({"Main", "Upgrade"}, false);
    SetTutorialStage(1000, true);
}

void TutorialPanel::BlockTabs(std::initializer_list<const char*> tabs, bool blocked) {
    if (TabBar* bar = Tabs())
        for (const char* t : tabs) bar->Block(t, blocked);
}

bool TutorialPanel::WindowAsideShown() const {
    const UICore* ui = Core::UI();
    if (!ui) return false;
    // Update lets the overlay step aside for these windows only. A new window that must be usable
    // during the tutorial needs an entry here, or the bubbles stay over it.
    const UIBase* aside[] = {ui->settings.Window(),        ui->settingsWindow.Window(),
                             ui->saveTransfer.Window(),    ui->rateus.Window(),
                             ui->gdpr.Window(),            ui->quit.Window(),
                             ui->reset.Window(),           ui->instagramReward.Window(),
                             ui->adsLoading.Window(),      ui->testPurchase.Window(),
                             ui->adWindow.Window(),        ui->notEnoughHardMoney.Window(),
                             ui->moneyBox.Window(),        ui->rewardedResourcesPopup.Window(),
                             ui->firstInterstitialOfferPopup.Window(), ui->resourceExchangePopup.Window()};
    for (const UIBase* w : aside)
        if (w && w->Active()) return true;
    return false;
}

void TutorialPanel::PointAtTab(const char* tab, Vec2 edge, HandDirection direction) {
    if (TabBar* bar = Tabs()) HandToPoint(bar->GetTabPoint(tab, edge, 4), direction, 0);
    SetHandActive(true, 0);
}

// ---- every frame ----

void TutorialPanel::Update(float dt) {
    PlanetSave* planet = Planet();
    if (!planet || !GameManager::IsGameLoaded || !checked_) return;
    // A different planet object means progress was reset or replaced. Everything is rebuilt from
    // it, and the script starts on the next frame.
    if (planet != planet_) {
        CheckTutorialConditions();
        return;
    }
    clock_ += dt;
    // Reached on the frame after completion, however it came about. Switching the object off ends
    // the work here until CheckTutorialConditions switches it on again.
    if (planet->TutorSave.IsTutorialComplite()) {
        DetachAll();
        timers_.clear();
        HideAllDialogs();
        for (int i = 0; i < kHands; ++i) SetHandActive(false, i);
        gameObject().SetActive(false);
        return;
    }
    // Over such a window the bubbles and hands step aside, and taps reach the window; the
    // script runs on beneath and shows again when it closes.
    if (engine::CanvasGroup* overlay = _overlayGroup.Get()) {
        const bool aside = WindowAsideShown();
        overlay->alpha = aside ? 0 : 1;
        overlay->blocksRaycasts = !aside;
    }
    RunTimers();
    // A timer's action may have just completed the tutorial; the stage script must not run then,
    // and the next frame does the clean-up.
    if (planet->TutorSave.IsTutorialComplite()) return;
    RunStage();
    PollMissions(*planet);
    // Follows RunStage because it yields to hand 0, which the script may just have shown or
    // hidden. MoveHands comes last so that targets set in this frame take effect in it.
    SetHandOnMission();
    MoveHands(dt);
}

}  // namespace zaridid
