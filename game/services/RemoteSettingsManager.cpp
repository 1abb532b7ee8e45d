/*
 * Keeps the advertising settings of the whole program, first from the built-in defaults and then
 * from the service's answer. Awake sets the defaults and subscribes before the first Update asks
 * the service, because the answer may arrive inside Fetch itself. The handler swaps in new values
 * after they were parsed without error.
 */
#include "game/services/RemoteSettingsManager.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace zaridid {

namespace {
// Built at first use and shared by all managers, so the values can be read before a manager
// exists.
zaridid::RemoteConfigs& Current() {
    static zaridid::RemoteConfigs current;
    return current;
}
}  // namespace

RemoteSettingsManager::RemoteSettingsManager() : RemoteSettingsManager(std::make_unique<LocalRemoteSettings>()) {}

RemoteSettingsManager::RemoteSettingsManager(std::unique_ptr<RemoteSettingsService> service)
    : service_(std::move(service)) {
    assert(service_ && "a remote settings manager needs a service");
}

const RemoteConfigs& RemoteSettingsManager::RemoteConfigs() { return Current(); }

void RemoteSettingsManager::Awake() {
    if (!gameObject().Parent()) engine::Engine::Get().Scenes().DontDestroyOnLoad(&gameObject());
    if (auto parsed = zaridid::RemoteConfigs::Parse(std::string(defaultAdsConfig), "defaultAdsConfig", {}))
        defaults_ = *parsed;
    Current() = defaults_;
    Current().Init();
    // The service is ours and goes with us, so the handler never outlives this object.
    service_->Completed.Add(
        [this](bool updated, bool changed, int code) { OnRemoteSettingsCompleted(updated, changed, code); });
}

void RemoteSettingsManager::Update(float) {
    if (fetched_) return;
    fetched_ = true;
    service_->Fetch();
}

void RemoteSettingsManager::OnRemoteSettingsCompleted(bool updatedFromServer, bool settingsChanged, int responseCode) {
    engine::Log::Debug("***** GOT NEW REMOTE SETTINGS ****** {} {} {}", updatedFromServer, settingsChanged,
                      responseCode);
    if (!updatedFromServer) return;
    engine::Log::Debug("***** UPDATE REMOTE SETTINGS ******");
    const std::string text = service_->GetString(ADS_CONFIG_KEY);
    engine::Log::Debug("[RemoteSettings] {} at {:.2f} s: {}", ADS_CONFIG_KEY, engine::Time::TimeSinceStart(), text);
    if (text.empty()) {
        engine::Log::Error("Json ads config is empty");
        return;
    }
    // Read over the defaults, not over the current values: if an earlier answer set defaultTimeout
    // to 60 and this one lacks it, it goes back to 90.
    auto next = zaridid::RemoteConfigs::Parse(text, ADS_CONFIG_KEY, defaults_);
    if (!next) return;
    Current() = std::move(*next);
    // The new values carry the empty parsedTimeouts of defaults_, on which Init is not called, so
    // the list has to be parsed again here.
    Current().Init();
}

}  // namespace zaridid
