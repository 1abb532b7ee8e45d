// DeviceInfo.h — facts about the device and the app that the game reports or uses.
//
//   DeviceInfo::SystemLanguage()   // "Russian", "English", ... from LC_ALL / LANG
//   DeviceInfo::AppVersion()       // the build's version text
//
// The system language can be overridden with a locale code (the --lang flag).
#pragma once

#include <string>

namespace engine {

class DeviceInfo {
public:
    // The English name of the system language ("German", "Chinese (Traditional)", ...),
    // or "Unknown" when the locale names none we know.
    static std::string SystemLanguage();
    // The raw locale code ("de_DE.UTF-8", or the override).
    static std::string LocaleCode();
    static void OverrideLocale(std::string code);

    static std::string DeviceModel();
    static std::string OperatingSystem();
    static std::string AppName() { return "Zaridid"; }
    static std::string AppIdentifier() { return "com.zaridid.game"; }
    static std::string AppVersion();
    static std::string LanguageFromLocale(const std::string& code);
};

}  // namespace engine
