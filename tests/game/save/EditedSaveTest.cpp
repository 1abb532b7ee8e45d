// Saves edited by hand (or damaged) with extreme numbers where times, spans and levels belong:
// they load, and every rule that reads them runs without an overflow (the dev build stops on
// one) — the numbers are brought into the range the game can reach.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>

#include "engine/core/Clock.h"
#include "game/model/CardSave.h"
#include "game/model/ManufactureSave.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/model/PlayerTimers.h"
#include "game/save/UserDataManager.h"
#include "tests/game/save/SaveTestSupport.h"

using namespace zaridid;

namespace {

// Plants extreme values in a live player, saves and loads it, then calls the rules that read those
// values. Each case starts from a new game and takes the same path: edit, save, fresh player,
// load, readers, tick. Apart from the card level bound, no results are checked; a case passes if
// the load is accepted and the calls get through.
class EditedSaveTest : public save_test::SaveTest {};

TEST_F(EditedSaveTest, ExtremeTimesSpansAndLevelsLoadAndRunWithoutOverflow) {
    struct Case {
        const char* what;
        std::function<void(PlayerData&)> edit;
    };
    // The values are chosen for the arithmetic done on them: the ends of the range break sums and
    // differences, and a zero breaks a division.
    const Case cases[] = {
        {"income time at the largest", [](PlayerData& p) { p.Timers.lastIncomeTime = INT64_MAX; }},
        {"income time at the smallest", [](PlayerData& p) { p.Timers.lastIncomeTime = INT64_MIN; }},
        {"a production started at the smallest time",
         [](PlayerData& p) {
             for (auto& m : *p.ManufacturesSave.manufactures) {
                 // The span from the smallest to the largest value is 2^64 - 1, about twice what
                 // int64_t can hold, so a plain end minus start would overflow.
                 m->productCreationStartTime = INT64_MIN;
                 m->productCreationEndTime = INT64_MAX;
             }
         }},
        {"a timer of the most seconds",
         [](PlayerData& p) {
             PlayerTimer& t = p.Timers.AddTimer(INT64_MAX);
             t.tStart = INT64_MIN;
         }},
        {"ticks per second of nothing", [](PlayerData& p) { p.Timers.ticksInSecond = 0; }},
        {"a card at the highest level",
         [](PlayerData& p) {
             // At INT_MAX even level + 1 overflows. The loop below expects at most 1000 after the
             // load.
             for (auto& c : p.PlanetsSave.CurrentPlanet()->cards) c->currentLevel = INT_MAX;
         }},
        {"free chest and booster stamps at the extremes",
         [](PlayerData& p) {
             PlanetSave& planet = *p.PlanetsSave.CurrentPlanet();
             planet.lastFreeChestTakenTicks = INT64_MIN;
             planet.lastFreeMoneyTakenTicks = INT64_MAX;
             planet.lastAdsBoosterTick = INT64_MIN;
             planet.cardOfferTimerStartSec = INT64_MAX;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case keeps the edits from adding up, so a failure belongs to the
        // case named in the trace.
        NewGame();
        c.edit(player());
        ASSERT_TRUE(saver().SaveLocal());
        FreshPlayer();
        saver().LoadLocal();
        ASSERT_TRUE(saver().LoadRefusal().empty());
        PlayerData& p = player();
        PlanetSave& planet = *p.PlanetsSave.CurrentPlanet();
        // Everything that reads the numbers, once each.
        (void)p.TimeSinceLastIncomeInTicks();
        (void)p.ProgressToNextIncome();
        for (auto& m : *p.ManufacturesSave.manufactures) {
            (void)m->TimeSinceLastIncomeInTicks();
            (void)m->ProgressToNextIncome(engine::Clock::TICKS_IN_SECOND);
        }
        for (auto& t : p.Timers.timers) {
            (void)t->SecondsLeft();
            t->StepServerTime(engine::Clock::UtcNowTicks());
        }
        for (auto& card : planet.cards) {
            EXPECT_LE(card->currentLevel, 1000);
            (void)card->GetCurrentGoal();
            (void)card->GetX2Multiplier();
        }
        // Moves the clock on and runs the regular update, so the loaded numbers are also used with
        // a later time.
        Advance(5);
        Tick();
    }
}

}  // namespace
