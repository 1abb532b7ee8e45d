/*
 * Puts cheat buttons, clock speeds and live readouts on one sheet, and turns taps into the
 * ordinary player, planet and reward calls of the game. Follow builds the panel on first need,
 * runs Init to attach the handlers and from then on only switches it on or off. The step buttons
 * move an index into the card or chest table; captions and grants both read the choice through
 * that index. Clock changes go through a scaled clock that counts as the panel's own only while it
 * is the one in force, so the speed is asked again on each update. Update also smooths the frame
 * time and rewrites both text lines at a fixed period.
 */
#include "game/ui/dev/UIDeveloperPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Input.h"
#include "fmt/format.h"
#include "game/rules/notifications/NotificationsManager.h"
#include "game/startup/Core.h"
#include "game/numbers/NUtils.h"
#include "game/config/CardsData.h"
#include "game/config/GameData.h"
#include "game/model/CardSave.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/config/ChestsData.h"
#include "game/rules/cards/CardCollection.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/rules/cards/RewardGrant.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/main/StageTabs.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/slots/UISlotMachine.h"

namespace zaridid {

namespace {
constexpr float kMargin = 16;
constexpr float kPadding = 16;
constexpr float kOverlayHeight = 52;
constexpr float kRowGap = 12;
constexpr float kRowHeight = Widgets::kMinTouch;
constexpr int kColumns = 4;
// Just above the tab bar (216 units) with a small gap.
constexpr float kAboveBottom = 216 + 12;
constexpr int kRows = 4;
// Three lines of the reminders scheduled.
constexpr float kRemindersHeight = 120;
// The sum mirrors the layout in Build: 264 units of fixed parts plus four row heights. Another row
// of buttons needs kRows raised, or it would run into the reminders, which are placed from the
// bottom edge.
constexpr float kSheetHeight =
    kPadding + kOverlayHeight + kRows * (kRowGap + kRowHeight) + kRowGap + kRemindersHeight + kPadding;
// Frame time is smoothed over about this many seconds; the text changes this often.
constexpr float kSmoothingSeconds = 0.5f;
constexpr float kOverlayPeriod = 0.25f;

// The balance multiplied by `factor`, or `minimum` more when that is larger (a balance of 0
// would otherwise stay 0): the amount to add.
BigInt Grant(const BigInt& current, int64_t factor, int64_t minimum) {
    // One is taken off the factor because the result is added to the balance. With 500 held and a
    // factor of 1000 this gives 499,500, so a minimum of 1,000,000 wins; with 5,000 held it gives
    // 4,995,000 and the balance ends at 5,000,000.
    BigInt more = current * BigInt(factor - 1);
    return std::max(more, BigInt(minimum));
}

// Returns the player only when it is initialised and has a current planet, so callers may
// dereference CurrentPlanet() after this one check.
PlayerData* ReadyPlayer() {
    PlayerData* p = Core::Player();
    return p && p->Initialized() && p->PlanetsSave.CurrentPlanet() ? p : nullptr;
}

// Object names in the order of kSpeeds. The index is not checked, so a speed added there needs a
// name here too.
const char* SpeedName(size_t i) {
    static constexpr const char* kNames[] = {"Speed1", "Speed10", "Speed100", "Speed1000"};
    return kNames[i];
}

}  // namespace

// Runs every frame, so the usual case, developer mode off and nothing built, ends after two tests.
// Without a UI root it gives up quietly and the next call tries again.
void UIDeveloperPanel::Follow(bool developerMode) {
    UIDeveloperPanel* panel = instance_.Get();
    if (!panel) {
        if (!developerMode) return;
        UICore* ui = Core::UI();
        if (!ui) return;
        panel = &Build(ui->gameObject());
        // Build only creates the buttons; their handlers, the lit speed and the card and chest
        // captions come from Init.
        panel->Init();
    }
    if (panel->Active() != developerMode) panel->SetActive(developerMode);
}

UIDeveloperPanel& UIDeveloperPanel::Build(engine::GameObject& root) {
    using namespace engine;
    GameObject& win = root.CreateChild(kName);
    win.rect.Stretch();

    GameObject& sheet = Widgets::Panel(win, "Sheet");
    // Both anchors lie on the bottom edge, so the offsets are negative: the sheet ends 228 units
    // above the bottom and begins kSheetHeight higher.
    sheet.rect.anchorMin = {0, 1};
    sheet.rect.anchorMax = {1, 1};
    sheet.rect.offsetMin = {kMargin, -kAboveBottom - kSheetHeight};
    sheet.rect.offsetMax = {-kMargin, -kAboveBottom};
    // A little see-through: the sheet is a tool over the game, not part of it.
    sheet.GetComponent<Image>()->color.a = 235;

    Text& overlay = Widgets::Label(sheet, "Overlay", "", 36, "accent_lime", TextAlign::Left);
    overlay.gameObject().rect.Stretch(kPadding + 20, kPadding, kPadding + 20, 0);
    // Narrows the stretched label to a strip at the top, from 16 to 68 units down. This has to
    // follow Stretch, which sets the rectangle as a whole.
    overlay.gameObject().rect.anchorMax.y = 0;
    overlay.gameObject().rect.offsetMax.y = kPadding + kOverlayHeight;

    // On a width of 1080 this leaves 1016 units, and four columns with three gaps of 12 make each
    // cell 245 wide. The columns start at 16, 273, 530 and 787.
    const float width = 1080 - 2 * kMargin - 2 * kPadding;
    const float cell = (width - (kColumns - 1) * kRowGap) / kColumns;
    auto place = [&](Button& b, int row, int column) {
        float x = kPadding + column * (cell + kRowGap);
        float y = kPadding + kOverlayHeight + kRowGap + row * (kRowHeight + kRowGap);
        // The position given is the cell's centre, hence the added halves: column 1 starts at 273
        // and is centred at 395.5.
        b.gameObject().rect.SetFixed({0, 0}, {x + cell / 2, y + kRowHeight / 2}, {cell, kRowHeight});
        if (auto* label = b.gameObject().GetComponentInChildren<Text>(true)) {
            label->autoSize = true;
            label->minFontSize = 24;
            label->gameObject().rect.Stretch(18, 0, 18, 12);
        }
    };
    auto button = [&](const char* name, const char* caption, int row, int column) -> Button& {
        Button& b = Widgets::TextButton(sheet, name, caption, ButtonStyle::Primary, 36);
        place(b, row, column);
        return b;
    };

    Text& reminders = Widgets::Label(sheet, "Reminders", "", 28, "text_secondary", TextAlign::Left);
    // The bodies of notifications are shown here, so any markup characters in them must appear as
    // plain text.
    reminders.richText = false;
    reminders.verticalAlignment = TextVerticalAlign::Top;
    reminders.gameObject().rect.Stretch(kPadding + 20, 0, kPadding + 20, kPadding);
    // The counterpart of the overlay: tied to the bottom edge, it fills the 120 units above the
    // padding.
    reminders.gameObject().rect.anchorMin.y = 1;
    reminders.gameObject().rect.offsetMin.y = -kPadding - kRemindersHeight;

    auto& w = win.AddComponent<UIDeveloperPanel>();
    w.overlay_ = &overlay;
    w.reminders_ = &reminders;
    w.addSoft_ = &button("AddSoft", "Soft x1000", 0, 0);
    w.addExperience_ = &button("AddExperience", "XP x10", 0, 1);
    w.addHard_ = &button("AddHard", "Gems +1000", 0, 2);
    w.addStage_ = &button("AddStage", "Stage x1000", 0, 3);
    // The speeds take row 1 with one column each, so kSpeeds can't grow past kColumns without a
    // second row. The format {:g} prints 1000.0 as "1000".
    for (size_t i = 0; i < kSpeeds.size(); ++i) {
        std::string caption = fmt::format("Clock x{:g}", kSpeeds[i]);
        Button& b = Widgets::TextButton(sheet, SpeedName(i), caption, ButtonStyle::Secondary, 36);
        place(b, 1, int(i));
        w.speedButtons_[i] = &b;
    }
    w.nextCard_ = &button("NextCard", "Card \xE2\x96\xB6", 2, 0);  // ▶
    // This caption and the one of AddChest are placeholders: ShowChoices replaces them with the
    // chosen names once there is game data.
    w.addCard_ = &button("AddCard", "+1 card", 2, 1);
    w.nextChest_ = &button("NextChest", "Chest \xE2\x96\xB6", 2, 2);
    w.addChest_ = &button("AddChest", "+1 chest", 2, 3);
    w.slots_ = &button("Slots", "Slots", 3, 0);
    w.addSpins_ = &button("AddSpins", "Spins +10", 3, 1);
    w.social_ = &button("Social", "Follow us", 3, 2);
    w.rate_ = &button("RateUs", "Rate us", 3, 3);
    for (Button* b : {w.nextCard_.Get(), w.nextChest_.Get()}) Widgets::SetButtonStyle(*b, ButtonStyle::Secondary);
    // Card and chest names are long: two lines rather than a clipped one.
    for (Button* b : {w.addCard_.Get(), w.addChest_.Get()})
        if (auto* label = b->gameObject().Find("Label")->GetComponent<Text>()) label->wrap = true;
    // From here Follow finds this panel and builds no second one.
    instance_ = &w;
    return w;
}

void UIDeveloperPanel::Init() {
    // Wired once, also if the UI root prepares its windows again after the panel was built.
    if (wired_) return;
    // Handlers are added, not replaced, so a second pass would make one tap grant twice.
    wired_ = true;
    if (auto* b = addSoft_.Get()) b->onClick.Add([this] { AddSoft(); });
    if (auto* b = addExperience_.Get()) b->onClick.Add([this] { AddExperience(); });
    if (auto* b = addHard_.Get()) b->onClick.Add([this] { AddHard(); });
    if (auto* b = addStage_.Get()) b->onClick.Add([this] { AddStage(); });
    // The index is captured by value: each handler keeps its own speed, and a reference would
    // dangle once the loop ends.
    for (size_t i = 0; i < kSpeeds.size(); ++i)
        if (auto* b = speedButtons_[i].Get()) b->onClick.Add([this, i] { SetClockSpeed(kSpeeds[i]); });
    if (auto* b = nextCard_.Get()) b->onClick.Add([this] { NextCard(); });
    if (auto* b = addCard_.Get()) b->onClick.Add([this] { GrantChosenCard(); });
    if (auto* b = nextChest_.Get()) b->onClick.Add([this] { NextChest(); });
    if (auto* b = addChest_.Get()) b->onClick.Add([this] { GrantChosenChest(); });
    // The slot machine is looked up at the tap, not here, so it need not exist yet when the panel
    // is wired. Without one the tap does nothing.
    if (auto* b = slots_.Get()) b->onClick.Add([] {
        if (UISlotMachine* slots = UISlotMachine::Instance()) slots->Show();
    });
    if (auto* b = addSpins_.Get()) b->onClick.Add([] {
        if (UISlotMachine* slots = UISlotMachine::Instance()) slots->SetSpins(slots->Spins() + 10);
    });
    if (auto* b = social_.Get()) b->onClick.Add([] {
        if (UIBase* w = Core::UI() ? Core::UI()->instagramReward.Window() : nullptr) w->Show();
    });
    if (auto* b = rate_.Get()) b->onClick.Add([] {
        if (UIBase* w = Core::UI() ? Core::UI()->rateus.Window() : nullptr) w->Show();
    });
    // Before any speed is chosen this reports 1, which lights the x1 button.
    ShowSpeed(ClockSpeed());
    ShowChoices();
}

void UIDeveloperPanel::AddSoft() {
    PlayerData* p = ReadyPlayer();
    if (!p) return;
    BigInt amount = Grant(p->MoneySoft(), 1000, 1'000'000);
    p->AddMoney(MoneyType::Soft, amount, true);
    engine::Log::Info("[Dev] +{} soft money", NUtils::FormatMoney(amount));
}

// Adds nine times the experience held, so it ends at ten times. Up to 111 held (9 x 111 = 999) the
// minimum of 1000 is added instead.
void UIDeveloperPanel::AddExperience() {
    PlayerData* p = ReadyPlayer();
    if (!p) return;
    BigInt amount = Grant(p->MoneyExperience(), 10, 1000);
    p->AddMoney(MoneyType::Experience, amount, true);
    engine::Log::Info("[Dev] +{} experience", NUtils::FormatMoney(amount));
}

void UIDeveloperPanel::AddHard() {
    PlayerData* p = ReadyPlayer();
    if (!p) return;
    // AddMoney writes the save before it returns, as for every change of gems.
    p->AddMoney(MoneyType::Hard, BigInt(1000), true);
    engine::Log::Info("[Dev] +1000 gems");
}

void UIDeveloperPanel::AddStage() {
    PlayerData* p = ReadyPlayer();
    if (!p) return;
    // Stage 1 stands in when there is no UI or no game page to tell which stage is shown.
    int stageId = 1;
    if (UICore* ui = Core::UI())
        if (UIGameMiddlePanelController* page = ui->gameplayWindow.Get()) stageId = page->CurrenTabId();
    PlanetSave& planet = *p->PlanetsSave.CurrentPlanet();
    StageResourceSave* stage = planet.GetStageResources(stageId);
    // A stage without a resource save on this planet gets nothing.
    if (!stage) return;
    BigInt amount = Grant(stage->Value(), 1000, 1'000'000);
    planet.AddResources(stageId, amount, ProductType::StageResource);
    engine::Log::Info("[Dev] +{} of stage resource {}", NUtils::FormatMoney(amount), stageId);
}

namespace {
// A new clock of the panel's over `base`. A clock installed over one of these later reads it
// as its base, so none is destroyed while the program runs (a few bytes each, made only by
// a developer's taps).
engine::ScaledClock* NewPanelClock(const engine::IClock& base) {
    // The vector holds pointers, so the clocks keep their addresses when it grows. Both the
    // installed clock and later clocks based on it rely on that.
    static std::vector<std::unique_ptr<engine::ScaledClock>> clocks;
    clocks.push_back(std::make_unique<engine::ScaledClock>(base, 1.0));
    return clocks.back().get();
}
}  // namespace

void UIDeveloperPanel::SetClockSpeed(double factor) {
    // Reusing our clock keeps speeds from multiplying: x10 and then x100 gives x100, not x1000.
    // Once another clock has been installed, ours is no longer the one in force and a new one is
    // needed on top.
    if (!clock_ || &engine::Clock::Current() != clock_) {
        // Over whatever clock runs now, which may itself stand over one of ours.
        clock_ = NewPanelClock(engine::Clock::Current());
        engine::Clock::Install(clock_);
    }
    // A refused factor changes neither the lit button nor the overlay, and nothing is logged.
    if (!clock_->SetFactor(factor)) return;
    engine::Log::Info("[Dev] clock x{:g}", factor);
    ShowSpeed(factor);
}

// Tells the panel's own factor only. A fast clock installed by something else reads as 1, even
// when it was put over one of ours.
double UIDeveloperPanel::ClockSpeed() const {
    return clock_ && &engine::Clock::Current() == clock_ ? clock_->Factor() : 1.0;
}

// The exact comparison of doubles works because the buttons pass the very values of kSpeeds. Any
// other factor, such as 50, lights no button.
void UIDeveloperPanel::ShowSpeed(double factor) {
    shownSpeed_ = factor;
    for (size_t i = 0; i < kSpeeds.size(); ++i)
        if (auto* b = speedButtons_[i].Get()) Widgets::SetButtonStyle(*b, kSpeeds[i] == factor ? ButtonStyle::Accent : ButtonStyle::Secondary);
    sinceOverlay_ = kOverlayPeriod;  // the overlay tells the new speed on this frame
}

CardSave* UIDeveloperPanel::GrantCard() {
    PlayerData* p = Core::Player();
    const GameData* data = Core::GameData();
    PlanetSave* planet = p && p->Initialized() ? p->PlanetsSave.CurrentPlanet() : nullptr;
    if (!planet || !data) return nullptr;
    // The first open card not found yet, else the open card furthest from its next level.
    CardSave* chosen = nullptr;
    // The loop can't stop at the first open card, since a card not found yet may still follow;
    // such a card replaces whatever was chosen before it.
    for (const CardData& row : data->Cards.cards) {
        CardSave* save = planet->GetCardSaveById(row.id);
        if (!save || !CardCollection::IsOpen(row, planet->currentLevel)) continue;
        if (save->Value() == 0) {
            chosen = save;
            break;
        }
        // The strict comparison leaves ties to the earlier card: with progress 0.5, 0.2 and 0.2
        // the second one is chosen.
        if (!chosen || save->GetProgress() < chosen->GetProgress()) chosen = save;
    }
    if (!chosen) return nullptr;
    GrantReward(*p, Reward(chosen->id, RewardType::CardById, BigInt(1)));
    engine::Log::Info("[Dev] card {} +1 ({})", chosen->id, chosen->Value());
    return chosen;
}

// The table is tested for being empty before the remainder is taken, as a remainder by zero is
// undefined. Taking it again here keeps the index in range even if the table is now shorter than
// at the last step.
int UIDeveloperPanel::ChosenCardId() const {
    const GameData* data = Core::GameData();
    return data && !data->Cards.cards.empty() ? data->Cards.cards[cardIndex_ % data->Cards.cards.size()].id : 0;
}

int UIDeveloperPanel::ChosenChestId() const {
    const GameData* data = Core::GameData();
    return data && !data->Chests.chests.empty() ? data->Chests.chests[chestIndex_ % data->Chests.chests.size()].id : 0;
}

void UIDeveloperPanel::NextCard() {
    const GameData* data = Core::GameData();
    if (!data || data->Cards.cards.empty()) return;
    // Wraps at the end: with three cards the index goes 0, 1, 2, 0.
    cardIndex_ = (cardIndex_ + 1) % data->Cards.cards.size();
    ShowChoices();
}

void UIDeveloperPanel::NextChest() {
    const GameData* data = Core::GameData();
    if (!data || data->Chests.chests.empty()) return;
    chestIndex_ = (chestIndex_ + 1) % data->Chests.chests.size();
    ShowChoices();
}

// Unlike GrantCard this does not ask whether the card is open at the planet's level; it is enough
// that the planet has a save for it.
CardSave* UIDeveloperPanel::GrantChosenCard() {
    PlayerData* p = ReadyPlayer();
    CardSave* save = p ? p->PlanetsSave.CurrentPlanet()->GetCardSaveById(ChosenCardId()) : nullptr;
    if (!save) return nullptr;
    GrantReward(*p, Reward(save->id, RewardType::CardById, BigInt(1)));
    engine::Log::Info("[Dev] card {} +1 ({})", save->id, save->Value());
    return save;
}

BigInt UIDeveloperPanel::GrantChosenChest() {
    PlayerData* p = ReadyPlayer();
    const int id = ChosenChestId();
    if (!p || id == 0) return BigInt(0);
    GrantReward(*p, Reward(id, RewardType::Chest, BigInt(1)));
    // Counted after the grant, so the result includes the new chest and 0 can stand for nothing
    // granted.
    BigInt held = GetItemCount(p->PlayerInventory, id, RewardType::Chest);
    engine::Log::Info("[Dev] chest {} +1 ({})", id, held.ToString());
    return held;
}

// Without game data the old captions stay; the next step through a table tries again.
void UIDeveloperPanel::ShowChoices() {
    const GameData* data = Core::GameData();
    if (!data) return;
    auto caption = [](engine::Button* b, const std::string& text) {
        if (!b) return;
        if (engine::GameObject* label = b->gameObject().Find("Label"))
            if (auto* t = label->GetComponent<engine::Text>()) t->SetText(text);
    };
    if (const CardData* card = data->Cards.GetCardById(ChosenCardId()))
        caption(addCard_.Get(), "+1 " + popups::Localized(card->name));
    if (const ChestData* chest = data->Chests.GetChestById(ChosenChestId()))
        caption(addChest_.Get(), "+1 " + popups::Localized(chest->name));
}

void UIDeveloperPanel::Update(float) {
    // Reacts to the release of the key, so holding it down gives one copy, not one per frame.
    if (engine::Input::Get().KeyReleased('c')) GrantCard();
    // Real frame time: a slowed or paused game still shows what the frames cost.
    float dt = engine::Time::UnscaledDeltaTime();
    // The first frame is taken whole, so the average does not have to climb from 0. After that a
    // frame weighs by its length: a 100 ms frame after steady 16 ms ones weighs 0.2 and moves the
    // average to 32.8 ms. The cap at 1 lets a frame longer than half a second replace the average
    // without overshooting it.
    if (dt > 0) {
        if (smoothedDelta_ <= 0) smoothedDelta_ = dt;
        else smoothedDelta_ += (dt - smoothedDelta_) * std::min(1.0f, dt / kSmoothingSeconds);
    }
    double speed = ClockSpeed();
    // Catches a clock installed or removed elsewhere, which changes the speed without a tap here.
    if (speed != shownSpeed_) ShowSpeed(speed);
    sinceOverlay_ += dt;
    if (sinceOverlay_ < kOverlayPeriod) return;
    // Starts again from 0 and drops the excess, so a long frame causes one refresh and not several
    // in a row.
    sinceOverlay_ = 0;
    if (engine::Text* t = overlay_.Get()) {
        float fps = smoothedDelta_ > 0 ? 1.0f / smoothedDelta_ : 0.0f;
        std::string text = fmt::format("DEV  {:.1f} ms  |  {:.0f} fps  |  clock x{:g}", FrameMilliseconds(), fps, speed);
        // A device clock set back before the paid time: production and income wait for it.
        if (const PlayerData* player = Core::Player(); player && player->Initialized()) {
            // Whole seconds, cut towards zero: less than a second left counts as no wait, and a
            // clock at or past the paid time gives zero or less. A wait of 3725 seconds is shown
            // as 1:02:05.
            const int64_t wait = (player->Timers.paidUpTo - engine::Clock::UtcNowTicks()) / engine::Clock::TICKS_IN_SECOND;
            if (wait > 0) text += fmt::format("  |  clock behind: waits {}:{:02}:{:02}", wait / 3600, wait / 60 % 60, wait % 60);
        }
        t->SetText(text);
    }
    if (engine::Text* t = reminders_.Get()) t->SetText(RemindersText());
}

std::string UIDeveloperPanel::RemindersText() {
    const NotificationsManager* manager = Core::Notifications();
    // Only the recording service keeps lists to show. The cast gives null for any other service,
    // and also for a null one, so both end in the "no record" text.
    const auto* record = manager ? dynamic_cast<const RecordedNotifications*>(manager->Service()) : nullptr;
    if (!record) return "Reminders: no record";
    const bool now = !record->Scheduled().empty();
    const auto& list = now ? record->Scheduled() : record->LastCancelled();
    if (list.empty()) return "Reminders: none scheduled yet (they are set when the game is left)";
    std::string text = now ? "Reminders scheduled:" : "Reminders of the last leave (cancelled on return):";
    for (const ScheduledNotification& n : list) {
        // A body of 48 is kept whole, while one of 49 becomes 45 and three dots, so this part
        // never exceeds 48.
        std::string body = n.body.size() > 48 ? n.body.substr(0, 45) + "..." : n.body;
        text += fmt::format("\n  {}  (+{} s)  {}", NotificationTime(n.deliverAtLocal), n.delaySeconds, body);
    }
    return text;
}

// If another clock has been installed since, it is left in force. It may read ours as its base,
// and that still works because NewPanelClock keeps the clocks beyond the panel's life.
void UIDeveloperPanel::OnDestroy() {
    // The clock of ours must not outlive us as the one in force.
    if (clock_ && &engine::Clock::Current() == clock_) engine::Clock::Install(&clock_->Base());
}

}  // namespace zaridid
