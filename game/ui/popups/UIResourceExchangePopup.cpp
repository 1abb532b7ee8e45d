/*
 * Sells the missing amount of a resource for hard money. Show computes offer_ and picks one of two
 * panels by whether the player can afford it; OnExchange checks again, pays, runs the opener's
 * action and hides, while OnGoToStore hides and opens the store. offer_ carries the value and
 * price from Show to the click, so the offer displayed is the one paid. OnExchangeSuccessfull
 * lasts for one opening, because Hide clears it.
 */
#include "game/ui/popups/UIResourceExchangePopup.h"

#include "engine/core/Log.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"
#include "game/ui/Widgets.h"
#include "game/ui/store/UIStore.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

namespace {
constexpr const char* kExperienceIcon = "Sprites/Icons/experience";
constexpr const char* kHardIcon = "Sprites/Icons/hard_small";
}  // namespace

void UIResourceExchangePopup::Show(ProductType resourceType, int value) {
    UIBase::Show();
    const GameData* data = Core::GameData();
    static const GameplayData kNoConfiguration;  // a rate of 1
    offer_ = ResourceExchange::For(resourceType, value, data ? data->Gameplay : kNoConfiguration);
    // The texts and the icon are written for experience only; another resource type leaves them as
    // they were, while the amount and price below are set for every type.
    if (resourceType == ProductType::MoneyExperience) {
        const std::string what = popups::Localized("main_cash_mutagens");
        if (title) title->SetText(popups::FormatFirst(popups::Localized("buyin_not_enougth_text"), what));
        if (description) description->SetText(popups::FormatFirst(popups::Localized("buyin_buy_text"), what));
        if (lackingIcon) lackingIcon->sprite = kExperienceIcon;
    }
    engine::Log::Debug("[Exchange] Price for {} is: {}", value, offer_.price.ToString());

    const PlayerData* player = Core::Player();
    // No player counts as unable to pay, so exactly one of the two panels is switched on.
    const bool affordable = player && offer_.Affordable(*player);
    if (exchangePanel) exchangePanel->SetActive(affordable);
    if (goToStorePanel) goToStorePanel->SetActive(!affordable);
    if (lackingAmount) lackingAmount->SetText(std::to_string(offer_.value));
    if (priceText) priceText->SetText(offer_.price.ToString());
}

void UIResourceExchangePopup::Hide() {
    engine::Log::Debug("Removing all listeners!");
    // Cleared without being run, so closing the window by a route that ends in Hide cancels what
    // the opener was waiting to do.
    OnExchangeSuccessfull = nullptr;
    UIBase::Hide();
}

void UIResourceExchangePopup::Init() {
    if (exchangeButton) exchangeButton->onClick.Add([this] { OnExchange(); });
    if (goToStoreButton) goToStoreButton->onClick.Add([this] { OnGoToStore(); });
}

void UIResourceExchangePopup::OnExchange() {
    PlayerData* player = Core::Player();
    // The panel was chosen when the window opened; the balance may have moved since.
    if (!player || !offer_.Affordable(*player)) {
        // Nothing is paid and the window stays open with the opener's action kept; only the panels
        // change over.
        if (exchangePanel) exchangePanel->SetActive(false);
        if (goToStorePanel) goToStorePanel->SetActive(true);
        return;
    }
    offer_.Pay(*player);
    // Hide clears the action, so it is taken first.
    std::function<void()> done = std::move(OnExchangeSuccessfull);
    // A moved-from std::function is valid but may still hold something, so it is emptied
    // explicitly.
    OnExchangeSuccessfull = nullptr;
    // Runs after the payment, so the action can spend what was just bought, and from a local, so
    // it survives calling Hide itself. It must not reopen this popup: the Hide below would close
    // it and drop the new action.
    if (done) done();
    Hide();
}

