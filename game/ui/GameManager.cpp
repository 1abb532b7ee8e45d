/*
 * Brings up the Game scene and then runs the economy each frame. Start makes the effect pools and
 * goes through AskMoneyBox to CheckMoneyBox, directly or from the clock's event; the timed offer
 * comes after the box. While the clock is awaited, Update already runs the tick, and
 * tick_.holdSoftIncome keeps the coins of the absence out of it. The box and clock handlers
 * capture this, so their tokens are kept, 0 meaning not subscribed, for OnDestroy to detach them.
 * ApplyDeveloperShortcuts edits the save directly, ahead of the tick in the same frame.
 */
#include "game/ui/GameManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/config/GameData.h"
#include "game/config/GameSettings.h"
#include "game/startup/Core.h"
#include "game/services/TimeManager.h"
#include "game/model/PlayerData.h"
#include "game/rules/economy/LevelUp.h"
#include "game/rules/economy/ProductionRules.h"
#include "game/rules/missions/MissionRules.h"
#include "game/ui/tutorial/TutorialPanel.h"
#include "game/ui/UICore.h"
#include "game/ui/dev/UIDeveloperPanel.h"
#include "game/ui/moneybox/UIMoneyBox.h"
#include "game/ui/store/UIEventOfferPopup.h"
#include "game/ui/upgrades/UISoftUpgrades.h"

