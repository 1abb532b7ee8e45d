// ConfigTestSupport.h — a private copy of the configuration fixtures that a test may break.
//
//   FixtureData data;                                      // resource root = a temp copy
//   data.Edit("Data/Manufactures", [](Json& j) { j["manufactures"][0]["basicTime"] = "x"; });
//   data.Remove("Data/Cards");
//   GameData g; g.Init();                                  // reads the copy
//
// The newest FixtureData is the resource root; the previous root comes back when it goes
// out of scope.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/platform/Resources.h"
#include "game/config/JsonRead.h"

namespace config_test {

inline std::string FixturesDir() { return std::string(ZARIDID_TEST_DIR) + "/game/config/fixtures"; }

// The text of a fixture file as checked in.
inline std::string ReadFixture(const std::string& resource) {
    std::ifstream in(FixturesDir() + "/" + resource + ".json", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class FixtureData {
public:
    FixtureData() : previousRoot_(engine::Resources::Root()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zaridid-config-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        std::filesystem::copy(FixturesDir(), root_, std::filesystem::copy_options::recursive);
        engine::Resources::SetRoot(root_.string());
    }
    ~FixtureData() {
        engine::Resources::SetRoot(previousRoot_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    FixtureData(const FixtureData&) = delete;
    FixtureData& operator=(const FixtureData&) = delete;

    std::filesystem::path File(const std::string& resource) const { return root_ / (resource + ".json"); }

    void Write(const std::string& resource, const std::string& text) const {
        std::ofstream out(File(resource), std::ios::binary | std::ios::trunc);
        out << text;
    }
    std::string Read(const std::string& resource) const {
        std::ifstream in(File(resource), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Remove(const std::string& resource) const { std::filesystem::remove(File(resource)); }
    // Parses the file, lets `change` alter it and writes it back.
    void Edit(const std::string& resource, const std::function<void(zaridid::Json&)>& change) const {
        zaridid::Json j = zaridid::Json::parse(Read(resource));
        change(j);
        Write(resource, j.dump(1));
    }

private:
    std::filesystem::path root_;
    std::string previousRoot_;
};

}  // namespace config_test
