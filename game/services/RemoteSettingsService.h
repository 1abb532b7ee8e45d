// RemoteSettingsService.h — the remote settings service: named texts that the server can
// change without a new build, and its desktop stand-in, a file in the data folder.
//
//   service.Completed.Add([&](bool updatedFromServer, bool settingsChanged, int responseCode) {
//       if (updatedFromServer) use(service.GetString("ads_config_android"));
//   });
//   service.Fetch();                        // Completed is raised once the answer is in
//
// The stand-in LocalRemoteSettings reads "remote_settings.json" from the data folder: one
// JSON object whose values are all texts, for example
//   { "ads_config_android": "{\"groupName\":\"b\",\"defaultTimeout\":60}" }
// A missing file is a server with nothing for this player (not updated, 404); a file that is
// not such an object, or is not a regular file (a directory, a pipe), is logged and treated
// as a failed request (not updated, 400), so what was there before stays. The file is read
// synchronously inside Fetch(); Completed is raised before Fetch() returns.
#pragma once

#include <map>
#include <string>

#include "engine/core/Event.h"

namespace zaridid {

class RemoteSettingsService {
public:
    virtual ~RemoteSettingsService() = default;

    // Asks for the current settings; Completed follows.
    virtual void Fetch() = 0;
    // The text under `key`; empty when there is none.
    virtual std::string GetString(const std::string& key) const = 0;

    // (updated from the server, settings changed, the server's response code)
    engine::Event<bool, bool, int> Completed;
};

class LocalRemoteSettings : public RemoteSettingsService {
public:
    static constexpr const char* FILE_NAME = "remote_settings.json";
    // Response codes as a web server would give them.
    static constexpr int OK = 200;
    static constexpr int BAD_FILE = 400;
    static constexpr int NO_FILE = 404;

    void Fetch() override;
    std::string GetString(const std::string& key) const override;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace zaridid
