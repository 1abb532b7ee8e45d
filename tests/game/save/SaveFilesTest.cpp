// The safe write: temp file, backup of the previous good save, one-step replace, folder sync;
// failures that leave the previous files as they were and are reported as failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/save/SaveDocument.h"
#include "tests/game/save/SaveTestSupport.h"

using namespace zaridid;
using save_test::Fixture;
using WriteStep = UserDataManager::WriteStep;

namespace {

class SaveFilesTest : public save_test::SaveTest {
protected:
    // A game with n saves behind it, the k-th with k gems: "save" holds the last, "save.backup"
    // the one before and, from three on, "save.temp" the one before that.
    void Saves(int n) {
        NewGame();
        for (int k = 1; k <= n; ++k) {
            player().SetMoneyHard(BigInt(k), true);
            ASSERT_TRUE(saver().SaveLocal());
        }
        before_ = Get("save");
        backupBefore_ = Get("save.backup");
    }
    void TwoSaves() { Saves(2); }
    void Clear() {
        for (auto& n : folder().Named("save")) std::filesystem::remove_all(folder().Path(n));
    }
    std::string before_, backupBefore_;

    struct stat Stat(const std::string& name) const {
        struct stat st{};
        EXPECT_EQ(::stat(folder().Path(name).c_str(), &st), 0) << name;
        return st;
    }
    nlink_t Links(const std::string& name) const { return Stat(name).st_nlink; }
    ino_t Inode(const std::string& name) const { return Stat(name).st_ino; }
};

// File-layer faults: the system's write and fsync as a failing disk would answer.
engine::Files::SystemCalls FailingWrites(int error, size_t acceptFirst = 0) {
    auto accepted = std::make_shared<size_t>(0);
    return {[=](int fd, const char* p, size_t n) -> ssize_t {
                if (*accepted >= acceptFirst) {
                    errno = error;
                    return -1;
                }
                size_t take = std::min(n, acceptFirst - *accepted);
                *accepted += take;
                return ::write(fd, p, take);
            },
            nullptr};
}

// A file kept open: what it holds stays readable after its name goes elsewhere.
struct OpenFile {
    int fd;
    explicit OpenFile(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        EXPECT_GE(fd, 0) << path;
    }
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
    std::string Text() const {
        std::string out;
        char buf[4096];
        ssize_t n;
        for (off_t at = 0; (n = ::pread(fd, buf, sizeof buf, at)) > 0; at += n) out.append(buf, size_t(n));
        return out;
    }
};

bool IsFolder(int fd) {
    struct stat st{};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

TEST_F(SaveFilesTest, TheFirstSaveMakesTheFileAndEachLaterOneKeepsThePreviousAsBackup) {
    NewGame();
    player().SetMoneyHard(BigInt(1), true);
    player().SetMoneySoft(BigInt::Parse(std::string(400, '9')));  // a first save longer than the rest
    ASSERT_TRUE(saver().SaveLocal());
    player().SetMoneySoft(BigInt(0));
    EXPECT_TRUE(saver().LastSaveSucceeded());
    EXPECT_TRUE(Has("save"));
    EXPECT_FALSE(Has("save.backup"));
    EXPECT_FALSE(Has("save.temp"));
    std::string first = Get("save");
    EXPECT_NE(first.find("\"MoneyHardStr\":\"1\""), std::string::npos);
    EXPECT_EQ(first.rfind("\xEF\xBB\xBF", 0), std::string::npos) << "no byte-order mark";

    player().SetMoneyHard(BigInt(2), true);
    ASSERT_TRUE(saver().SaveLocal());
    EXPECT_EQ(Get("save.backup"), first);
    EXPECT_NE(Get("save").find("\"MoneyHardStr\":\"2\""), std::string::npos);
    EXPECT_FALSE(Has("save.temp"));
    EXPECT_FALSE(Has("save.backup.new"));
    EXPECT_EQ(folder().Named("save").size(), 2u) << "nothing else is left in the folder";

    // From the third save on, the copy before the backup stays as the temp file, a file of
    // its own, and the next save is written into it.
    player().SetMoneyHard(BigInt(3), true);
    ASSERT_TRUE(saver().SaveLocal());
    EXPECT_EQ(Get("save.temp"), first);
    EXPECT_EQ(Links("save.temp"), 1u);
    ino_t retired = Inode("save.temp");
    player().SetMoneyHard(BigInt(4), true);
    ASSERT_TRUE(saver().SaveLocal());
    EXPECT_EQ(Inode("save"), retired) << "written into the retired copy";
    EXPECT_EQ(Get("save"), SaveDocument::Write(player())) << "cut to the length of the new document";
    EXPECT_LT(Get("save").size(), first.size());
    EXPECT_NE(Get("save.backup").find("\"MoneyHardStr\":\"3\""), std::string::npos);
    EXPECT_NE(Get("save.temp").find("\"MoneyHardStr\":\"2\""), std::string::npos);
    EXPECT_EQ(folder().Named("save").size(), 3u);
}

TEST_F(SaveFilesTest, ATempFileThatIsAlsoAnotherFileIsNeverWrittenThrough) {
    // A run that ended between two steps of a save can leave the temp file as a second name
    // of the backup, or something may have put one there: the next save leaves that file be.
    struct Case {
        const char* name;
        const char* alsoNamed;
    };
    for (const Case& c : std::vector<Case>{{"the backup", "save.backup"}, {"the save", "save"}}) {
        SCOPED_TRACE(c.name);
        Clear();
        TwoSaves();
        ASSERT_EQ(::link(folder().Path(c.alsoNamed).c_str(), folder().Path("save.temp").c_str()), 0);
        std::string other = Get(c.alsoNamed);
        player().SetMoneyHard(BigInt(3), true);
        ASSERT_TRUE(saver().SaveLocal());
        EXPECT_NE(Get("save").find("\"MoneyHardStr\":\"3\""), std::string::npos);
        EXPECT_EQ(Get("save.backup"), before_);
        if (std::string(c.alsoNamed) == "save.backup") {
            EXPECT_EQ(Get("save.temp"), other) << "the old backup is now the retired copy, unchanged";
        }
        EXPECT_EQ(Links("save"), 1u);
        EXPECT_EQ(Links("save.backup"), 1u);
    }
}

TEST_F(SaveFilesTest, AFailedSaveLeavesBothFilesAsTheyWereAndIsTriedAgainAtTheNextSave) {
    struct Case {
        const char* name;
        std::function<void(const save_test::TempDataFolder&)> breakIt, mendIt;
    };
    auto fault = [](WriteStep step) {
        return [step](const save_test::TempDataFolder&) {
            UserDataManager::SetWriteFaultForTests([step](WriteStep s) { return s == step; });
        };
    };
    auto noFault = [](const save_test::TempDataFolder&) {
        UserDataManager::SetWriteFaultForTests(nullptr);
        engine::Files::SetSystemCallsForTests({});
    };
    auto calls = [](engine::Files::SystemCalls c) {
        return [c](const save_test::TempDataFolder&) { engine::Files::SetSystemCallsForTests(c); };
    };
    for (const Case& c : std::vector<Case>{
             {"the temp file cannot be written", fault(WriteStep::Temp), noFault},
             {"the backup cannot be kept", fault(WriteStep::Backup), noFault},
             {"the temp file cannot take the save's name", fault(WriteStep::Replace), noFault},
             // A real full disk: every write to /dev/full fails with ENOSPC.
             {"the disk is full",
              [](const save_test::TempDataFolder& f) {
                  ::unlink(f.Path("save.temp").c_str());
                  ASSERT_EQ(::symlink("/dev/full", f.Path("save.temp").c_str()), 0);
              },
              [](const save_test::TempDataFolder&) {}},
             {"a write fails with an I/O error", calls(FailingWrites(EIO)), noFault},
             {"the disk fills up part way through", calls(FailingWrites(ENOSPC, 1000)), noFault},
             {"a write takes nothing and gives no reason",
              calls({[](int, const char*, size_t) -> ssize_t { return 0; }, nullptr}), noFault},
             {"the temp file's fsync fails",
              calls({nullptr, [](int fd) { return IsFolder(fd) ? ::fsync(fd) : (errno = EIO, -1); }}), noFault},
             // Something that is no file stands where the temp file goes.
             {"the temp file cannot be opened",
              [](const save_test::TempDataFolder& f) {
                  ::unlink(f.Path("save.temp").c_str());
                  ASSERT_EQ(::mkdir(f.Path("save.temp").c_str(), 0755), 0);
              },
              [](const save_test::TempDataFolder& f) { ASSERT_EQ(::rmdir(f.Path("save.temp").c_str()), 0); }},
         }) {
        // After two saves the temp file is new; after three it is the retired copy, written over.
        for (int saves : {2, 3}) {
            SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(saves) + " saves");
            Clear();
            Saves(saves);
            int failed = saver().FailedSaves();

            player().SetMoneyHard(BigInt(saves + 1), true);
            c.breakIt(folder());
            EXPECT_FALSE(saver().SaveLocal()) << "never reported as saved";
            EXPECT_FALSE(saver().LastSaveSucceeded());
            EXPECT_EQ(saver().FailedSaves(), failed + 1);
            EXPECT_EQ(Get("save"), before_);
            EXPECT_EQ(Get("save.backup"), backupBefore_);
            EXPECT_FALSE(Has("save.backup.new"));
            c.mendIt(folder());
            EXPECT_FALSE(Has("save.temp")) << "no half-written temp file is left";

            // The next save point writes what the failed one could not.
            ASSERT_TRUE(saver().SaveLocal());
            EXPECT_EQ(Get("save"), SaveDocument::Write(player()));
            EXPECT_EQ(Get("save.backup"), before_);
        }
    }
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "[!!!] the save could not be written"));
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "No space left on device"));
}

