// Url.h — opening a web page in the device's browser.
//
//   if (!engine::Url::Open("https://www.instagram.com/zaridid")) ...   // refused or not started
//   engine::Url::SetOpener([&](const std::string& url) { opened.push_back(url); return true; });
//
// Only plain https addresses are opened: no other scheme, no blank, quote or control
// character anywhere, at most kMaxLength bytes. On the desktop the address goes to
// `xdg-open` as its one argument, started with posix_spawnp and an argument vector, never
// through a shell, and the child is reaped on a thread of its own so no zombie stays. In
// the browser build it opens a new tab. Tests replace the opener so nothing is launched.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Url {
public:
    static constexpr size_t kMaxLength = 2048;

    // Whether `url` is an address Open would hand on.
    static bool IsSafe(std::string_view url);
    // Opens a safe address; false when refused or when the opener could not be started.
    static bool Open(std::string_view url);
    // Replaces how a safe address is opened; an empty function restores the device's way.
    static void SetOpener(std::function<bool(const std::string&)> opener);
};

}  // namespace engine
