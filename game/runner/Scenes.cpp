#include "game/runner/Scenes.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/startup/Core.h"
#include "game/ui/GameManager.h"
#include "game/startup/ResetProcess.h"
#include "game/startup/ScenesLoader.h"
#include "game/services/AttributionManager.h"
#include "game/services/RemoteSettingsManager.h"
#include "game/ui/UICore.h"
#include "game/ui/cards/UICardDetailsPopup.h"
#include "game/ui/cards/UICardLevelUpWindow.h"
#include "game/ui/cards/UICardsWindow.h"
#include "game/ui/ads/UIAdWindow.h"
#include "game/ui/ads/UIAdsBoosterWindow.h"
#include "game/ui/ads/UIAdsLoading.h"
#include "game/ui/ads/UIFirstInterstitialPopup.h"
#include "game/ui/HardMoneyBonus.h"
#include "game/ui/UIGame.h"
#include "game/ui/tutorial/TutorialPanel.h"
#include "game/ui/moneybox/UIMoneyBox.h"
#include "game/ui/SaveWarning.h"
#include "game/ui/UILoader.h"
#include "game/ui/levelup/UINextLevelWindow.h"
#include "game/ui/levelup/UIRankLevelUpWindow.h"
#include "game/ui/main/UIManufactureDetailsPopup.h"
#include "game/ui/map/UIRewardedResourcesPopup.h"
#include "game/ui/rewards/UIRewardDetails.h"
#include "game/ui/rewards/UIRewardPopup.h"
#include "game/ui/popups/UINotEnoughMoney.h"
#include "game/ui/popups/UIResourceExchangePopup.h"
#include "game/ui/settings/UIReset.h"
#include "game/ui/settings/UISaveTransfer.h"
#include "game/ui/settings/UISettings.h"
#include "game/ui/settings/UISettingsPopup.h"
#include "game/ui/slots/UISlotMachine.h"
#include "game/ui/social/UIGDPR.h"
#include "game/ui/social/UIInstagramReward.h"
#include "game/ui/social/UIQuit.h"
#include "game/ui/social/UIRateUs.h"
#include "game/ui/store/UIEventOfferPopup.h"
#include "game/ui/store/UIStore.h"
#include "game/ui/store/UITestPurchase.h"

namespace zaridid {

namespace {
// The backdrop fills a wide window around the portrait column and lives for the whole run.
// When the column covers the whole window it is not drawn: the game's own background hides
// it, and a full-window picture is the dearest thing a software frame draws.
class Backdrop : public engine::Component {
protected:
    void Awake() override { engine::Engine::Get().Scenes().DontDestroyOnLoad(&gameObject()); }
    void Update(float) override {
        engine::Image* image = gameObject().GetComponent<engine::Image>();
        if (!image) return;
        engine::CanvasLayout cl = engine::CanvasLayout::Current();
        bool covered = cl.column.x <= cl.window.x + 0.5f && cl.column.y <= cl.window.y + 0.5f &&
                       cl.column.x + cl.column.w >= cl.window.x + cl.window.w - 0.5f &&
                       cl.column.y + cl.column.h >= cl.window.y + cl.window.h - 0.5f;
        if (image->Enabled() == covered) image->SetEnabled(!covered);
    }
};

void BuildFirst(engine::Scene& scene) { scene.CreateObject("Core").AddComponent<Core>(); }

void BuildPreload(engine::Scene& scene) {
    engine::GameObject& backdrop = scene.CreateObject("Backdrop");
    auto& backdropCanvas = backdrop.AddComponent<engine::Canvas>();
    backdropCanvas.fullWindow = true;
    backdropCanvas.sortOrder = -100;
    auto& image = backdrop.AddComponent<engine::Image>();
    image.sprite = "Sprites/UI/backdrop";
    backdrop.AddComponent<Backdrop>();

    engine::GameObject& ui = scene.CreateObject("UI");
    ui.AddComponent<engine::Canvas>();
    // Every rewarded video goes through the ads loading window (built below, drawn above
    // the popups that ask for one).
    UIAdsLoading& video = UIAdsLoading::Build(ui);
    UIGame& game = UIGame::Build(ui, &video);
    UIAdsBoosterWindow::Build(game);
    UICardsWindow::Build(game);
    UIStore::Build(game, &video);
    // The popups the screens open; each starts hidden and binds to its UICore field. Later
    // ones draw over earlier ones: the reward popup over the level-up and details windows.
    UISettingsPopup::Build(ui);
    UISettings::Build(ui);
    UISaveTransfer::Build(ui);
    UIReset::Build(ui);
    UIResourceExchangePopup::Build(ui);
    UIRewardedResourcesPopup::Build(ui, &video);
    UINextLevelWindow::Build(ui);
    UIRankLevelUpWindow::Build(ui);
    UICardDetailsPopup::Build(ui);
    UIManufactureDetailsPopup::Build(ui);
    UICardLevelUpWindow::Build(ui);
    // The developer panel's slot machine, under the reward popup that shows its prizes.
    UISlotMachine::Build(ui);
    UIRewardDetails::Build(ui);
    UIRewardPopup::Build(ui);
    UINotEnoughMoney::Build(ui);
    BuildMoneyBox(ui, &video);
    UIFirstInterstitialPopup::Build(ui);
    UIEventOfferPopup::Build(ui);
    // The tutorial's hands and bubbles point at the windows above, so it draws over them.
    TutorialPanel::Build(ui);
    UIInstagramReward::Build(ui);
    UIRateUs::Build(ui);
    UIGDPR::Build(ui);
    UIQuit::Build(ui);
    // Gems fly over every window that grants them.
    HardMoneyBonus::Build(ui);
    // Over every window that sells something.
    UITestPurchase::Build(ui);
    video.gameObject().SetSiblingIndex(SIZE_MAX);
    UIAdWindow::Build(ui);
    // Over every window: the player must see that the progress is not on the disk.
    SaveWarning::Build(ui);
    UILoader::Build(ui);
    ui.AddComponent<UICore>();

    scene.CreateObject("AttributionManager").AddComponent<AttributionManager>();
    // The remote advertising settings: the defaults now, the data folder's file a frame later.
    scene.CreateObject("RemoteSettingsManager").AddComponent<RemoteSettingsManager>();
}

void BuildGame(engine::Scene& scene) { scene.CreateObject("GameManager").AddComponent<GameManager>(); }
}  // namespace

void RegisterScenes() {
    engine::SceneManager::Register(ScenesLoader::First, BuildFirst);
    engine::SceneManager::Register(ScenesLoader::Preload, BuildPreload);
    engine::SceneManager::Register(ScenesLoader::Game, BuildGame);
    engine::SceneManager::Register(ResetProcess::SceneName, ResetProcess::BuildScene);
}

}  // namespace zaridid