TEST_F(SaveFilesTest, TheRetiredCopyIsWrittenOverOnlyOnceThisRunHasSyncedItsRetirement) {
    // Until a save of this run has synced the folder, the disk may still call the retired
    // copy the backup (a run that ended between the renames and the sync): a power loss while
    // it is written over would then cost the backup. Such a save makes a new temp file.
    struct Case {
        const char* name;
        std::function<void()> before;
    };
    for (const Case& c : std::vector<Case>{
             {"the first save of a run",
              [this] {
                  FreshPlayer();
                  saver().LoadLocal();
              }},
             {"the save after one whose folder sync failed",
              [this] {
                  UserDataManager::SetWriteFaultForTests([](WriteStep s) { return s == WriteStep::SyncFolder; });
                  player().SetMoneyHard(BigInt(40), true);
                  EXPECT_FALSE(saver().SaveLocal());
                  UserDataManager::SetWriteFaultForTests(nullptr);
              }},
         }) {
        SCOPED_TRACE(c.name);
        Clear();
        Saves(3);
        c.before();
        // Held open, the retired copy shows whether the save wrote into it.
        OpenFile retired(folder().Path("save.temp"));
        const std::string retiredText = Get("save.temp");
        player().SetMoneyHard(BigInt(50), true);
        ASSERT_TRUE(saver().SaveLocal());
        EXPECT_EQ(retired.Text(), retiredText) << "a new file, not the retired copy written over";
        EXPECT_EQ(Get("save"), SaveDocument::Write(player()));
        // This save went through to its sync: the next one writes over its retired copy.
        OpenFile next(folder().Path("save.temp"));
        player().SetMoneyHard(BigInt(51), true);
        ASSERT_TRUE(saver().SaveLocal());
        EXPECT_EQ(next.Text(), Get("save"));
    }
}

