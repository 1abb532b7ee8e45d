// UIInstagramReward.h — the social reward popup: "Follow us and get 10 gems!" over the
// buttons of the game's social pages that are offered in the player's language.
//
//   UIInstagramReward::Build(uiRoot);                 // hidden; binds to UICore::instagramReward
//   Core::UI()->instagramReward->Show();
//
//   SocialReward/Frame/Content/Reward                  "social_reward" with {0} = 10
//   SocialReward/Frame/Content/Buttons/SocialInstagram every language (`button`)
//   SocialReward/Frame/Content/Buttons/SocialVK        Russian
//   SocialReward/Frame/Content/Buttons/SocialFB        the languages of Europe and the Americas
//   SocialReward/Frame/Content/Buttons/SocialLine      Japanese, Thai, traditional Chinese
//   SocialReward/Frame/Content/Buttons/SocialNaver     Korean
//
// A tap on any of them closes the popup (the page opens and the gems come a moment later).
#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "game/ui/UICore.h"
#include "game/ui/social/SocialButton.h"

namespace zaridid {

class UIInstagramReward : public UIBase {
public:
    static constexpr int kStatedReward = 10;

    SocialButton* button = nullptr;
    std::vector<SocialButton*> buttons;
    engine::Text* rewardField = nullptr;

    void BindTo(UICore& ui) override { ui.instagramReward.Set(this); }
    void Init() override;
    void Show() override;

    static UIInstagramReward& Build(engine::GameObject& root);
};

}  // namespace zaridid
