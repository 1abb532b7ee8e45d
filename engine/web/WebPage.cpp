/*
 * Carries calls both ways between the page script and the engine. Pointer, wheel and back events
 * go straight into Input, while a pause runs its callback and then mirrors the data folder.
 * AfterFrame polls the storage status and passes it on. Both callbacks live in function-local
 * statics, and one that is not set is skipped.
 */
#include "engine/web/WebPage.h"

#include <emscripten/emscripten.h>

#include "engine/core/Input.h"

extern "C" {
int zw_storage_poll();
void zw_storage_flush();
void zw_vibrate(int ms);
void zw_locale(char* out, int size);
}

namespace engine {

namespace {
std::function<void(bool)>& PauseCallback() {
    static std::function<void(bool)> callback;
    return callback;
}
std::function<void(WebPage::Storage)>& StorageCallback() {
    static std::function<void(WebPage::Storage)> callback;
    return callback;
}
}  // namespace

void WebPage::SetPauseCallback(std::function<void(bool)> callback) { PauseCallback() = std::move(callback); }
void WebPage::SetStorageCallback(std::function<void(Storage)> callback) { StorageCallback() = std::move(callback); }

void WebPage::AfterFrame() {
    int status = zw_storage_poll();
    // A negative status calls nothing. Others are cast unchecked, so the script's numbers have to
    // match the values of Storage.
    if (status >= 0 && StorageCallback()) StorageCallback()(Storage(status));
}

void WebPage::Flush() { zw_storage_flush(); }

std::string WebPage::Locale() {
    // Zeroed, so the result is empty if the script writes nothing.
    char buffer[64] = {};
    zw_locale(buffer, sizeof buffer);
    return buffer;
}

void WebPage::Vibrate(int milliseconds) { zw_vibrate(milliseconds); }

void WebPage::Pause(bool hidden) {
    if (PauseCallback()) PauseCallback()(hidden);
    // After the callback, so files it writes are there to be mirrored.
    Flush();
}

}  // namespace engine

extern "C" {
// type: 0 down, 1 move, 2 up; positions in canvas pixels.
EMSCRIPTEN_KEEPALIVE void zw_on_pointer(int type, float x, float y) {
    engine::Input& input = engine::Input::Get();
    if (type == 0)
        input.OnPointerDown({x, y});
    else if (type == 2)
        input.OnPointerUp({x, y});
    else
        input.OnPointerMove({x, y});
}
EMSCRIPTEN_KEEPALIVE void zw_on_wheel(float dx, float dy) { engine::Input::Get().OnWheel({dx, dy}); }
EMSCRIPTEN_KEEPALIVE void zw_on_back() { engine::Input::Get().OnBack(); }
EMSCRIPTEN_KEEPALIVE void zw_on_pause(int hidden) { engine::WebPage::Pause(hidden != 0); }
}
