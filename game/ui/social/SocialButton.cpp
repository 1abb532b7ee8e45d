/*
 * Handles a tap on a social network button: it schedules the link and the bonus for a little
 * later, reports the tap to analytics and raises onClicked. The clicked flag lets one tap through
 * each time the button is enabled, while the flags in the player's timers make sure the bonus is
 * paid only once. Build creates the text button and puts this component on the same object.
 */
#include "game/ui/social/SocialButton.h"

#include <algorithm>

#include "engine/platform/Url.h"
#include "game/config/GameSettings.h"
#include "game/model/PlayerData.h"
#include "game/services/AnalyticsManager.h"
#include "game/startup/Core.h"
#include "game/ui/UIAccess.h"
#include "game/ui/UIBase.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

namespace {
// The name of the window the button sits in, as the analytics event names its source.
std::string WindowName(engine::GameObject& obj) {
    // The search starts at the object itself and goes up, so the nearest window wins when windows
    // are nested.
    for (engine::GameObject* o = &obj; o; o = o->Parent())
        if (o->GetComponent<UIBase>()) return o->Name();
    return "unknown";
}

const char* CaptionKey(SocialButton::SocialNetworkType network) {
    using T = SocialButton::SocialNetworkType;
    switch (network) {
        case T::VK: return "social_vk";
        case T::FB: return "social_fb";
        case T::Instagram: return "social_instagram";
        case T::Line: return "social_line";
        case T::Naver: return "social_naver";
        case T::None: break;
    }
    return "social_follow_btn";
}
}  // namespace

// The name goes into both the object's name, such as "SocialVK", and the analytics event, so
// changing it affects both.
const char* SocialButton::NetworkName(SocialNetworkType network) {
    switch (network) {
        case SocialNetworkType::VK: return "VK";
        case SocialNetworkType::FB: return "FB";
        case SocialNetworkType::Instagram: return "Instagram";
        case SocialNetworkType::Line: return "Line";
        case SocialNetworkType::Naver: return "Naver";
        case SocialNetworkType::None: break;
    }
    return "None";
}

// Returns a reference, so the empty result has to be a static string that outlives the call.
const std::string& SocialButton::Link(const LinksSettings& links, SocialNetworkType network) {
    static const std::string none;
    switch (network) {
        case SocialNetworkType::VK: return links.vk;
        case SocialNetworkType::FB: return links.fb;
        case SocialNetworkType::Instagram: return links.instagram;
        case SocialNetworkType::Line: return links.line;
        case SocialNetworkType::Naver: return links.naver;
        case SocialNetworkType::None: break;
    }
    return none;
}

bool SocialButton::GrantBonus(PlayerData& player, SocialNetworkType network, int bonus) {
    if (bonus <= 0 || !player.Initialized()) return false;
    PlayerTimers& timers = player.Timers;
    // Instagram has its own flag and the other networks share one: after a bonus for VK, a tap on
    // FB pays nothing, but Instagram still can.
    const bool instagram = network == SocialNetworkType::Instagram;
    if (instagram ? timers.IsInstagramRewardTaken() : timers.IsSocialRewardTaken()) return false;
    // The flag is set before the money is added, so code that reacts to the new balance already
    // sees the bonus as taken.
    if (instagram) timers.SetIsInstagramRewardTaken(true);
    else timers.SetIsSocialRewardTaken(true);
    player.AddMoney(MoneyType::Hard, BigInt(bonus), true);
    return true;
}

void SocialButton::OnEnable() {
    clicked = false;
    const Localization* loc = Core::Localizator();
    if (!loc) return;
    // An empty langs list matches no language and hides the button everywhere. Without a
    // localizator the check is skipped and the button stays.
    if (std::find(langs.begin(), langs.end(), loc->CurrentLang()) == langs.end()) gameObject().SetActive(false);
}

void SocialButton::Click() {
    if (clicked) return;
    clicked = true;
    Core* core = Core::Instance();
    if (network != SocialNetworkType::None && core) {
        const GameSettings* settings = Core::GameSettings();
        std::string link = settings ? Link(settings->Links, network) : std::string();
        // The link is captured as a copy, since the call runs after this function has returned.
        if (!link.empty()) core->WaitBefore(kLinkDelay, [link] { engine::Url::Open(link); });
    }
    if (hardMoneyBonus > 0 && core) {
        // Captures values instead of this, so the bonus does not depend on the button still
        // existing after the delay. The player is looked up only then, and GrantBonus checks the
        // flags at that moment. A missing link does not hold the bonus back.
        core->WaitBefore(kBonusDelay, [net = network, bonus = hardMoneyBonus] {
            if (PlayerData* player = ReadyPlayer()) GrantBonus(*player, net, bonus);
        });
    }
    // Sent at the tap itself, without waiting for the link to open or the bonus to be paid.
    if (AnalyticsManager* analytics = Core::Analytics())
        analytics->SendSocialLink(NetworkName(network), WindowName(gameObject()));
    onClicked.Raise();
}

SocialButton& SocialButton::Build(engine::GameObject& parent, SocialNetworkType network, int bonus) {
    auto& button = Widgets::TextButton(parent, std::string("Social") + NetworkName(network),
                                       popups::Localized(CaptionKey(network)));
    auto& social = button.gameObject().AddComponent<SocialButton>();
    social.network = network;
    social.hardMoneyBonus = bonus;
    button.onClick.Add([&social] { social.Click(); });
    return social;
}

}  // namespace zaridid
