/*
 * Turns an OfferData into a card on screen and carries its purchase through to the UIBuyOffer
 * event. Build lays out the object tree once and hands the cell plain pointers into it; UpdateData
 * then copies an offer into offer_, and both the countdown and the purchase work from that copy.
 * Initialize ties the countdown to the TimeManager's tick until Dispose unties it. OnBuy may get
 * its answer long after the tap, so its callback carries everything it needs and reaches the cell
 * only through a handle.
 */
#include "game/ui/store/UIStoreOfferCell.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/ui/Layout.h"
#include "game/config/GameData.h"
#include "game/config/OffersConfig.h"
#include "game/model/PlayerData.h"
#include "game/model/PlayerTimers.h"
#include "game/rules/cards/RewardSpriteProvider.h"
#include "game/rules/offers/ProductGrant.h"
#include "game/rules/offers/PurchaseService.h"
#include "game/services/AudioManager.h"
#include "game/services/TimeManager.h"
#include "game/startup/Core.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/store/UITestPurchase.h"

namespace zaridid {

using engine::GameObject;
using engine::Image;
using engine::Text;
using popups::Localized;

// Divisions truncate, so a started unit is not shown until it is whole: 90061 s gives day 1 and
// 3661 / 3600 = hour 1, 3725 s gives hour 1 and 125 / 60 = minute 2. In the last minute the text
// reads 00 hours and 00 minutes; "--:--" comes only at zero.
std::string OfferTimeText(std::optional<int64_t> secondsLeft, const std::function<std::string(const char*)>& text) {
    if (!secondsLeft || *secondsLeft <= 0) return "--:--";
    const int64_t s = *secondsLeft;
    // 86399 is the last second below a full day: it still prints 23 hours 59 minutes, while 86400
    // switches to the day form with 01 and 00.
    if (s > 86399)
        return fmt::format("{:02} {} : {:02} {}", s / 86400, text("offer_timer_day"), s % 86400 / 3600,
                           text("offer_timer_hour"));
    return fmt::format("{:02} {}:{:02} {}", s / 3600, text("offer_timer_hour"), s % 3600 / 60,
                       text("offer_timer_minutes"));
}

namespace {
// A band across the parent, `top` from its top edge (or, negative, from its bottom edge).
void Band(GameObject& obj, float top, float height, float left, float right) {
    // The sign of `top` picks the edge, and y grows downwards. With top -72 and height 60 the band
    // runs from -72 to -12 relative to the bottom edge, leaving 12 units free beneath it. A `top`
    // of 0 counts from the top edge.
    const bool fromBottom = top < 0;
    obj.rect.anchorMin = {0, fromBottom ? 1.0f : 0.0f};
    obj.rect.anchorMax = {1, fromBottom ? 1.0f : 0.0f};
    obj.rect.offsetMin = {left, top};
    obj.rect.offsetMax = {-right, top + height};
}

Image& Decoration(GameObject& parent, std::string name, const SkinSprite& skin, engine::Color color) {
    GameObject& obj = parent.CreateChild(std::move(name));
    auto& image = obj.AddComponent<Image>();
    Skin::Apply(image, skin);
    image.color = color;
    // Pure decoration must not catch taps meant for the controls it overlaps.
    image.raycastTarget = false;
    return image;
}

constexpr float kItemWidth = 196;
}  // namespace

// ---- an item ----

UIOfferItem& UIOfferItem::Build(GameObject& parent, std::string name, const IReward& reward) {
    GameObject& obj = parent.CreateChild(std::move(name));
    obj.rect.SetFixed({0, 0}, {0, 0}, {kItemWidth, 220});
    auto& layout = obj.AddComponent<engine::LayoutElement>();
    // The row sets its children's height but not their width, so the item states its width here
    // and takes whatever height the row has through flexibleHeight.
    layout.preferredWidth = kItemWidth;
    layout.flexibleHeight = 1;
    Skin::Apply(obj.AddComponent<Image>(), Skin::PanelInner);
    obj.GetComponent<Image>()->raycastTarget = false;

    Image& glow = Decoration(obj, "Glow", Skin::Glow, Palette::Get("accent_cyan").WithAlpha(0.35f));
    glow.gameObject().rect.SetFixed({0.5f, 0.42f}, {0, 0}, {220, 220});

    GameObject& iconObj = obj.CreateChild("Icon");
    iconObj.rect.anchorMin = {0, 0};
    iconObj.rect.anchorMax = {1, 1};
    iconObj.rect.offsetMin = {26, 18};
    // The 70 units kept free at the bottom make room for the amount, whose band starts 72 units
    // above that edge.
    iconObj.rect.offsetMax = {-26, -70};
    auto& icon = iconObj.AddComponent<Image>();
    const IRewardSpriteProvider* sprites = Core::RewardSpriteProvider();
    // Used only when Core has no provider; being static, one instance serves every item that needs
    // it.
    static const RewardSpriteProvider fallback;
    icon.sprite = (sprites ? sprites : &fallback)->GetSprite(reward.GetRewardType(), reward.GetId());
    icon.preserveAspect = true;
    icon.raycastTarget = false;

    Text& amount = Widgets::Label(obj, "Amount", reward.Count().ToString(), 46, "text_primary");
    amount.bold = true;
    amount.autoSize = true;
    amount.minFontSize = 28;
    Band(amount.gameObject(), -72, 60, 8, 8);

    auto& item = obj.AddComponent<UIOfferItem>();
    // Both pointers are non-owning and refer to children created above, so they are good only as
    // long as the item's own objects.
    item.icon = &icon;
    item.amount = &amount;
    return item;
}

// ---- the cell ----

UIStoreOfferCell& UIStoreOfferCell::Build(GameObject& parent, std::string name) {
    GameObject& obj = parent.CreateChild(std::move(name));
    obj.rect.Stretch();
    Skin::Apply(obj.AddComponent<Image>(), Skin::OfferCard);

    // A soft magenta light behind the contents.
    Image& light = Decoration(obj, "Light", Skin::Glow, Palette::Get("spore_magenta").WithAlpha(0.30f));
    light.gameObject().rect.anchorMin = {0.1f, 0.2f};
    light.gameObject().rect.anchorMax = {0.9f, 0.85f};

    Text& title = Widgets::Label(obj, "Title", "", 58, "accent_amber", engine::TextAlign::Left);
    title.bold = true;
    title.autoSize = true;
    title.minFontSize = 34;
    // The right inset of 380 keeps a long title off the timer pill, which takes a 48 margin plus
    // 320 of width, 368 in all.
    Band(title.gameObject(), 26, 80, 48, 380);

    GameObject& timer = obj.CreateChild("Timer");
    timer.rect.SetFixed({1, 0}, {-48 - 160, 66}, {320, 76});
    auto& pill = timer.AddComponent<Image>();
    pill.color = Palette::Get("background_deep").WithAlpha(0.85f);
    pill.cornerRadius = 38;
    pill.raycastTarget = false;
    Text& time = Widgets::Label(timer, "Text", "--:--", 38, "accent_cyan");
    time.bold = true;
    time.autoSize = true;
    time.minFontSize = 24;
    time.gameObject().rect.Stretch(18, 4, 18, 4);

    Text& desc = Widgets::Label(obj, "Description", "", 34, "text_secondary", engine::TextAlign::Left);
    desc.wrap = true;
    desc.autoSize = true;
    desc.minFontSize = 24;
    desc.verticalAlignment = engine::TextVerticalAlign::Top;
    Band(desc.gameObject(), 112, 84, 48, 48);

    GameObject& items = obj.CreateChild("Items");
    items.rect.anchorMin = {0, 0};
    items.rect.anchorMax = {1, 1};
    // The insets follow from the neighbours: the description ends at 112 + 84 = 196 from the top,
    // and the buy button reaches 34 + 144 = 178 up from the bottom. Changing either of them means
    // changing these numbers too.
    items.rect.offsetMin = {48, 206};
    items.rect.offsetMax = {-48, -184};
    auto& row = items.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 28;
    row.childAlignment = engine::Align::MiddleCenter;
    row.controlChildHeight = true;

    auto& buy = Widgets::TextButton(obj, "Buy", "", ButtonStyle::Accent, 64);
    // 72 is half the button's height of 144, so the button's lower edge stays 34 units above the
    // card's.
    buy.gameObject().rect.SetFixed({0.5f, 1}, {0, -34 - 72}, {460, 144});
    // The price is written into the button's own text child, so this name has to match the one
    // Widgets::TextButton gives it.
    Text& price = *buy.gameObject().Find("Label")->GetComponent<Text>();
    price.bold = true;

    GameObject& close = obj.CreateChild("Close");
    close.rect.SetFixed({1, 0}, {-22, 22}, {Widgets::kMinTouch, Widgets::kMinTouch});
    Skin::Apply(close.AddComponent<Image>(), Skin::CloseButton);
    auto& closeButton = close.AddComponent<engine::Button>();
    closeButton.pressedScale = 0.92f;

    auto& cell = obj.AddComponent<UIStoreOfferCell>();
    cell.title_ = &title;
    cell.description_ = &desc;
    cell.time_ = &time;
    cell.price_ = &price;
    cell.buy_ = &buy;
    cell.items_ = &items;
    cell.close_ = &close;
    // Both buttons are children of the object that holds the cell, which is why the listeners can
    // keep a plain pointer to it.
    buy.onClick.Add([ptr = &cell] { ptr->OnBuy(); });
    closeButton.onClick.Add([ptr = &cell] { ptr->Close.Raise(); });
    // Goes through close_, so it has to come after the assignments above.
    cell.ShowCloseButton(false);
    return cell;
}

// Can be called again at any time to show another offer. The countdown need not be running,
// because the time is written once here as well.
void UIStoreOfferCell::UpdateData(const OfferData& offer) {
    // Renamed before they go (at the end of the frame) so the new views own the paths.
    for (const auto& child : items_->Children()) {
        // A prefix test: rfind from position 0 matches only at the start of the name. Views
        // already renamed to "Removed" by an earlier call in the same frame fail it and are not
        // destroyed twice.
        if (child->Name().rfind("Item", 0) != 0) continue;
        child->SetName("Removed");
        // Hidden at once, since the object itself stays in the tree until the frame ends.
        child->SetActive(false);
        engine::Engine::Get().Destroy(child.get());
    }
    // The cell keeps its own copy because RefreshTime and OnBuy read the offer long after this
    // call has returned. It must be set before RefreshTime below, which looks the timer up by its
    // uid.
    offer_ = offer;
    // Counts built views, not list positions: for consumables {a, null, b} the views are Item0 and
    // Item1, without a gap.
    int i = 0;
    for (const auto& reward : offer_.Consumables)
        if (reward) UIOfferItem::Build(*items_, fmt::format("Item{}", i++), *reward);
    title_->SetText(Localized(offer_.Name));
    description_->SetText(Localized(offer_.Description));
    price_->SetText(offer_.StorePrice.value.ToString());
    RefreshTime();
}

void UIStoreOfferCell::RefreshTime() {
    IOffersManager* offers = Core::OffersManager();
    // The timer is looked up afresh on every call instead of being kept, so no pointer to it
    // outlives the call. No manager, an empty uid or no timer for the uid all leave `left` empty,
    // which prints as "--:--".
    const PlayerTimer* timer = offers && !offer_.Uid.empty() ? offers->GetOfferTimerByUid(offer_.Uid) : nullptr;
    std::optional<int64_t> left;
    if (timer) left = timer->SecondsLeft();
    time_->SetText(OfferTimeText(left, [](const char* key) { return Localized(key); }));
}

void UIStoreOfferCell::Initialize() {
    // Drops an earlier subscription first, so calling Initialize twice still leaves one tick
    // listener.
    Dispose();
    TimeManager* time = Core::Time();
    if (!time) return;
    // The token means something only to the manager that issued it, so that manager is remembered
    // for Dispose.
    ticking_ = time;
    engine::Handle<UIStoreOfferCell> self = this;
    tickToken_ = time->TickPerSeconds.Add([self](float) {
        if (UIStoreOfferCell* cell = self.Get()) cell->RefreshTime();
    });
    RefreshTime();
}

// Also run from OnDestroy. The handle gives null when the manager has gone first or when Dispose
// has already run, and then there is nothing to remove.
void UIStoreOfferCell::Dispose() {
    if (TimeManager* time = ticking_.Get()) time->TickPerSeconds.Remove(tickToken_);
    ticking_ = {};
    tickToken_ = 0;
}

void UIStoreOfferCell::ShowCloseButton(bool visible) { close_->SetActive(visible); }

void UIStoreOfferCell::OnBuy() {
    UICore* ui = Core::UI();
    // An explicitly set store wins; otherwise the dialog registered in UICore serves, and with
    // neither the tap does nothing.
    PurchaseService* shop = store ? store : (ui ? ui->testPurchase.Get() : nullptr);
    if (purchasing_ || offer_.Uid.empty() || !shop) return;
    // Set before Buy because a store may answer within the call, as UITestPurchase does when it
    // refuses. Set afterwards, the flag would overwrite the callback's reset and block the button
    // for good.
    purchasing_ = true;
    engine::Handle<UIStoreOfferCell> self = this;
    // The broadcaster, the offer and the granting mode are captured by value at the tap: by the
    // time the answer comes, UpdateData may have given the cell another offer or the cell may be
    // destroyed. A broadcaster set by the owner must therefore outlive the purchase.
    IEventBroadcaster<UIEvent>* events = broadcaster;
    // The catalogue knows the offer's product by the offer's uid.
    shop->Buy(offer_.Uid, OnlyOnce([self, events, offer = offer_, granted = shop->GrantsOnReceipt()](bool bought) {
        UIStoreOfferCell* cell = self.Get();
        // Cleared for a refusal too, so the player can try again.
        if (cell) cell->purchasing_ = false;
        PlayerData* player = Core::Player();
        const GameData* data = Core::GameData();
        if (!bought || !player || !data) return;
        // Paid for is paid for: the rest follows even should the cell be gone by now.
        if (!granted && !ProductGrant::GrantCatalogueProduct(*player, data->AppStore, offer.Uid, Core::OffersConfig()))
            return;
        // Reached when the store has granted the product itself or the grant above succeeded; a
        // failed grant gives neither sound nor event.
        if (AudioManager* audio = Core::Audio()) audio->PlayUI(UISoundType::StoreBuy);
        UICore* root = Core::UI();
        IEventBroadcaster<UIEvent>* to = events ? events : (root ? root->EventBroadcaster() : nullptr);
        // The payload is a whole OfferData inside std::any, so a receiver has to cast to exactly
        // that type.
        if (to) to->RaiseEvent(UIEvent::UIBuyOffer, {std::any(offer)});
    }));
}

}  // namespace zaridid
