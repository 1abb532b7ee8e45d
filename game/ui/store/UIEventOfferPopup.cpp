/*
 * Presents one timed offer as a popup and reports it to analytics. Init hands the offers manager
 * callbacks that open and close the popup, so the manager picks the moment to try and Show decides
 * whether the try succeeds. A successful Show opens the window, fills the card, announces the
 * offer and only then initializes the card; Hide disposes of the card before closing. Build sets
 * offerCell, which Show relies on.
 */
#include "game/ui/store/UIEventOfferPopup.h"

#include "engine/core/Input.h"
#include "engine/ui/Image.h"
#include "game/config/GameData.h"
#include "game/config/OffersConfig.h"
#include "game/model/PlayerData.h"
#include "game/rules/offers/OffersManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/TimeManager.h"
#include "game/startup/Core.h"
#include "game/ui/FlyEffect.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/UIGame.h"
#include "game/ui/Widgets.h"
#include "game/ui/main/TopPanel.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/store/UIStoreOfferCell.h"

namespace zaridid {

using engine::GameObject;
using popups::Localized;

namespace {
constexpr float kCloseButtonDelay = 0.2f;
constexpr engine::Vec2 kFrameSize{1000, 860};

// The hooks that Init fills are reached through the concrete manager, hence the cast. It yields
// null for a missing manager or another implementation, so callers check the result.
OffersManager* Offers() { return dynamic_cast<OffersManager*>(Core::OffersManager()); }

// The experience of a bought offer flies from where the player tapped to its counter.
void FlyOfferExperience(const BigInt& amount) {
    // The screen is looked up on each call, since the hook holds no pointer to it; without an
    // effect layer or a counter there is no flight.
    UICore* ui = Core::UI();
    UIGame* game = ui ? ui->game.Get() : nullptr;
    TopPanel* top = game ? game->GetTopPanel() : nullptr;
    GameObject* layer = game ? game->GetExpFXParent() : nullptr;
    GameObject* target = top ? top->ExperienceTarget() : nullptr;
    if (!layer || !target) return;
    FlyExperience(*layer, engine::Input::Get().Pointer().position, CounterIconPoint(*target), amount);
}
}  // namespace

// The separator is added for every reward after the first, even when the reward itself writes
// nothing, so entries keep their positions: soft 500, a chest, hard 20 gives
// "MoneySoft_500//MoneyHard_20". No rewards give an empty string.
std::string OfferContentText(const std::vector<Reward>& rewards) {
    std::string content;
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (i > 0) content += '/';
        const Reward& r = rewards[i];
        if (r.GetRewardType() == RewardType::MoneySoft) content += "MoneySoft_" + r.Count().ToString();
        if (r.GetRewardType() == RewardType::MoneyHard) content += "MoneyHard_" + r.Count().ToString();
    }
    return content;
}

void UIEventOfferPopup::BindTo(UICore& ui) { ui.eventOfferPopup.Set(this); }

void UIEventOfferPopup::Init() {
    OffersManager* offers = Offers();
    if (!offers) return;
    // The hooks live in the manager, so they hold a handle and do nothing once the popup is gone.
    engine::Handle<UIEventOfferPopup> self = this;
    offers->showEventPopup = [self] {
        if (UIEventOfferPopup* w = self.Get()) w->Show();
    };
    offers->hideEventPopup = [self] {
        if (UIEventOfferPopup* w = self.Get()) w->Hide();
    };
    // A free function that needs no popup, which is why OnDestroy leaves this hook in place.
    offers->flyExperience = FlyOfferExperience;
}

void UIEventOfferPopup::OnDestroy() {
    if (OffersManager* offers = Offers()) {
        offers->showEventPopup = nullptr;
        offers->hideEventPopup = nullptr;
    }
}

bool UIEventOfferPopup::CanShow() const {
    const TimeManager* time = Core::Time();
    const PlayerData* player = Core::Player();
    if (!time || !time->Initialized() || !player || !player->Initialized()) return false;
    const PlanetSave* planet = player->PlanetsSave.CurrentPlanet();
    if (!planet) return false;
    return planet->TutorSave.IsTutorialComplite();
}