namespace zaridid {

namespace {
// The settings asset names what each effect draws; the reward sprites stand in without it.
engine::Prefab EffectPrefab(const char* name, const EffectTemplate* fx, const char* fallback) {
    std::string sprite = fx && !fx->sprite.empty() ? fx->sprite : fallback;
    // The builder keeps its own copy of the sprite name, so icons made later do not depend on the
    // settings pointer.
    return {name, [sprite](engine::GameObject& obj) {
                obj.rect.SetFixed({0.5f, 0.5f}, {0, 0}, {96, 96});
                obj.AddComponent<engine::Image>().sprite = sprite;
            }};
}

}  // namespace

// ---- the component ----

void GameManager::Start() {
    const zaridid::GameSettings* settings = Core::GameSettings();
    // FlyExperience takes its particles, up to eight, from the pool in a single call, because
    // their stagger is only a tween delay. The experience pool therefore needs more icons than the
    // other two.
    Core::CreatePool(EffectPrefab(ExpEffect, settings ? &settings->expFX : nullptr, "Sprites/Rewards/experience"), 10);
    Core::CreatePool(EffectPrefab(SoftEffect, settings ? &settings->softFX : nullptr, "Sprites/Rewards/soft_money"), 3);
    Core::CreatePool(EffectPrefab(HardEffect, settings ? &settings->hardFX : nullptr, "Sprites/Rewards/hard_money"), 3);
    if (UICore* ui = Core::UI())
        if (TutorialPanel* tutorial = ui->tutorial.Get()) tutorial->CheckTutorialConditions();
    // Raised before the data check below, so it is set even when the economy cannot run.
    IsGameLoaded = true;

    PlayerData* player = Core::Player();
    if (!player || !Core::GameData()) {
        engine::Log::Error("[Error] the economy cannot run without the player data and the configuration");
        return;
    }
    WarnOfASaveAheadOfTheClock(*player);
    // Begun before AskMoneyBox, so the summary sees the player data as it was before the absence
    // adds anything.
    summary_.Begin(*player, engine::Time::UnscaledTime());
    if (UICore* ui = Core::UI()) {
        if (ui->softUpgrades) ui->softUpgrades->UpdateData();
    }
    AskMoneyBox();
    // The player is looked up again at quit, not captured, since the object may have been replaced
    // during the session.
    quitToken_ = engine::Engine::Get().onQuit.Add([this] {
        if (PlayerData* p = Core::Player()) engine::Log::Info("{}", summary_.Line(*p, engine::Time::UnscaledTime()));
    });
}

// A save whose last coin payment lies ahead of this device's clock (written by a faster run,
// or the clock was set back since) earns no coins until the clock gets there: the player
// would otherwise watch a still coin bar with no reason given.
void GameManager::WarnOfASaveAheadOfTheClock(const PlayerData& player) {
    // Positive when the save is later than the clock. Less than one second ahead is let pass
    // without a warning.
    const int64_t ahead = player.Timers.lastIncomeTime - engine::Clock::UtcNowTicks();
    if (ahead < PlayerTimers::kTicksInSecond) return;
    engine::Log::Warning(
        "the save is {} s ahead of this device's clock (a faster run wrote it, or the clock was set back); "
        "coins are paid again once the clock reaches it",
        ahead / PlayerTimers::kTicksInSecond);
}

void GameManager::AskMoneyBox() {
    TimeManager* time = Core::Time();
    PlayerData* player = Core::Player();
    // The clock is the device's: with the player data ready it is sampled now, so the box
    // is decided before the first frame the player can tap.
    if (time && !time->Initialized() && player && player->Initialized()) time->Init();
    // With no time manager there is no event to wait for, so the box is asked at once.
    if (!time || time->Initialized()) {
        CheckMoneyBox();
        return;
    }
    // Update keeps ticking while the clock is awaited; without the hold, a tick could pay the
    // coins before the box has offered them.
    tick_.holdSoftIncome = true;
    timeLoadedToken_ = time->onTimeLoaded.Add([this] {
        // The handler removes itself so that a later onTimeLoaded cannot ask the box twice. The
        // zeroed token tells OnDestroy that nothing is left to detach.
        if (TimeManager* t = Core::Time()) t->onTimeLoaded.Remove(timeLoadedToken_);
        timeLoadedToken_ = 0;
        // Released in the same call that asks the box, so no tick runs in between and
        // CheckMoneyBox can move lastIncomeTime first.
        tick_.holdSoftIncome = false;
        CheckMoneyBox();
    });
}

std::vector<DeliveredAmount> GameManager::DeliverTheAbsence(PlayerData& player, const GameData& data) {
    std::vector<DeliveredAmount> delivered;
    PlanetSave* planet = player.PlanetsSave.CurrentPlanet();
    if (!player.Initialized() || !planet) return delivered;
    // At this point the list holds the amounts before the tick. They are compared afterwards: 40
    // before and 65 after is reported as 25, while a resource that stayed level or fell is left
    // out.
    for (const auto& s : planet->stageResources) delivered.push_back({s->id, s->Value()});
    // Production only: the coins of the absence are the box's to offer.
    const bool held = tick_.holdSoftIncome;
    tick_.holdSoftIncome = true;
    tick_.Update(player, data, engine::Clock::UtcNowTicks());
    // The earlier hold is put back, not simply cleared, so a caller that was already holding coins
    // keeps doing so.
    tick_.holdSoftIncome = held;
    std::vector<DeliveredAmount> gained;
    for (const DeliveredAmount& before : delivered) {
        // Found again by id, so the comparison does not rely on the list being unchanged by the
        // tick.
        const StageResourceSave* s = planet->GetStageResources(before.stageResourceId);
        if (s && s->Value() > before.amount) gained.push_back({before.stageResourceId, s->Value() - before.amount});
    }
    return gained;
}

void GameManager::CheckMoneyBox() {
    UICore* ui = Core::UI();
    PlayerData* player = Core::Player();
    const GameData* data = Core::GameData();
    // What the cells made while the game was closed lands before the box is asked, so the
    // box can show it beside the coins.
    if (ui && ui->moneyBox && player && data) ui->moneyBox->delivered = DeliverTheAbsence(*player, *data);
    // Shown, the box pays the absence; the tick must not pay it a second time.
    if (ui && player && ui->moneyBox && ui->moneyBox->Check()) {
        // Moved up to now as soon as the box shows, before Update reaches its next tick.
        player->Timers.lastIncomeTime = engine::Clock::UtcNowTicks();
        // The timed offer waits for the box: one popup at a time.
        moneyBoxHideToken_ = ui->moneyBox->onHide.Add([this] {
            UICore* core = Core::UI();
            if (core && core->moneyBox) core->moneyBox->onHide.Remove(moneyBoxHideToken_);
            moneyBoxHideToken_ = 0;
            ShowEventOffer();
        });
        return;
    }
    // No box was shown: lastIncomeTime stays as it was, leaving the absence to the tick, and the
    // offer has nothing to wait for.
    ShowEventOffer();
}

void GameManager::ShowEventOffer() {
    UICore* ui = Core::UI();
    if (ui && ui->eventOfferPopup) ui->eventOfferPopup->Show();
}

// Several keys released in one frame are handled in the order below. Each acts on release, so
// holding a key does not repeat it.
bool ApplyDeveloperShortcuts(PlayerData& player, const GameData& data, int64_t now) {
    const engine::Input& input = engine::Input::Get();
    PlanetSave* planet = player.PlanetsSave.CurrentPlanet();
    if (!player.Initialized() || !planet) return false;
    bool acted = false;
    if (input.KeyReleased('a')) {
        for (const auto& resource : planet->stageResources) {
            const StageResourceData* d = data.StageResources.GetStageResourceById(resource->id);
            // Passes over resources without a manufacture; the first one that has any decides, and
            // the loop ends there even when its save or data is missing.
            if (!d || d->manufactures.empty()) continue;
            ManufactureSave* m = planet->GetManufacture(d->manufactures.front());
            const ManufactureData* md = data.Manufactures.GetManufactureById(d->manufactures.front());
            if (!m || !md) break;
            // With an Automatization card configured the card decides, so the card is what
            // toggles; the flag serves manufactures without one.
            bool on = !ProductionRules::Drive(*md, *m, *planet).automated;
            if (const CardData* card = md->cards.Get(CardUpgradeType::Automatization)) {
                // Switching off sets the card to 0 and switching on gives at least 1, so a card at
                // 4 comes back as 1 after two presses.
                if (CardSave* save = planet->GetCardSaveById(card->id)) save->SetValue(on ? std::max(1, save->Value()) : 0);
            }
            m->isAuto = on;
            // Asked again because the card, not the flag, may have the last word; the log then
            // tells the state really reached. An idle manufacture gets its first cycle here, while
            // one in progress keeps its own.
            ManufactureDrive drive = ProductionRules::Drive(*md, *m, *planet);
            if (drive.automated && !m->IsProducing()) m->StartProductCreation(drive.cycleTicks, now);
            engine::Log::Info("[Dev] manufacture {} automation {}", m->id, drive.automated ? "on" : "off");
            acted = true;
            break;
        }
    }
    if (input.KeyReleased('e')) {
        player.AddMoney(MoneyType::Experience, BigInt(100), true);
        engine::Log::Info("[Dev] +100 experience");
        acted = true;
    }
    if (input.KeyReleased('l') && planet->currentLevel < LevelUp::kMaxLevel) {
        // End follows Raise directly, with nothing shown between them, and the missions are then
        // brought in line with the new level.
        LevelUp::Raise(*planet);
        LevelUp::End(*planet);
        MissionRules::UpdateLevelMissions(*planet);
        engine::Log::Info("[Dev] level {}", planet->currentLevel);
        acted = true;
    }
    if (input.KeyReleased('m') && !planet->missions.activeMissions.empty()) {
        MissionSave& m = *planet->missions.activeMissions.front();
        // Raises progress to the first goal but never lowers it: 3 of 10 becomes 10, and 12 stays
        // 12.
        if (!m.goalsData.empty()) m.SetValue(std::max(m.Value(), m.goalsData.front().value));
        m.CompleteMission(true);
        // Both ids are copied before the claim, which may take the mission out of the active list
        // and leave m dangling.
        std::string id = m.missionSaveId;
        int missionId = m.missionId;
        MissionRules::Claim(player, id);
        engine::Log::Info("[Dev] mission {} finished", missionId);
        acted = true;
    }
    // The stage test keeps the jump forward only: a player at or past the skip stage is not sent
    // back.
    if (input.KeyReleased('p') && planet->TutorSave.tutorialStage < TutorialPanel::kSkipStage) {
        UICore* ui = Core::UI();
        if (TutorialPanel* tutorial = ui ? ui->tutorial.Get() : nullptr) {
            tutorial->JumpTo(TutorialPanel::kSkipStage);
            engine::Log::Info("[Dev] tutorial skipped to stage {}", TutorialPanel::kSkipStage);
            acted = true;
        }
    }
    if (input.KeyReleased('n')) {
        // Handled last and returns at once, because planet was taken from the progress that is
        // being reset.
        player.DefaultStart();
        player.CallOnChanged();
        player.SaveNow();
        engine::Log::Info("[Dev] a new game");
        return true;
    }
    return acted;
}

void GameManager::Update(float) {
    // Looked up every frame: a reset of progress replaces the player data.
    PlayerData* player = Core::Player();
    const GameData* data = Core::GameData();
    if (engine::Input::Get().DebugPressed()) {
        developerMode = !developerMode;
        engine::Log::Info("[Dev] developer mode {}", developerMode ? "on" : "off");
    }
    UIDeveloperPanel::Follow(developerMode);
    // Runs before the missions and the tick, so a level or automation changed by a key already
    // counts in this frame.
    if (developerMode && player && data) ApplyDeveloperShortcuts(*player, *data, engine::Clock::UtcNowTicks());
    if (player && data) {
        ScheduleMissions(*player);
        tick_.Update(*player, *data, engine::Clock::UtcNowTicks());
    }
}

void GameManager::ScheduleMissions(PlayerData& player) {
    PlanetSave* planet = player.PlanetsSave.CurrentPlanet();
    if (!player.Initialized() || !planet) return;
    MissionsSeen now{planet, planet->currentLevel, planet->missions.activeMissions.size(),
                     planet->missions.finishedMissions.size()};
    // Cheap test for the usual frame, in which nothing changed. The planet is compared by address,
    // so a replaced planet also counts as a change.
    if (now == missionsSeen_) return;
    MissionRules::UpdateLevelMissions(*planet);
    // Counted again after the update, which may itself activate missions. Storing the earlier
    // snapshot, say 2 active when there are now 3, would make the next frame look changed and
    // repeat the work.
    missionsSeen_ = {planet, planet->currentLevel, planet->missions.activeMissions.size(),
                     planet->missions.finishedMissions.size()};
}

void GameManager::OnDestroy() {
    // The flag is static and outlives this component, so it has to be lowered by hand.
    IsGameLoaded = false;
    if (timeLoadedToken_)
        if (TimeManager* t = Core::Time()) t->onTimeLoaded.Remove(timeLoadedToken_);
    if (moneyBoxHideToken_)
        if (UICore* ui = Core::UI(); ui && ui->moneyBox) ui->moneyBox->onHide.Remove(moneyBoxHideToken_);
    // At shutdown the engine may already be gone, and there is then no event to detach from.
    if (engine::Engine::Exists()) engine::Engine::Get().onQuit.Remove(quitToken_);
}

}  // namespace zaridid
