// UISlotMachine.h — the slot machine screen: three reels, the spins left and a Spin button.
// The developer panel opens it.
//
//   UISlotMachine::Build(uiRoot);                     // hidden; found with UISlotMachine::Instance()
//   UISlotMachine::Instance()->Show();
//
//   Slots/Frame/Content/Reels/Reel0 .. Reel2   the reels (SlotLane), Reel0 on the left
//   Slots/Frame/Content/Spins                  "Spins: 10"
//   Slots/Frame/Content/Result                 what the last spin won, "slots_no_win" otherwise
//   Slots/Frame/Content/SpinButton             spends one spin; disabled while spinning or with none
//   Slots/Frame/Content/BuyButton              shown with no spins left: purchaseSpinsNumber
//                                              spins for purchaseSpinsPrice
//
// The symbols and prizes are the resource "Data/Slots" (a SlotsData, read when the screen
// is built; a broken file leaves the machine without sets, and a spin then lands the first
// symbol and pays nothing). The spins are the currency MoneyType::Spins, held in the device
// preferences ("slotSpins", spinsMaxCount at first) with the number of spins played
// ("slotSpinNumber", which picks the symbol set). A spin is planned at once (PlanSpin), the
// reels stop one after another, and then the prize is granted through the reward model and
// shown in the reward popup; spins won are added to the spins.
#pragma once

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/SlotsData.h"
#include "game/rules/slots/SlotPicks.h"
#include "game/ui/UIBase.h"
#include "game/ui/slots/SlotLane.h"

namespace zaridid {

class UISlotMachine : public UIBase {
public:
    static constexpr const char* kSpinsPref = "slotSpins";
    static constexpr const char* kSpinNumberPref = "slotSpinNumber";

    static UISlotMachine* Instance() { return instance_.Get(); }
    static UISlotMachine& Build(engine::GameObject& root);

    SlotsData slots;
    std::array<SlotLane*, SpinPlan::kReels> lanes{};
    engine::Text* spinsField = nullptr;
    engine::Text* resultField = nullptr;
    engine::Button* spinButton = nullptr;
    engine::Button* buyButton = nullptr;

    // The spins held (MoneyType::Spins) and the spins played so far.
    int Spins() const;
    void SetSpins(int spins);
    int SpinNumber() const;
    bool Spinning() const;

    // Spends a spin and starts the reels; false with no spin or while spinning.
    bool Spin();
    // Buys purchaseSpinsNumber spins with purchaseSpinsPrice; false when short of it.
    bool BuySpins();
    // The plan of the spin in progress or the last one.
    const SpinPlan& LastPlan() const { return plan_; }

    void Init() override;
    void Show() override;

private:
    void OnReelFinished();
    void Refresh();

    static inline engine::Handle<UISlotMachine> instance_;
    SpinPlan plan_;
    int reelsStopped_ = SpinPlan::kReels;
};

}  // namespace zaridid
