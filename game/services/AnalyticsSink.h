// AnalyticsSink.h — where analytics and attribution events end up on this device.
//
//   auto sink = MakeDefaultAnalyticsSink();        // <data folder>/analytics.jsonl + the log
//   sink->Report({"analytics", "level_up", {{"level", 3}}, engine::Clock::UtcNowTicks()});
//   auto mem = std::make_shared<MemoryAnalyticsSink>();   // tests read mem->events
//
// There is no analytics or attribution network here: the file sink appends one JSON object
// per line ({"time":ticks,"service":...,"event":...,"params":{...}}) and writes a log line
// per event. A write failure is logged once and the game goes on; nothing here throws for
// I/O, and text that is not valid UTF-8 is written with replacement characters.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zaridid {

// Parameter name to value (string, integer or float), in the order they were added.
using AnalyticsParams = nlohmann::ordered_json;

struct AnalyticsEvent {
    std::string service;  // "analytics", "social" or "attribution"
    std::string name;
    AnalyticsParams parameters = AnalyticsParams::object();
    int64_t ticks = 0;  // UTC, 100 ns since 0001-01-01
};

class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void Report(const AnalyticsEvent& event) = 0;
};

// The one-line JSON form of an event, ending in '\n'. Never throws.
std::string ToJsonLine(const AnalyticsEvent& event);

// Appends each event to a file as one JSON line and logs it. With an empty path it only logs.
class FileAnalyticsSink : public IAnalyticsSink {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    explicit FileAnalyticsSink(std::string path);
    void Report(const AnalyticsEvent& event) override;
    const std::string& Path() const { return path_; }

private:
    bool Append(const std::string& line, std::string& error) const;

    std::string path_;
    bool failing_ = false;  // the last write failed and was reported
};

class MemoryAnalyticsSink : public IAnalyticsSink {
public:
    void Report(const AnalyticsEvent& event) override { events.push_back(event); }
    std::vector<AnalyticsEvent> events;
};

// The file sink on "analytics.jsonl" in the data folder, or a log-only sink when the app
// has set no data folder.
std::shared_ptr<IAnalyticsSink> MakeDefaultAnalyticsSink();

}  // namespace zaridid
