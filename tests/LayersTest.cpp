// The code is in layers: a file may include its own layer and the layers below it, never
// one above, and the engine never includes the game. This is the one place the order is
// written; the folder READMEs describe each layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Bottom first. A folder names its layer by prefix; sub-folders belong to their layer.
const std::vector<std::string> kLayers = {
    "engine/",
    "game/numbers/",   // BigInt, the money notation
    "game/events/",    // event argument types, the dispatcher template
    "game/config/",    // configuration records and their loader
    "game/services/",  // text table, sound, analytics and the other outside services
    "game/model/",     // the player's saved state
    "game/rules/",     // economy, cards and rewards, missions, offers, ads, map
    "game/save/",      // the save manager, the document, migration and repair
    "game/startup/",   // Core (the registry), the start-up, the Game scene's manager
    "game/ui/",        // every window
    "game/runner/",    // the scenes and the game runner
};

// The layer index of a path relative to the source root; -1 for no layer.
int LayerOf(const std::string& path) {
    for (size_t i = 0; i < kLayers.size(); ++i)
        if (path.rfind(kLayers[i], 0) == 0) return int(i);
    return -1;
}

struct Violation {
    std::string where;  // file:line
    std::string what;
};

std::string SourceRoot() { return fs::path(ZARIDID_TEST_DIR).parent_path().string(); }

// Every include of a code file under `folders` that reaches above the file's own layer.
std::vector<Violation> LayerViolations(const std::string& root, const std::vector<std::string>& folders) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Violation> out;
    for (const std::string& folder : folders) {
        if (!fs::exists(fs::path(root) / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder)) {
            std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::string file = fs::relative(entry.path(), root).generic_string();
            int own = LayerOf(file);
            if (own < 0) {
                out.push_back({file, "is in a folder of no layer (add the folder to kLayers)"});
                continue;
            }
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                std::string target = m[1];
                if (target.rfind("engine/", 0) != 0 && target.rfind("game/", 0) != 0) continue;
                int layer = LayerOf(target);
                if (layer > own || layer < 0)
                    out.push_back({file + ":" + std::to_string(n),
                                   "includes " + target + (layer < 0 ? " (a folder of no layer)"
                                                                     : ", above its layer " + kLayers[size_t(own)])});
            }
        }
    }
    std::sort(out.begin(), out.end(), [](const Violation& a, const Violation& b) { return a.where < b.where; });
    return out;
}

TEST(Layers, NoFileIncludesALayerAboveItsOwn) {
    std::vector<Violation> found = LayerViolations(SourceRoot(), {"engine", "game"});
    for (const Violation& v : found) ADD_FAILURE() << v.where << " " << v.what;
    EXPECT_TRUE(found.empty());
}

// The check itself: a rule that includes a window, and the engine including the game, are
// caught with file and line; an include of the own layer or below is not.
TEST(Layers, TheCheckNamesFileAndLine) {
    fs::path root = fs::temp_directory_path() / ("zaridid-layers-" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto write = [&](const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    write("game/rules/economy/Tick.cpp",
          "#include \"game/rules/economy/Tick.h\"\n#include \"game/model/PlayerData.h\"\n"
          "#include <vector>\n#include \"game/ui/UICore.h\"\n");
    write("engine/core/Thing.h", "#pragma once\n#include \"engine/core/Event.h\"\n#include \"game/numbers/BigInt.h\"\n");
    write("game/extra/Loose.h", "#pragma once\n");
    std::vector<Violation> found = LayerViolations(root.string(), {"engine", "game"});
    fs::remove_all(root);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].where, "engine/core/Thing.h:3");
    EXPECT_EQ(found[1].where, "game/extra/Loose.h");
    EXPECT_EQ(found[2].where, "game/rules/economy/Tick.cpp:4");
    EXPECT_NE(found[2].what.find("game/ui/UICore.h"), std::string::npos);
}

}  // namespace
