// PowerCut.h — a disk that loses power, for tests of what a save leaves behind.
//
//   testing_support::PowerCut disk(root);   // what is under root now counts as on the disk
//   disk.Record();  ...saves...  disk.Stop();
//   for (size_t at = 0; at <= disk.Operations(); ++at)
//       disk.After(PowerCut::Synced(at)).Write(otherRoot);   // the disk, the power gone before op `at`
//
// While recording, the file layer's system-call hooks run the real calls and note every change
// they make under root: opens that create or truncate, writes, ftruncate, fsync of a file or a
// folder, rename, link, unlink, mkdir. Files and folders are told apart by inode, so a name
// that moves keeps its file, and an inode number the system hands out again is a new file.
//
// What a cut keeps, in the worst order a journalling file system allows:
// - A file's data as of its last fsync. Of its changes since (writes, truncations), any first
//   few may have reached the disk too, in order; the bytes of those writes or zeros in their
//   place (the size was logged, the data never written); the last of them may be torn.
// - A folder's names as of its last fsync. Of its name changes since (files created, renamed,
//   linked or removed, folders made), any first few may have reached the disk too, in order.
// - Every file and folder chooses on its own: a name may be on the disk while its data is not.
// A file no name on the disk leads to is gone; so is a folder and all beneath it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class PowerCut {
public:
    // What reached the disk of one file's data changes since its last fsync.
    struct DataFate {
        size_t kept = 0;       // how many of them, in order
        bool zeros = false;    // the kept writes' bytes are zeros
        double tear = 1.0;     // the share of the last kept write's bytes that made it
    };
    // One cut: the operations done before the power went and how much of the rest survived.
    struct Cut {
        size_t at = 0;
        std::function<size_t(size_t pending)> names;       // of a folder's unsynced name changes
        std::function<DataFate(size_t pending)> data;      // of a file's unsynced data changes
        std::string label;
    };
    // Strictly what was synced.
    static Cut Synced(size_t at);
    // Every name change on the disk, file data only as synced: a name ahead of its data.
    static Cut NamesAhead(size_t at);
    // Every name change; the unsynced writes' sizes but zeros for their bytes.
    static Cut Zeros(size_t at);
    // Everything done: what a killed process leaves.
    static Cut Everything(size_t at);
    // Every name change and every data change, the last write torn in half.
    static Cut Torn(size_t at);
    // The data done, the names only as synced.
    static Cut DataAhead(size_t at);
    // Names: the first `k` unsynced changes of each folder; data as synced, or zeros for the
    // unsynced writes.
    static Cut FirstNames(size_t at, size_t k, bool zeros);
    // Each folder and file chooses at random.
    static Cut Random(size_t at, std::mt19937_64& random);
    // The cuts above for one point: the fixed ones and FirstNames for every k that differs.
    std::vector<Cut> EveryCutAt(size_t at) const;

    // The disk after a cut: the folders and files a name on the disk leads to, by path under
    // the root ("" is the root), folders before what they hold.
    struct State {
        struct Entry {
            std::string path;
            bool folder = false;
            size_t node = 0;  // one file under two names has one node
            std::string data;
        };
        std::vector<Entry> entries;
        // Equal for equal disks (names, contents and which names share a file).
        uint64_t Key() const;
        // The data of the file at `path`; nothing when there is none.
        std::optional<std::string> File(const std::string& path) const;
        // Makes `dest` hold this disk: emptied first, files under two names made hard links.
        void Write(const std::string& dest) const;
        std::string Describe() const;
    };

    explicit PowerCut(std::string root);
    ~PowerCut();
    PowerCut(const PowerCut&) = delete;
    PowerCut& operator=(const PowerCut&) = delete;

    // Takes what is under the root as on the disk and installs the hooks; Stop removes them.
    void Record();
    void Stop();
    // Operations recorded (cut points are 0 ... Operations()).
    size_t Operations() const { return ops_.size(); }
    std::string Describe(size_t op) const;
    State After(const Cut& cut) const;
    // Files under the root that were made or written past the hooks while recording (their
    // changes cannot be cut): a test that trusts its cuts expects none.
    size_t Unseen() const { return unseen_; }
    // The most name changes any folder has waiting for its fsync after `at` operations.
    size_t MostPendingNames(size_t at) const;

private:
    enum class Kind { Write, Truncate, SyncFile, SyncFolder, Names };
    struct Edit {
        size_t folder = 0;
        std::string name;
        size_t node = 0;  // 0: the name is removed
    };
    struct Op {
        Kind kind = Kind::Write;
        size_t node = 0;
        off_t offset = 0;  // Write: where; Truncate: the new size
        std::string bytes;
        std::vector<Edit> edits;  // Names: applied together (a rename is two)
        std::string what;
    };
    struct Node {
        bool folder = false;
        std::string data;                       // files: as on the disk when recording began
        std::map<std::string, size_t> entries;  // folders: likewise
        std::string name;                       // the last name it was seen under, for messages
    };

    size_t NewNode(bool folder, const std::string& name);
    size_t NodeOfFd(int fd) const;
    size_t NodeOfPath(const std::string& path, bool follow) const;
    // The folder node and the name of `path`; folder 0 when it is not under the root.
    std::pair<size_t, std::string> Where(const std::string& path) const;
    void Snapshot(const std::string& path, size_t node);
    void Push(Op op) { ops_.push_back(std::move(op)); }
    struct Replay;
    Replay Run(size_t at) const;
    mutable std::vector<std::shared_ptr<const Replay>> checkpoints_;  // made at the first replay

    std::string root_;
    std::vector<Node> nodes_;  // nodes_[0] unused; 1 is the root
    std::map<std::pair<dev_t, ino_t>, size_t> live_;
    std::vector<Op> ops_;
    size_t unseen_ = 0;
    bool recording_ = false;
};

}  // namespace testing_support
