// AnalyticsTestSupport.h — a temporary folder and a reader for the JSON-lines event file.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Files.h"

namespace analytics_test {

struct TempDir {
    TempDir() {
        char tmpl[] = "/tmp/zaridid-analytics-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::string path;
};

// The file's lines without their '\n'; a missing file has none.
inline std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    auto text = engine::Files::ReadText(path);
    if (!text) return lines;
    size_t start = 0;
    while (start < text->size()) {
        size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        lines.push_back(text->substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Every line parsed; a line that is not one JSON object fails the test.
inline std::vector<nlohmann::json> ReadEvents(const std::string& path) {
    std::vector<nlohmann::json> events;
    for (const std::string& line : ReadLines(path)) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(j.is_object()) << "not a JSON object line: " << line;
        events.push_back(j);
    }
    return events;
}

}  // namespace analytics_test
