/*
 * Notes the changes that the engine's file layer makes under a root folder, then rebuilds what the
 * disk could hold had the power gone at a chosen operation. Record copies the tree into numbered
 * nodes and installs hooks that run the calls and append to ops_. Run replays ops_ in memory,
 * keeping synced state apart from pending changes. After asks a Cut how much of what is pending
 * survives and walks the names from the root into a State. Node 0 means no node and node 1 is the
 * root. Replays belong after the recording, since their states point into ops_.
 */
#include "tests/support/PowerCut.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/platform/Files.h"

namespace testing_support {

namespace {

std::string BaseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Needs at least `count` bytes in `bytes` unless `zeros` is set. A write past the end fills the
// gap with zeros: offset 5 on two bytes of data with count 3 gives size 8, bytes 2 to 4 being
// zero. Even a count of 0 grows the data to the offset.
void Apply(std::string& data, off_t offset, const std::string& bytes, bool zeros, size_t count) {
    const size_t at = size_t(offset);
    if (data.size() < at + count) data.resize(at + count, '\0');
    if (zeros)
        std::fill(data.begin() + long(at), data.begin() + long(at + count), '\0');
    else
        std::copy(bytes.begin(), bytes.begin() + long(count), data.begin() + long(at));
}

// Takes the running hash and returns the next, so calls chain over several fields and their order
// matters.
uint64_t Fnv(uint64_t h, const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

}  // namespace

// ---- the cuts ----

PowerCut::Cut PowerCut::Synced(size_t at) {
    return {at, [](size_t) { return size_t(0); }, [](size_t) { return DataFate{}; }, "synced only"};
}

PowerCut::Cut PowerCut::NamesAhead(size_t at) {
    return {at, [](size_t n) { return n; }, [](size_t) { return DataFate{}; }, "names ahead of data"};
}

PowerCut::Cut PowerCut::Zeros(size_t at) {
    // The zeros replace the bytes of writes; a pending truncation still sets its real size.
    return {at, [](size_t n) { return n; }, [](size_t n) { return DataFate{n, true, 1.0}; }, "zeros for unsynced data"};
}

PowerCut::Cut PowerCut::Everything(size_t at) {
    return {at, [](size_t n) { return n; }, [](size_t n) { return DataFate{n, false, 1.0}; }, "everything done"};
}

PowerCut::Cut PowerCut::Torn(size_t at) {
    // The half applies to the last pending change alone: of writes of 8 and 10 bytes, the first
    // lands whole and the second with 5 bytes. If that last change is a truncation, nothing is
    // torn.
    return {at, [](size_t n) { return n; }, [](size_t n) { return DataFate{n, false, 0.5}; }, "last write torn"};
}

PowerCut::Cut PowerCut::DataAhead(size_t at) {
    return {at, [](size_t) { return size_t(0); }, [](size_t n) { return DataFate{n, false, 1.0}; },
            "data ahead of names"};
}

PowerCut::Cut PowerCut::FirstNames(size_t at, size_t k, bool zeros) {
    // The limit holds for each folder by itself: with k = 2, a folder with five pending changes
    // keeps two and a folder with one keeps that one.
    return {at, [k](size_t n) { return std::min(n, k); },
            [zeros](size_t n) { return zeros ? DataFate{n, true, 1.0} : DataFate{}; },
            "first " + std::to_string(k) + " name changes" + (zeros ? ", zeros for unsynced data" : "")};
}

PowerCut::Cut PowerCut::Random(size_t at, std::mt19937_64& random) {
    // One draw from the caller's generator seeds a private one, so the caller's sequence moves on
    // by the same step however many files the cut meets. Both functions share it through the
    // pointer, as do copies of the Cut; using the same Cut again therefore draws new fates.
    auto r = std::make_shared<std::mt19937_64>(random());
    Cut cut;
    cut.at = at;
    cut.label = "random";
    cut.names = [r](size_t n) { return std::uniform_int_distribution<size_t>(0, n)(*r); };
    cut.data = [r](size_t n) {
        DataFate f;
        f.kept = std::uniform_int_distribution<size_t>(0, n)(*r);
        f.zeros = (*r)() % 3 == 0;
        // About one time in three the last kept write is torn at a random share; otherwise it
        // lands whole.
        f.tear = (*r)() % 3 == 0 ? std::uniform_real_distribution<double>(0, 1)(*r) : 1.0;
        return f;
    };
    return cut;
}

std::vector<PowerCut::Cut> PowerCut::EveryCutAt(size_t at) const {
    std::vector<Cut> cuts{Synced(at), NamesAhead(at), Zeros(at), Everything(at), Torn(at), DataAhead(at)};
    const size_t most = MostPendingNames(at);
    // Stops below `most`, because from there on every folder keeps all its name changes, which
    // NamesAhead and Zeros already cover. With most = 3, k is 1 and 2, giving four cuts on top of
    // the six fixed ones.
    for (size_t k = 1; k < most; ++k) {
        cuts.push_back(FirstNames(at, k, false));
        cuts.push_back(FirstNames(at, k, true));
    }
    return cuts;
}

// ---- the disk after a cut ----

uint64_t PowerCut::State::Key() const {
    uint64_t h = 1469598103934665603ull;
    std::map<size_t, size_t> group;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        // Node numbers depend on the recording, so the hash takes the index of the first entry
        // with the same node instead. If entries 2 and 5 share a file, both hash 2; with separate
        // files they hash 2 and 5.
        const size_t first = group.emplace(e.node, i).first->second;
        // The extra byte is the string's terminating zero, which marks where the path ends.
        h = Fnv(h, e.path.data(), e.path.size() + 1);
        h = Fnv(h, &e.folder, sizeof e.folder);
        h = Fnv(h, &first, sizeof first);
        h = Fnv(h, e.data.data(), e.data.size());
        const size_t size = e.data.size();
        h = Fnv(h, &size, sizeof size);
    }
    return h;
}

// A folder at `path` gives nothing, while an empty file gives an empty string.
std::optional<std::string> PowerCut::State::File(const std::string& path) const {
    for (const Entry& e : entries)
        if (e.path == path && !e.folder) return e.data;
    return std::nullopt;
}

// Relies on a folder coming before what it holds in `entries`, as After lists them; otherwise the
// parent would not exist yet when a file or folder is made.
void PowerCut::State::Write(const std::string& dest) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::remove_all(dest, ec);
    fs::create_directories(dest);
    std::map<size_t, std::string> written;
    for (const Entry& e : entries) {
        const std::string path = e.path.empty() ? dest : dest + "/" + e.path;
        if (e.folder) {
            if (!e.path.empty() && ::mkdir(path.c_str(), 0755) != 0) throw std::runtime_error("mkdir " + path);
            continue;
        }
        // The first name of a node gets the data and later names are linked to it, so a change
        // through one name shows through the other, as on the recorded disk.
        if (auto it = written.find(e.node); it != written.end()) {
            if (::link(it->second.c_str(), path.c_str()) != 0) throw std::runtime_error("link " + path);
            continue;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << e.data;
        if (!out) throw std::runtime_error("write " + path);
        written.emplace(e.node, path);
    }
}

std::string PowerCut::State::Describe() const {
    std::string out;
    std::map<size_t, std::string> first;
    for (const Entry& e : entries) {
        if (e.path.empty()) continue;
        out += "  " + e.path + (e.folder ? "/" : " (" + std::to_string(e.data.size()) + " bytes");
        if (!e.folder) {
            auto [it, fresh] = first.emplace(e.node, e.path);
            if (!fresh) out += ", the file of " + it->second;
            // The test for empty data is needed because all_of is true for an empty range, which
            // would call an empty file all zeros.
            const bool zeros = !e.data.empty() && std::all_of(e.data.begin(), e.data.end(), [](char c) { return c == 0; });
            if (zeros) out += ", all zeros";
            out += ")";
        }
        out += "\n";
    }
    return out;
}

// ---- recording ----

PowerCut::PowerCut(std::string root) : root_(std::move(root)) {}

// The installed hooks hold `this`, so they must be gone before the object is.
PowerCut::~PowerCut() { Stop(); }

// The index is the node's identity for the whole recording and is not handed out again. Adding a
// node may move the vector, so references into nodes_ must not be held across this call.
size_t PowerCut::NewNode(bool folder, const std::string& name) {
    Node n;
    n.folder = folder;
    n.name = name;
    nodes_.push_back(std::move(n));
    return nodes_.size() - 1;
}

// Goes by device and inode, so a descriptor still finds its file after a rename or an unlink.
// Returns 0 for a failed fstat and for a file that is not in the model.
size_t PowerCut::NodeOfFd(int fd) const {
    struct stat st{};
    if (::fstat(fd, &st) != 0) return 0;
    auto it = live_.find({st.st_dev, st.st_ino});
    return it == live_.end() ? 0 : it->second;
}

// Without `follow`, a symbolic link is looked up as itself, which is what rename acts on.
size_t PowerCut::NodeOfPath(const std::string& path, bool follow) const {
    struct stat st{};
    if ((follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0) return 0;
    auto it = live_.find({st.st_dev, st.st_ino});
    return it == live_.end() ? 0 : it->second;
}

// Looks up the parent folder alone, so the path itself need not exist, before a create or after an
// unlink. "/a/b/c" gives the node of "/a/b" and "c"; a bare "c" is looked up in ".", and "/c" in
// "/".
std::pair<size_t, std::string> PowerCut::Where(const std::string& path) const {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const size_t node = NodeOfPath(folder, true);
    if (node == 0 || !nodes_[node].folder) return {0, ""};
    return {node, BaseName(path)};
}

void PowerCut::Snapshot(const std::string& path, size_t node) {
    DIR* dir = ::opendir(path.c_str());
    if (!dir) throw std::runtime_error("cannot list " + path);
    // Names are gathered and the folder closed before going down, so a deep tree does not hold one
    // open descriptor per level.
    std::vector<std::string> names;
    while (dirent* d = ::readdir(dir)) {
        std::string name = d->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : names) {
        const std::string child = path + "/" + name;
        struct stat st{};
        if (::lstat(child.c_str(), &st) != 0) continue;
        auto known = live_.find({st.st_dev, st.st_ino});
        if (known != live_.end()) {
            nodes_[node].entries[name] = known->second;  // a second name of a file seen already
            continue;
        }
        // Other kinds, such as symbolic links and sockets, stay out of the model.
        if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) continue;
        const size_t n = NewNode(S_ISDIR(st.st_mode), name);
        live_[{st.st_dev, st.st_ino}] = n;
        // Indexes nodes_ afresh, because NewNode above may have moved its elements.
        nodes_[node].entries[name] = n;
        if (S_ISDIR(st.st_mode))
            Snapshot(child, n);
        else
            nodes_[n].data = ReadWhole(child);
    }
}

void PowerCut::Record() {
    checkpoints_.clear();
    nodes_.clear();
    live_.clear();
    ops_.clear();
    unseen_ = 0;
    // Takes index 0, so that a lookup can return 0 for an unknown file and an Edit can use 0 for a
    // removed name.
    NewNode(false, "");  // 0: no node
    struct stat st{};
    if (::stat(root_.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) throw std::runtime_error("no folder " + root_);
    // Must be the next node made, since After starts its walk at node 1.
    const size_t root = NewNode(true, BaseName(root_));
    live_[{st.st_dev, st.st_ino}] = root;
    Snapshot(root_, root);

    engine::Files::SystemCalls calls;
    calls.write = [this](int fd, const char* p, size_t n) -> ssize_t {
        const size_t node = NodeOfFd(fd);
        off_t at = 0;
        if (node) {
            struct stat st{};
            // With O_APPEND the bytes go to the end whatever the current position is, so the size
            // before the write is the offset. Otherwise the position is read now, because the
            // write moves it.
            if ((::fcntl(fd, F_GETFL) & O_APPEND) && ::fstat(fd, &st) == 0)
                at = st.st_size;
            else
                at = ::lseek(fd, 0, SEEK_CUR);
        } else {
            // A file under the root that was opened past the hooks: its writes cannot be cut.
            char link[4096];
            const std::string proc = "/proc/self/fd/" + std::to_string(fd);
            const ssize_t len = ::readlink(proc.c_str(), link, sizeof link - 1);
            // readlink adds no terminator, so the length it returns bounds the string. This counts
            // writes, not files: three such writes add three.
            if (len > 0 && Where(std::string(link, size_t(len))).first != 0) ++unseen_;
        }
        const ssize_t r = ::write(fd, p, n);
        // The bookkeeping may change errno, and the caller must see the one the real call left;
        // the other hooks do likewise.
        const int saved = errno;
        if (node && r > 0) {
            Op op;
            op.kind = Kind::Write;
            op.node = node;
            op.offset = at;
            // Notes the bytes the call accepted, not those asked for: if 60 of 100 are taken, the
            // op holds 60 and the caller's next write makes its own op.
            op.bytes.assign(p, size_t(r));
            op.what = "write " + nodes_[node].name + " at " + std::to_string(at) + ", " + std::to_string(r) + " bytes";
            Push(std::move(op));
        }
        errno = saved;
        return r;
    };
    calls.fsync = [this](int fd) {
        // The model is the disk: a file or folder of the root is not synced for real, which
        // would only make the test wait on the machine's disk.
        const size_t node = NodeOfFd(fd);
        const int r = node ? 0 : ::fsync(fd);
        const int saved = errno;
        if (node && r == 0) {
            Op op;
            op.kind = nodes_[node].folder ? Kind::SyncFolder : Kind::SyncFile;
            op.node = node;
            op.what = (nodes_[node].folder ? "fsync folder " : "fsync ") + nodes_[node].name;
            Push(std::move(op));
        }
        errno = saved;
        return r;
    };
    calls.openWrite = [this](const char* path, int flags, mode_t mode) {
        struct stat before{};
        // Asked before the open, since afterwards a file just created looks the same as an old
        // one.
        const bool existed = ::stat(path, &before) == 0;
        const int fd = ::open(path, flags, mode);
        const int saved = errno;
        if (fd >= 0) {
            struct stat st{};
            ::fstat(fd, &st);
            const auto [folder, name] = Where(path);
            auto known = live_.find({st.st_dev, st.st_ino});
            if (folder && !existed) {
                const size_t node = NewNode(false, name);
                // Replaces what the inode stood for before. After an unlink the system may reuse
                // its number, and later calls must then find the new node, not the removed file.
                live_[{st.st_dev, st.st_ino}] = node;
                Op op;
                op.kind = Kind::Names;
                op.edits.push_back({folder, name, node});
                op.what = "create " + name;
                Push(std::move(op));
            } else if (folder && known == live_.end() && S_ISREG(st.st_mode)) {
                ++unseen_;  // made past the hooks while recording
            } else if (known != live_.end() && (flags & O_TRUNC)) {
                // The offset stays 0, which a replay takes as the new size.
                Op op;
                op.kind = Kind::Truncate;
                op.node = known->second;
                op.what = "open " + nodes_[known->second].name + " truncating it";
                Push(std::move(op));
            }
        }
        errno = saved;
        return fd;
    };
    calls.truncate = [this](int fd, off_t size) {
        const size_t node = NodeOfFd(fd);
        const int r = ::ftruncate(fd, size);
        const int saved = errno;
        if (node && r == 0) {
            Op op;
            op.kind = Kind::Truncate;
            op.node = node;
            op.offset = size;
            op.what = "truncate " + nodes_[node].name + " to " + std::to_string(size);
            Push(std::move(op));
        }
        errno = saved;
        return r;
    };
    calls.rename = [this](const char* from, const char* to) {
        // The node and both places are looked up before the call, as `from` no longer leads to the
        // file afterwards.
        const size_t node = NodeOfPath(from, false);
        const auto src = Where(from);
        const auto dst = Where(to);
        const int r = ::rename(from, to);
        const int saved = errno;
        // Renaming a name to itself changes nothing; noted as an op, its second edit would remove
        // the name that the first had just set.
        if (r == 0 && std::string(from) != to && (src.first || dst.first)) {
            if (!node) ++unseen_;
            Op op;
            op.kind = Kind::Names;
            // A file outside the model has node 0, so moving it in takes the old file off the
            // target name and counts as unseen. A move out of the root leaves the removal alone.
            if (dst.first) op.edits.push_back({dst.first, dst.second, node});
            if (src.first) op.edits.push_back({src.first, src.second, 0});
            op.what = "rename " + src.second + " to " + dst.second;
            if (node) nodes_[node].name = dst.second;
            Push(std::move(op));
        }
        errno = saved;
        return r;
    };
    calls.link = [this](const char* from, const char* to) {
        const size_t node = NodeOfPath(from, false);
        const auto dst = Where(to);
        const int r = ::link(from, to);
        const int saved = errno;
        if (r == 0 && dst.first) {
            if (!node) ++unseen_;
            Op op;
            op.kind = Kind::Names;
            op.edits.push_back({dst.first, dst.second, node});
            op.what = "link " + BaseName(from) + " as " + dst.second;
            Push(std::move(op));
        }
        errno = saved;
        return r;
    };
    calls.unlink = [this](const char* path) {
        const auto where = Where(path);
        const int r = ::unlink(path);
        const int saved = errno;
        if (r == 0 && where.first) {
            Op op;
            op.kind = Kind::Names;
            // Removes the name and leaves the node: until the folder is synced a cut may still
            // show the file, and an open descriptor may still write to it.
            op.edits.push_back({where.first, where.second, 0});
            op.what = "unlink " + where.second;
            Push(std::move(op));
        }
        errno = saved;
        return r;
    };
    calls.mkdir = [this](const char* path, mode_t mode) {
        const auto where = Where(path);
        const int r = ::mkdir(path, mode);
        const int saved = errno;
        struct stat st{};
        if (r == 0 && where.first && ::stat(path, &st) == 0) {
            // The new folder starts with no entries; names made in it arrive as later ops.
            const size_t node = NewNode(true, where.second);
            live_[{st.st_dev, st.st_ino}] = node;
            Op op;
            op.kind = Kind::Names;
            op.edits.push_back({where.first, where.second, node});
            op.what = "mkdir " + where.second;
            Push(std::move(op));
        }
        errno = saved;
        return r;
    };
    engine::Files::SetSystemCallsForTests(std::move(calls));
    recording_ = true;
}

void PowerCut::Stop() {
    // States kept by a replay made during recording cover the operations noted up to then, so they
    // are dropped and built again on the next use.
    checkpoints_.clear();
    if (!recording_) return;
    engine::Files::SetSystemCallsForTests({});
    recording_ = false;
}

// The index one past the last operation is a valid cut point, hence the words for it.
std::string PowerCut::Describe(size_t op) const { return op < ops_.size() ? ops_[op].what : "the end"; }

// ---- replay ----

struct PowerCut::Replay {
    struct File {
        // Shared between the copies of a Replay, so keeping a state does not copy every file. It
        // is replaced on a sync and not changed in place.
        std::shared_ptr<const std::string> synced;
        // These point into ops_, which must not grow or be cleared while a Replay is in use.
        std::vector<const Op*> pending;
    };
    struct Folder {
        std::map<std::string, size_t> synced;
        // Each inner vector is one step that survives whole or not at all.
        std::vector<std::vector<PowerCut::Edit>> pending;
    };
    size_t at = 0;
    std::map<size_t, File> files;
    std::map<size_t, Folder> folders;

    static void Edit(std::map<std::string, size_t>& names, const std::vector<PowerCut::Edit>& edits) {
        for (const PowerCut::Edit& e : edits) {
            if (e.node)
                names[e.name] = e.node;
            else
                names.erase(e.name);
        }
    }
    // A truncation ignores `zeros` and `count`; it cuts the data, or extends it with zeros, to the
    // size held in `offset`.
    static void Change(std::string& data, const Op& op, bool zeros, size_t count) {
        if (op.kind == Kind::Write)
            Apply(data, op.offset, op.bytes, zeros, count);
        else
            data.resize(size_t(op.offset), '\0');
    }
    void Step(const Op& op) {
        switch (op.kind) {
            case Kind::Write:
            case Kind::Truncate: files[op.node].pending.push_back(&op); break;
            case Kind::SyncFile: {
                File& f = files[op.node];
                // Works on a copy, because kept states may share the old string.
                auto data = std::make_shared<std::string>(f.synced ? *f.synced : std::string());
                for (const Op* p : f.pending) Change(*data, *p, false, p->bytes.size());
                f.synced = std::move(data);
                f.pending.clear();
                break;
            }
            case Kind::SyncFolder: {
                Folder& f = folders[op.node];
                for (const auto& edits : f.pending) Edit(f.synced, edits);
                f.pending.clear();
                break;
            }
            case Kind::Names: {
                // Splits the edits by folder. A rename within one folder stays a single step, so a
                // cut shows the old name or the new. Between two folders it becomes two steps that
                // survive separately, so a cut may show both names or neither.
                std::map<size_t, std::vector<PowerCut::Edit>> byFolder;
                for (const PowerCut::Edit& e : op.edits) byFolder[e.folder].push_back(e);
                for (auto& [folder, edits] : byFolder) folders[folder].pending.push_back(std::move(edits));
                break;
            }
        }
        ++at;
    }
};

// Replays start from the nearest of the states kept every kEvery operations.
constexpr size_t kEvery = 16;

// The first call steps through all operations and keeps a state at 0, 16, 32 and so on. With 40
// operations, a call for 37 copies the state at 32 (37 / 16 = 2) and takes five steps more.
PowerCut::Replay PowerCut::Run(size_t at) const {
    at = std::min(at, ops_.size());
    if (checkpoints_.empty()) {
        Replay r;
        // Nodes made while recording are set up here too, with no data or entries, so a new file
        // whose data never got synced comes out empty.
        for (size_t n = 1; n < nodes_.size(); ++n) {
            if (nodes_[n].folder)
                r.folders[n].synced = nodes_[n].entries;
            else
                r.files[n].synced = std::make_shared<const std::string>(nodes_[n].data);
        }
        checkpoints_.push_back(std::make_shared<Replay>(r));
        for (size_t i = 0; i < ops_.size(); ++i) {
            r.Step(ops_[i]);
            if (r.at % kEvery == 0) checkpoints_.push_back(std::make_shared<Replay>(r));
        }
    }
    Replay r = *checkpoints_[at / kEvery];
    while (r.at < at) r.Step(ops_[r.at]);
    return r;
}

size_t PowerCut::MostPendingNames(size_t at) const {
    size_t most = 0;
    for (const auto& [n, f] : Run(at).folders) most = std::max(most, f.pending.size());
    return most;
}

PowerCut::State PowerCut::After(const Cut& cut) const {
    Replay r = Run(cut.at);
    State state;
    std::map<size_t, std::string> data;  // one fate per file, whatever its names
    // The result is kept by node, so that a file with two names shows the same data under both; a
    // random cut would otherwise draw a new fate for each name.
    const auto fileData = [&](size_t node) -> const std::string& {
        auto it = data.find(node);
        if (it != data.end()) return it->second;
        const Replay::File& f = r.files[node];
        std::string d = f.synced ? *f.synced : std::string();
        if (!f.pending.empty()) {
            const DataFate fate = cut.data(f.pending.size());
            const size_t kept = std::min(fate.kept, f.pending.size());
            for (size_t i = 0; i < kept; ++i) {
                const Op& op = *f.pending[i];
                size_t count = op.bytes.size();
                // Rounds down, so a write of 7 bytes torn at 0.5 keeps 3.
                if (i + 1 == kept) count = size_t(std::floor(double(count) * std::clamp(fate.tear, 0.0, 1.0)));
                Replay::Change(d, op, fate.zeros, count);
            }
        }
        return data.emplace(node, std::move(d)).first->second;
    };
    std::set<size_t> visited;
    std::function<void(size_t, const std::string&)> walk = [&](size_t folder, const std::string& path) {
        // A folder moved between two others can be reached by both names if the removal did not
        // survive; its contents are then listed under the first name met. This also ends the walk
        // when surviving names form a loop.
        if (!visited.insert(folder).second) return;
        const Replay::Folder& f = r.folders[folder];
        std::map<std::string, size_t> names = f.synced;
        if (!f.pending.empty()) {
            const size_t k = std::min(cut.names(f.pending.size()), f.pending.size());
            for (size_t i = 0; i < k; ++i) Replay::Edit(names, f.pending[i]);
        }
        // The map yields names in sorted order, so equal disks list their entries alike, as Key
        // needs.
        for (const auto& [name, node] : names) {
            const std::string child = path.empty() ? name : path + "/" + name;
            if (nodes_[node].folder) {
                state.entries.push_back({child, true, node, ""});
                walk(node, child);
            } else {
                state.entries.push_back({child, false, node, fileData(node)});
            }
        }
    };
    state.entries.push_back({"", true, 1, ""});
    walk(1, "");
    return state;
}

}  // namespace testing_support
