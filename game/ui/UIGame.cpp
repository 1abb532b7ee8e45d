/*
 * Assembles the main game window and keeps the badge on its upgrades tab up to date. Build creates
 * the backdrop, panels, tab bar and pages, links them, and only then adds the UIGame component
 * that remembers them. The tab callbacks show and hide the pages. Update reads the player's
 * current planet each frame and touches the tab only when the count has changed.
 */
#include "game/ui/UIGame.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GameData.h"
#include "game/startup/Core.h"
#include "game/rules/economy/SoftUpgrades.h"
#include "game/model/PlayerData.h"
#include "game/ui/AdvancedButton.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/main/StageTabs.h"
#include "game/ui/main/TabBar.h"
#include "game/ui/main/TopPanel.h"
#include "game/ui/map/UIMap.h"
#include "game/ui/upgrades/UISoftUpgrades.h"

namespace zaridid {

UIGame& UIGame::Build(engine::GameObject& root, IRewardedVideo* rewardedVideo) {
    using namespace engine;
    GameObject& win = root.CreateChild("Game");
    win.rect.Stretch();

    // The background and planet are created before the panels, which places them behind the lists.
    auto& bg = win.CreateChild("Background").AddComponent<Image>();
    bg.sprite = "Sprites/UI/game_background";
    bg.gameObject().rect.Stretch();

    GameObject& planet = win.CreateChild("Planet");
    planet.rect.SetFixed({0.5f, 0.42f}, {0, 0}, {760, 760});
    auto& planetImage = planet.AddComponent<Image>();
    planetImage.sprite = "Sprites/Planets/planet_1";
    // Behind the lists: a glow of the planet, not a picture competing with the cells.
    planetImage.color.a = 110;
    planetImage.raycastTarget = false;
    // The backdrop and the glow look the same frame after frame: kept in one picture.
    planet.AddComponent<StaticLayer>();

    TopPanel& top = TopPanel::Build(win);
    UIGameMiddlePanelController& middle = UIGameMiddlePanelController::Build(win);
    TabBar& tabs = TabBar::Build(win);

    GameObject& fx = win.CreateChild("Effects");
    fx.rect.Stretch();
    // The middle panel gets its experience target from the top panel and its effects layer from
    // this window, so both must exist by now.
    middle.expTarget = top.ExperienceTarget();
    middle.fxLayer = &fx;

    // The tab callbacks outlive this call, so they copy a pointer to their page; the pages must
    // live as long as the tab bar can call them.
    UIGameMiddlePanelController* page = &middle;
    tabs.AddTab("Main", "Sprites/Resources/r_1", "tab_production", [page] { page->Show(); }, [page] { page->Hide(); });

    GameObject& upgradesArea = AddPageArea(win, "UpgradesPage");
    UISoftUpgrades* upgrades = &BuildSoftUpgradesPage(upgradesArea);
    tabs.AddTab("Upgrade", "Sprites/Icons/soft_big", "tab_upgrades", [upgrades] { upgrades->Show(); },
                [upgrades] { upgrades->Hide(); });
    GameObject& mapArea = AddPageArea(win, "MapPage");
    UIMap* map = &UIMap::Build(mapArea, rewardedVideo);
    tabs.AddTab("Map", "Sprites/Planets/planet_1", "tab_map", [map] { map->Show(); }, [map] { map->Hide(); });
    // The bar reads Ads, Upgrade, Main, Map, Cards, Store from the left as those pages arrive.
    tabs.PlaceBefore("Upgrade", "Main");

    // Added last, when every part it points to has been built.
    auto& game = win.AddComponent<UIGame>();
    game.top_ = &top;
    game.tabs_ = &tabs;
    game.middle_ = &middle;
    game.fx_ = &fx;
    return game;
}

TopPanel* UIGame::GetTopPanel() const { return top_.Get(); }
TabBar* UIGame::GetTabBar() const { return tabs_.Get(); }
UIGameMiddlePanelController* UIGame::GetMiddlePanel() const { return middle_.Get(); }
engine::GameObject* UIGame::GetExpFXParent() const { return fx_.Get(); }

// Other pages can use this to get the same free area; the caller puts its content inside the
// returned object.
engine::GameObject& UIGame::AddPageArea(engine::GameObject& gameWindow, std::string name) {
    engine::GameObject& area = gameWindow.CreateChild(std::move(name));
    area.rect.Stretch(0, 284, 0, 232);  // between the top panel and the tab bar
    return area;
}

void UIGame::BindTo(UICore& ui) { ui.game.Set(this); }

void UIGame::Update(float) {
    PlayerData* player = Core::Player();
    const GameData* config = Core::GameData();
    TabBar* tabs = tabs_.Get();
    // Nothing is counted until the player data, the config and the tab bar are all there, so the
    // badge keeps its last state meanwhile.
    if (!player || !player->Initialized() || !config || !tabs) return;
    PlanetSave* planet = player->PlanetsSave.CurrentPlanet();
    if (!planet) return;
    int count = 0;
    // Adds up the exceeded goals over the planet's stages: stages with 2 and 1 give a badge of 3.
    // A stage whose id has no config entry adds nothing.
    for (const auto& stage : planet->stageResources)
        if (const StageResourceData* data = config->StageResources.GetStageResourceById(stage->id))
            count += SoftUpgrades::ExceededGoals(*data, *stage);
    // Runs every frame, so the text is rebuilt only when the total differs from the one last
    // shown.
    if (count == upgradeBadge_) return;
    upgradeBadge_ = count;
    if (AdvancedButton* tab = tabs->Tab("Upgrade")) {
        tab->SetNotificationText(std::to_string(count));
        // At a total of 0 the text becomes "0" but the badge is switched off.
        tab->SetNotificationActive(count > 0);
    }
}

}  // namespace zaridid
