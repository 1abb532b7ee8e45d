// The saves survive a power cut at any moment. Each sequence of file operations the game
// performs is recorded by a disk that can lose power (tests/support/PowerCut.h); the power is
// then cut before every one of its operations, in every way a journalling file system allows
// (what was synced only, names ahead of data, zeros for unsynced data, a torn write, ...),
// and the real loader starts a new run on what is left. It must find the last save reported
// durable or the one being written: never an older one, never a new game over progress, and
// never a torn file taken for a good one. The same holds for the preferences; the analytics
// file, which is never synced, keeps whole lines apart from one damaged one at most.
//
// A random sweep cuts a long run of saves (with restarts and preference writes in between)
// at random points with random fates for each file and folder. ./test runs 12,000 random
// cuts; ZARIDID_POWERCUT_CUTS=100000 runs more by hand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "game/services/AnalyticsSink.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/PowerCut.h"

using namespace zaridid;
using testing_support::PowerCut;

namespace {

// The soft money of save g. Odd ones carry a long tail of sevens, so that saves change size
// and one written over a longer copy must be cut to its length.
BigInt Amount(int g) { return BigInt::Parse(std::to_string(g) + (g % 2 ? std::string(300, '7') : "")); }

constexpr int kNewGame = 0;     // no save of this test: the loader started a new game
constexpr int kNotLoaded = -1;  // the loader refused to start, or loaded something unknown

class PowerCutTest : public save_test::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        newGameMoney_ = NewGame().MoneySoft().ToString();
        recorded_ = folder().Path("disk");
        // The disks after the cuts are many and short-lived: in memory where there is a tmpfs.
        afterCut_ = folder().Path("after-cut");
        std::string shm = "/dev/shm/zaridid-cut-XXXXXX";
        if (::mkdtemp(shm.data())) afterCut_ = shm;
        std::filesystem::create_directories(recorded_);
        engine::DataFolder::Set(Data());
        disk_ = std::make_unique<PowerCut>(recorded_);
    }
    void TearDown() override {
        disk_.reset();
        std::filesystem::remove_all(afterCut_);
        engine::Prefs::Open("");
        SaveTest::TearDown();
    }

    std::string Data() const { return recorded_ + "/data"; }

    // A new run of the game: a manager of its own, an empty player data, the load.
    void NewRun() {
        saver_ = &engine_->Scenes().ActiveScene()->CreateObject("Run").AddComponent<UserDataManager>();
        saver_->playerSource = [] { return Core::Player(); };
        FreshPlayer();
        saver().LoadLocal();
        ASSERT_TRUE(saver().LoadRefusal().empty()) << saver().LoadRefusal();
    }
    // Save g, noting when it began and when it was reported on the disk.
    void Save(int g) {
        player().SetMoneySoft(Amount(g));
        writing_.push_back({disk_->Operations(), g});
        ASSERT_TRUE(saver().SaveLocal()) << saver().LastSaveError();
        durable_.push_back({disk_->Operations(), g});
        documents_[g] = save_test::ReadAll(Data() + "/save");
    }
    // Preferences g: a value that tells the writes apart.
    void SavePrefs(int g) {
        engine::Prefs::SetInt("generation", g);
        prefsWriting_.push_back({disk_->Operations(), g});
        ASSERT_TRUE(engine::Prefs::Save());
        prefsDurable_.push_back({disk_->Operations(), g});
    }
    // The recorded operations of `body`, what was on the disk before counting as durable
    // generation `before` (kNewGame for none).
    void Record(int before, const std::function<void()>& body) {
        writing_.clear();
        durable_.clear();
        prefsWriting_.clear();
        prefsDurable_.clear();
        durable_.push_back({0, before});
        prefsDurable_.push_back({0, kNewGame});
        disk_->Record();
        body();
        disk_->Stop();
        ASSERT_EQ(disk_->Unseen(), 0u) << "a file was written past the file layer";
    }

    struct Marks {
        std::vector<std::pair<size_t, int>> writing, durable;
        // The generations a cut after `at` operations may leave: the last reported durable and,
        // when one was being written, that one.
        std::vector<int> Allowed(size_t at) const {
            int last = kNewGame;
            for (auto& [when, g] : durable)
                if (when <= at) last = g;
            std::vector<int> allowed{last};
            for (auto& [when, g] : writing)
                if (when < at && g > last) allowed = {last, g};
            return allowed;
        }
    };
    Marks SaveMarks() const { return {writing_, durable_}; }
    Marks PrefsMarks() const { return {prefsWriting_, prefsDurable_}; }

    // What a new run loads from the disk `state` leaves: the generation, and whether its
    // bytes are those written for it (a torn copy that parsed would not be).
    struct Loaded {
        int generation = kNotLoaded;
        bool whole = false;
        std::string refusal;
        int prefs = kNotLoaded;  // the preferences' generation
    };
    Loaded LoadAfter(const PowerCut::State& state) {
        const uint64_t key = state.Key();
        if (auto it = loads_.find(key); it != loads_.end()) return it->second;
        ++distinctLoads_;
        state.Write(afterCut_);
        engine::DataFolder::Set(afterCut_ + "/data");
        FreshPlayer();
        // The disk after the cut is scratch: the loader's fsyncs (of a file moved aside) need
        // not wait on the machine's disk.
        engine::Files::SetSystemCallsForTests({nullptr, [](int) { return 0; }});
        loader().LoadLocal();
        engine::Files::SetSystemCallsForTests({});
        Loaded l;
        l.refusal = loader().LoadRefusal();
        const std::string money = player().MoneySoft().ToString();
        if (l.refusal.empty() && money == newGameMoney_) l.generation = kNewGame;
        for (auto& [g, doc] : documents_)
            if (Amount(g).ToString() == money) l.generation = g;
        const auto asWritten = [&](const char* name) {
            return state.File(std::string("data/") + name) == documents_[l.generation];
        };
        l.whole = l.generation == kNewGame || (l.generation > 0 && (asWritten("save") || asWritten("save.backup")));
        engine::DataFolder::Set(Data());
        engine::Prefs::Open(afterCut_ + "/data/prefs.json");
        l.prefs = engine::Prefs::GetInt("generation", kNewGame);
        engine::Prefs::Open("");
        return loads_[key] = l;
    }
    UserDataManager& loader() {
        if (!loader_) {
            loader_ = &engine_->Scenes().ActiveScene()->CreateObject("Loader").AddComponent<UserDataManager>();
            loader_->playerSource = [] { return Core::Player(); };
        }
        return *loader_;
    }

    // Cuts the recorded operations with `cuts` for each point; returns the number of cuts.
    // Failures name the cut, the last operation done and what the disk held.
    size_t CutEverywhere(const std::string& sequence, const std::function<void(const PowerCut::Cut&)>& check) {
        size_t cuts = 0;
        const int failedBefore = failures_;
        for (size_t at = 0; at <= disk_->Operations(); ++at)
            for (const PowerCut::Cut& cut : disk_->EveryCutAt(at)) {
                check(cut);
                ++cuts;
            }
        std::printf("[power cut] %s: %zu operations, %zu cuts, %d failed\n", sequence.c_str(), disk_->Operations(),
                    cuts, failures_ - failedBefore);
        return cuts;
    }
    std::string Where(const PowerCut::Cut& cut, const PowerCut::State& state) const {
        return "the power cut " + std::string(cut.at == 0 ? "before the first operation" : "after \"" +
                                              disk_->Describe(cut.at - 1) + "\"") +
               " (operation " + std::to_string(cut.at) + "), " + cut.label + "; on the disk:\n" + state.Describe();
    }
    static std::string List(const std::vector<int>& gs) {
        std::string s;
        for (int g : gs) s += (s.empty() ? "" : " or ") + std::to_string(g);
        return s;
    }

    // The save check of one cut; false (and a failure, the first few in full) when it fails.
    bool CheckSave(const PowerCut::Cut& cut, const PowerCut::State& state, const Marks& marks) {
        const Loaded l = LoadAfter(state);
        const std::vector<int> allowed = marks.Allowed(cut.at);
        const bool ok = l.refusal.empty() && l.whole &&
                        std::find(allowed.begin(), allowed.end(), l.generation) != allowed.end();
        if (!ok && ++failures_ <= 3)
            ADD_FAILURE() << Where(cut, state) << "loaded save " << l.generation << (l.whole ? "" : " (not as written)")
                          << ", expected " << List(allowed) << (l.refusal.empty() ? "" : "; refused: " + l.refusal);
        return ok;
    }
    bool CheckPrefs(const PowerCut::Cut& cut, const PowerCut::State& state, const Marks& marks) {
        const int g = LoadAfter(state).prefs;
        const std::vector<int> allowed = marks.Allowed(cut.at);
        const bool ok = std::find(allowed.begin(), allowed.end(), g) != allowed.end();
        if (!ok && ++failures_ <= 3)
            ADD_FAILURE() << Where(cut, state) << "the preferences hold " << g << ", expected " << List(allowed);
        return ok;
    }

    std::string recorded_, afterCut_, newGameMoney_;
    std::unique_ptr<PowerCut> disk_;
    std::vector<std::pair<size_t, int>> writing_, durable_, prefsWriting_, prefsDurable_;
    std::map<int, std::string> documents_;
    std::unordered_map<uint64_t, Loaded> loads_;
    UserDataManager* loader_ = nullptr;
    size_t distinctLoads_ = 0;
    int failures_ = 0;
};

