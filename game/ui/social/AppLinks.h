// AppLinks.h — the game's own fixed web addresses: the privacy policy and the store page.
//
//   engine::Url::Open(AppLinks::kPrivacyPolicy);
//   engine::Url::Open(AppLinks::StorePage());     // the store's address, "details?id=", the app id
//
// The social networks' addresses are in the settings asset (GameSettings::Links).
#pragma once

#include <string>

namespace zaridid::AppLinks {

inline constexpr const char* kPrivacyPolicy = "https://zaridid.app/privacy";
inline constexpr const char* kStoreAddress = "https://play.google.com/store/apps/";
inline constexpr const char* kApplicationId = "app.zaridid.game";

inline std::string StorePage() { return std::string(kStoreAddress) + "details?id=" + kApplicationId; }

}  // namespace zaridid::AppLinks
