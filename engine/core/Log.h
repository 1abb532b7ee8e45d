// Log.h — the game's log: information, warning and error lines sent to sinks.
//
//   Log::Info("loaded {} planets", n);
//   Log::Error("there is no pool with the name {}", name);
//   auto mem = std::make_shared<MemoryLogSink>(); Log::AddSink(mem);   // tests
//
//   Log::Debug("cell {} restarted", id);      // a trace: shown with --verbose only
//
// Sinks: stderr, a file in the data folder, memory (tests, which see every level). The
// stderr and file sinks leave out Debug lines unless their minLevel says otherwise. With
// no sink installed a line goes nowhere. Format strings are fmt's; a bad format is a compile error.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Debug: internal traces for developers; Info and above: what a player or a script can act on.
enum class LogLevel { Debug = -1, Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

class Log {
public:
    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void ClearSinks();

    static void Write(LogLevel level, std::string_view line);

    template <class... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }
};

// Writes the lines at minLevel and above (Info unless set: debug traces are for --verbose).
class StderrLogSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override;
    LogLevel minLevel = LogLevel::Info;
};

// Appends to a file, flushing every line so a crash keeps the tail of the log.
// Appends to a log file that never grows past `maxBytes`: when it would, it becomes
// path + ".1" (replacing the old one) and a new file starts, so the folder holds at most
// two logs.
class FileLogSink : public LogSink {
public:
    static constexpr size_t kDefaultMaxBytes = 1u << 20;
    explicit FileLogSink(const std::string& path, size_t maxBytes = kDefaultMaxBytes);
    ~FileLogSink() override;
    bool IsOpen() const { return file_ != nullptr; }
    void Write(LogLevel level, std::string_view line) override;
    // Lines below this level are left out (Info unless set).
    LogLevel minLevel = LogLevel::Info;

private:
    void Open();
    void Rotate();

    std::string path_;
    size_t maxBytes_ = kDefaultMaxBytes;
    size_t size_ = 0;
    std::FILE* file_ = nullptr;
};

class MemoryLogSink : public LogSink {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };
    void Write(LogLevel level, std::string_view line) override { entries.push_back({level, std::string(line)}); }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    // Index of the first entry containing text at or after `from`, or -1.
    int IndexOf(std::string_view text, int from = 0) const;
    std::vector<Entry> entries;
};

// Installs a memory sink for the lifetime of the object (tests).
class ScopedLogCapture {
public:
    ScopedLogCapture() : sink_(std::make_shared<MemoryLogSink>()) { Log::AddSink(sink_); }
    ~ScopedLogCapture() { Log::RemoveSink(sink_); }
    MemoryLogSink& operator*() { return *sink_; }
    MemoryLogSink* operator->() { return sink_.get(); }

private:
    std::shared_ptr<MemoryLogSink> sink_;
};

}  // namespace engine
