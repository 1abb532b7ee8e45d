// Core.h — the service registry and the start-up of the game.
//
//   Core::Player()->...;  Core::UI()->SetState(UIState::Game);   // any code above reaches a service
//   Core::Instance()->WaitBefore(0.5f, [] { ... });               // deferred call, game time
//   Core::CreatePool(effectPrefab, 10); auto* fx = Core::GetFromPool("ExpEffect");
//
// `Core` is the one component of the scene "First". It survives every scene load, creates
// the services in a fixed order while the loading screen shows, loads the configuration
// and the save, and then loads the scene "Game". Services are found through the static
// accessors; scene-object services are held by handle, so a destroyed one reads as null.
// Core is a service locator and nothing more: it holds no game rules.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "game/events/UIDispatcher.h"
#include "game/model/GameContext.h"

namespace zaridid {

class ScenesLoader;
class UICore;
class ScreensRoot;
class IAuthManager;
class UserDataManager;
class AudioManager;
class TimeManager;
class AdsMediationManager;
class TimersManager;
class Localization;
class PeriodicAds;
class AnalyticsManager;
class AttributionManager;
class BannerManager;
class NotificationsManager;
class Vibrator;
class AdQualityInitializer;
class IOffersManager;
class IRewardSpriteProvider;
class PlayerData;
class GameData;
class GameSettings;
class LocalSettings;
class OffersConfig;
class SimulatedAdNetwork;
class PoolController;

class Core : public engine::Component {
public:
    static constexpr float authTimeout = 5.0f;

    Core();
    ~Core() override;

    // ---- the registry ----
    // Names are the registry's field names; where one equals its type's name, code inside
    // Core names the type as zaridid::T.
    static Core* Instance();
    static ScenesLoader* Loader();
    // The UI root; defined with it (game/ui), since the start-up only knows its base.
    static UICore* UI();
    // The UI root as the start-up drives it.
    static ScreensRoot* Screens();
    static IAuthManager* AuthManager();
    static class UserDataManager* UserDataManager();
    static AudioManager* Audio();
    static TimeManager* Time();
    static AdsMediationManager* Ads();
    // The ad network the mediation talks to: the simulated one.
    static SimulatedAdNetwork* AdNetwork();
    static TimersManager* Timers();
    static Localization* Localizator();
    static class PeriodicAds* PeriodicAds();
    static AnalyticsManager* Analytics();
    static AttributionManager* Attribution();
    static BannerManager* Banner();
    static NotificationsManager* Notifications();
    static Vibrator* Vibro();
    static AdQualityInitializer* AdQuality();
    static IOffersManager* OffersManager();
    static IRewardSpriteProvider* RewardSpriteProvider();
    static PlayerData* Player();
    static class GameData* GameData();
    static class GameSettings* GameSettings();
    static class LocalSettings* LocalSettings();
    // The offers asset "Configs/OffersConfig", read with the configuration.
    static const class OffersConfig* OffersConfig();
    // The context the player data of the registry reads: configuration, clock, texts, the
    // random source (from the device; tests seed it) and the save.
    static GameContext& Context();

    static bool authCallbackRecieved();
    static bool connectedRemote();
    static bool ConnectionCompleted();
    static bool Initialized();
    // connectedRemote and the game clock initialised.
    static bool Connected();
    // Why the start-up stopped (a configuration file missing or wrong); empty while it runs.
    static const std::string& StartupError();

    // Replaces the player data (a new game, the reset of progress).
    static void SetPlayer(std::unique_ptr<class PlayerData> player);
    // Tests, benchmarks and tools install a configuration and a game clock without the start-up.
    static void SetGameData(std::unique_ptr<class GameData> data);
    static void SetTime(TimeManager* time);
    static void SetUI(ScreensRoot* ui);
    // Forgets every service and pool; tests call it so each starts from a clean registry.
    static void ResetRegistry();

    // ---- services made as scene objects under Core ----
    template <class T>
    static T* CreateInstance() {
        engine::GameObject& obj = Instance()->gameObject().CreateChild(engine::SimpleTypeName<T>());
        return &obj.AddComponent<T>();
    }

    // Calls `action` once after `seconds` of scaled game time.
    void WaitBefore(float seconds, std::function<void()> action);
    // Calls `action` once at the end of the current frame.
    void WaitBeforeEndOfFrame(std::function<void()> action);

    // ---- object pools ----
    static void CreatePool(const engine::Prefab& prefab, int number);
    static engine::GameObject* GetFromPool(const std::string& name);
    template <class T>
    static T* GetFromPool(const std::string& name) {
        engine::GameObject* obj = GetFromPool(name);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    static void ReturnToPool(engine::GameObject* obj);
    static PoolController* FindPool(const std::string& name);

    // Starts the load of the Game scene once: when `check` is set, only when connected.
    void CheckConnection(bool check);
    // The remote-login path: not used on the way to the game, kept for the seam.
    void authRemote();
    void OnAuthComplete(bool success);

    UIDispatcher& Dispatcher() { return _uiDispatcher; }

    // The start-up steps in the order they ran, for the log and for tests.
    static const std::vector<std::string>& StartupSteps();

protected:
    void Awake() override;
    void Start() override;

private:
    void initSocialSdk();
    void onPreloadSceneLoaded();
    void PreloadStep();
    void Connect();
    void onGameSceneLoaded();
    static void Step(const std::string& what);

    UIDispatcher _uiDispatcher;
    engine::EventToken authToken_ = 0;
};

}  // namespace zaridid
