// Loading: the failure table, the fallback to the backup, the files kept aside, the repair
// from the configuration and untrusted input.
#include <gtest/gtest.h>

#include "engine/platform/DeviceInfo.h"
#include "game/config/ConfigError.h"
#include "game/save/SaveDocument.h"
#include "tests/game/save/SaveTestSupport.h"

using namespace zaridid;
using save_test::Fixture;

namespace {

// Puts save files into a data folder, runs the loader on them and compares the player data, the
// files left behind and the log with what is expected. Many inputs are the text of good.json with
// one find and replace, so they differ from a good save in a known spot. The good save holds 25
// hard money, the backup 77 and a new game 0, so the amount tells which one was loaded. Tests that
// load in a loop call FreshPlayer before each load, because the loader fills the player data
// already in place.
class LoadTest : public save_test::SaveTest {
protected:
    // A backup that is good and tells itself apart from every fixture: 77 hard money.
    std::string GoodBackup() {
        std::string text = Fixture("good.json");
        // The 19 is the length of the searched text: 14 for the quoted key, 1 for the colon, 4 for
        // the quoted value. If the fixture loses this text, find gives npos and replace throws
        // std::out_of_range, so the backup cannot silently stay equal to the save.
        text.replace(text.find("\"MoneyHardStr\":\"25\""), 19, "\"MoneyHardStr\":\"77\"");
        return text;
    }
};

// Every way a document fails to load as a whole. Each one, as the save file, sends the
// loader to the backup; the broken file is kept aside with its bytes.
struct BrokenCase {
    const char* name;
    std::string text;
};

std::vector<BrokenCase> BrokenCases() {
    std::vector<BrokenCase> cases;
    for (const char* f :
         {"empty", "truncated", "not-an-object", "trailing-garbage", "text-for-integer", "object-for-list",
          "number-for-bool", "fraction-for-integer", "amount-with-comma", "amount-with-exponent",
          "hard-money-fraction", "inventory-amount-not-a-number", "missing-soft-money", "null-experience",
          "duplicate-manufacture", "duplicate-stage", "duplicate-card", "duplicate-region", "duplicate-planet",
          "no-current-planet", "integer-out-of-range", "number-overflow"})
        cases.push_back({f, Fixture(std::string("broken/") + f + ".json")});
    std::string good = Fixture("good.json");
    // A NUL byte between two members, and one raw inside a text.
    std::string nulOutside = good;
    nulOutside.insert(nulOutside.find(",\"NoAds\"") + 1, 1, '\0');
    cases.push_back({"nul-between-members", nulOutside});
    std::string nulInside = good;
    nulInside.insert(nulInside.find("0.0.1") + 1, 1, '\0');
    cases.push_back({"nul-inside-text", nulInside});
    // The count constructor is needed: appending the literal "\0" would add nothing, since a C
    // string ends at its first NUL.
    cases.push_back({"nul-after-document", good + std::string(1, '\0')});
    // Nesting under a key nobody reads: the reader never walks it, the scan stops it.
    auto nested = [&](int depth) {
        std::string t = good;
        std::string brackets = std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
        // For depth 2 this puts "extra":[[]], in front of NoAds. The brackets balance, so the
        // depth is the only fault of the text.
        t.insert(t.find("\"NoAds\""), "\"extra\":" + brackets + ",");
        return t;
    };
    cases.push_back({"nested-64-deep", nested(64)});
    // A million levels could exhaust the stack of a parser that recurses once per level; the case
    // passes only if the document is turned down with an exception.
    cases.push_back({"nested-a-million-deep", nested(1'000'000)});
    return cases;
}

TEST_F(LoadTest, EveryBrokenDocumentIsRejectedAndTheBackupLoadsInstead) {
    for (const BrokenCase& c : BrokenCases()) {
        SCOPED_TRACE(c.name);
        // The reader alone rejects it...
        PlayerData scratch(&Core::Context());
        // Catching std::exception accepts a fault from either step, whatever its exact type;
        // ErrorsNameTheMemberThatFailed looks at the type and the member.
        bool rejected = false;
        try {
            SaveDocument::Read(c.text, scratch);
            // Some faults only show when the planet takes its lists.
            FreshPlayer().CopyPlayerFrom(scratch);
        } catch (const std::exception&) {
            rejected = true;
        }
        EXPECT_TRUE(rejected);

        // ...and the loader falls back to the backup, keeping the broken save aside.
        for (auto& n : folder().Named("save")) std::filesystem::remove(folder().Path(n));
        Put("save", c.text);
        Put("save.backup", GoodBackup());
        FreshPlayer();
        saver().LoadLocal();
        ASSERT_TRUE(player().Initialized());
        EXPECT_EQ(player().MoneyHard(), BigInt(77)) << "the backup's progress";
        EXPECT_FALSE(Has("save"));
        auto aside = folder().Named("save.broken-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Get(aside[0]), c.text) << "kept byte for byte";
        EXPECT_EQ(Get("save.backup"), GoodBackup()) << "the good backup is untouched";
    }
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "[!!!] Loading error! Try to load backup file"));
}