// The cut that found it: a new install's first save reported done, the power gone right
// after it, only what was synced kept. The data folder's own name was never synced into the
// folder above it, so the folder and the synced save in it were gone.
TEST_F(PowerCutTest, ANewDataFolderIsOnTheDiskWithTheFirstSaveReportedInIt) {
    Record(kNewGame, [&] {
        ASSERT_TRUE(engine::Files::MakeDirectories(Data()));
        NewRun();
        Save(1);
    });
    const PowerCut::State state = disk_->After(PowerCut::Synced(disk_->Operations()));
    EXPECT_EQ(state.File("data/save"), documents_[1]) << state.Describe();
    EXPECT_EQ(LoadAfter(state).generation, 1);
}

TEST_F(PowerCutTest, EverySaveSequenceSurvivesACutAtEveryOperation) {
    struct Sequence {
        const char* name;
        int before;  // the durable save when the recording starts
        std::function<void()> setUp, body;
    };
    const auto installed = [&] {
        ASSERT_TRUE(engine::Files::MakeDirectories(Data()));
        NewRun();
    };
    const auto saves = [&](int from, int to) {
        return [=, this] {
            for (int g = from; g <= to; ++g) Save(g);
        };
    };
    const std::vector<Sequence> sequences{
        {"the first saves of a new install", kNewGame, [] {},
         [&] {
             installed();
             saves(1, 3)();
         }},
        {"the first save of a run over an earlier run's files", 3,
         [&] {
             installed();
             saves(1, 3)();
         },
         [&] {
             NewRun();
             saves(4, 5)();
         }},
        {"steady saves, each written over the retired copy in place", 4,
         [&] {
             installed();
             saves(1, 4)();
         },
         saves(5, 7)},
        {"the saves after a broken save was moved aside", 2,
         [&] {
             installed();
             saves(1, 3)();
             Put("disk/data/save", "{\"GlobalVersion\": 10");
         },
         [&] {
             NewRun();
             EXPECT_EQ(player().MoneySoft(), Amount(2)) << "the backup loaded";
             saves(4, 5)();
         }},
        // A save this run has not read that is broken by then is kept aside by the save itself.
        {"a save that finds a broken save in its place", 2,
         [&] {
             installed();
             saves(1, 3)();
             ASSERT_EQ(::unlink((Data() + "/save").c_str()), 0);
             NewRun();  // the backup, 2
             Put("disk/data/save", "{\"GlobalVersion\": 10");
         },
         saves(4, 5)},
        // What a run cut between two renames can leave: the temp file a second name of the backup.
        {"the first save of a run whose temp file is also the backup", 3,
         [&] {
             installed();
             saves(1, 3)();
             ASSERT_EQ(::unlink((Data() + "/save.temp").c_str()), 0);
             ASSERT_EQ(::link((Data() + "/save.backup").c_str(), (Data() + "/save.temp").c_str()), 0);
         },
         [&] {
             NewRun();
             saves(4, 5)();
         }},
    };
    size_t total = 0;
    const auto started = std::chrono::steady_clock::now();
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        std::filesystem::remove_all(recorded_);
        std::filesystem::create_directories(recorded_);
        documents_.clear();
        loads_.clear();
        s.setUp();
        if (HasFatalFailure()) return;
        Record(s.before, s.body);
        if (HasFatalFailure()) return;
        const Marks marks = SaveMarks();
        total += CutEverywhere(s.name, [&](const PowerCut::Cut& cut) { CheckSave(cut, disk_->After(cut), marks); });
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("[power cut] save sequences: %zu cuts, %zu distinct disks loaded, %d failures, %.1f s\n", total,
                distinctLoads_, failures_, seconds);
    EXPECT_EQ(failures_, 0);
}

