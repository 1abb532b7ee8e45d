// DataFolder.h — where the app keeps its files: the save, the preferences, the logs.
//
//   DataFolder::Set(dataDir);                               // once, by the app at start
//   std::string path = DataFolder::File("analytics.jsonl"); // empty while no folder is set
//
// Nothing here creates or checks the folder; the app does that before setting it. With no
// folder set (tests, tools) File() returns an empty path, which callers read as "keep it in
// memory or in the log only" instead of writing next to the working directory.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class DataFolder {
public:
    // An empty path clears it.
    static void Set(std::string path);
    static const std::string& Get();
    // The path of `name` inside the folder, or empty when no folder is set.
    static std::string File(std::string_view name);
    // Where the folder is kept beyond the process (the browser's storage on the web) took
    // its last copy, or refused it; the game warns the player while it is failing.
    static void SetStoreFailing(bool failing);
    static bool StoreFailing();
};

}  // namespace engine