TEST_F(SaveFilesTest, ShortAndInterruptedWritesStillWriteTheWholeSave) {
    Saves(3);  // written over the retired copy
    player().SetMoneyHard(BigInt(4), true);
    std::string expected = SaveDocument::Write(player());
    auto calls = std::make_shared<int>(0);
    // At most 1000 bytes a call, and every third call interrupted by a signal before it wrote.
    engine::Files::SetSystemCallsForTests({[calls](int fd, const char* p, size_t n) -> ssize_t {
                                               if (++*calls % 3 == 0) {
                                                   errno = EINTR;
                                                   return -1;
                                               }
                                               return ::write(fd, p, std::min<size_t>(n, 1000));
                                           },
                                           nullptr});
    ASSERT_TRUE(saver().SaveLocal());
    engine::Files::SetSystemCallsForTests({});
    EXPECT_GT(*calls, int(expected.size() / 1000));
    EXPECT_EQ(Get("save"), expected);
    EXPECT_EQ(Get("save.backup"), before_);
    FreshPlayer();
    saver().LoadLocal();
    EXPECT_EQ(player().MoneyHard(), BigInt(4));
}

TEST_F(SaveFilesTest, AFolderThatCannotBeSyncedIsNotReportedAsSaved) {
    TwoSaves();
    player().SetMoneyHard(BigInt(3), true);
    UserDataManager::SetWriteFaultForTests([](WriteStep s) { return s == WriteStep::SyncFolder; });
    EXPECT_FALSE(saver().SaveLocal());
    // The new content is complete in place; only its durability is unknown, so the next save
    // point writes again.
    EXPECT_NE(Get("save").find("\"MoneyHardStr\":\"3\""), std::string::npos);
    EXPECT_EQ(Get("save.backup"), before_);
    UserDataManager::SetWriteFaultForTests(nullptr);
    EXPECT_TRUE(saver().SaveLocal());
}

