// Loading a save through a disk that answers with errors: a save or backup that is there but
// cannot be read is never taken for a missing or a broken one. Faults come through the file
// layer's system-call hooks, on stat, open and read, of the save, the backup or both, for a
// moment or for good.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <memory>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "game/model/PlayerData.h"
#include "game/save/UserDataManager.h"
#include "tests/game/save/SaveTestSupport.h"

using namespace zaridid;

namespace {

enum class Call { Stat, Open, Read };
enum class Which { Save, Backup, Both };

struct Fault {
    Call call;
    Which which;
    int error;
    int times;  // failures before the call works again; a large number for good
};

bool Targets(Which which, const std::string& path) {
    const bool save = path.size() >= 5 && path.compare(path.size() - 5, 5, "/save") == 0;
    const bool backup = path.size() >= 12 && path.compare(path.size() - 12, 12, "/save.backup") == 0;
    return (which != Which::Backup && save) || (which != Which::Save && backup);
}

// The hooks of one fault: a read fault fails the reads of a file opened by its path.
engine::Files::SystemCalls Inject(const Fault& f) {
    auto left = std::make_shared<std::map<std::string, int>>();
    auto readFds = std::make_shared<std::map<int, std::string>>();
    auto fails = [=](const std::string& path) {
        auto [it, fresh] = left->try_emplace(path, f.times);
        if (it->second <= 0) return false;
        --it->second;
        errno = f.error;
        return true;
    };
    engine::Files::SystemCalls calls;
    calls.stat = [=](const char* path, struct ::stat* st) {
        if (f.call == Call::Stat && Targets(f.which, path) && fails(path)) return -1;
        return ::stat(path, st);
    };
    calls.open = [=](const char* path, int flags) {
        if (f.call == Call::Open && Targets(f.which, path) && fails(path)) return -1;
        int fd = ::open(path, flags);
        if (fd >= 0 && f.call == Call::Read && Targets(f.which, path)) (*readFds)[fd] = path;
        return fd;
    };
    calls.read = [=](int fd, char* p, size_t n) -> ssize_t {
        if (auto it = readFds->find(fd); it != readFds->end()) {
            const std::string path = it->second;
            readFds->erase(it);  // the descriptor is closed after a failed read
            if (fails(path)) return -1;
        }
        return ::read(fd, p, n);
    };
    return calls;
}

class ReadFaultTest : public save_test::SaveTest {
protected:
    // save holds 3 gems, save.backup 2.
    void ThreeSaves() {
        NewGame();
        for (int k = 1; k <= 3; ++k) {
            player().SetMoneyHard(BigInt(k), true);
            ASSERT_TRUE(saver().SaveLocal());
        }
        save_ = Get("save");
        backup_ = Get("save.backup");
    }
    // A new run's loading, through the fault.
    void Start(const Fault& f) {
        FreshPlayer();
        engine::Files::SetSystemCallsForTests(Inject(f));
        saver().LoadLocal();
    }
    bool FolderUnchanged() const {
        return Get("save") == save_ && Get("save.backup") == backup_ && folder().Named("save.broken").empty();
    }
    std::string save_, backup_;
};

TEST_F(ReadFaultTest, AFileThatIsThereIsNeverTakenForAMissingOrBrokenOne) {
    constexpr int kForGood = 1000;
    struct Case {
        const char* what;
        Fault fault;
        int gemsLoaded;  // 0: the start is refused
    };
    const Case cases[] = {
        {"stat of both fails: reading does not depend on it", {Call::Stat, Which::Both, EIO, kForGood}, 3},
        {"open of the save fails once", {Call::Open, Which::Save, EIO, 1}, 3},
        {"read of the save fails twice", {Call::Read, Which::Save, EIO, 2}, 3},
        {"open of the save fails for good (I/O)", {Call::Open, Which::Save, EIO, kForGood}, 0},
        {"open of the save is refused for good", {Call::Open, Which::Save, EACCES, kForGood}, 0},
        {"read of the save fails for good", {Call::Read, Which::Save, EIO, kForGood}, 0},
        {"the backup fails for good: the save is enough", {Call::Open, Which::Backup, EIO, kForGood}, 3},
        {"both fail for good", {Call::Open, Which::Both, EACCES, kForGood}, 0},
        {"both fail for a moment", {Call::Read, Which::Both, EIO, 2}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& n : folder().Named("save")) std::filesystem::remove_all(folder().Path(n));
        engine::Files::SetSystemCallsForTests({});
        ThreeSaves();
        Start(c.fault);
        if (c.gemsLoaded) {
            EXPECT_TRUE(saver().LoadRefusal().empty()) << saver().LoadRefusal();
            EXPECT_EQ(player().MoneyHard(), BigInt(c.gemsLoaded));
        } else {
            EXPECT_NE(saver().LoadRefusal().find("/save"), std::string::npos) << saver().LoadRefusal();
            EXPECT_NE(saver().LoadRefusal().find(std::strerror(c.fault.error)), std::string::npos);
            EXPECT_FALSE(player().Initialized()) << "no new game";
            EXPECT_FALSE(saver().SaveLocal()) << "nothing is written over the save";
        }
        engine::Files::SetSystemCallsForTests({});
        EXPECT_TRUE(FolderUnchanged()) << "never a good save moved aside or replaced at start";
        // Once the disk answers again, the next start has everything.
        if (!c.gemsLoaded) {
            FreshPlayer();
            saver().LoadLocal();
            EXPECT_EQ(player().MoneyHard(), BigInt(3));
        }
    }
}

TEST_F(ReadFaultTest, ABrokenSaveWaitsWhileItsBackupCannotBeRead) {
    ThreeSaves();
    Put("save", "{ not a save");
    save_ = Get("save");
    Start({Call::Open, Which::Backup, EIO, 1000});
    EXPECT_FALSE(saver().LoadRefusal().empty());
    engine::Files::SetSystemCallsForTests({});
    EXPECT_TRUE(FolderUnchanged()) << "the broken save is moved aside only once the backup has been read";

    FreshPlayer();
    saver().LoadLocal();
    EXPECT_EQ(player().MoneyHard(), BigInt(2)) << "the backup";
    EXPECT_EQ(folder().Named("save.broken").size(), 1u);
}

TEST_F(ReadFaultTest, ASaveOnDiskThatCannotBeReadIsNeverReplacedUnseen) {
    // A run that loaded nothing (a new game) finds a save on disk it cannot read when saving.
    NewGame();
    Put("save", "kept");
    engine::Files::SetSystemCallsForTests(Inject({Call::Open, Which::Save, EIO, 1000}));
    player().SetMoneyHard(BigInt(9), true);
    EXPECT_FALSE(saver().SaveLocal());
    engine::Files::SetSystemCallsForTests({});
    EXPECT_EQ(Get("save"), "kept");
    EXPECT_TRUE(folder().Named("save.broken").empty());
}

}  // namespace
