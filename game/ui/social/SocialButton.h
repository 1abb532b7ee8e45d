// SocialButton.h — a button that opens one of the game's social-network pages and grants a
// one-time gem bonus for following it.
//
//   auto& b = SocialButton::Build(parent, SocialButton::SocialNetworkType::Instagram, 10);
//   b.langs = {Lang::English, Lang::French};     // offered only in these languages
//   b.onClicked.Add([] { ... });
//
// A tap (ignored until the button is shown again) opens the network's address from the
// settings asset a second later, grants the bonus two seconds later, reports "social_link"
// with the network's name and the window the button sits in, and raises onClicked. The
// bonus is granted once per player: the player's timers keep IsInstagramRewardTaken for
// Instagram and IsSocialRewardTaken for the other networks; a later tap only opens the page.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/services/Localization.h"

namespace zaridid {

struct LinksSettings;
class PlayerData;

class SocialButton : public engine::Component {
public:
    enum class SocialNetworkType { None = 0, VK = 1, FB = 2, Instagram = 3, Line = 4, Naver = 5 };
    using Lang = Localization::PseudoLanguage;
    static constexpr float kLinkDelay = 1.0f;
    static constexpr float kBonusDelay = 2.0f;

    engine::Event<> onClicked;
    int hardMoneyBonus = 0;
    std::vector<Lang> langs;
    SocialNetworkType network = SocialNetworkType::None;
    bool clicked = false;

    static const char* NetworkName(SocialNetworkType network);
    // The network's address in the links settings; empty for None.
    static const std::string& Link(const LinksSettings& links, SocialNetworkType network);
    // Marks the network's reward taken and adds `bonus` gems, unless it was taken before;
    // whether it granted.
    static bool GrantBonus(PlayerData& player, SocialNetworkType network, int bonus);

    void Click();

    // A text button under `parent` named "Social<network name>", captioned with the
    // network's name, with this component on it.
    static SocialButton& Build(engine::GameObject& parent, SocialNetworkType network, int bonus);

protected:
    void OnEnable() override;
};

}  // namespace zaridid