// The member is a path from the root with list positions counted from 0, so a bad amount in the
// first planet is PlanetsSave.planets[0].MoneySoftStr. A missing member is named the same way as
// one with a bad value.
TEST_F(LoadTest, ErrorsNameTheMemberThatFailed) {
    struct Case {
        const char* fixture;
        const char* member;
    };
    for (auto [fixture, member] : std::vector<Case>{
             {"amount-with-comma", "PlanetsSave.planets[0].MoneySoftStr"},
             {"amount-with-exponent", "ManufacturesSave.manufactures[0].valueStr"},
             {"number-for-bool", "PlanetsSave.planets[0].stageResources[0].isLocked"},
             {"missing-soft-money", "PlanetsSave.planets[0].MoneySoftStr"},
             {"no-current-planet", "PlanetsSave.currentPlanetId"}}) {
        SCOPED_TRACE(fixture);
        PlayerData scratch(&Core::Context());
        try {
            SaveDocument::Read(Fixture(std::string("broken/") + fixture + ".json"), scratch);
            ADD_FAILURE() << "read";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.member, member);
        }
    }
}

TEST_F(LoadTest, TheGoodFixtureLoadsWithItsValues) {
    Put("save", Fixture("good.json"));
    saver().LoadLocal();
    ASSERT_TRUE(player().Initialized());
    EXPECT_EQ(player().MoneyHard(), BigInt(25));
    EXPECT_EQ(player().MoneySoft(), BigInt(1000));
    EXPECT_EQ(player().MoneyExperience(), BigInt(5));
    EXPECT_EQ(Manufacture(101).Value(), BigInt(12));
    EXPECT_EQ(Manufacture(101).experienceLevel, 2);
    EXPECT_EQ(Stage(1).Value(), BigInt(100));
    EXPECT_EQ(Stage(1).currentGoalIndex, 2);
    EXPECT_TRUE(Stage(2).isLocked);
    EXPECT_EQ(Card(1).Value(), 3);
    EXPECT_EQ(Card(1).currentLevel, 1);
    EXPECT_FLOAT_EQ(planet().GetRegion(1)->value, 0.5f);
    EXPECT_EQ(planet().TutorSave.tutorialStage, 2600);
    EXPECT_EQ(planet().currentLevel, 2);
    EXPECT_EQ(planet().missions.finishedMissions, std::set<int>{3});
    // The fixture carries version 0.0.1 and loading replaces it, so this value does not come from
    // the file.
    EXPECT_EQ(planet().lastGameVersion, engine::DeviceInfo::AppVersion()) << "stamped with this version";
    ASSERT_EQ(player().OffersQueue._data.size(), 1u);
    EXPECT_EQ(player().OffersQueue._data[0].Uid, "starter");
    ASSERT_EQ(player().Timers.timers.size(), 1u);
    EXPECT_EQ(player().Timers.timers[0]->tSeconds, 300);
    ASSERT_EQ(player().PlayerInventory._consumables.size(), 1u);
    EXPECT_EQ(player().PlayerInventory._consumables[0].Count(), BigInt(2));
    EXPECT_EQ(player().Version, 42);
    EXPECT_EQ(player().GlobalVersion, 101);
    EXPECT_TRUE(log_->Contains("[!!!] Path to load from:"));
}

