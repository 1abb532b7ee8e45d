/*
 * Grants a reward list and walks the player through it, one large picture at a time, then all of
 * them together in a grid with a Take button. Show grants and passes on to ShowGranted, which
 * presents rewards the player already has. index_ drives the walk: OnContinue advances it through
 * ShowOne and, past the last reward, calls ShowAll, whose cells Update brings in one by one. The
 * caller's action waits in complete_ and is run by RunCompletion when the popup hides, when a new
 * hand-out replaces this one, or at once when there is nothing to show.
 */
#include "game/ui/rewards/UIRewardPopup.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "game/config/CardsData.h"
#include "game/model/PlayerData.h"
#include "game/rules/ads/PeriodicAds.h"
#include "game/rules/cards/RewardGrant.h"
#include "game/services/AudioManager.h"
#include "game/startup/Core.h"
#include "game/ui/FlyEffect.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/rewards/RewardLook.h"

namespace zaridid {

using engine::AnimClip;
using engine::AnimKey;
using engine::AnimProperty;
using engine::Ease;
using engine::GameObject;

namespace {

// Sizes in reference units.
constexpr float kPanelWidth = 900;
constexpr float kOneHeight = 1280;
constexpr engine::Vec2 kCellSize{188, 232};
constexpr float kCellGap = 24;
constexpr int kColumns = 4;
constexpr float kAllTop = 184;     // below the title band
constexpr float kAllBottom = 250;  // room for the Take button
// Seconds between two cells coming in (a long list comes in no slower than a short one),
// and from the last one to the Take button.
constexpr float kCellStep = 0.12f;
// Upper limit for all the steps of one list together, in seconds.
constexpr float kCellsAtMost = 0.6f;
constexpr float kTakeDelay = 0.15f;

// Up to five cells keep the full 0.12 seconds, as 0.6 / 5 is just that; ten cells come in every
// 0.06. The check for 0 avoids a division by zero.
float CellStep(size_t cells) { return cells > 0 ? std::min(kCellStep, kCellsAtMost / float(cells)) : kCellStep; }

void PlaySound(UISoundType sound) {
    if (AudioManager* audio = Core::Audio()) audio->PlayUI(sound);
}

// The picture drops in with a bounce; the lines below it follow one after another.
AnimClip IconClip() {
    AnimClip c;
    c.name = "RewardIn";
    c.duration = 0.42f;
    // The picture is opaque after 0.1 seconds, grows past its size to 1.12 at 0.28 and settles at
    // 1 by 0.42, which makes the bounce.
    c.tracks = {{AnimProperty::Alpha, {{0, 0}, {0.1f, 1, Ease::OutQuad}}},
                {AnimProperty::Scale, {{0, 0.3f}, {0.28f, 1.12f, Ease::OutQuad}, {0.42f, 1, Ease::InOutSine}}}};
    return c;
}

AnimClip LineClip(float delay) {
    AnimClip c;
    c.name = "RewardIn";
    c.duration = delay + 0.18f;
    // The second key repeats the starting value at `delay`, which holds the line hidden and 36
    // units off its place until its turn. With a delay of 0.16 it moves from 0.16 to 0.34.
    c.tracks = {{AnimProperty::Alpha, {{0, 0}, {delay, 0}, {delay + 0.18f, 1, Ease::OutQuad}}},
                {AnimProperty::OffsetY, {{0, 36}, {delay, 36}, {delay + 0.18f, 0, Ease::OutQuad}}}};
    return c;
}

// The icon's clip and the lines' clips share the name "RewardIn", so ShowOne can start them all
// with one call each, without knowing which is which.
engine::Animator& AnimatorWith(GameObject& obj, AnimClip clip) {
    auto& anim = obj.AddComponent<engine::Animator>();
    anim.AddStandardClips();
    anim.AddClip(std::move(clip));
    return anim;
}

// A framed panel in the popup skin with its title in the band at the top.
GameObject& FramePanel(GameObject& parent, std::string name, engine::Vec2 size, std::string_view title) {
    GameObject& frame = parent.CreateChild(std::move(name));
    frame.rect.SetFixed({0.5f, 0.5f}, {0, 0}, size);
    Skin::Apply(frame.AddComponent<engine::Image>(), Skin::PopupFrame);
    engine::Text& t = Widgets::Label(frame, "Title", title, 64);
    t.bold = true;
    t.autoSize = true;
    t.minFontSize = 40;
    // Anchored to both upper corners, so the title follows the frame's width: 150 is kept free on
    // each side, leaving 600 of 900.
    t.gameObject().rect.anchorMin = {0, 0};
    t.gameObject().rect.anchorMax = {1, 0};
    t.gameObject().rect.offsetMin = {150, 12};
    t.gameObject().rect.offsetMax = {-150, 128};
    return frame;
}

engine::Image& Picture(GameObject& parent, std::string name) {
    GameObject& obj = parent.CreateChild(std::move(name));
    auto& image = obj.AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A card portrait keeps its 4:5 shape; the other pictures are square.
engine::Vec2 PictureSize(const Reward& reward, float side) {
    // A card at side 400 becomes 320 by 400; anything else stays 400 by 400.
    return rewards::CardOf(reward.GetRewardType(), reward.GetId()) ? engine::Vec2{side * 0.8f, side}
                                                                   : engine::Vec2{side, side};
}

// The sprite size is set along with the sprite, because the same image shows cards and square
// pictures in turn.
void SetPicture(engine::Image& image, const Reward& reward) {
    image.sprite = rewards::PictureOf(reward.GetRewardType(), reward.GetId());
    const bool card = rewards::CardOf(reward.GetRewardType(), reward.GetId()) != nullptr;
    image.spriteSize = card ? engine::Vec2{256, 320} : engine::Vec2{128, 128};
}

}  // namespace

// Builds both panels under one window and wires them up. ShowOne and ShowAll each turn one panel
// on and the other off, so the two are never meant to be seen together.
UIRewardPopup& UIRewardPopup::Build(GameObject& root) {
    using namespace engine;
    GameObject& window = root.CreateChild("RewardPopup");
    window.rect.Stretch();
    window.AddComponent<CanvasGroup>();
    GameObject& dim = window.CreateChild("Dim");
    dim.rect.Stretch();
    dim.AddComponent<Image>().color = Palette::Get("overlay_dim");  // also keeps taps off the screen below

    // ---- one reward, large ----
    GameObject& one = FramePanel(window, "One", {kPanelWidth, kOneHeight}, popups::Localized("reward_title"));
    Text& counter = Widgets::Label(one, "Counter", "", 40, "text_secondary");
    counter.gameObject().rect.SetFixed({0.5f, 0}, {0, 196}, {400, 60});

    Image& glow = Picture(one, "Glow");
    glow.sprite = Skin::Glow.path;
    glow.preserveAspect = false;
    // Same centre as the icon, and created before it, so it lies behind the picture.
    glow.gameObject().rect.SetFixed({0.5f, 0}, {0, 500}, {680, 680});
    auto& pulse = glow.gameObject().AddComponent<Animator>();
    pulse.AddStandardClips();

    Image& icon = Picture(one, "Icon");
    icon.gameObject().rect.SetFixed({0.5f, 0}, {0, 500}, {400, 400});
    // A child stretched over the icon, so it follows the icon's size for each reward and its
    // bounce without an animation of its own.
    Image& cardFrame = Picture(icon.gameObject(), "CardFrame");
    cardFrame.spriteSize = {256, 320};
    cardFrame.gameObject().rect.Stretch();

    Text& amount = Widgets::Label(one, "Amount", "", 110, "accent_amber");
    amount.bold = true;
    amount.autoSize = true;
    amount.minFontSize = 60;
    amount.gameObject().rect.SetFixed({0.5f, 0}, {0, 790}, {780, 130});
    Text& name = Widgets::Label(one, "Name", "", 64);
    name.bold = true;
    name.autoSize = true;
    name.minFontSize = 40;
    name.gameObject().rect.SetFixed({0.5f, 0}, {0, 900}, {780, 90});
    Text& description = Widgets::Label(one, "Description", "", 44, "text_secondary");
    description.wrap = true;
    description.autoSize = true;
    description.minFontSize = 30;
    description.verticalAlignment = TextVerticalAlign::Top;
    description.gameObject().rect.SetFixed({0.5f, 0}, {0, 1010}, {780, 120});

    Button& next = Widgets::TextButton(one, "Continue", popups::Localized("ui_continue"));
    next.gameObject().rect.SetFixed({0.5f, 1}, {0, -118}, {520, Widgets::kButtonHeight});

    // ---- every reward together ----
    GameObject& all = FramePanel(window, "All", {kPanelWidth, 800}, popups::Localized("reward_title"));
    GameObject& cells = all.CreateChild("Cells");
    // Stretched between the title band and the Take button, so the cell area grows with the frame
    // when ShowAll resizes it.
    cells.rect.anchorMin = {0, 0};
    cells.rect.anchorMax = {1, 1};
    cells.rect.offsetMin = {0, kAllTop};
    cells.rect.offsetMax = {0, -kAllBottom};
    Button& take = Widgets::TextButton(all, "Take", popups::Localized("reward_awesome"), ButtonStyle::Accent);
    take.gameObject().rect.SetFixed({0.5f, 1}, {0, -118}, {520, Widgets::kButtonHeight});
    auto& takeAnim = take.gameObject().AddComponent<Animator>();
    takeAnim.AddStandardClips();

    auto& w = window.AddComponent<UIRewardPopup>();
    w.instaShow = false;
    w.animType = UIBase::AnimationType::Simple;
    w.HideWithBackButton = true;
    w.one_ = &one;
    w.glow_ = &glow;
    w.icon_ = &icon;
    w.cardFrame_ = &cardFrame;
    w.counter_ = &counter;
    w.amount_ = &amount;
    w.name_ = &name;
    w.description_ = &description;
    w.continue_ = &next;
    // The delays grow by 0.06 down the panel, so amount, name and description arrive in reading
    // order. PanelAnimating watches these same four animators.
    w.showAnims_ = {&AnimatorWith(icon.gameObject(), IconClip()), &AnimatorWith(amount.gameObject(), LineClip(0.1f)),
                    &AnimatorWith(name.gameObject(), LineClip(0.16f)),
                    &AnimatorWith(description.gameObject(), LineClip(0.22f))};
    w.all_ = &all;
    w.cells_ = &cells;
    w.take_ = &take;
    w.takeAnim_ = &takeAnim;
    // Wired here, so the popup works with or without UICore::Init.
    next.onClick.Add([p = &w] { p->OnContinue(); });
    take.onClick.Add([p = &w] { p->OnTake(); });
    // However the popup goes (Take, the back key, a caller's Hide), the hand-out ends once.
    w.onHide.Add([p = &w] { p->RunCompletion(); });
    return w;
}

void UIRewardPopup::BindTo(UICore& ui) { ui.rewardPopup.Set(this); }

void UIRewardPopup::Show(const RewardList& rewards, bool shouldShowInterstitial, std::function<void()> compliteAction) {
    // Everything is the player's before the first picture: a popup closed early loses nothing.
    PlayerData* player = Core::Player();
    // Without a player nothing is granted; the empty list then makes ShowGranted finish at once,
    // and the caller's action still runs.
    std::vector<Reward> granted = player ? GrantRewards(*player, rewards) : std::vector<Reward>{};
    ShowGranted(std::move(granted), shouldShowInterstitial, std::move(compliteAction));
}

// Grants nothing itself: the rewards must already be the player's, as after a mission claim.
// Calling it while the popup is open replaces the walk in progress.
void UIRewardPopup::ShowGranted(std::vector<Reward> granted, bool shouldShowInterstitial,
                                std::function<void()> compliteAction) {
    // A hand-out still on screen is over: its rewards are the player's already.
    RunCompletion();
    rewards_ = std::move(granted);
    index_ = 0;
    interstitial_ = shouldShowInterstitial;
    // Stored only after RunCompletion has dealt with the previous action; stored earlier, the new
    // action would run before its own rewards were shown.
    complete_ = std::move(compliteAction);
    if (rewards_.empty()) {
        // Nothing to show: the caller's next step must still come.
        if (Active()) Hide();
        // If hiding has already run the action, complete_ is empty and this does nothing; if the
        // popup was not open, this is the call that runs it.
        RunCompletion();
        return;
    }
    UIBase::Show();
    ShowOne();
}

// Fills the large panel from rewards_[index_] and restarts its animations. It is used for the
// first reward and again for each step of Continue.
void UIRewardPopup::ShowOne() {
    if (!one_ || index_ >= rewards_.size()) return;
    one_->SetActive(true);
    all_->SetActive(false);
    revealing_ = false;
    const Reward& reward = rewards_[index_];

    SetPicture(*icon_, reward);
    // Resized for each reward, since a card may follow a square picture or the other way round.
    icon_->gameObject().rect.SetFixed({0.5f, 0}, {0, 500}, PictureSize(reward, 400));
    const CardData* card = rewards::CardOf(reward.GetRewardType(), reward.GetId());
    cardFrame_->gameObject().SetActive(card != nullptr);
    if (card) cardFrame_->sprite = rewards::RarityFrame(card->rarity);

    const engine::Color accent = Palette::Get(rewards::AccentOf(reward));
    glow_->color = accent.WithAlpha(0.6f);
    amount_->color = accent;
    amount_->SetText(reward.AmountString());
    name_->SetText(rewards::NameOf(reward));
    description_->SetText(rewards::DescriptionOf(reward));
    // The first of three reads "1 / 3"; a single reward needs no counter and the text is cleared.
    counter_->SetText(rewards_.size() > 1 ? std::to_string(index_ + 1) + " / " + std::to_string(rewards_.size()) : "");

    for (engine::Animator* anim : showAnims_) anim->Play("RewardIn");
    // With reduced motion the glow stays but does not pulse.
    if (auto* pulse = glow_->gameObject().GetComponent<engine::Animator>(); pulse && !ReducedMotion())
        pulse->Play("Pulse");
    PlaySound(UISoundType::ChestRewardDrop);
}

// True for about 0.42 seconds, the length of the icon's clip, as the last line ends at 0.40. The
// glow's pulse is left out on purpose of the list, so it cannot hold Continue back.
bool UIRewardPopup::PanelAnimating() const {
    return std::any_of(showAnims_.begin(), showAnims_.end(), [](engine::Animator* a) { return a->IsPlaying(); });
}

// Cells are pooled across hand-outs. The reference is good until a later call makes the vector
// grow, so it is used before asking for the next cell.
UIRewardPopup::Cell& UIRewardPopup::CellAt(size_t index) {
    using namespace engine;
    while (cellList_.size() <= index) {
        Cell cell;
        GameObject& obj = Widgets::Panel(*cells_, "Cell_" + std::to_string(cellList_.size()), Skin::ListCell);
        obj.rect.anchorMin = obj.rect.anchorMax = {0, 0};
        cell.root = &obj;
        cell.icon = &Picture(obj, "Icon");
        cell.icon->gameObject().rect.SetFixed({0.5f, 0}, {0, 92}, {140, 140});
        cell.amount = &Widgets::Label(obj, "Amount", "", 42);
        cell.amount->bold = true;
        cell.amount->autoSize = true;
        cell.amount->minFontSize = 26;
        cell.amount->gameObject().rect.SetFixed({0.5f, 1}, {0, -38}, {kCellSize.x - 24, 56});
        cell.anim = &obj.AddComponent<Animator>();
        cell.anim->AddStandardClips();
        cellList_.push_back(cell);
    }
    return cellList_[index];
}

// Lays out and fills the whole grid first with every cell hidden, so the frame has its final size
// before Update reveals anything. Five rewards make 2 rows, a grid 488 high and a frame of 184 +
// 488 + 250 = 922.
void UIRewardPopup::ShowAll() {
    one_->SetActive(false);
    all_->SetActive(true);
    const size_t n = rewards_.size();
    const int rows = int((n + kColumns - 1) / kColumns);
    const float gridHeight = float(rows) * kCellSize.y + float(std::max(0, rows - 1)) * kCellGap;
    all_->rect.SetFixed({0.5f, 0.5f}, {0, 0}, {kPanelWidth, kAllTop + gridHeight + kAllBottom});
    for (size_t i = 0; i < n; ++i) {
        Cell& cell = CellAt(i);
        const Reward& reward = rewards_[i];
        SetPicture(*cell.icon, reward);
        cell.icon->gameObject().rect.SetFixed({0.5f, 0}, {0, 92}, PictureSize(reward, 140));
        cell.amount->SetText(reward.AmountString());
        cell.amount->color = Palette::Get(rewards::AccentOf(reward));
        // Rows are centred, the last one too when it is short.
        const int row = int(i) / kColumns, col = int(i) % kColumns;
        const int inRow = std::min<int>(kColumns, int(n) - row * kColumns);
        const float rowWidth = float(inRow) * kCellSize.x + float(inRow - 1) * kCellGap;
        // The fifth of five rewards sits alone in its row, at (900 - 188) / 2 = 356 across and 256
        // down.
        const float x = (kPanelWidth - rowWidth) / 2 + float(col) * (kCellSize.x + kCellGap);
        const float y = float(row) * (kCellSize.y + kCellGap);
        cell.root->rect.offsetMin = {x, y};
        cell.root->rect.offsetMax = {x + kCellSize.x, y + kCellSize.y};
        cell.root->SetActive(false);
    }
    // Cells left from a longer hand-out would otherwise still show its rewards.
    for (size_t i = n; i < cellList_.size(); ++i) cellList_[i].root->SetActive(false);
    // Update brings it back once all cells are in.
    take_->gameObject().SetActive(false);
    revealClock_ = 0;
    revealed_ = 0;
    revealing_ = true;
}

void UIRewardPopup::Update(float dt) {
    if (!revealing_) return;
    revealClock_ += dt;
    const float step = CellStep(rewards_.size());
    // A loop, so that one slow frame catches up: with a step of 0.12, a first frame of 0.3 seconds
    // brings in the cells due at 0, 0.12 and 0.24. ShowAll has created a cell for each reward, so
    // the index stays in range.
    while (revealed_ < rewards_.size() && revealClock_ >= float(revealed_) * step) {
        Cell& cell = cellList_[revealed_++];
        cell.root->SetActive(true);
        cell.anim->Play("Show");
    }
    // For three rewards the button comes at 3 * 0.12 + 0.15 = 0.51 seconds. Clearing revealing_
    // makes this happen once per grid.
    if (revealed_ == rewards_.size() && revealClock_ >= float(revealed_) * step + kTakeDelay) {
        revealing_ = false;
        take_->gameObject().SetActive(true);
        takeAnim_->Play("ShowButton");
    }
}

void UIRewardPopup::OnContinue() {
    if (!Active() || rewards_.empty()) return;
    // Past the last reward the grid is already up, so Continue acts as Take.
    if (index_ >= rewards_.size()) {
        OnTake();
        return;
    }
    // The reward coming in is not skipped by a press made while it moves.
    if (Animating() || PanelAnimating()) return;
    // With two rewards, the first press moves index_ to 1 and shows the second; the next moves it
    // to 2 and opens the grid.
    if (++index_ < rewards_.size())
        ShowOne();
    else
        ShowAll();
}

// Once the popup is no longer active a further press does nothing, so the interstitial is
// triggered at most once per close.
void UIRewardPopup::OnTake() {
    if (!Active()) return;
    PlaySound(UISoundType::ChestRewardDisappear);
    // Copied before Hide, because hiding can run the caller's action, and that may start a new
    // hand-out with its own setting.
    const bool interstitial = interstitial_;
    Hide();
    // A natural break: the periodic interstitial may come, by its own rules.
    if (interstitial)
        if (PeriodicAds* ads = Core::PeriodicAds()) ads->Trigger();
}

// The back key ends the whole walk from either panel, skipping the rewards not yet shown; they
// were granted before the first picture.
void UIRewardPopup::BackAction() { OnTake(); }

// May be called several times for one hand-out; the action runs on the first call and later ones
// find nothing.
void UIRewardPopup::RunCompletion() {
    revealing_ = false;
    if (!complete_) return;
    // Taken first: the action may start the next hand-out on this popup.
    auto action = std::move(complete_);
    // A moved-from std::function is not guaranteed to be empty, so it is cleared for the test
    // above to hold on the next call.
    complete_ = nullptr;
    action();
}

}  // namespace zaridid