void UIResourceExchangePopup::OnGoToStore() {
    // Hiding first also drops the opener's action, so a purchase made in the store does not resume
    // it.
    Hide();
    GoToStore::Open(UIStoreGroups::Experience);
}

UIResourceExchangePopup& UIResourceExchangePopup::Build(engine::GameObject& root) {
    using namespace engine;
    auto popup = Widgets::PopupFrame(root, "ResourceExchange", "", {940, 1100});
    GameObject& content = *popup.content;

    Text& desc = Widgets::Label(content, "Description", "", 48);
    desc.gameObject().rect.SetFixed({0.5f, 0}, {0, 90}, {800, 150});

    GameObject& lacking = Widgets::Panel(content, "Lacking", Skin::PanelInner);
    lacking.rect.SetFixed({0.5f, 0}, {0, 300}, {520, 200});
    GameObject& icon = lacking.CreateChild("Icon");
    icon.rect.SetFixed({0, 0.5f}, {110, 0}, {150, 150});
    auto& iconImage = icon.AddComponent<Image>();
    iconImage.sprite = kExperienceIcon;
    iconImage.preserveAspect = true;
    Text& amount = Widgets::Label(lacking, "Amount", "0", 80, "text_primary", TextAlign::Left);
    amount.bold = true;
    amount.gameObject().rect.Stretch(220, 20, 30, 20);

    // The price shows in both states: short of gems, the player sees how many are missing.
    GameObject& price = content.CreateChild("Price");
    price.rect.SetFixed({0.5f, 0}, {0, 500}, {420, 120});
    GameObject& gem = price.CreateChild("Icon");
    gem.rect.SetFixed({0, 0.5f}, {60, 0}, {100, 100});
    auto& gemImage = gem.AddComponent<Image>();
    gemImage.sprite = kHardIcon;
    gemImage.preserveAspect = true;
    Text& priceLabel = Widgets::Label(price, "Value", "0", 72, "text_primary", TextAlign::Left);
    priceLabel.bold = true;
    priceLabel.gameObject().rect.Stretch(130, 0, 0, 0);

    // Enough gems: the exchange button.
    GameObject& exchange = content.CreateChild("Exchange");
    exchange.rect.Stretch(0, 480, 0, 0);
    auto& exchangeBtn = Widgets::TextButton(exchange, "ExchangeButton", popups::Localized("exchange_btn"));
    exchangeBtn.gameObject().rect.SetFixed({0.5f, 0}, {0, 290}, {520, Widgets::kButtonHeight});

    // Short of gems: a hint and the way to the store.
    GameObject& toStore = content.CreateChild("GoToStore");
    // Covers the same area as the Exchange panel, with its button at the same offset, so switching
    // panels swaps the buttons in place. Build leaves the choice between the two to Show.
    toStore.rect.Stretch(0, 480, 0, 0);
    Text& hint = Widgets::Label(toStore, "Hint", popups::Localized("notenough_desc"), 40, "text_secondary");
    hint.gameObject().rect.SetFixed({0.5f, 0}, {0, 150}, {800, 70});
    auto& storeBtn =
        Widgets::TextButton(toStore, "StoreButton", popups::Localized("ui_to_store"), ButtonStyle::Accent);
    storeBtn.gameObject().rect.SetFixed({0.5f, 0}, {0, 290}, {520, Widgets::kButtonHeight});

    auto& w = Widgets::AttachPopup<UIResourceExchangePopup>(popup);
    // Show and Init reach the parts only through these fields and silently skip null ones, so a
    // part added above needs its assignment here, before Init runs.
    w.title = popup.title;
    w.description = &desc;
    w.lackingIcon = &iconImage;
    w.lackingAmount = &amount;
    w.priceText = &priceLabel;
    w.exchangePanel = &exchange;
    w.goToStorePanel = &toStore;
    w.exchangeButton = &exchangeBtn;
    w.goToStoreButton = &storeBtn;
    return w;
}

}  // namespace zaridid
