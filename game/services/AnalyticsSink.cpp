#include "game/services/AnalyticsSink.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace zaridid {

namespace {
// Event texts come from players and configuration; broken UTF-8 must not stop the write.
std::string Dump(const AnalyticsParams& j) { return j.dump(-1, ' ', false, AnalyticsParams::error_handler_t::replace); }
}  // namespace

std::string ToJsonLine(const AnalyticsEvent& event) {
    AnalyticsParams line = AnalyticsParams::object();
    line["time"] = event.ticks;
    line["service"] = event.service;
    line["event"] = event.name;
    line["params"] = event.parameters.is_object() ? event.parameters : AnalyticsParams::object();
    std::string text = Dump(line);
    text += '\n';
    return text;
}

FileAnalyticsSink::FileAnalyticsSink(std::string path) : path_(std::move(path)) {}

void FileAnalyticsSink::Report(const AnalyticsEvent& event) {
    const AnalyticsParams& params = event.parameters.is_object() ? event.parameters : AnalyticsParams::object();
    engine::Log::Debug("[{}] {} {}", event.service, event.name, Dump(params));
    if (path_.empty()) return;

    std::string error;
    if (Append(ToJsonLine(event), error)) {
        if (failing_) engine::Log::Info("[{}] writing events to {} again", event.service, path_);
        failing_ = false;
    } else if (!failing_) {
        failing_ = true;
        engine::Log::Warning("[{}] cannot write events to {}: {}; they go to the log only", event.service, path_,
                             error);
    }
}

bool FileAnalyticsSink::Append(const std::string& line, std::string& error) const {
    // Non-blocking and regular files only: a pipe or a device at the path is turned away
    // at once instead of holding the game on its first full buffer.
    int fd = engine::Files::OpenForWriting(path_, O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISREG(st.st_mode) ? std::strerror(errno) : "not a file";
        ::close(fd);
        return false;
    }
    // A line cut short by a crash or a full disk must not swallow the next event.
    std::string text;
    char last = '\n';
    if (st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n') text += '\n';
    text += line;
    bool ok = engine::Files::WriteAll(fd, text);
    if (!ok) {
        error = std::strerror(errno);
        // Take back a partial line so the file keeps whole lines only; should that fail
        // too, the next append still starts on a line of its own.
        engine::Files::Truncate(fd, st.st_size);
    }
    if (::close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}

std::shared_ptr<IAnalyticsSink> MakeDefaultAnalyticsSink() {
    return std::make_shared<FileAnalyticsSink>(engine::DataFolder::File(FileAnalyticsSink::FILE_NAME));
}

}  // namespace zaridid
