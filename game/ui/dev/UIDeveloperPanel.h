// UIDeveloperPanel.h — the developer panel: cheat buttons, clock speed and a frame-time overlay.
//
//   UIDeveloperPanel::Follow(GameManager::developerMode);   // every frame: shown in developer mode
//   if (auto* p = UIDeveloperPanel::Instance()) p->SetClockSpeed(100);
//
// Nothing of it exists in normal play: the first Follow(true) (F1 switches developer mode)
// builds it under the UI root, Follow(false) hides it again. It is a sheet just above the
// tab bar, so the game stays visible and playable around it. The buttons act on the current
// planet of Core::Player() through the player's own operations; amounts are large so that
// a tester reaches late stages quickly:
//
//   UI/DeveloperPanel                        the window (stretched, takes no taps itself)
//   UI/DeveloperPanel/Sheet/Overlay          "16.7 ms | 60 fps | clock x1" (and, while the device
//                                            clock is behind the paid time, how long it waits)
//   UI/DeveloperPanel/Sheet/AddSoft          soft money x1000, at least +1M
//   UI/DeveloperPanel/Sheet/AddExperience    experience x10, at least +1000
//   UI/DeveloperPanel/Sheet/AddHard          +1000 gems (saved at once, as every change of gems)
//   UI/DeveloperPanel/Sheet/AddStage         the shown stage's resource x1000, at least +1M
//   UI/DeveloperPanel/Sheet/Speed1 .. Speed1000   the device clock x1, x10, x100, x1000
//   UI/DeveloperPanel/Sheet/NextCard         the next card of the table for AddCard
//   UI/DeveloperPanel/Sheet/AddCard          "+1 <card>": one copy of that card
//   UI/DeveloperPanel/Sheet/NextChest        the next chest of the table for AddChest
//   UI/DeveloperPanel/Sheet/AddChest         "+1 <chest>": one of that chest into the inventory
//   UI/DeveloperPanel/Sheet/Reminders        the reminders scheduled for the device (or those
//                                            of the last leave, cancelled at the return)
//   UI/DeveloperPanel/Sheet/Slots            the slot machine (UISlotMachine)
//   UI/DeveloperPanel/Sheet/AddSpins         +10 spins for it
//   UI/DeveloperPanel/Sheet/Social           the social reward popup
//   UI/DeveloperPanel/Sheet/RateUs           the rating popup
//   (the C key)                              one copy of a card (GrantCard)
//
// Cards and chests are granted as rewards are (GrantReward): a copy goes to the current
// planet's card save, a chest to the inventory, to be opened from there.
//
// The clock speed wraps the clock in force when first changed (the device clock, a
// --fast-clock one or a test's) in a ScaledClock owned by the panel; later changes re-base
// it, so the time the economy reads never goes back. x1 keeps the clock installed at speed
// 1: taking it out would send the time back by all it ran ahead. The panel lives as long
// as the UI root (until quit) and puts the wrapped clock back when it goes.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/numbers/BigInt.h"
#include "game/ui/UIBase.h"

namespace zaridid {

class CardSave;

class UIDeveloperPanel : public UIBase {
public:
    static constexpr const char* kName = "DeveloperPanel";
    static constexpr std::array<double, 4> kSpeeds{1, 10, 100, 1000};

    // Shown while `developerMode`; built under Core::UI()'s root the first time it is shown.
    static void Follow(bool developerMode);
    // The panel when it has been built.
    static UIDeveloperPanel* Instance() { return instance_.Get(); }
    static UIDeveloperPanel& Build(engine::GameObject& root);

    // The buttons' cheats; each does nothing without an initialised player.
    void AddSoft();
    void AddExperience();
    void AddHard();
    void AddStage();
    // One copy of a card of the current planet (the C key while the panel is shown): the
    // first open card not found yet in table order, else the open card furthest from its
    // next level. The card it granted, or nothing.
    CardSave* GrantCard();
    // The card AddCard grants (table order, from the first; NextCard steps and wraps) and
    // the chest AddChest grants (the same over the chest table); 0 without a table.
    int ChosenCardId() const;
    int ChosenChestId() const;
    void NextCard();
    void NextChest();
    // One copy of the chosen card on the current planet; the card's save, or nothing.
    CardSave* GrantChosenCard();
    // One chosen chest into the inventory; the number of it held now (0: nothing granted).
    BigInt GrantChosenChest();
    // x1, x10...: how many device-clock seconds pass in one real second.
    void SetClockSpeed(double factor);
    double ClockSpeed() const;
    // The frame time, smoothed over about half a second of real time.
    float FrameMilliseconds() const { return smoothedDelta_ * 1000.0f; }

    void Init() override;
    // What the Reminders line shows.
    static std::string RemindersText();

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void ShowSpeed(double factor);
    // The AddCard and AddChest captions, "+1 " and the chosen one's name.
    void ShowChoices();

    static inline engine::Handle<UIDeveloperPanel> instance_;

    engine::Handle<engine::Text> overlay_, reminders_;
    engine::Handle<engine::Button> addSoft_, addExperience_, addHard_, addStage_;
    engine::Handle<engine::Button> nextCard_, addCard_, nextChest_, addChest_;
    engine::Handle<engine::Button> slots_, addSpins_, social_, rate_;
    size_t cardIndex_ = 0, chestIndex_ = 0;
    std::array<engine::Handle<engine::Button>, kSpeeds.size()> speedButtons_;
    // The clock the panel installed last (kept alive for the program; see SetClockSpeed).
    engine::ScaledClock* clock_ = nullptr;
    float smoothedDelta_ = 0;
    float sinceOverlay_ = 0;
    double shownSpeed_ = 0;
    bool wired_ = false;
};

}  // namespace zaridid
