/*
 * Builds a popup with a column of social-network buttons from a fixed table of networks and
 * languages, and closes it when one of them reports a click. Build makes a button per table row,
 * whatever the current language, and hands it the row's languages. Init hooks the buttons Build
 * has collected, so it has to run after Build; Show fills in the reward text.
 */
#include "game/ui/social/UIInstagramReward.h"

#include "engine/ui/Layout.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

namespace {
using Lang = SocialButton::Lang;
using Net = SocialButton::SocialNetworkType;

struct Offer {
    Net network;
    std::vector<Lang> langs;
};

// Built on the first call and kept for the rest of the run. The buttons are created in the order
// of these rows.
const std::vector<Offer>& Offers() {
    static const std::vector<Offer> offers{
        {Net::Instagram,
         {Lang::English, Lang::Russian, Lang::SpanishLAT, Lang::SpanishUA, Lang::PortugueseEU, Lang::PortugueseBR,
          Lang::French, Lang::German, Lang::Japanese, Lang::Korean, Lang::ChineseTW, Lang::ChineseCN, Lang::Turkish,
          Lang::Thai, Lang::Italian}},
        {Net::VK, {Lang::Russian}},
        {Net::FB,
         {Lang::English, Lang::SpanishLAT, Lang::SpanishUA, Lang::PortugueseEU, Lang::PortugueseBR, Lang::French,
          Lang::German, Lang::Turkish, Lang::Italian}},
        {Net::Line, {Lang::Japanese, Lang::Thai, Lang::ChineseTW}},
        {Net::Naver, {Lang::Korean}},
    };
    return offers;
}

// The gems each button is built to grant. The popup's text states kStatedReward instead, so the
// two have to change together.
constexpr int kBonus = 10;
constexpr float kRowHeight = 150;
constexpr float kRowGap = 30;
}  // namespace

void UIInstagramReward::Init() {
    for (SocialButton* b : buttons) b->onClicked.Add([this] { Hide(); });
}

void UIInstagramReward::Show() {
    if (Active()) return;
    UIBase::Show();
    if (rewardField)
        rewardField->SetText(popups::FormatFirst(popups::Localized("social_reward"), std::to_string(kStatedReward)));
}

UIInstagramReward& UIInstagramReward::Build(engine::GameObject& root) {
    using namespace engine;
    // Two rows are enough, because no language in the table has more than two networks: Russian
    // has Instagram and VK, Korean has Instagram and Naver. That gives 2 * 150 + 30 = 330.
    const float listHeight = 2 * kRowHeight + kRowGap;
    auto popup = Widgets::PopupFrame(root, "SocialReward", popups::Localized("social_title"), {900, 1000});
    GameObject& content = *popup.content;

    Widgets::Glow(content, {0.5f, 0}, {0, 150}, {300, 300});
    Widgets::Picture(content, "Icon", "Sprites/Icons/hard_big", {0.5f, 0}, {0, 150}, {190, 190});

    Text& reward = Widgets::Label(content, "Reward", "", 50);
    reward.gameObject().rect.SetFixed({0.5f, 0}, {0, 360}, {780, 130});
    reward.wrap = true;

    GameObject& list = content.CreateChild("Buttons");
    // The offset goes to the list's centre: -60 - 330 / 2 = -225 leaves 60 free between the list
    // and the bottom of the content.
    list.rect.SetFixed({0.5f, 1}, {0, -60 - listHeight / 2}, {560, listHeight});
    auto& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.spacing = kRowGap;

    auto& w = Widgets::AttachPopup<UIInstagramReward>(popup);
    for (const Offer& offer : Offers()) {
        SocialButton& b = SocialButton::Build(list, offer.network, kBonus);
        b.langs = offer.langs;
        b.gameObject().rect.SetFixed({0.5f, 0}, {0, 0}, {560, kRowHeight});
        w.buttons.push_back(&b);
        if (offer.network == Net::Instagram) w.button = &b;
    }
    w.rewardField = &reward;
    return w;
}

}  // namespace zaridid
