/*
 * Checks the form of a web address and hands it to an installed opener or, without one, to the
 * browser or desktop. Open is the way in: an address that IsSafe turns down reaches neither.
 */
#include "engine/platform/Url.h"

#include <utility>

#include "engine/core/Log.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
extern char** environ;
#endif

namespace engine {

namespace {
std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

bool OpenOnDevice(const std::string& url) {
#if defined(__EMSCRIPTEN__)
    // clang-format off
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    // clang-format on
    return true;
#else
    // The argument list needs writable char pointers, so both strings are held in local copies.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Starts the program directly, with no shell to interpret characters such as & in the address.
    if (int err = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ); err != 0) {
        Log::Warning("[Url] xdg-open could not be started (error {})", err);
        return false;
    }
    // The opener returns at once or lingers with the browser; either way it is waited for.
    std::thread([pid] {
        int status = 0;
        // Collects the exit status, without which the ended child would stay as a zombie; a
        // detached thread does it so the game need not wait.
        waitpid(pid, &status, 0);
    }).detach();
    return true;
#endif
}
}  // namespace

bool Url::IsSafe(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || url.size() > kMaxLength || url.substr(0, scheme.size()) != scheme) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`' || c == '<' || c == '>')
            return false;
    // A host must follow the scheme.
    const char first = url[scheme.size()];
    return first != '/' && first != '?' && first != '#' && first != '@';
}

bool Url::Open(std::string_view url) {
    if (!IsSafe(url)) {
        Log::Warning("[Url] refused to open an address that is not a plain https address");
        return false;
    }
    const std::string address(url);
    Log::Info("[Url] opening {}", address);
    if (const auto& opener = Opener()) return opener(address);
    return OpenOnDevice(address);
}

void Url::SetOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }

}  // namespace engine
