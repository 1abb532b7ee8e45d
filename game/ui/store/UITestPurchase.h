// UITestPurchase.h — the store of this build: a dialog that asks the player to confirm a
// purchase, says plainly that it is a test, and charges nothing.
//
//   PurchaseService* store = Core::UI()->testPurchase.Get();
//   store->Buy(ProductGrant::kDoubleIncome, OnlyOnce([](bool bought) { ... }));
//
// Buy opens the dialog for the product. Its Buy confirms the purchase in the stand-in store
// (game/rules/offers/StandInStore), which keeps the receipt and grants the product once
// through the ledger, then answers true; Cancel, the close button, the back key and any other
// hide cancel it (false). The fail and pending outcomes are the developer's: the store's
// settings file turns Buy into one of them, and tests reach the store through Store(). The
// answer comes after the dialog has hidden. A Buy while another purchase waits is refused at
// once (false), as the real stores do.
//
// Object paths below the root it is built under:
//   TestPurchase                           the window (a popup)
//   TestPurchase/Frame/Title               "test_purchase_title"
//   TestPurchase/Frame/Close               cancels
//   TestPurchase/Frame/Content/Product     the product id
//   TestPurchase/Frame/Content/Note        "test_purchase_desc"
//   TestPurchase/Frame/Content/Buy         "main_screen_buy_btn"
//   TestPurchase/Frame/Content/Cancel      "ui_cancel"
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "game/rules/offers/StandInStore.h"
#include "game/rules/offers/PurchaseService.h"
#include "game/ui/UIBase.h"

namespace zaridid {

class UITestPurchase : public UIBase, public PurchaseService {
public:
    static UITestPurchase& Build(engine::GameObject& root);

    void Buy(const std::string& productId, Done done) override;
    bool GrantsOnReceipt() const override { return true; }
    void OnBuy();
    void OnCancel() { Hide(); }
    // The store behind the dialog (made over the data folder at the first purchase).
    StandInStore& Store();
    void Hide() override;

    // The product of the purchase waiting for an answer; empty when none is.
    const std::string& ProductId() const { return productId_; }
    void BindTo(UICore& ui) override;

private:
    // The dialog is shown for a purchase, never bare.
    using UIBase::Show;
    // Hides, then ends the waiting purchase in the store, which gives it its answer.
    void Answer(PurchaseOutcome outcome);

    std::string productId_;
    Done done_;
    std::optional<StandInStore> store_;
    engine::Text* product_ = nullptr;
};

}  // namespace zaridid
