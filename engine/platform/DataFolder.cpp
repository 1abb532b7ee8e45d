#include "engine/platform/DataFolder.h"

namespace engine {

namespace {
std::string& Folder() {
    static std::string folder;
    return folder;
}
bool g_storeFailing = false;
}  // namespace

void DataFolder::SetStoreFailing(bool failing) { g_storeFailing = failing; }
bool DataFolder::StoreFailing() { return g_storeFailing; }

void DataFolder::Set(std::string path) {
    // A trailing slash would double up when a file name is joined on.
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    Folder() = std::move(path);
}

const std::string& DataFolder::Get() { return Folder(); }

std::string DataFolder::File(std::string_view name) {
    const std::string& folder = Folder();
    if (folder.empty()) return {};
    std::string path = folder;
    path += '/';
    path += name;
    return path;
}

}  // namespace engine
