/*
 * Passes each log line to a process-wide list of sinks, in the order they were added. Filtering is
 * left to the sinks: the stderr and file ones compare the level with their own minLevel. The file
 * sink also tracks its size and starts a new file when the limit is reached.
 */
#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
std::vector<std::shared_ptr<LogSink>>& Sinks() {
    static std::vector<std::shared_ptr<LogSink>> sinks;
    return sinks;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::AddSink(std::shared_ptr<LogSink> sink) { Sinks().push_back(std::move(sink)); }

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& s = Sinks();
    // Compares pointers, so a sink added twice is removed from both places.
    s.erase(std::remove(s.begin(), s.end(), sink), s.end());
}

void Log::ClearSinks() { Sinks().clear(); }

void Log::Write(LogLevel level, std::string_view line) {
    // A sink may remove itself while writing; iterate over a snapshot of the owners.
    auto snapshot = Sinks();
    for (auto& sink : snapshot) sink->Write(level, line);
}

void StderrLogSink::Write(LogLevel level, std::string_view line) {
    if (level < minLevel) return;
    // A string_view need not end in a null, so the precision bounds the read.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), int(line.size()), line.data());
}

FileLogSink::FileLogSink(const std::string& path, size_t maxBytes) : path_(path), maxBytes_(maxBytes) {
    Open();
    if (file_ && size_ >= maxBytes_) Rotate();
}

void FileLogSink::Open() {
    // Appends to a regular file only; a pipe or the like at the path leaves the sink silent
    // rather than blocking the start until something reads it.
    int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    // Counting starts at the existing length, so output of earlier runs counts towards the limit.
    size_ = size_t(st.st_size);
    file_ = ::fdopen(fd, "a");
    // After a successful fdopen, fclose also closes the descriptor; on failure it is still ours to
    // close.
    if (!file_) ::close(fd);
}

void FileLogSink::Rotate() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    // The rename must precede Open, which would otherwise append to the full file again.
    std::rename(path_.c_str(), (path_ + ".1").c_str());
    Open();
}

FileLogSink::~FileLogSink() {
    if (file_) std::fclose(file_);
}

void FileLogSink::Write(LogLevel level, std::string_view line) {
    if (!file_ || level < minLevel) return;
    const int n = std::fprintf(file_, "[%s] %.*s\n", LogLevelName(level), int(line.size()), line.data());
    std::fflush(file_);
    if (n > 0) size_ += size_t(n);
    // Checked after writing: with a limit of 100 and size 95, a 13-byte line makes 108, then the
    // file rotates.
    if (size_ >= maxBytes_) Rotate();
}

bool MemoryLogSink::Contains(std::string_view text) const { return IndexOf(text) >= 0; }

bool MemoryLogSink::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) {
        return e.level == level && e.text.find(text) != std::string::npos;
    });
}

int MemoryLogSink::IndexOf(std::string_view text, int from) const {
    // A negative `from` starts at 0; one past the end gives -1.
    for (int i = std::max(0, from); i < int(entries.size()); ++i)
        if (entries[i].text.find(text) != std::string::npos) return i;
    return -1;
}

}  // namespace engine
