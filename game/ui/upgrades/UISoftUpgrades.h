// UISoftUpgrades.h — the soft upgrades page: one cell per stage resource that trades the
// resource for the next exchange level, and the planet's soft income per second on top.
//
//   UISoftUpgrades& page = BuildSoftUpgradesPage(tabPageParent);   // under the "Upgrade" tab
//   page.UpdateData();                     // when the game scene starts (binds the planet)
//   page.GetSoftUpgradeCell(0)->OnButtonClicked.Add([] { ... });   // tutorial
//
// Object paths below the page (stable: tests, the tutorial and the bot find them):
//   SoftUpgrades                              the page (this component)
//   SoftUpgrades/Header/Title                 "upgrades_title"
//   SoftUpgrades/Header/Income                the planet's income: "{n}/sec"
//   SoftUpgrades/Header/Description           "upgrades_desc"
//   SoftUpgrades/List/Content/Cell<id>        one cell per stage resource id 1 … 5
//     …/Cell<id>/Icon                         the stage resource's icon
//     …/Cell<id>/Name                         "stage_resource_<id>" and the exchange level
//     …/Cell<id>/Income                       "+{added}/sec": what the next level adds
//     …/Cell<id>/IncomeChange                 "{now} → {next}" per second
//     …/Cell<id>/SoftIcon                     coin, bright when the level can be bought
//     …/Cell<id>/Goal                         progress towards the price (hidden when affordable)
//     …/Cell<id>/Goal/Caption                 "{held} / {price}"
//     …/Cell<id>/Buy                          "exchange_btn" with the price (shown when affordable)
//     …/Cell<id>/Raised                       what a purchase added per second, rising (shown briefly)
//     …/Cell<id>/Locked                       what opens a stage not open yet (in place of the
//                                             income, the goal and the button)
// A cell whose stage has no configuration or save on the current planet is hidden. Texts
// are set only when the numbers behind them change.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/economy/SoftUpgrades.h"
#include "game/ui/UIBase.h"

namespace zaridid {

class StageResourceSave;
struct StageResourceData;

class UISoftUpgradeCell : public engine::Component {
public:
    static constexpr float kAdditionTextSizeMultiplier = 0.78f;

    // Raised after a purchase.
    engine::Event<> OnButtonClicked;
    int resourceId = 0;

    void UpdateData(const StageResourceData* data, StageResourceSave* save);
    // The purchase, as the button does it; returns what happened.
    SoftUpgradeResult Buy();
    // A quarter of the button's width right of its centre, in reference units (tutorial hand).
    engine::Vec2 GetButtonPoint() const;
    bool Bound() const { return data_ && save_; }

    // Parts, set by the builder.
    engine::Image* icon = nullptr;
    engine::Image* softIcon = nullptr;
    engine::Text* name = nullptr;
    engine::Text* income = nullptr;
    engine::Text* incomeChange = nullptr;
    engine::GameObject* goal = nullptr;
    engine::Image* goalFill = nullptr;
    engine::Text* goalText = nullptr;
    engine::Button* button = nullptr;
    engine::Text* buttonText = nullptr;
    engine::Text* lockedText = nullptr;
    // "+{added}/sec" rising from the income after a purchase.
    engine::Text* raisedText = nullptr;

    void Refresh();

protected:
    void Update(float dt) override { Refresh(); }
    // A rise cut off by a hidden page is not finished when the page comes back.
    void OnDisable() override;

private:
    const StageResourceData* data_ = nullptr;
    StageResourceSave* save_ = nullptr;
    // What the texts show now, so they are rebuilt only on change.
    SoftUpgradeOffer shown_;
    bool shownValid_ = false;
    // The level and lock the locked text was made for (-1: not yet); empty text: open.
    int64_t shownLockKey_ = -1;
    std::string shownLock_;
    uint32_t shownNotation_ = 0;
};

class UISoftUpgrades : public UIBase {
public:
    engine::Text* _softPerSecondText = nullptr;
    std::vector<UISoftUpgradeCell*> _upgradeCells;

    void BindTo(UICore& ui) override;
    // Binds every cell to the current planet's stage resources.
    void UpdateData();
    UISoftUpgradeCell* GetSoftUpgradeCell(int index) const;
    engine::Vec2 GetUpgradeButtonPoint(int index) const;
    // Half the income text's height above its centre.
    engine::Vec2 GetIncomePoint() const;

protected:
    void Update(float dt) override;

private:
    int64_t shownPerSecond_ = -1;
};

// Builds the page (inactive until shown) under parent, filling it.
UISoftUpgrades& BuildSoftUpgradesPage(engine::GameObject& parent);

// "{0}/<size={1}>sec</size>" style texts: {0} the number, {1} 0.78 × fontSize.
std::string PerSecondText(const std::string& format, const std::string& number, float fontSize);

}  // namespace zaridid