TEST_F(PowerCutTest, ThePreferencesSurviveACutAtEveryOperation) {
    // On a new install, and over a damaged file the store keeps aside before its first write.
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "a damaged file kept aside" : "a new install");
        std::filesystem::remove_all(recorded_);
        std::filesystem::create_directories(recorded_);
        if (damaged) {
            ASSERT_TRUE(engine::Files::MakeDirectories(Data()));
            Put("disk/data/prefs.json", "{\"generation\": 1");
        }
        Record(kNewGame, [&] {
            ASSERT_TRUE(engine::Files::MakeDirectories(Data()));
            engine::Prefs::Open(Data() + "/prefs.json");
            for (int g = 1; g <= 3; ++g) SavePrefs(g);
        });
        loads_.clear();
        const Marks marks = PrefsMarks();
        CutEverywhere(damaged ? "the preferences after a damaged file" : "the preferences",
                      [&](const PowerCut::Cut& cut) { CheckPrefs(cut, disk_->After(cut), marks); });
    }
    EXPECT_EQ(failures_, 0);
}

// Analytics lines are never synced (an event is not worth an fsync): a cut may take any of
// them. What it may not do is run two events into one line or leave one the next run cannot
// write after: every line is an event as written or the one damaged line the cut left.
TEST_F(PowerCutTest, TheAnalyticsFileKeepsWholeLinesThroughACutAtEveryOperation) {
    ASSERT_TRUE(engine::Files::MakeDirectories(Data()));
    const std::string file = std::string("/") + FileAnalyticsSink::FILE_NAME;
    auto event = [](int g) { return AnalyticsEvent{"analytics", "tick", {{"generation", g}}, 1000 + g}; };
    std::map<std::string, int> lines;
    for (int g = 1; g <= 6; ++g) {
        std::string line = ToJsonLine(event(g));
        line.pop_back();
        lines[line] = g;
    }
    // Into a file with a line on the disk already, and into one the first event makes.
    for (const bool fresh : {false, true}) {
        SCOPED_TRACE(fresh ? "a new file" : "a file with a line on the disk");
        std::filesystem::remove(Data() + file);
        if (!fresh) FileAnalyticsSink(Data() + file).Report(event(1));
        Record(kNewGame, [&] {
            FileAnalyticsSink sink(Data() + file);
            for (int g = fresh ? 1 : 2; g <= 5; ++g) sink.Report(event(g));
        });
        CutEverywhere(fresh ? "the analytics line, a new file" : "the analytics line", [&](const PowerCut::Cut& cut) {
            const PowerCut::State state = disk_->After(cut);
            state.Write(afterCut_);
            FileAnalyticsSink(afterCut_ + "/data" + file).Report(event(6));  // the next run's first event
            std::vector<int> order;
            int damaged = 0;
            std::istringstream in(save_test::ReadAll(afterCut_ + "/data" + file));
            for (std::string line; std::getline(in, line);) {
                auto it = lines.find(line);
                if (it == lines.end())
                    ++damaged;
                else
                    order.push_back(it->second);
            }
            const bool ok = damaged <= 1 && !order.empty() && (fresh || order.front() == 1) && order.back() == 6 &&
                            std::is_sorted(order.begin(), order.end()) &&
                            std::adjacent_find(order.begin(), order.end()) == order.end();
            if (!ok && ++failures_ <= 3)
                ADD_FAILURE() << Where(cut, state) << damaged << " damaged lines, events in order: " << [&] {
                       std::string s;
                       for (int g : order) s += std::to_string(g) + " ";
                       return s;
                   }();
        });
    }
    EXPECT_EQ(failures_, 0);
}

