// ManufactureCell.h — one manufacture in a stage list, and the shared quantity button.
//
//   QuantityButton& q = QuantityButton::Build(panel);                 // "x1", "x10", "x100", "MAX"
//   UIManufactureCell& cell = UIManufactureCell::Build(list, "Cell_1", &q.Choice());
//   cell.Init(data, save);          // again whenever the middle panel is shown
//   cell.OnBuyManufacture.Add([](UIManufactureCell& c) { ... });   // the tutorial listens
//
// Children (paths below the cell): IconFrame/Icon, LockIcon, Name, Time, Experience (the count
// bar, caption "Caption"), Resources (the cycle bar, caption "Caption"), Animated, Produce,
// CollectXp (caption "Label"), Buy (caption "Label", and Price/Slot<i> with Icon and Text: part
// i of the price of the count the caption names, green when its balance covers it, red when
// not), Locked (Icon, Required, Open, Progress: what is held of the unlock price), Details (the
// round "i" over the icon's corner: Icon, and UpgradeMark while the manufacture's
// Automatization card has the copies for its next level), Delivered (what landed, rising from
// the cycle bar). The cell reads the model every frame and writes a text only when the value it
// shows changes; the rules live in ManufacturePurchase.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/numbers/BigInt.h"
#include "game/rules/economy/ManufacturePurchase.h"

namespace zaridid {

struct InGamePrice;
struct ManufactureData;
class ManufactureSave;
class PlanetSave;

// The picture of a price component: the stage resource's or manufacture's, or the money's.
std::string PriceIcon(const InGamePrice& price);

// The x1 / x10 / x100 / MAX button shared by every cell of every stage.
class QuantityButton : public engine::Component {
public:
    static QuantityButton& Build(engine::GameObject& parent, std::string name = "Quantity");

    void Init();
    void OnClick();
    const PercentageItem* GetCurrentPercentageItem() const { return choice_.Current(); }
    QuantityChoice& Choice() { return choice_; }
    engine::Handle<engine::Text> buttonText;

private:
    void UpdateUI();
    QuantityChoice choice_;
};

class UIManufactureCell : public engine::Component {
public:
    // quantity: the shared choice (may be null: the buy button then buys nothing).
    static UIManufactureCell& Build(engine::GameObject& parent, std::string name, const QuantityChoice* quantity);

    void Init(const ManufactureData& data, ManufactureSave& save);
    const ManufactureData* Data() const { return data_; }
    ManufactureSave* Save() const { return save_; }

    // Button handlers (the buttons call them; tests and the tutorial may too).
    void OnBuyResourcesButtonClick();
    void OnManufactureButtonClick();
    void OnExperienceButtonClick();
    // Opens the manufacture details window (the manufacture around its Automatization card).
    void OnDetailsButtonClick();
    void SetDetailsButtonInteractable(bool interactable);
    // The Automatization card has the copies for its next level (the details button says so).
    bool IsCardUpgradeAvailable() const;

    BigInt GetAvailableManufacturesCount() const;
    bool IsProductionButtonActive() const;
    bool IsBuyManufactureButtonActive() const;
    bool IsDetailsButtonInteractable() const;

    // Where the tutorial's hand points, in output pixels (see Widgets::EdgePoint).
    engine::Vec2 GetCellPoint(engine::Vec2 edge, float multiplier) const;
    engine::Vec2 GetProductionButtonPoint(engine::Vec2 edge, float multiplier) const;
    engine::Vec2 GetBuyResourcesButtonPoint(engine::Vec2 edge, float multiplier) const;
    engine::Vec2 GetProductIconPoint() const;
    // The collect button of the experience waiting.
    engine::Vec2 GetExperienceIconPoint() const;
    engine::Vec2 GetManufactureDetailButtonPoint() const;

    engine::Event<UIManufactureCell&> OnBuyManufacture, OnStartProducingResources, OnGatherExperience, OnDetailsClicked;
    // Production landed (at most twice a second per cell, the amounts added up meanwhile):
    // the amount rises from the cell, and the page pulses the counter of the product.
    engine::Event<UIManufactureCell&, const BigInt&> OnProductionDelivered;
    // The count swells once (units of this manufacture were delivered by the one above).
    void PulseCount();

    // Where flying experience lands (the top panel's counter); none: no flight.
    engine::Handle<engine::GameObject> expTarget;
    // The layer the flying effects are drawn in (above the lists).
    engine::Handle<engine::GameObject> fxLayer;

protected:
    void Update(float dt) override;
    // A rise cut off by a hidden page is not finished when the page comes back.
    void OnDisable() override;

private:
    void Refresh();
    void ShowDelivery(float dt);
    // The locked panel's bar: what is held of the first part of the unlock price.
    void RefreshLockedProgress(const PlanetSave& planet);
    void SetText(engine::Text* text, std::string& shown, const std::string& value);
    // The icon swells once: a purchase or an opening is felt.
    void Pulse();

    const ManufactureData* data_ = nullptr;
    ManufactureSave* save_ = nullptr;
    const QuantityChoice* quantity_ = nullptr;

    engine::Handle<engine::Image> icon_, lockIcon_, resourcesFill_, experienceFill_, lockedIcon_, lockedFill_;
    engine::Handle<engine::Text> name_, time_, resourcesText_, experienceText_, buyText_, collectText_, requiredText_,
        openText_, lockedProgressText_;
    engine::Handle<engine::GameObject> lockedProgress_;
    // One slot per part of the price, on the buy button.
    struct PriceSlot {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Image> icon;
        engine::Handle<engine::Text> text;
        std::string shown;
        int colour = -1;  // as last set: 1 affordable, 0 short, -1 not yet
    };
    std::array<PriceSlot, 4> priceSlots_;
    ManufacturePurchase::BuyOffer offer_;
    engine::Handle<engine::Button> buy_, produce_, collect_, details_;
    engine::Handle<engine::Image> detailsIcon_;
    engine::Handle<engine::GameObject> detailsMark_, animated_, experienceBar_, locked_, price_, produceObj_, collectObj_;

    // The texts as last written, so a frame without changes writes nothing.
    std::string shownName_, shownTime_, shownYield_, shownCount_, shownBuy_, shownCollect_, shownRequired_, shownOpen_,
        shownLockedProgress_;
    std::string scratch_;
    // The experience waiting, as last written on the collect button (-1: not yet).
    int64_t shownPending_ = -1;
    // The lock as last shown (-1: not yet): opening is celebrated once, when it happens.
    int shownLocked_ = -1;
    int shownUpgrade_ = -1;
    // The end of the cycle last seen (0: none ran), what was delivered since the last rise,
    // and the seconds since that rise.
    int64_t shownCycleEnd_ = 0;
    BigInt delivered_;
    float sinceDelivery_ = 1;
    engine::Handle<engine::GameObject> deliveredObj_;
    engine::Handle<engine::Text> deliveredText_;
    // The seconds on the timer and the count on the buy button as last written, and the
    // language they were written in: their texts are made only when one of them changes.
    int64_t shownSeconds_ = -1;
    BigInt shownBuyCount_;
    bool shownBuyValid_ = false;
    int shownLanguage_ = -1;
};

}  // namespace zaridid
