// ConfigError.h — the one error a configuration load raises.
//
//   throw ConfigError("Data/Manufactures", "manufactures[3].price[0].valueStr",
//                     "Input string was not in the correct format");
//   // what(): "Data/Manufactures: manufactures[3].price[0].valueStr: Input string was ..."
//
// The message names the resource and the member so that a content author can find the
// fault without a debugger. The start-up catches it and stops with the message shown.
#pragma once

#include <stdexcept>
#include <string>

namespace zaridid {

struct ConfigError : std::runtime_error {
    ConfigError(std::string resource, std::string member, const std::string& message)
        : std::runtime_error(Compose(resource, member, message)),
          resource(std::move(resource)),
          member(std::move(member)),
          detail(message) {}

    std::string resource;  // "Data/Manufactures"
    std::string member;    // "manufactures[3].price[0].valueStr"; empty for the whole file
    std::string detail;    // the message without resource and member

private:
    static std::string Compose(const std::string& resource, const std::string& member, const std::string& message) {
        std::string s = resource;
        if (!member.empty()) s += ": " + member;
        return s + ": " + message;
    }
};

}  // namespace zaridid
