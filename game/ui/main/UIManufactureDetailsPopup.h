// UIManufactureDetailsPopup.h — a manufacture's details, opened by its cell's round button:
// the card details of its Automatization card (the upgrade and "Find more" included) under
// what the manufacture is, what it makes, what one unit costs now and what its cards
// multiply.
//
//   Core::UI()->manufactureDetailsPopup->Show(data, save, *card, cardSave);
//
// Above the card: the manufacture's picture and name; "Produces:" with the product's picture
// and name (a manufacture or a stage resource); "Price:" with each component of one unit's
// price after the discount (never below 1; green when the balance is above it, red
// otherwise); and three multipliers "x{0}": speed (Automatization × AllIndustriesAutomatization),
// power (IncreasedProductIncome, without the ads booster) and discount (PriceDiscount ×
// AllIndustriesDiscount), as ProductionRules computes them. A card the configuration does
// not attach counts as x1.
//
// Object paths below the root it is built under:
//   ManufactureDetails                                     the window
//   ManufactureDetails/Frame/Title                         the card's name
//   ManufactureDetails/Frame/Content/Manufacture/Icon, Name
//   ManufactureDetails/Frame/Content/Manufacture/Product/Icon, Caption, Name
//   ManufactureDetails/Frame/Content/Manufacture/Price/Caption, Slot0..Slot2 (Icon, Text)
//   ManufactureDetails/Frame/Content/Manufacture/Speed, Power, Discount (Icon, Caption, Value)
//   ManufactureDetails/Frame/Content/CardPart/...          as CardDetails/Frame/Content/...
#pragma once

#include <array>

#include "game/ui/cards/UICardDetailsPopup.h"

namespace zaridid {

struct ManufactureData;
class ManufactureSave;
class PlanetSave;

class UIManufactureDetailsPopup : public UICardDetailsPopup {
public:
    static constexpr size_t kPriceSlots = 3;

    static UIManufactureDetailsPopup& Build(engine::GameObject& root);

    void Show(const ManufactureData& manufData, ManufactureSave* manufSave, const CardData& cardData, CardSave* cardSave);
    const ManufactureData* Manufacture() const { return manufacture_; }

    void BindTo(UICore& ui) override;

private:
    struct Slot {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Image> icon;
        engine::Handle<engine::Text> text;
    };
    void ShowPrice(const ManufactureData& data, const PlanetSave& planet);

    const ManufactureData* manufacture_ = nullptr;
    engine::Handle<engine::Image> icon_, productIcon_;
    engine::Handle<engine::Text> name_, productName_, speed_, power_, discount_;
    std::array<Slot, kPriceSlots> price_;
};

}  // namespace zaridid
