// AuthManager.h — the remote-login seam. There is no remote login: Authenticate() does
// nothing and AuthComplete is never raised; start-up goes offline without asking.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace zaridid {

class IAuthManager {
public:
    virtual ~IAuthManager() = default;
    virtual const std::string& RemoteUserId() const = 0;
    virtual engine::EventToken AddAuthComplete(std::function<void(bool)> handler) = 0;
    virtual void RemoveAuthComplete(engine::EventToken token) = 0;
    virtual void Authenticate() = 0;
};

class AuthManager : public IAuthManager {
public:
    const std::string& RemoteUserId() const override { return remoteUserId_; }
    engine::EventToken AddAuthComplete(std::function<void(bool)> handler) override {
        return AuthComplete.Add(std::move(handler));
    }
    void RemoveAuthComplete(engine::EventToken token) override { AuthComplete.Remove(token); }
    void Authenticate() override {}

    engine::Event<bool> AuthComplete;

private:
    std::string remoteUserId_;
};

}  // namespace zaridid
