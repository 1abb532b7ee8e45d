/*
 * Celebrates a level that has been gained, then passes on the chest that goes with it. Build makes
 * the widgets once; Show stores the chest, fills in the numbers and card cells and sets pending_.
 * Closing runs through Hide, which clears pending_ and calls HandOut. From there the reward
 * popup's callback leads to EndLevelUp, or HandOut calls it directly when no popup can be shown.
 * HandOut and EndLevelUp are static and use no window state, so a level-up can finish without this
 * window.
 */
#include "game/ui/levelup/UIRankLevelUpWindow.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tween.h"
#include "game/config/CardsData.h"
#include "game/config/ChestsData.h"
#include "game/config/GameData.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/rules/cards/RewardGrant.h"
#include "game/rules/economy/LevelUp.h"
#include "game/rules/missions/MissionRules.h"
#include "game/startup/Core.h"
#include "game/ui/FlyEffect.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/rewards/UIRewardPopup.h"
#include "game/ui/social/UIRateUs.h"

namespace zaridid {

using engine::GameObject;

namespace {
// The frame is shorter when the level opens no card: no empty space under the numbers.
constexpr float kFrameWidth = 940;
// Has to hold the cards row, which Build ends 1080 below the content's top, as well as the
// Continue button pinned to the bottom edge.
constexpr float kFrameWithCards = 1520;
constexpr float kFrameWithoutCards = 900;
// Where the two numbers sit in the content (centres, from its top middle).
constexpr float kRanksY = 215;
// The badges differ in size: the old one is 200 wide and covers -350 to -150, the new one is 300
// wide and covers 0 to 300. The uneven centres keep a gap of 150 between them for the arrow.
constexpr float kOldRankX = -250;
constexpr float kNewRankX = 150;
// The card cells, centre to centre.
constexpr float kCellSpacing = 380;

// Null when there is no player. The save's own answer is passed on untested, so callers check the
// result.
PlanetSave* CurrentPlanet() {
    PlayerData* player = Core::Player();
    return player ? player->PlanetsSave.CurrentPlanet() : nullptr;
}

// frame is a sprite path, color a palette key and key a localization key. The last two hold equal
// strings but are looked up in different tables. The bare pointers rely on LookOf filling them
// with string literals, which live as long as the program.
struct RarityLook {
    const char* frame;
    const char* color;
    const char* key;
};

// Common, and a value outside the enum, leave the switch and get the common look, so a cell has a
// frame whatever the config holds.
RarityLook LookOf(Rarity rarity) {
    switch (rarity) {
        case Rarity::Rare: return {"Sprites/Cards/Frames/rarity_2_rare", "rarity_rare", "rarity_rare"};
        case Rarity::Epic: return {"Sprites/Cards/Frames/rarity_3_epic", "rarity_epic", "rarity_epic"};
        case Rarity::Legendary:
            return {"Sprites/Cards/Frames/rarity_4_legendary", "rarity_legendary", "rarity_legendary"};
        case Rarity::Common: break;
    }
    return {"Sprites/Cards/Frames/rarity_1_common", "rarity_common", "rarity_common"};
}

// A burst of sparks from the middle of the new level's badge, from one colour fading to another.
engine::ParticleBurst& Emitter(GameObject& parent, const char* name, const char* from, const char* to,
                               float gravity) {
    GameObject& obj = parent.CreateChild(name);
    obj.rect.SetFixed({0.5f, 0}, {kNewRankX, kRanksY}, {10, 10});
    auto& fx = obj.AddComponent<engine::ParticleBurst>();
    fx.settings.sprite = Skin::Spark.path;
    fx.settings.startColor = Palette::Get(from);
    // Alpha 0 at the end of the lifetime lets a spark fade out instead of vanishing at full
    // colour.
    fx.settings.endColor = Palette::Get(to).WithAlpha(0);
    fx.settings.gravity = gravity;
    fx.settings.speedMin = 450;
    fx.settings.speedMax = 1250;
    fx.settings.lifetime = 1.1f;
    fx.settings.sizeStart = 46;
    fx.settings.sizeEnd = 10;
    return fx;
}

GameObject& Badge(GameObject& parent, const char* name, float x, float size, const char* tint) {
    GameObject& badge = Widgets::Panel(parent, name, Skin::Frame);
    badge.rect.SetFixed({0.5f, 0}, {x, kRanksY}, {size, size});
    auto* image = badge.GetComponent<engine::Image>();
    image->color = Palette::Get(tint);
    // The badge is decoration and must not take touches.
    image->raycastTarget = false;
    return badge;
}
}  // namespace

void UIRankLevelUpWindow::BindTo(UICore& ui) { ui.rankLevelUpWindow.Set(this); }

// newLevel is the level already reached: 5 shows 4 and 5. The chest is kept by pointer, not
// copied, so it has to stay alive until Hide hands it out; null means a level without a chest.
void UIRankLevelUpWindow::Show(int newLevel, const ChestData* chest) {
    chest_ = chest;
    // Set before the window becomes visible, so that whatever closes it finds the hand-out still
    // due.
    pending_ = true;
    const GameData* data = Core::GameData();
    // Without config the list is empty, and the window shrinks to the two numbers.
    cards_ = data ? LevelUp::OpenedCards(data->Cards, newLevel) : std::vector<const CardData*>{};

    const float height = cards_.empty() ? kFrameWithoutCards : kFrameWithCards;
    frame_->rect.SetFixed({0.5f, 0.5f}, {0, 0}, {kFrameWidth, height});
    oldRank_->SetText(std::to_string(newLevel - 1));
    newRank_->SetText(std::to_string(newLevel));
    cardsTitle_->SetText(popups::Localized("rank_new_cards"));
    // Celebrate starts tweens on the cells that ShowCards has filled and placed, so it has to come
    // last.
    ShowCards();
    UIBase::Show();
    Celebrate();
}

// The cells are a pool that only grows. After a level with three cards, a level with one reuses
// Card_0 and hides Card_1 and Card_2.
void UIRankLevelUpWindow::ShowCards() {
    const bool any = !cards_.empty();
    cardsTitle_->gameObject().SetActive(any);
    cardsRow_->SetActive(any);
    using namespace engine;
    // The child names matter: the loop that fills the cells finds the parts by them and
    // dereferences the results untested. Renaming or dropping a child here breaks that loop.
    while (cells_.size() < cards_.size()) {
        GameObject& cell = cardsRow_->CreateChild("Card_" + std::to_string(cells_.size()));
        cell.rect.SetFixed({0.5f, 0}, {0, 280}, {340, 560});
        Widgets::Glow(cell, {0.5f, 0}, {0, 180}, {420, 420});
        Image& iconImage = Widgets::Picture(cell, "Icon", "", {0.5f, 0}, {0, 180}, {272, 340});
        iconImage.spriteSize = {256, 320};
        GameObject& icon = iconImage.gameObject();
        GameObject& rarity = icon.CreateChild("Rarity");
        rarity.rect.Stretch();
        auto& rarityImage = rarity.AddComponent<Image>();
        rarityImage.preserveAspect = true;
        // The same 4:5 ratio as the icon rect it stretches over (256/320 = 272/340 = 0.8), so
        // keeping the aspect leaves the rarity frame flush with the picture.
        rarityImage.spriteSize = {256, 320};
        rarityImage.raycastTarget = false;
        Text& name = Widgets::Label(cell, "Name", "", 40);
        name.bold = true;
        name.wrap = true;
        name.autoSize = true;
        name.minFontSize = 26;
        name.gameObject().rect.SetFixed({0.5f, 0}, {0, 425}, {340, 100});
        Text& kind = Widgets::Label(cell, "RarityName", "", 34);
        kind.gameObject().rect.SetFixed({0.5f, 0}, {0, 510}, {340, 50});
        cells_.push_back(&cell);
    }
    for (size_t i = 0; i < cells_.size(); ++i) {
        GameObject& cell = *cells_[i];
        // Surplus cells are hidden and then skipped, since cards_[i] would be read past its end
        // for them.
        cell.SetActive(i < cards_.size());
        if (i >= cards_.size()) continue;
        const CardData& card = *cards_[i];
        const RarityLook look = LookOf(card.rarity);
        // Centres the row on 0: three cards stand at -380, 0 and 380, two at -190 and 190. The
        // unsigned size() - 1 cannot wrap, as this point is reached only with at least one card.
        const float x = (float(i) - float(cards_.size() - 1) / 2) * kCellSpacing;
        cell.rect.SetFixed({0.5f, 0}, {x, 280}, {340, 560});
        cell.Find("Glow")->GetComponent<Image>()->color = Palette::Get(look.color).WithAlpha(0.45f);
        cell.Find("Icon")->GetComponent<Image>()->sprite = "Sprites/Cards/card_" + std::to_string(card.id);
        cell.Find("Icon/Rarity")->GetComponent<Image>()->sprite = look.frame;
        // A card without a name is looked up by its id: card 12 uses the key "card_12".
        cell.Find("Name")->GetComponent<Text>()->SetText(
            popups::Localized(card.name.empty() ? "card_" + std::to_string(card.id) : card.name));
        Text& kind = *cell.Find("RarityName")->GetComponent<Text>();
        kind.SetText(popups::Localized(look.key));
        kind.color = Palette::Get(look.color);
    }
}

void UIRankLevelUpWindow::Celebrate() {
    using namespace engine;
    // The new number lands with a bounce as the sparks fly; the cards follow one by one.
    GameObject& rank = newRank_->gameObject();
    // A tween left from an earlier showing would go on changing the same scale.
    Tween::Kill(rank);
    // Shrunk at once, not by the tween, because the tween waits 0.12 s and the number would stand
    // at full size until then.
    rank.rect.scale = {0.35f, 0.35f};
    Tween::Scale(rank, 1.0f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.12f);
    for (size_t i = 0; i < cards_.size() && i < cells_.size(); ++i) {
        GameObject& cell = *cells_[i];
        Tween::Kill(cell);
        cell.rect.scale = {0.6f, 0.6f};
        // The cards start at 0.25, 0.37, 0.49 s and so on. Each takes 0.4 s, so neighbours
        // overlap.
        Tween::Scale(cell, 1.0f, 0.4f).SetEase(Ease::OutBack).SetDelay(0.25f + 0.12f * float(i));
    }
    // The path starts at the window's own object and must match what Build creates. A missing glow
    // or animator only leaves the light still.
    if (GameObject* glow = gameObject().Find("Frame/Content/Glow"))
        if (auto* pulse = glow->GetComponent<Animator>(); pulse && !ReducedMotion()) pulse->Play("Pulse");
    // Removes particles of an earlier showing, so that two level-ups in quick succession do not
    // mix their bursts.
    sparks_->Clear();
    confetti_->Clear();
    sparks_->Burst(40);
    confetti_->Burst(30);
}

// The back key comes here too. Once the window is hidden, a second tap or key press does nothing.
void UIRankLevelUpWindow::OnContinue() {
    if (!Active()) return;
    Hide();
}

// The flag is copied and cleared before anything else runs, so a Hide called again from inside
// UIBase::Hide or HandOut finds nothing left to hand out. Hiding a window that was never shown
// hands out nothing either.
void UIRankLevelUpWindow::Hide() {
    const bool handOut = pending_;
    pending_ = false;
    UIBase::Hide();
    // Comes after the base Hide, so this window is gone before the reward popup opens.
    if (handOut) HandOut(chest_);
}

void UIRankLevelUpWindow::HandOut(const ChestData* chest) {
    UICore* ui = Core::UI();
    UIRewardPopup* popup = ui ? ui->rewardPopup.Get() : nullptr;
    if (chest && popup) {
        // Once, even should the popup call back twice.
        popup->Show(chest->rewards, false, [ended = std::make_shared<bool>(false)] {
            // exchange sets the flag and returns its old value: the first call gets false and goes
            // on, a later one gets true and stops. The flag is shared so that copies of the
            // callback see the same one.
            if (std::exchange(*ended, true)) return;
            EndLevelUp();
        });
        // Falling through would run GrantRewards on top of the popup and end the level-up while
        // the popup is still open.
        return;
    }
    // Nowhere to show the prize: it is still the player's.
    if (PlayerData* player = Core::Player(); chest && player) GrantRewards(*player, chest->rewards);
    // Also reached without a chest or a player; EndLevelUp makes its own null checks.
    EndLevelUp();
}

void UIRankLevelUpWindow::EndLevelUp() {
    // Looked up now: the planet of the level-up is still the current one (nothing switches
    // planets under the reward popup), and no pointer outlives a reload of the save.
    PlanetSave* planet = CurrentPlanet();
    if (!planet) return;
    LevelUp::End(*planet);
    MissionRules::UpdateLevelMissions(*planet);
    const GameData* data = Core::GameData();
    UICore* ui = Core::UI();
    // The level-up is complete by this point, so missing config or UI costs only the rating
    // request.
    if (!data || !ui) return;
    const auto& levels = data->Gameplay.showRateUsOnLevels;
    if (std::find(levels.begin(), levels.end(), planet->currentLevel) != levels.end())
        UIRateUs::Trigger();
}

UIRankLevelUpWindow& UIRankLevelUpWindow::Build(GameObject& root) {
    using namespace engine;
    // The taller frame is only a starting size; Show sets the height again for each level.
    auto popup =
        Widgets::PopupFrame(root, "RankLevelUp", popups::Localized("rank_title"), {kFrameWidth, kFrameWithCards});
    // The prize waits behind Continue: there is no closing without it.
    popup.close->gameObject().SetActive(false);
    popup.title->color = Palette::Get("accent_amber");
    GameObject& content = *popup.content;

    // Light behind the new number, breathing.
    Image& glow = Widgets::Glow(content, {0.5f, 0}, {kNewRankX, kRanksY}, {620, 620},
                                Palette::Get("accent_lime").WithAlpha(0.55f));
    // Only adds the clips; Celebrate starts the pulse each time the window shows.
    glow.gameObject().AddComponent<Animator>().AddStandardClips();

    Badge(content, "OldBadge", kOldRankX, 200, "text_secondary");
    Text& oldRank = Widgets::Label(content, "OldRank", "", 110, "text_secondary");
    oldRank.bold = true;
    oldRank.gameObject().rect.SetFixed({0.5f, 0}, {kOldRankX, kRanksY - 6}, {200, 200});

    Text& arrow = Widgets::Label(content, "Arrow", "\xE2\x9E\x9C", 96, "accent_cyan");  // ➜
    // Midway between the facing edges of the badges: the old one ends at -250 + 100 = -150, the
    // new one starts at 150 - 150 = 0, so the arrow stands at -75.
    arrow.gameObject().rect.SetFixed({0.5f, 0}, {(kOldRankX + 100 + kNewRankX - 150) / 2, kRanksY - 6}, {140, 140});

    // Both emitters are created before NewBadge, so the badge and number draw over them and the
    // sparks come out from behind.
    auto& sparks = Emitter(content, "Sparks", "accent_lime", "accent_cyan", 700);
    auto& confetti = Emitter(content, "Confetti", "accent_amber", "spore_magenta", 1400);
    confetti.settings.lifetime = 1.3f;
    confetti.Seed(7);

    Badge(content, "NewBadge", kNewRankX, 300, "accent_lime");
    Text& newRank = Widgets::Label(content, "NewRank", "", 190, "accent_lime");
    newRank.bold = true;
    newRank.autoSize = true;
    newRank.minFontSize = 120;
    newRank.gameObject().rect.SetFixed({0.5f, 0}, {kNewRankX, kRanksY - 10}, {290, 260});

    Text& cardsTitle = Widgets::Label(content, "NewCards", "", 46);
    cardsTitle.autoSize = true;
    cardsTitle.minFontSize = 30;
    cardsTitle.gameObject().rect.SetFixed({0.5f, 0}, {0, 470}, {800, 70});
    GameObject& cards = content.CreateChild("Cards");
    // The row spans the content's width and is 1080 - 520 = 560 high, the height of a cell. That
    // is why ShowCards places the cells at y 280, half of it.
    cards.rect.anchorMin = {0, 0};
    cards.rect.anchorMax = {1, 0};
    cards.rect.offsetMin = {0, 520};
    cards.rect.offsetMax = {0, 1080};

    auto& next = Widgets::TextButton(content, "Continue", popups::Localized("ui_continue"), ButtonStyle::Primary, 58);
    next.gameObject().rect.SetFixed({0.5f, 1}, {0, -95}, {560, Widgets::kButtonHeight});

    // Show and its helpers use these pointers untested, so each one must be set here before the
    // window is first shown.
    auto& w = Widgets::AttachPopup<UIRankLevelUpWindow>(popup);
    w.frame_ = popup.frame;
    w.cardsRow_ = &cards;
    w.cardsTitle_ = &cardsTitle;
    w.oldRank_ = &oldRank;
    w.newRank_ = &newRank;
    w.sparks_ = &sparks;
    w.confetti_ = &confetti;
    next.onClick.Add([ptr = &w] { ptr->OnContinue(); });
    return w;
}

}  // namespace zaridid