TEST_F(LoadTest, UntrustedButHarmlessInputLoads) {
    struct Case {
        const char* name;
        std::string from, to;
    };
    const std::string digits(5000, '9');
    for (const Case& c : std::vector<Case>{
             {"an amount of five thousand digits", "\"MoneySoftStr\":\"1000\"", "\"MoneySoftStr\":\"" + digits + "\""},
             {"keys nobody knows", "\"NoAds\":0", "\"NoAds\":0,\"futureFeature\":{\"a\":[1,2,{}]}"},
             {"a byte-order mark", "{\"MoneyHardStr\"", "\xEF\xBB\xBF{\"MoneyHardStr\""},
             {"a member spelt in other letters", "\"NoAds\":0", "\"noads\":1"},
             {"text with escapes and non-ASCII", "\"Uid\":\"starter\"", "\"Uid\":\"st\\u0000\\\"\xC3\xA9\""},
         }) {
        SCOPED_TRACE(c.name);
        std::string text = Fixture("good.json");
        ASSERT_NE(text.find(c.from), std::string::npos);
        text.replace(text.find(c.from), c.from.size(), c.to);
        PlayerData& p = FreshPlayer();
        Put("save", text);
        saver().LoadLocal();
        ASSERT_TRUE(p.Initialized());
        // A new game counts as initialized too, so the check above could pass after a failed load.
        // That nothing was kept aside is what shows the save was accepted.
        EXPECT_TRUE(folder().Named("save.broken-").empty());
    }
    // Checks the last case of the table, still loaded after the loop, so that case has to stay
    // last. The length 6 covers s, t, NUL, the quote and two bytes for the accented letter;
    // without it the string would end at the NUL, after two characters.
    EXPECT_EQ(player().OffersQueue._data[0].Uid, std::string("st\0\"\xC3\xA9", 6));
}

// It follows that a player who goes back to an older build and saves there loses what a newer one
// stored under keys of its own.
TEST_F(LoadTest, AnUnknownKeyIsDroppedAtTheNextSave) {
    std::string text = Fixture("good.json");
    text.replace(text.find("\"NoAds\":0"), 9, "\"NoAds\":0,\"futureFeature\":7");
    Put("save", text);
    saver().LoadLocal();
    ASSERT_TRUE(saver().SaveLocal());
    EXPECT_EQ(Get("save").find("futureFeature"), std::string::npos);
}

// The keys t0 and registrationTime fill the same field, and their order in the text decides: 5
// then 9 gives 9, 9 then 5 gives 5. Neither name has priority.
TEST_F(LoadTest, TheLaterOfTwoKeysForOneTimestampWins) {
    for (auto [document, expected] : std::vector<std::pair<std::string, int64_t>>{
             {"\"t0\":5,\"registrationTime\":9", 9}, {"\"registrationTime\":9,\"t0\":5", 5}}) {
        std::string text = Fixture("good.json");
        text.replace(text.find("\"t0\":5"), 6, document);
        PlayerData scratch(&Core::Context());
        SaveDocument::Read(text, scratch);
        EXPECT_EQ(scratch.Timers.registrationTime(), expected) << document;
    }
}

// The planet is completed from the configuration whatever the save's version, before its
// initialisation: a same-version save lacking configured items gains them, one holding items
// the configuration no longer has keeps them, and the tick runs over both.
TEST_F(LoadTest, ASameVersionSaveIsRepairedFromTheConfiguration) {
    std::string text = Fixture("good.json");
    // No manufacture 102 and no card 12; a manufacture 999 and a stage 9 the configuration lacks.
    auto cut = [&](const std::string& piece) {
        ASSERT_NE(text.find(piece), std::string::npos) << piece;
        text.erase(text.find(piece), piece.size());
    };
    cut("{\"id\":102,\"valueStr\":\"0\",\"isLocked\":true},");
    cut("{\"id\":12,\"_value\":0,\"isNew\":false,\"currentLevel\":0,\"currentUpgradePrice\":10},");
    // Replacing zero characters inserts in front of the match. The entry for 999 has no isLocked,
    // unlike the one cut above, so the reader has to do without it.
    text.replace(text.find("{\"id\":201,"), 0, "{\"id\":999,\"valueStr\":\"4\"},");
    text.replace(text.find("{\"id\":2,\"valueStr\":\"0\""), 0,
                 "{\"id\":9,\"valueStr\":\"3\",\"currentGoalIndex\":1,\"isLocked\":false},");
    ASSERT_EQ(text.find("\"id\":102"), std::string::npos);
    // Written by this very version, so only the unconditional repair can help.
    text.replace(text.find("0.0.1"), 5, engine::DeviceInfo::AppVersion());
    Put("save", text);
    saver().LoadLocal();
    ASSERT_TRUE(player().Initialized());
    ASSERT_NE(planet().GetManufacture(102), nullptr);
    EXPECT_EQ(Manufacture(102).Value(), BigInt(0)) << "the configured default count";
    EXPECT_TRUE(Manufacture(102).isLocked);
    ASSERT_NE(planet().GetCardSaveById(12), nullptr);
    ASSERT_NE(planet().GetManufacture(999), nullptr) << "kept";
    EXPECT_EQ(Manufacture(999).Value(), BigInt(4));
    ASSERT_NE(planet().GetStageResources(9), nullptr);
    EXPECT_EQ(Manufacture(101).Value(), BigInt(12)) << "everything else as saved";
    // Compares the pointers, not the contents: player and planet must share one list after the
    // repair, or a change made through one would be missing from the other.
    EXPECT_EQ(player().ManufacturesSave.manufactures, planet().manufactures) << "one list";
    // Runs the game over the repaired lists, so that manufacture 999 and stage 9, which have no
    // configuration, also meet the tick code.
    for (int i = 0; i < 5; ++i) {
        Advance(2.0);
        Tick();
    }
    ASSERT_TRUE(saver().SaveLocal());
    EXPECT_NE(Get("save").find("\"id\":102"), std::string::npos);
}

