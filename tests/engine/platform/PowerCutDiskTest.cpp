// The disk that loses power (tests/support/PowerCut.h), on a small sequence of its own: what
// each kind of cut keeps, so that the save tests built on it can trust a cut that passes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "tests/support/PowerCut.h"

namespace {

using engine::Files;
using testing_support::PowerCut;

class PowerCutDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zaridid-disk-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        ASSERT_TRUE(Files::MakeDirectories(root_ + "/disk"));
        std::ofstream(root_ + "/disk/a") << "old";
    }
    void TearDown() override {
        Files::SetSystemCallsForTests({});
        std::filesystem::remove_all(root_);
    }
    std::string Disk(const std::string& name = "") const { return root_ + "/disk" + (name.empty() ? "" : "/" + name); }
    // A write of `text` under the temporary name, no fsync, renamed over `name`.
    void UnsyncedReplace(const std::string& name, const std::string& text) {
        int fd = Files::OpenForWriting(Disk("t"), O_WRONLY | O_CREAT | O_EXCL);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(Files::WriteAll(fd, text));
        ::close(fd);
        ASSERT_TRUE(Files::Rename(Disk("t"), Disk(name)));
    }
    std::string root_;
};

TEST_F(PowerCutDiskTest, EachCutKeepsWhatTheFileSystemMayHaveKept) {
    PowerCut disk(Disk());
    disk.Record();
    UnsyncedReplace("a", "new!");                // 0 create t, 1 write, 2 rename t to a
    ASSERT_TRUE(Files::SyncDirectory(Disk()));  // 3
    ASSERT_TRUE(Files::WriteDurable(Disk("b"), "bbbb"));  // 4 create b, 5 write, 6 fsync
    ASSERT_TRUE(Files::MakeDirectories(Disk("sub")));     // 7 mkdir sub, 8 fsync folder (the mend)
    ASSERT_TRUE(Files::WriteDurable(Disk("sub/c"), "cc"));  // 9 create, 10 write, 11 fsync
    disk.Stop();
    ASSERT_EQ(disk.Operations(), 12u);
    EXPECT_EQ(disk.Unseen(), 0u);

    struct Case {
        PowerCut::Cut cut;
        std::optional<std::string> a, t, b, c;
    };
    const std::optional<std::string> none;
    const std::string zeros(4, '\0');
    for (const Case& k : std::vector<Case>{
             // Before the folder's fsync: the rename may or may not be on the disk.
             {PowerCut::Synced(3), "old", none, none, none},
             {PowerCut::FirstNames(3, 1, false), "old", "", none, none},
             {PowerCut::FirstNames(3, 1, true), "old", zeros, none, none},
             {PowerCut::NamesAhead(3), "", none, none, none},
             {PowerCut::Everything(3), "new!", none, none, none},
             // After it: the name is on the disk, the data never synced.
             {PowerCut::Synced(4), "", none, none, none},
             {PowerCut::Zeros(4), zeros, none, none, none},
             {PowerCut::Torn(4), "ne", none, none, none},
             {PowerCut::DataAhead(4), "new!", none, none, none},
             // A file synced whose name is not: gone.
             {PowerCut::Synced(7), "", none, none, none},
             {PowerCut::Everything(7), "new!", none, "bbbb", none},
             {PowerCut::FirstNames(8, 1, false), "", none, "bbbb", none},
             // The folder made and synced into the disk; the file in it is not yet in its folder.
             {PowerCut::Synced(12), "", none, "bbbb", none},
             {PowerCut::Everything(12), "new!", none, "bbbb", "cc"},
         }) {
        SCOPED_TRACE(k.cut.label + " at " + std::to_string(k.cut.at));
        const PowerCut::State state = disk.After(k.cut);
        EXPECT_EQ(state.File("a"), k.a);
        EXPECT_EQ(state.File("t"), k.t);
        EXPECT_EQ(state.File("b"), k.b);
        EXPECT_EQ(state.File("sub/c"), k.c);
    }
}

TEST_F(PowerCutDiskTest, NamesOfOneFileStayOneFileAndWritersPastTheHooksAreCounted) {
    PowerCut disk(Disk());
    disk.Record();
    ASSERT_TRUE(Files::Link(Disk("a"), Disk("a2")));
    ASSERT_TRUE(Files::Remove(Disk("a")));
    ASSERT_TRUE(Files::WriteDurable(Disk("a"), "another file"));
    ASSERT_TRUE(Files::SyncDirectory(Disk()));
    int fd = ::open(Disk("past").c_str(), O_WRONLY | O_CREAT, 0644);  // not through the file layer
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(Files::WriteAll(fd, "x"));
    ::close(fd);
    disk.Stop();
    EXPECT_EQ(disk.Unseen(), 1u);

    const PowerCut::State state = disk.After(PowerCut::Synced(disk.Operations()));
    EXPECT_EQ(state.File("a2"), "old");
    EXPECT_EQ(state.File("a"), "another file");
    state.Write(root_ + "/after");
    std::vector<Files::ReadResult> read{Files::Read(root_ + "/after/a"), Files::Read(root_ + "/after/a2")};
    EXPECT_EQ(read[0].text, "another file");
    EXPECT_EQ(read[1].text, "old");

    // Two names of one file after the cut are one file on the disk it writes.
    disk.Record();
    ASSERT_TRUE(Files::Link(Disk("a2"), Disk("a3")));
    disk.Stop();
    disk.After(PowerCut::Everything(disk.Operations())).Write(root_ + "/after");
    struct stat st{};
    ASSERT_EQ(::stat((root_ + "/after/a3").c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 2u);
}

}  // namespace
