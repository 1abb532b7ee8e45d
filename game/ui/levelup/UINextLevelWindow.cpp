/*
 * Offers the next level: it shows the rank to be reached and the chest to be won, and lights its
 * button once the missions allow the step. Show fills the parts that Build created, and Update
 * repeats the test while the window is open. A press closes the window, raises the planet's level
 * and passes the chest to the rank window, or hands it out directly when there is none. A lock
 * flag makes cancel, close and back do nothing until the open window is next hidden.
 */
#include "game/ui/levelup/UINextLevelWindow.h"

#include <string>

#include "engine/ui/Animator.h"
#include "game/config/ChestsData.h"
#include "game/config/GameData.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/rules/economy/LevelUp.h"
#include "game/rules/missions/MissionRules.h"
#include "game/startup/Core.h"
#include "game/ui/FlyEffect.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/levelup/UIRankLevelUpWindow.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/rewards/UIRewardDetails.h"

namespace zaridid {

using engine::GameObject;

namespace {
PlanetSave* CurrentPlanet() {
    PlayerData* player = Core::Player();
    return player ? player->PlanetsSave.CurrentPlanet() : nullptr;
}

// The prize does not depend on the level: one gameplay setting names the chest. Null when there is
// no game data or the table lacks that id.
const ChestData* LevelChest() {
    const GameData* data = Core::GameData();
    return data ? data->Chests.GetChestById(data->Gameplay.nextLevelRewardChestid) : nullptr;
}
}  // namespace

void UINextLevelWindow::BindTo(UICore& ui) { ui.nextLevelPopup.Set(this); }

void UINextLevelWindow::Show() {
    UIBase::Show();
    const PlanetSave* planet = CurrentPlanet();
    // The save holds the level already reached and the title shows the next one: level 4 reads as
    // 5. Without a planet it reads as 1.
    const int level = planet ? planet->currentLevel : 0;
    rank_->SetText(popups::Localized("levelup_popup_level") + " " + std::to_string(level + 1));

    // Each showing starts from the configured chest, so a chest given through SetReward lasts only
    // until the next Show and has to be set after it.
    chest_ = LevelChest();
    prize_->SetActive(chest_ != nullptr);
    reward_->gameObject().SetActive(chest_ != nullptr);
    if (chest_) {
        chestImage_->sprite = "Sprites/Chests/chest_" + std::to_string(chest_->id);
        // A chest without a name of its own falls back to a key built from its id, such as
        // "chest_3".
        chestName_->SetText(popups::Localized(chest_->name.empty() ? "chest_" + std::to_string(chest_->id)
                                                                   : chest_->name));
    }
    // Applies a lock made before the window opened; hiding a closed window does not clear it.
    close_->gameObject().SetActive(!locked_);
    cancel_->SetInteractable(!locked_);
    // Matches neither state, so the refresh below applies the button's look even when the state is
    // the same as at the last showing.
    shownState_ = -1;
    RefreshNextLevel();
}

void UINextLevelWindow::Update(float) {
    // A mission finished behind the window (the tutorial, a timer) lights the button at once.
    if (Active()) RefreshNextLevel();
}

void UINextLevelWindow::RefreshNextLevel() {
    const PlanetSave* planet = CurrentPlanet();
    const int state = planet && MissionRules::CanLevelUp(*planet) ? 1 : 0;
    // Update comes here every frame. Without this return the pulse would be told to play each time
    // instead of once per change.
    if (state == shownState_) return;
    shownState_ = state;
    nextLevel_->SetInteractable(state == 1);
    // The dark caption suits the lime face; on the grey disabled face it would vanish.
    nextLevelLabel_->color = Palette::Get(state == 1 ? "background_deep" : "text_secondary");
    if (state == 1 && !ReducedMotion()) {
        pulse_->Play("Pulse");
    } else {
        pulse_->Stop();
        // Stopping may catch the pulse midway, so the size is put back by hand. With reduced
        // motion the enabled button also takes this path and stays still.
        nextLevel_->gameObject().rect.scale = {1, 1};
    }
}

void UINextLevelWindow::OnNextLevel() {
    PlanetSave* planet = CurrentPlanet();
    // Tested again at the press, since the button shows the state of the last refresh. Once Hide
    // has run, a second tap ends here too.
    if (!Active() || !planet || !MissionRules::CanLevelUp(*planet)) return;
    const ChestData* chest = chest_ ? chest_ : LevelChest();
    Hide();
    // Must come before the rank window is shown, which is given the planet's level as it stands
    // after the raise.
    LevelUp::Raise(*planet);
    UICore* ui = Core::UI();
    if (UIRankLevelUpWindow* rank = ui ? ui->rankLevelUpWindow.Get() : nullptr)
        rank->Show(planet->currentLevel, chest);
    else
        UIRankLevelUpWindow::HandOut(chest);  // nothing to celebrate with: the prize and the end at once
    // Listeners hear of it last, when the level is raised and the prize is already with the rank
    // window or handed out.
    OnNextLevelButtonClicked.Raise();
}

// An unknown id changes nothing, so the chest shown before stays.
void UINextLevelWindow::SetReward(int chestId) {
    const GameData* data = Core::GameData();
    const ChestData* chest = data ? data->Chests.GetChestById(chestId) : nullptr;
    if (!chest) return;
    chest_ = chest;
    prize_->SetActive(true);
    reward_->gameObject().SetActive(true);
    chestImage_->sprite = "Sprites/Chests/chest_" + std::to_string(chest_->id);
    chestName_->SetText(popups::Localized(chest_->name.empty() ? "chest_" + std::to_string(chest_->id) : chest_->name));
}

// Gives a zero vector when there is no button.
engine::Vec2 UINextLevelWindow::GetNextlevelButtonPoint() const {
    return nextLevel_ ? Widgets::EdgePoint(nextLevel_->gameObject(), {0, 0}) : engine::Vec2{};
}

// The flag is needed besides the two buttons, because the back action does not go through either
// of them.
void UINextLevelWindow::LockCloseButton() {
    locked_ = true;
    close_->gameObject().SetActive(false);
    cancel_->SetInteractable(false);
}

// Closes without raising the close event, unlike OnClose.
void UINextLevelWindow::OnCancel() {
    if (locked_) return;
    Hide();
}

void UINextLevelWindow::OnClose() {
    if (locked_) return;
    // Raised before the hide, so listeners run while the window is still open.
    OnCloseButtonClicked.Raise();
    Hide();
}

void UINextLevelWindow::BackAction() { OnClose(); }

void UINextLevelWindow::OnReward() {
    UICore* ui = Core::UI();
    if (!chest_ || !ui) return;
    if (UIRewardDetails* details = ui->rewardDetailsPopup.Get()) details->ShowChest(*chest_);
}

void UINextLevelWindow::Hide() {
    if (Active() && close_) {  // (the first, preparing hide comes before the parts are set)
        // A lock holds for one showing only, so the next one starts with its ways out restored.
        locked_ = false;
        close_->gameObject().SetActive(true);
        cancel_->SetInteractable(true);
    }
    UIBase::Hide();
}

UINextLevelWindow& UINextLevelWindow::Build(GameObject& root) {
    using namespace engine;
    auto popup = Widgets::PopupFrame(root, "NextLevel", popups::Localized("nextlevel_title"), {940, 1500});
    GameObject& content = *popup.content;

    Text& rank = Widgets::Label(content, "Rank", "", 92, "accent_lime");
    rank.bold = true;
    rank.gameObject().rect.SetFixed({0.5f, 0}, {0, 70}, {800, 130});

    Text& desc = Widgets::Label(content, "Description", popups::Localized("nextlevel_desc"), 42, "text_secondary");
    desc.wrap = true;
    desc.autoSize = true;
    desc.minFontSize = 30;
    desc.gameObject().rect.SetFixed({0.5f, 0}, {0, 240}, {780, 170});

    // The level's prize: the chest in a well, lit from behind.
    GameObject& prize = Widgets::Panel(content, "Prize", Skin::PanelInner);
    prize.rect.SetFixed({0.5f, 0}, {0, 600}, {700, 480});
    Widgets::Glow(prize, {0.5f, 0}, {0, 200}, {460, 460}, Palette::Get("accent_amber").WithAlpha(0.6f));
    Image& chestImage = Widgets::Picture(prize, "Chest", "", {0.5f, 0}, {0, 200}, {300, 300});
    chestImage.spriteSize = {256, 256};
    Text& chestName = Widgets::Label(prize, "Name", "", 50, "accent_amber");
    chestName.bold = true;
    chestName.autoSize = true;
    chestName.minFontSize = 32;
    chestName.gameObject().rect.SetFixed({0.5f, 1}, {0, -70}, {640, 80});

    auto& reward = Widgets::TextButton(content, "Reward", popups::Localized("nextlevel_rewards_btn"),
                                       ButtonStyle::Secondary, 50);
    reward.gameObject().rect.SetFixed({0.5f, 0}, {0, 945}, {440, Widgets::kButtonHeight});

    // The level-up and the way back, side by side; the level-up beats once it may be pressed.
    auto& cancel = Widgets::TextButton(content, "Cancel", popups::Localized("ui_cancel"), ButtonStyle::Secondary, 50);
    cancel.gameObject().rect.SetFixed({0.5f, 1}, {-250, -95}, {340, Widgets::kButtonHeight});
    auto& next = Widgets::TextButton(content, "NextLevel", popups::Localized("nextlevel_btn"), ButtonStyle::Primary, 56);
    // The pair is balanced around the middle: cancel spans -420 to -80 and this one -40 to 420,
    // which leaves a gap of 40.
    next.gameObject().rect.SetFixed({0.5f, 1}, {190, -95}, {460, Widgets::kButtonHeight});
    auto& pulse = next.gameObject().AddComponent<Animator>();
    // RefreshNextLevel plays "Pulse" by name on this animator, so the clips are added before the
    // window can be shown.
    pulse.AddStandardClips();
    for (Button* b : {&cancel, &next, &reward}) {
        Text& label = *b->gameObject().Find("Label")->GetComponent<Text>();
        label.autoSize = true;
        label.minFontSize = 30;
    }

    auto& w = Widgets::AttachPopup<UINextLevelWindow>(popup);
    w.rank_ = &rank;
    w.chestName_ = &chestName;
    w.chestImage_ = &chestImage;
    w.prize_ = &prize;
    w.reward_ = &reward;
    w.nextLevel_ = &next;
    w.nextLevelLabel_ = next.gameObject().Find("Label")->GetComponent<Text>();
    w.pulse_ = &pulse;
    w.cancel_ = &cancel;
    w.close_ = popup.close;
    // The frame's close button only hides; this one also tells the listeners (the tutorial).
    popup.close->onClick.Clear();
    // The handlers copy the window's address, so they hold no reference to the locals of Build.
    popup.close->onClick.Add([ptr = &w] { ptr->OnClose(); });
    cancel.onClick.Add([ptr = &w] { ptr->OnCancel(); });
    next.onClick.Add([ptr = &w] { ptr->OnNextLevel(); });
    reward.onClick.Add([ptr = &w] { ptr->OnReward(); });
    return w;
}

}  // namespace zaridid