TEST_F(LoadTest, BothCopiesBrokenStartsANewGameAndKeepsBothAside) {
    Put("save", Fixture("broken/truncated.json"));
    Put("save.backup", Fixture("broken/duplicate-card.json"));
    saver().LoadLocal();
    ASSERT_TRUE(player().Initialized());
    EXPECT_TRUE(player().DefaultData) << "a new game";
    EXPECT_EQ(player().MoneyHard(), BigInt(0));
    EXPECT_FALSE(Has("save"));
    EXPECT_FALSE(Has("save.backup"));
    // The two patterns do not overlap, since the backup's name has .backup ahead of .broken-, so
    // each count covers one kind of file.
    auto saveAside = folder().Named("save.broken-");
    auto backupAside = folder().Named("save.backup.broken-");
    ASSERT_EQ(saveAside.size(), 1u);
    ASSERT_EQ(backupAside.size(), 1u);
    EXPECT_EQ(Get(saveAside[0]), Fixture("broken/truncated.json"));
    EXPECT_EQ(Get(backupAside[0]), Fixture("broken/duplicate-card.json"));
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "[!!!] Backup file loading also failed"));
    EXPECT_TRUE(
        log_->Contains(engine::LogLevel::Error, "[!!!] no copy of the save could be loaded; a new game starts"));
    // The new game is saved as usual and never lands on the kept files.
    ASSERT_TRUE(saver().SaveLocal());
    EXPECT_EQ(Get(saveAside[0]), Fixture("broken/truncated.json"));
    EXPECT_FALSE(Has("save.backup"));
}

TEST_F(LoadTest, WhereTheFilesAreMissing) {
    struct Case {
        const char* name;
        bool save, backup;
        int64_t hard;  // -1: a new game
    };
    // The amount 77 can only come from the backup and 25 only from the save, so the row with both
    // files shows that the save is preferred. A missing file is not a broken one: in none of the
    // rows is anything kept aside.
    for (const Case& c : std::vector<Case>{{"no files", false, false, -1},
                                           {"only a save", true, false, 25},
                                           {"only a backup", false, true, 77},
                                           {"both", true, true, 25}}) {
        SCOPED_TRACE(c.name);
        for (auto& n : folder().Named("save")) std::filesystem::remove(folder().Path(n));
        if (c.save) Put("save", Fixture("good.json"));
        if (c.backup) Put("save.backup", GoodBackup());
        PlayerData& p = FreshPlayer();
        saver().LoadLocal();
        ASSERT_TRUE(p.Initialized());
        EXPECT_EQ(p.DefaultData, c.hard < 0);
        if (c.hard >= 0) {
            EXPECT_EQ(p.MoneyHard(), BigInt(c.hard));
        }
        EXPECT_TRUE(folder().Named("save.broken-").empty());
    }
}

TEST_F(LoadTest, AFileLargerThanAnySaveIsNotRead) {
    std::string huge = Fixture("good.json");
    // The padding alone is kMaxBytes long, so the whole file is over the limit whatever its value.
    // It sits under a key nobody reads and the JSON stays valid, which leaves the size as the only
    // reason to turn the file down.
    huge.insert(huge.find("\"NoAds\""), "\"pad\":\"" + std::string(SaveDocument::kMaxBytes, 'x') + "\",");
    Put("save", huge);
    Put("save.backup", GoodBackup());
    saver().LoadLocal();
    EXPECT_EQ(player().MoneyHard(), BigInt(77));
    EXPECT_EQ(folder().Named("save.broken-").size(), 1u);
}

}  // namespace
