// UIResourceExchangePopup.h — buys the experience a purchase is short of with hard money.
//
//   auto* ex = Core::UI()->resourceExchangePopup.Get();
//   ex->OnExchangeSuccessfull = [=] { UpgradeCard(card); };   // set before Show
//   ex->Show(ProductType::MoneyExperience, shortfall);
//
// With enough gems the exchange panel shows the price; without, the go-to-store panel.
// Exchanging pays, adds the shortfall (the displayed balance too), calls the opener's
// action and hides. Every hide drops the opener's action, so a later opener never runs
// an earlier one's. Built by Build() under the UI root; binds itself to its UICore field.
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GameTypes.h"
#include "game/rules/economy/Prices.h"
#include "game/ui/UICore.h"

namespace zaridid {

class UIResourceExchangePopup : public UIBase {
public:
    std::function<void()> OnExchangeSuccessfull;

    engine::Text* title = nullptr;
    engine::Text* description = nullptr;
    engine::Image* lackingIcon = nullptr;
    engine::Text* lackingAmount = nullptr;
    engine::Text* priceText = nullptr;
    engine::GameObject* exchangePanel = nullptr;
    engine::GameObject* goToStorePanel = nullptr;
    engine::Button* exchangeButton = nullptr;
    engine::Button* goToStoreButton = nullptr;

    void Show(ProductType resourceType, int value);
    void Hide() override;
    const ResourceExchange& Offer() const { return offer_; }

    void BindTo(UICore& ui) override { ui.resourceExchangePopup.Set(this); }
    void Init() override;

    static UIResourceExchangePopup& Build(engine::GameObject& root);

private:
    using UIBase::Show;
    void OnExchange();
    void OnGoToStore();

    ResourceExchange offer_;
};

}  // namespace zaridid