TEST_F(PowerCutTest, ARandomSweepOfCutsOverALongRunOfSaves) {
    const char* env = std::getenv("ZARIDID_POWERCUT_CUTS");
    const int cuts = env && std::atoi(env) > 0 ? std::atoi(env) : 12000;
    const uint64_t seed = 20270101;
    std::printf("[power cut] random sweep seed %llu\n", static_cast<unsigned long long>(seed));
    // Four runs of fifteen saves on a new install, the preferences written every third save.
    Record(kNewGame, [&] {
        ASSERT_TRUE(engine::Files::MakeDirectories(Data()));
        engine::Prefs::Open(Data() + "/prefs.json");
        int g = 0;
        for (int run = 0; run < 4; ++run) {
            NewRun();
            for (int i = 0; i < 15; ++i) {
                Save(++g);
                if (g % 3 == 0) SavePrefs(g);
            }
        }
    });
    const Marks saves = SaveMarks(), prefs = PrefsMarks();
    const auto started = std::chrono::steady_clock::now();
    std::mt19937_64 random(seed);
    int saveFailures = 0, prefsFailures = 0;
    std::uniform_int_distribution<size_t> point(0, disk_->Operations());
    for (int i = 0; i < cuts; ++i) {
        const PowerCut::Cut cut = PowerCut::Random(point(random), random);
        const PowerCut::State state = disk_->After(cut);
        if (!CheckSave(cut, state, saves)) ++saveFailures;
        if (!CheckPrefs(cut, state, prefs)) ++prefsFailures;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("[power cut] random sweep: %d cuts over %zu operations (60 saves), %zu distinct disks loaded, "
                "%d with the wrong save, %d with the wrong preferences, %.1f s\n",
                cuts, disk_->Operations(), distinctLoads_, saveFailures, prefsFailures, seconds);
    EXPECT_EQ(failures_, 0);
}

}  // namespace
