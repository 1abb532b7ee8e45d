// UIRankLevelUpWindow.h — the new level celebrated, the cards it opens, then the level's chest.
//
//   Core::UI()->rankLevelUpWindow->Show(newLevel, chest);
//
// Shows the old and the new level, the cards the level opens (LevelUp::OpenedCards) with
// "rank_new_cards" above them when there are any. Continue hides it and hands out the chest
// through the reward popup (no interstitial); when that popup completes, the level-up ends
// (LevelUp::End) and the new level's missions become active.
//
// Object paths below the root it is built under:
//   RankLevelUp                               the window
//   RankLevelUp/Frame/Content/OldRank, NewRank
//   RankLevelUp/Frame/Content/Cards/Card_<i>  Icon, Name
//   RankLevelUp/Frame/Content/Continue
#pragma once

#include <vector>

#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "game/ui/UIBase.h"

namespace zaridid {

struct CardData;
struct ChestData;

class UIRankLevelUpWindow : public UIBase {
public:
    static UIRankLevelUpWindow& Build(engine::GameObject& root);

    void Show(int newLevel, const ChestData* chest);
    void OnContinue();
    const std::vector<const CardData*>& OpenedCards() const { return cards_; }

    void BindTo(UICore& ui) override;
    // However the window goes (Continue, the back key, code), the chest is handed out and the
    // level-up ends once per Show.
    void Hide() override;
    void BackAction() override { OnContinue(); }

    // Hands the chest out through the reward popup and ends the level-up when it closes; at
    // once (the chest granted unseen) without a reward popup, and without a chest just the
    // end. Also for a level-up shown without this window.
    static void HandOut(const ChestData* chest);
    // The end of a level-up: LevelUp::End, the new level's missions, the rating request on
    // the levels Gameplay.showRateUsOnLevels names.
    static void EndLevelUp();

private:
    // The window shows with what it is given, never bare.
    using UIBase::Show;
    void ShowCards();
    void Celebrate();

    std::vector<const CardData*> cards_;
    const ChestData* chest_ = nullptr;
    bool pending_ = false;  // shown for a level-up that has not been handed out yet
    engine::GameObject* frame_ = nullptr;
    engine::GameObject* cardsRow_ = nullptr;
    engine::Text* cardsTitle_ = nullptr;
    engine::Text* oldRank_ = nullptr;
    engine::Text* newRank_ = nullptr;
    engine::ParticleBurst* sparks_ = nullptr;
    engine::ParticleBurst* confetti_ = nullptr;
    std::vector<engine::GameObject*> cells_;
};

}  // namespace zaridid
