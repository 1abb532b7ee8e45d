// WebPage.h — the browser page as the engine's platform (emscripten only): input, the
// page's lifecycle, the stored data folder, vibration and the browser's language.
//
//   WebPage::SetPauseCallback([&](bool hidden) { engine.onPause.Raise(hidden); });
//   WebPage::SetStorageCallback([](WebPage::Storage s) { ... tell the player ... });
//   WebPage::AfterFrame();      // each frame: mirrors the data folder when it changed
//
// The page script (web/shell.html) turns pointer, touch and key events into calls of the
// exported zw_on_* functions: the pointer in canvas pixels, Escape and the browser's back
// button as Back. It raises the pause callback when the tab is hidden (true) and shown
// again (false), and mirrors the folder right after. The data folder is kDataFolder, in
// memory, loaded from IndexedDB before main() runs (zaridid_storage.js).
#pragma once

#include <functional>
#include <string>

namespace engine {

class WebPage {
public:
    static constexpr const char* kDataFolder = "/zaridid";
    static constexpr const char* kResourceRoot = "/data";

    enum class Storage { Fine = 0, Refused = 1, Full = 2 };

    static void SetPauseCallback(std::function<void(bool hidden)> callback);
    // Called when the storage's state changes (and once at start when it is not Fine).
    static void SetStorageCallback(std::function<void(Storage)> callback);
    static void AfterFrame();
    // Starts a mirror of the data folder at once (the page is going away).
    static void Flush();
    // The browser's language, or the page's ?lang= when given ("ja", "th", "pt-BR").
    static std::string Locale();
    static void Vibrate(int milliseconds);
    // Called by the page script.
    static void Pause(bool hidden);
};

}  // namespace engine
