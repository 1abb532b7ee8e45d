// Resources.h — resource paths ("Data/Gameplay", "Sprites/UI/panel") mapped to files under data/.
//
//   auto text = Resources::LoadText("Data/Gameplay");   // reads data/Data/Gameplay.json
//   auto file = Resources::FindFile("Sprites/UI/panel", {".svg", ".png"});
//
// The extension is implied, as resource stores do. The root is the source tree's data/
// folder unless SetRoot() says otherwise (the app, tests with fixtures).
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    static void SetRoot(std::string root);
    static const std::string& Root();

    // The first existing file of path + one of the extensions (or path itself when it has one).
    static std::optional<std::string> FindFile(std::string_view path, std::initializer_list<std::string_view> exts);
    // A text resource: .json, .tsv or .txt. Nothing when there is none.
    static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace engine
