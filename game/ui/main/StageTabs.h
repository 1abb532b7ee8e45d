// StageTabs.h — the production page: one tab per stage resource, each stage's scrolling list
// of manufacture cells, the shared quantity button and the lock panel of a locked stage.
//
//   auto& page = UIGameMiddlePanelController::Build(gameWindow);   // "Main", a window
//   page.SelectStage(2);                                           // as a tab click does
//   UIManufactureCell* c = page.GetManufactureCell(1, 101);
//
// The cells are made the first frame the configuration and the player data are there (the
// screen itself is built before the configuration is loaded). A tab is locked while the
// planet level is below its first manufacture's unlock level; a stage whose resource is
// still locked shows the lock panel instead of its list. A locked tab reads the level that
// opens it, and a tap on it says so under the tabs. Each stage keeps its own list, so
// its scroll position survives switching tabs; a level-up returns to stage 1, at the top.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UIBase.h"
#include "game/ui/main/ManufactureCell.h"

namespace zaridid {

class AdvancedButton;
struct StageResourceData;
class StageResourceSave;

class UIStageTab : public engine::Component {
public:
    int stageId = 0;
    const StageResourceData* stageResourceData = nullptr;
    engine::Handle<AdvancedButton> button;
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::Image> icon;

    void SetLocked(bool locked);
    bool Locked() const { return locked_; }
    StageResourceSave* Save() const;
    // The planet level that opens the tab (0 when nothing does).
    int OpenLevel() const;
    // Over the tab while it is locked: a tap on it says what opens the tab.
    engine::Handle<engine::GameObject> lockedTap;

protected:
    void Update(float dt) override;

private:
    bool locked_ = false;
    std::string shownCount_, shownBadge_;
    bool shownValid_ = false;
    int shownLevel_ = 0;
    uint32_t shownNotation_ = 0;
    BigInt shownValue_;
};

class ResourceLockPanel : public engine::Component {
public:
    static ResourceLockPanel& Build(engine::GameObject& parent);

    void Setup(const StageResourceData& resourceData);
    void OnOpenClick();
    engine::Event<> OnOpenResourceButtonClick;
    // A point of its Open button (Widgets::EdgePoint).
    engine::Vec2 GetPointButton(engine::Vec2 edge, float multiplier) const;

protected:
    void Update(float dt) override;

private:
    const StageResourceData* stage_ = nullptr;
    engine::Handle<engine::Text> info_, progressText_;
    engine::Handle<engine::Image> icon_, progressFill_;
    engine::Handle<engine::GameObject> progress_;
    engine::Handle<engine::Button> open_;
    std::string shownProgress_;
};

class UIGameMiddlePanelController : public UIBase {
public:
    static UIGameMiddlePanelController& Build(engine::GameObject& parent);

    void BindTo(UICore& ui) override;
    void Show() override;

    int CurrenTabId() const { return _currentStageId; }
    void SelectStage(int stageId);
    const PercentageItem* GetPercentageItem() const;
    UIManufactureCell* GetManufactureCell(int stageId, int manufactureId) const;
    ResourceLockPanel* GetResourceLockPanel() const { return lockPanel_.Get(); }
    UIStageTab* GetTab(int stageId) const;
    // A point of the index-th stage tab from the left (from 0), Widgets::EdgePoint.
    engine::Vec2 GetPointToTab(int index, engine::Vec2 edge, float multiplier) const;
    // Tutorial: only the first stage's tab stays visible (until called with false).
    void LeaveFirstTabActive(bool isActive);
    bool FirstTabOnly() const { return firstTabOnly_; }
    // A short note under the tabs (what opens a locked tab, a stage just opened), shown for
    // a few seconds; the object "Hint" with its "Text".
    void ShowHint(const std::string& text);

    // Where flying experience lands and the layer it flies in (set by the main screen).
    engine::Handle<engine::GameObject> expTarget, fxLayer;
    engine::Event<int> OnNewStageSelected;

protected:
    void Update(float dt) override;
    // A note cut off by a hidden page is not shown again when the page comes back.
    void OnDisable() override;

private:
    struct StagePage {
        int stageId = 0;
        engine::Handle<engine::GameObject> page;
        engine::Handle<engine::ScrollRect> scroll;
        std::vector<engine::Handle<UIManufactureCell>> cells;
        std::vector<int> ids;  // the manufacture of each cell
    };
    bool TryBuildStages();
    void UpdateUI();
    void OpenStage(int stageId);
    void LayoutTabs();
    void RefreshLockPanel();
    // The lock panel opened the current stage: its tab swells and the note names it.
    void CelebrateOpenedStage();
    // A cell's production landed: the counter of what it makes swells once.
    void PulseCounterOf(const UIManufactureCell& cell);

    int _currentStageId = 1;
    bool firstTabOnly_ = false;
    int shownLevel_ = -1;
    bool built_ = false;
    engine::Handle<engine::GameObject> tabsRow_, stagesRoot_;
    engine::Handle<QuantityButton> quantity_;
    engine::Handle<ResourceLockPanel> lockPanel_;
    engine::Handle<engine::Text> stageTitle_, hintText_;
    engine::Handle<engine::GameObject> hint_;
    float hintLeft_ = 0;
    std::vector<engine::Handle<UIStageTab>> tabs_;
    std::vector<StagePage> stages_;
};

}  // namespace zaridid
