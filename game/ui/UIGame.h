// UIGame.h — the main screen: the space backdrop, the top panel, the current page and the
// bottom tab bar.
//
//   UIGame& game = UIGame::Build(uiRoot);
//   game.GetTabBar()->AddTab("Upgrade", icon, "tab_upgrades", [w] { w->Show(); }, [w] { w->Hide(); });
//
// Object paths (below the UI root "UI", in the scene that built it — "Preload" in the game),
// stable for tests, the tutorial and the bot:
//
//   UI/Game/TopPanel/SoftMoney                 soft money bar ("Caption": the amount)
//   UI/Game/TopPanel/HardMoney/Text            hard money
//   UI/Game/TopPanel/Experience/Text           experience
//   UI/Game/TopPanel/Level                     planet level (button; "Label" is the number)
//   UI/Game/TopPanel/Missions/Text             finished / all missions of the level
//   UI/Game/TopPanel/Settings                  settings button
//   UI/Game/Main                               the production page (UIGameMiddlePanelController)
//   UI/Game/Main/StageTabs/Stage<N>            tab of stage resource N ("Label": its amount, "Badge")
//   UI/Game/Main/StageName                     the current stage's name
//   UI/Game/Main/Quantity                      the shared x1 / x10 / x100 / MAX button
//   UI/Game/Main/Stages/Stage<N>/List          stage N's scrolling list
//   UI/Game/Main/Stages/Stage<N>/List/Content/Cell_<k>   the k-th manufacture of stage N (from 1)
//       .../Cell_<k>/Buy, Produce, CollectXp, Name, Experience (count), Resources (cycle bar),
//       Time, Price/Text, Locked (Required, Open), IconFrame/LockIcon
//   UI/Game/Main/LockPanel                     shown over a locked stage: Info, Progress, Open
//   UI/Game/MapPage/Map                        the planet map (UIMap: regions, missions, bubbles)
//   UI/Game/TabBar/<Tab>                       bottom tabs: Ads, Upgrade, Main, Map
//   UI/Game/AdsPage/AdsBooster                 the Ads tab's page (UIAdsBoosterWindow)
//   UI/Game/Effects                            flying reward icons
#pragma once

#include <string>

#include "game/ui/UIBase.h"

namespace zaridid {

class IRewardedVideo;
class TopPanel;
class TabBar;
class UIGameMiddlePanelController;

class UIGame : public UIBase {
public:
    // `rewardedVideo` plays the map's rewarded bubble (none: that bubble cannot be taken).
    static UIGame& Build(engine::GameObject& root, IRewardedVideo* rewardedVideo = nullptr);

    void BindTo(UICore& ui) override;

    // A page's area under the game window, between the top panel and the tab bar.
    static engine::GameObject& AddPageArea(engine::GameObject& gameWindow, std::string name);

    TopPanel* GetTopPanel() const;
    TabBar* GetTabBar() const;
    UIGameMiddlePanelController* GetMiddlePanel() const;
    engine::GameObject* GetExpFXParent() const;

protected:
    // The Upgrade tab's badge: how many exchange levels the stages could buy in a row.
    void Update(float dt) override;

private:
    int upgradeBadge_ = -1;
    engine::Handle<TopPanel> top_;
    engine::Handle<TabBar> tabs_;
    engine::Handle<UIGameMiddlePanelController> middle_;
    engine::Handle<engine::GameObject> fx_;
};

}  // namespace zaridid