void UIEventOfferPopup::Show() {
    IOffersManager* offers = Core::OffersManager();
    if (Active() || !offers || !CanShow()) return;
    // One presented offer at a time: while the store lists one, nothing new is pushed.
    if (!offers->GetActiveOffers(false).empty()) return;
    offerCell->ShowCloseButton(false);
    if (Core* core = Core::Instance()) {
        engine::Handle<UIStoreOfferCell> cell = offerCell;
        core->WaitBefore(kCloseButtonDelay, [cell] {
            if (UIStoreOfferCell* c = cell.Get()) c->ShowCloseButton(true);
        });
    }
    // The earlier call with false came back empty, so what this one finds is an offer the store
    // does not list yet. The vector must stay alive to the end of Show, because offer refers to
    // its first element.
    std::vector<OfferData> open = offers->GetActiveOffers(true);
    const zaridid::OffersConfig* config = Core::OffersConfig();
    if (open.empty() || !config || !config->GetOfferByUid(open.front().Uid)) return;
    const OfferData& offer = open.front();

    UIBase::Show();
    const GameData* data = Core::GameData();
    const AppStoreProduct* product = data ? data->GetAppStoreProductById(offer.Uid) : nullptr;
    if (AnalyticsManager* analytics = Core::Analytics()) {
        // The price the player sees on the card.
        const float price = float(offer.StorePrice.value.ToDouble());
        // A uid without a catalogue product is still reported, with empty content.
        analytics->SendOfferEvent(offer.Uid, price, product ? OfferContentText(product->rewards) : "", 0, 0, "show");
    }
    offerCell->UpdateData(offer);
    if (UICore* ui = Core::UI())
        if (IEventBroadcaster<UIEvent>* events = ui->EventBroadcaster()) events->RaiseEvent(UIEvent::OfferPopupShowed, {});
    offerCell->Initialize();
}

void UIEventOfferPopup::Hide() {
    // Undoes the Initialize that ends Show, while the window is still open.
    if (offerCell) offerCell->Dispose();
    UIBase::Hide();
}

UIEventOfferPopup& UIEventOfferPopup::Build(GameObject& root) {
    using namespace engine;
    GameObject& window = root.CreateChild("EventOffer");
    window.rect.Stretch();
    window.AddComponent<CanvasGroup>();
    GameObject& dim = window.CreateChild("Dim");
    dim.rect.Stretch();
    dim.AddComponent<Image>().color = Palette::Get("overlay_dim");

    // No frame of its own: the offer card is the frame, under a glowing title.
    GameObject& frame = window.CreateChild("Frame");
    frame.rect.SetFixed({0.5f, 0.5f}, {0, 0}, kFrameSize);
    Widgets::Glow(frame, {0.5f, 0}, {0, 70}, {900, 300}, Palette::Get("accent_amber").WithAlpha(0.45f));
    Text& title = Widgets::Label(frame, "Title", Localized("offer_popup_title"), 76, "text_primary");
    title.bold = true;
    title.autoSize = true;
    title.minFontSize = 44;
    title.gameObject().rect.anchorMin = {0, 0};
    title.gameObject().rect.anchorMax = {1, 0};
    title.gameObject().rect.offsetMin = {40, 10};
    title.gameObject().rect.offsetMax = {-40, 130};

    UIStoreOfferCell& cell = UIStoreOfferCell::Build(frame, "Offer");
    // The card starts 150 below the frame's top, 20 under the title's lower edge at 130, and takes
    // the remaining 710 of the 860.
    cell.gameObject().rect.Stretch(0, 150, 0, 0);

    auto& anim = window.AddComponent<Animator>();
    anim.AddStandardClips();
    // Only the frame moves; the dim layer is its sibling and stays put.
    anim.motionTarget = &frame;

    auto& w = window.AddComponent<UIEventOfferPopup>();
    w.instaShow = false;
    w.animType = UIBase::AnimationType::Popup;
    w.HideWithBackButton = true;
    w.offerCell = &cell;
    cell.Close.Add([ptr = &w] { ptr->Hide(); });
    return w;
}

}  // namespace zaridid
