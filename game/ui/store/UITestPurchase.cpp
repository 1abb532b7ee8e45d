#include "game/ui/store/UITestPurchase.h"

#include <utility>

#include "game/startup/Purchases.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

using popups::Localized;

// The handle set here is what UIStoreOfferCell::OnBuy falls back to when it has no store of its
// own.
void UITestPurchase::BindTo(UICore& ui) { ui.testPurchase.Set(this); }

// Expects a callable `done`, since OnBuy and Hide act only while done_ holds one. A refused caller
// hears false before Buy returns, so it must have its own state in place before calling.
void UITestPurchase::Buy(const std::string& productId, Done done) {
    if (done_) {
        if (done) done(false);
        return;
    }
    productId_ = productId;
    done_ = std::move(done);
    product_->SetText(productId);
    Show();
}

StandInStore& UITestPurchase::Store() {
    if (!store_) store_.emplace(Purchases::MakeStore());
    return *store_;
}

// Answer empties done_, so a second tap on the button finds nothing to confirm.
void UITestPurchase::OnBuy() {
    if (done_) Answer(PurchaseOutcome::Confirm);
}

// With a purchase waiting, hiding counts as cancelling. Answer calls UIBase::Hide directly, so
// this override is not entered again.
void UITestPurchase::Hide() {
    if (done_) {
        Answer(PurchaseOutcome::Cancel);
        return;
    }
    UIBase::Hide();
}

// The waiting state moves into locals first, because the callback may call Buy again: done_ must
// be empty by then for the new purchase to be accepted, and the new product id must not overwrite
// the one being completed. Hiding after Complete would close the dialog that the new purchase had
// just opened.
void UITestPurchase::Answer(PurchaseOutcome outcome) {
    Done done = std::exchange(done_, nullptr);
    std::string productId = std::exchange(productId_, {});
    UIBase::Hide();
    // Last: the answer may open the next purchase.
    Store().Complete(productId, outcome, std::move(done));
}

UITestPurchase& UITestPurchase::Build(engine::GameObject& root) {
    using namespace engine;
    auto popup = Widgets::PopupFrame(root, "TestPurchase", Localized("test_purchase_title"), {900, 860});
    popup.title->color = Palette::Get("accent_amber");
    GameObject& content = *popup.content;

    // What is being bought, in the store's own words: the product id.
    GameObject& box = Widgets::Panel(content, "ProductBox", Skin::PanelInner);
    box.rect.SetFixed({0.5f, 0}, {0, 110}, {760, 170});
    Text& product = Widgets::Label(content, "Product", "", 46, "text_primary");
    product.bold = true;
    product.autoSize = true;
    product.minFontSize = 28;
    // Centred on the same point as the box behind it; 700 by 120 inside 760 by 170 leaves 30 units
    // at the sides and 25 above and below.
    product.gameObject().rect.SetFixed({0.5f, 0}, {0, 110}, {700, 120});

    Text& note = Widgets::Label(content, "Note", Localized("test_purchase_desc"), 42, "text_secondary");
    note.wrap = true;
    note.autoSize = true;
    note.minFontSize = 30;
    note.gameObject().rect.SetFixed({0.5f, 0}, {0, 300}, {760, 150});

    auto& buy = Widgets::TextButton(content, "Buy", Localized("main_screen_buy_btn"), ButtonStyle::Accent, 54);
    // Offsets of 190 either way with widths of 360 leave a 20 unit gap between the two buttons.
    buy.gameObject().rect.SetFixed({0.5f, 1}, {190, -100}, {360, Widgets::kButtonHeight});
    auto& cancel = Widgets::TextButton(content, "Cancel", Localized("ui_cancel"), ButtonStyle::Secondary, 54);
    cancel.gameObject().rect.SetFixed({0.5f, 1}, {-190, -100}, {360, Widgets::kButtonHeight});
    for (Button* b : {&buy, &cancel}) {
        Text& label = *b->gameObject().Find("Label")->GetComponent<Text>();
        label.autoSize = true;
        label.minFontSize = 34;
    }

    auto& w = Widgets::AttachPopup<UITestPurchase>(popup);
    w.product_ = &product;
    buy.onClick.Add([ptr = &w] { ptr->OnBuy(); });
    cancel.onClick.Add([ptr = &w] { ptr->OnCancel(); });
    return w;
}

}  // namespace zaridid