TEST_F(SaveFilesTest, ACorruptSaveNeverBecomesTheBackup) {
    // Loaded from the backup: the corrupt save is kept aside, the next save makes a fresh
    // save and the good backup stays; the save after that becomes the backup as usual.
    Put("save", Fixture("broken/truncated.json"));
    Put("save.backup", Fixture("good.json"));
    saver().LoadLocal();
    ASSERT_EQ(player().MoneyHard(), BigInt(25));
    ASSERT_TRUE(saver().SaveLocal());
    EXPECT_EQ(Get("save.backup"), Fixture("good.json"));
    std::string fresh = Get("save");
    EXPECT_NE(fresh.find("\"MoneyHardStr\":\"25\""), std::string::npos);
    ASSERT_TRUE(saver().SaveLocal());
    EXPECT_EQ(Get("save.backup"), fresh);
    ASSERT_EQ(folder().Named("save.broken-").size(), 1u);
    EXPECT_EQ(Get(folder().Named("save.broken-")[0]), Fixture("broken/truncated.json"));
}

TEST_F(SaveFilesTest, ASaveThisRunHasNotReadIsCheckedBeforeItReplacesTheBackup) {
    struct Case {
        const char* name;
        std::string onDisk;
        bool becomesBackup;
    };
    for (const Case& c : std::vector<Case>{{"a good save", Fixture("good.json"), true},
                                           {"a broken save", Fixture("broken/duplicate-planet.json"), false},
                                           {"not a save at all", "hello", false}}) {
        SCOPED_TRACE(c.name);
        for (auto& n : folder().Named("save")) std::filesystem::remove(folder().Path(n));
        Put("save", c.onDisk);
        Put("save.backup", "the old backup");
        FreshPlayer();
        // A fresh manager, as after the reset scene or in a tool: it knows nothing of the file.
        auto& other = engine_->Scenes().ActiveScene()->CreateObject("Other").AddComponent<UserDataManager>();
        other.playerSource = [] { return Core::Player(); };
        player().DefaultStart();
        ASSERT_TRUE(other.SaveLocal());
        EXPECT_EQ(Get("save.backup"), c.becomesBackup ? c.onDisk : "the old backup");
        EXPECT_EQ(folder().Named("save.broken-").size(), c.becomesBackup ? 0u : 1u);
    }
}

TEST_F(SaveFilesTest, NothingIsWrittenForPlayerDataThatIsNotInitialised) {
    Put("save", Fixture("good.json"));
    EXPECT_FALSE(player().Initialized());
    EXPECT_FALSE(saver().SaveLocal());
    EXPECT_EQ(Get("save"), Fixture("good.json"));
    EXPECT_FALSE(Has("save.backup"));
}

TEST_F(SaveFilesTest, WithoutADataFolderNothingIsWrittenAndNothingReportedAsSaved) {
    folder_.reset();
    NewGame();
    EXPECT_FALSE(saver().SaveLocal());
    saver().LoadLocal();
    EXPECT_TRUE(player().Initialized());
    EXPECT_TRUE(log_->Contains("[!!!] no data folder: the progress is kept in memory only"));
}

}  // namespace
