#include "engine/platform/Resources.h"

#include "engine/platform/Files.h"

namespace engine {

namespace {
std::string& RootStorage() {
    static std::string root = ZARIDID_DATA_DIR;
    return root;
}
}  // namespace

void Resources::SetRoot(std::string root) { RootStorage() = std::move(root); }
const std::string& Resources::Root() { return RootStorage(); }

std::optional<std::string> Resources::FindFile(std::string_view path, std::initializer_list<std::string_view> exts) {
    // Resource paths are ours, never the player's, but a stray ".." must still not leave the root.
    if (path.find("..") != std::string_view::npos) return std::nullopt;
    std::string base = Root() + "/" + std::string(path);
    // Only regular files: a folder (or a pipe) where a resource should be is no resource.
    if (Files::IsRegularFile(base)) return base;
    for (auto ext : exts) {
        std::string candidate = base + std::string(ext);
        if (Files::IsRegularFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // The order is the priority: .json wins over .tsv, and .tsv over .txt.
    auto file = FindFile(path, {".json", ".tsv", ".txt"});
    if (!file) return std::nullopt;
    return Files::ReadText(*file);
}

}  // namespace engine
