/*
 * Keeps the game's services in one process-wide registry and brings them up in order. Awake makes
 * the first few, Start loads the Preload scene, and half a second after that PreloadStep reads the
 * configuration, creates and wires the services, runs their Init calls and loads the save. If no
 * error was recorded, Connect goes on to the Game scene, and onGameSceneLoaded starts the parts
 * that belong to play. The static accessors, the wiring lambdas and the pool functions all work on
 * the same registry. The order of the steps matters, because later ones use pointers made by
 * earlier ones.
 */
#include "game/startup/Core.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <random>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routines.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "game/rules/ads/AdQualityInitializer.h"
#include "game/rules/ads/AdsMediationManager.h"
#include "game/rules/ads/BannerManager.h"
#include "game/rules/ads/PeriodicAds.h"
#include "game/rules/ads/SimulatedAdNetwork.h"
#include "game/rules/cards/RewardSpriteProvider.h"
#include "game/config/ConfigError.h"
#include "game/config/GameData.h"
#include "game/config/GameSettings.h"
#include "game/services/AuthManager.h"
#include "game/services/RemoteSettingsManager.h"
#include "game/startup/PoolController.h"
#include "game/startup/Purchases.h"
#include "game/startup/ScenesLoader.h"
#include "game/startup/ScreensRoot.h"
#include "game/services/TimeManager.h"
#include "game/startup/TimersManager.h"
#include "game/save/UserDataManager.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalSettings.h"
#include "game/services/Localization.h"
#include "game/services/Vibrator.h"
#include "game/rules/map/GlobalEvents.h"
#include "game/model/PlayerData.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/ConsentFlow.h"
#include "game/rules/notifications/NotificationsManager.h"
#include "game/services/SocialSdk.h"
#include "game/config/OffersConfig.h"
#include "game/rules/offers/OffersManager.h"

namespace zaridid {

using engine::Handle;
using engine::Log;

namespace {
// Scene-object services are held by handle: a destroyed one reads as null, never dangles.
struct Registry {
    Handle<Core> Instance;
    Handle<ScenesLoader> Loader;
    Handle<ScreensRoot> UI;
    // Services that are not scene objects are owned here outright. A reset or a replacement
    // destroys them at once, so a raw pointer taken from an accessor must not be kept across
    // either.
    std::unique_ptr<IAuthManager> AuthManager;
    Handle<zaridid::UserDataManager> UserDataManager;
    Handle<AudioManager> Audio;
    Handle<TimeManager> Time;
    Handle<AdsMediationManager> Ads;
    Handle<SimulatedAdNetwork> AdNetwork;
    Handle<TimersManager> Timers;
    Handle<Localization> Localizator;
    Handle<zaridid::PeriodicAds> PeriodicAds;
    Handle<AnalyticsManager> Analytics;
    Handle<AttributionManager> Attribution;
    Handle<BannerManager> Banner;
    Handle<NotificationsManager> Notifications;
    Handle<Vibrator> Vibro;
    Handle<AdQualityInitializer> AdQuality;
    Handle<zaridid::GlobalEvents> GlobalEvents;
    std::unique_ptr<IOffersManager> OffersManager;
    std::unique_ptr<IRewardSpriteProvider> RewardSpriteProvider;
    std::unique_ptr<zaridid::PlayerData> Player;
    std::unique_ptr<zaridid::GameData> GameData;
    std::unique_ptr<zaridid::GameSettings> GameSettings;
    std::unique_ptr<zaridid::LocalSettings> LocalSettings;
    std::unique_ptr<zaridid::OffersConfig> OffersConfig;
    // What the player's state and the rules read from outside; filled as the services come up.
    GameContext context;
    // Empty means the start-up may go on: onPreloadSceneLoaded reads it after PreloadStep to
    // decide whether to call Connect.
    std::string startupError;
    // The offers manager's hook on the player data it was added to.
    const zaridid::PlayerData* offersPlayer = nullptr;
    // Valid only for the event of offersPlayer, so it is used for a removal just when that is
    // still the registry's player.
    engine::EventToken offersPlayerToken = 0;
    bool authCallbackRecieved = false;
    bool connectedRemote = false;
    // Set when the load of the Game scene is started, not when it has finished; Initialized marks
    // the finish.
    bool ConnectionCompleted = false;
    bool Initialized = false;
    // Keyed by the prefab's name. An entry can outlive its pool, in which case the handle reads as
    // null.
    std::map<std::string, Handle<PoolController>> pools;
    std::vector<std::string> steps;
};

// The parts of the context that do not wait for a service: the save and the random source.
void StartContext(Registry& r) {
    // Looks the saver up on each call: the context is filled before a UserDataManager exists, and
    // until then a request to save does nothing.
    r.context.saveNow = [] {
        if (zaridid::UserDataManager* saver = Core::UserDataManager()) saver->SaveLocal();
    };
    // Two draws make one 64-bit seed, one filling the upper 32 bits and the other the lower.
    r.context.random.Seed((uint64_t(std::random_device{}()) << 32) | std::random_device{}());
    // The player is given the address of this context, so r has to be the registry in its final
    // place and not a temporary that is moved afterwards.
    r.Player = std::make_unique<zaridid::PlayerData>(&r.context);
}

// Allocated once and never deleted, so code that runs while static objects are destroyed can still
// reach it. The initialiser hands *r to StartContext instead of letting it call R(), since
// entering R() again before the static is set is undefined behaviour.
Registry& R() {
    // The player data exists from the first use of the registry, before any component.
    static Registry* registry = [] {
        auto* r = new Registry();
        StartContext(*r);
        return r;
    }();
    return *registry;
}

// The mediation's unit ids and key: settings, in the asset "Configs/Ads".
void ReadAdUnits(AdsMediationManager& ads) {
    const auto file = engine::Resources::FindFile("Configs/Ads", {".json"});
    std::optional<std::string> text = file ? engine::Files::ReadText(*file, 1u << 20) : std::nullopt;
    // Without the file the manager keeps the ids it was built with, and the start-up goes on.
    if (!text) {
        Log::Error("[Ads] no Configs/Ads: the mediation has no units");
        return;
    }
    // An absent key gives an empty value, while a key of the wrong type throws. The fields are set
    // one after another, so a number in bannerAdUnitId leaves the two fields before it already
    // filled and the rewarded ids as they were.
    try {
        const nlohmann::json j = nlohmann::json::parse(*text);
        ads.sdkKey = j.value("sdkKey", std::string());
        ads.interstitialAdUnitId = j.value("interstitialAdUnitId", std::string());
        ads.bannerAdUnitId = j.value("bannerAdUnitId", std::string());
        ads.rewardedAdUnitId = j.value("rewardedAdUnitId", std::vector<std::string>());
    } catch (const std::exception& e) {
        Log::Error("[Ads] Configs/Ads is not valid: {}", e.what());
    }
}

// Passed to PeriodicAds inside a function, so the timeout is read when it is asked for and not
// fixed at start-up.
int RemoteDefaultTimeout() { return RemoteSettingsManager::RemoteConfigs().defaultTimeout; }

// Sound goes quiet while an advertisement plays and comes back after it.
void MuteForAdvertisement(bool muted) {
    if (AudioManager* audio = Core::Audio()) muted ? audio->Mute() : audio->Unmute();
}
bool TutorialShowing() { return Core::Screens() && Core::Screens()->TutorialShowing(); }
void OpenFirstInterstitialPopup() {
    if (Core::Screens()) Core::Screens()->OpenFirstInterstitialPopup();
}
}  // namespace

Core::Core() { R(); }
Core::~Core() = default;

// The scene-object accessors return what the handle sees at this moment. Fetch the pointer again
// for each use instead of storing it, since the object may have been destroyed in between.
Core* Core::Instance() { return R().Instance.Get(); }
ScenesLoader* Core::Loader() { return R().Loader.Get(); }
ScreensRoot* Core::Screens() { return R().UI.Get(); }
IAuthManager* Core::AuthManager() { return R().AuthManager.get(); }
UserDataManager* Core::UserDataManager() { return R().UserDataManager.Get(); }
AudioManager* Core::Audio() { return R().Audio.Get(); }
TimeManager* Core::Time() { return R().Time.Get(); }
AdsMediationManager* Core::Ads() { return R().Ads.Get(); }
SimulatedAdNetwork* Core::AdNetwork() { return R().AdNetwork.Get(); }
TimersManager* Core::Timers() { return R().Timers.Get(); }
Localization* Core::Localizator() { return R().Localizator.Get(); }
PeriodicAds* Core::PeriodicAds() { return R().PeriodicAds.Get(); }
AnalyticsManager* Core::Analytics() { return R().Analytics.Get(); }
AttributionManager* Core::Attribution() { return R().Attribution.Get(); }
BannerManager* Core::Banner() { return R().Banner.Get(); }
NotificationsManager* Core::Notifications() { return R().Notifications.Get(); }
Vibrator* Core::Vibro() { return R().Vibro.Get(); }
AdQualityInitializer* Core::AdQuality() { return R().AdQuality.Get(); }
IOffersManager* Core::OffersManager() { return R().OffersManager.get(); }
IRewardSpriteProvider* Core::RewardSpriteProvider() { return R().RewardSpriteProvider.get(); }
PlayerData* Core::Player() { return R().Player.get(); }
GameData* Core::GameData() { return R().GameData.get(); }
GameSettings* Core::GameSettings() { return R().GameSettings.get(); }
LocalSettings* Core::LocalSettings() { return R().LocalSettings.get(); }
const OffersConfig* Core::OffersConfig() { return R().OffersConfig.get(); }
const std::string& Core::StartupError() { return R().startupError; }

bool Core::authCallbackRecieved() { return R().authCallbackRecieved; }
bool Core::connectedRemote() { return R().connectedRemote; }
bool Core::ConnectionCompleted() { return R().ConnectionCompleted; }
bool Core::Initialized() { return R().Initialized; }
// Time() is tested because there is no clock component before PreloadStep or after a reset;
// without one the answer is false even when the login succeeded.
bool Core::Connected() { return R().connectedRemote && Time() && Time()->Initialized(); }

GameContext& Core::Context() { return R().context; }

// The old player is destroyed on the spot. The new one has to arrive already built with the
// context it is to read, as nothing is wired here.
void Core::SetPlayer(std::unique_ptr<zaridid::PlayerData> player) { R().Player = std::move(player); }
void Core::SetGameData(std::unique_ptr<zaridid::GameData> data) {
    R().GameData = std::move(data);
    // Registry and context change together; setting only the registry would leave the context
    // pointing at the destroyed configuration.
    R().context.data = R().GameData.get();
}
// Keeps the registry and the context on the same clock. A playerReady that the caller has set
// beforehand is kept, and null clears the clock in both places.
void Core::SetTime(TimeManager* time) {
    // The game clock waits for the registry's player to be loaded.
    if (time && !time->playerReady) time->playerReady = [] { return Core::Player() && Core::Player()->Initialized(); };
    R().Time = time;
    R().context.clock = time;
}
void Core::SetUI(ScreensRoot* ui) { R().UI = ui; }

// The empty Registry is assigned into the existing object, so the address of the context stays the
// same. StartContext must follow the assignment: run on the temporary, it would give the new
// player a context that is about to vanish. Scene objects are only forgotten here, not destroyed.
void Core::ResetRegistry() {
    R() = Registry();
    StartContext(R());
}

const std::vector<std::string>& Core::StartupSteps() { return R().steps; }

// In PreloadStep it is called after the work it names, so the last entry shows how far a stopped
// start-up got.
void Core::Step(const std::string& what) {
    R().steps.push_back(what);
    Log::Debug("[Core] {}", what);
}

// ---- lifecycle ----

void Core::Awake() {
    // Has to come first: CreateInstance creates each service as a child of Instance()'s object and
    // would go through a null pointer otherwise.
    R().Instance = this;
    engine::Engine::Get().Scenes().DontDestroyOnLoad(&gameObject());
    R().Loader = CreateInstance<ScenesLoader>();
    Step("ScenesLoader");
    R().AdQuality = CreateInstance<AdQualityInitializer>();
    AdQuality()->Init();
    Step("AdQualityInitializer");
    R().Localizator = CreateInstance<Localization>();
    Localizator()->Init();
    R().context.text = R().Localizator;
    // Asking to quit does not end this function, and the steps below still run. The recorded error
    // is what later keeps the start-up from reaching Connect.
    if (const std::string& problem = Localizator()->LoadProblem(); !problem.empty()) {
        // A text table that misses a language would show keys or wrong texts: stop here.
        R().startupError = problem;
        Log::Error("[Error] {}", problem);
        engine::Engine::Get().RequestQuit();
    }
    Step("Localization");
    initSocialSdk();
}

void Core::initSocialSdk() {
    if (SocialSdk::IsInitialized()) {
        SocialSdk::ActivateApp();
    } else {
        // The desktop stand-in always succeeds; a real network may fail, which is only logged.
        SocialSdk::Init([] { SocialSdk::ActivateApp(); });
        if (!SocialSdk::IsInitialized()) Log::Error("Failed to Initialize the social SDK");
    }
    Step("SocialSdk");
}

void Core::Start() {
    Loader()->LoadScene(ScenesLoader::Preload, [this] { onPreloadSceneLoaded(); }, 0);
    // There is no physics engine to stop syncing transforms; only the sleep setting applies.
    engine::Screen::SetSleepTimeout(engine::Screen::NEVER_SLEEP);
}

void Core::onPreloadSceneLoaded() {
    R().UI = engine::Engine::Get().Scenes().FindObjectOfType<ScreensRoot>(true);
    // Without the UI root the chain ends here: the wait below is not started, so neither
    // PreloadStep nor Connect runs.
    if (!Screens()) {
        Log::Error("[!!!] the Preload scene has no UICore");
        return;
    }
    // The dispatcher is a member of this Core, so it lives only as long as Core does.
    Screens()->PreInit(&_uiDispatcher);
    Screens()->ShowLoading();
    Step("Preload loaded");
    // PreloadStep does all its work in a single call and holds up the frame meanwhile, so the
    // loading screen is put up first and the work starts half a second later.
    WaitBefore(0.5f, [this] {
        PreloadStep();
        // PreloadStep has no return value and reports failure through the error text alone. The
        // test therefore covers a bad configuration, a refused save and the language problem
        // recorded in Awake.
        if (StartupError().empty()) Connect();
    });
}

void Core::PreloadStep() {
    auto& r = R();
    r.GameData = std::make_unique<zaridid::GameData>();
    // Set before Init, which fills this same object in place, so the context needs no second
    // update once the files are read.
    r.context.data = r.GameData.get();
    Step("GameData");
    // Half a configuration would fail later in ways far harder to read: a file that cannot
    // be used stops the start here, with the file and member named, and lets the run end.
    const auto stop = [&r](const ConfigError& e) {
        r.startupError = e.what();
        Log::Error("[Error] {}", e.what());
        Log::Error("[Error] the configuration could not be loaded; the start-up stops");
        engine::Engine::Get().RequestQuit();
    };
    try {
        r.GameSettings = zaridid::GameSettings::Load();
    } catch (const ConfigError& e) {
        return stop(e);
    }
    // A null result is accepted, unlike a ConfigError: the game goes on with default settings.
    if (!r.GameSettings) r.GameSettings = std::make_unique<zaridid::GameSettings>();
    Step("GameSettings");
    for (size_t i = 0; i < size_t(zaridid::GameSettings::IconSet::Count); ++i)
        r.GameSettings->BuildLookup(zaridid::GameSettings::IconSet(i));
    Step("icon lookups");
    r.LocalSettings = std::make_unique<zaridid::LocalSettings>();
    Step("LocalSettings");
    r.GameSettings->Init();
    Step("GameSettings.Init");
    // One try block covers the game data and the offers asset, so if either fails, none of the
    // services below is created. The handler assigns an empty GameData into the existing object
    // rather than replacing it, because the context already points at it.
    try {
        r.GameData->Init();
        r.OffersConfig = std::make_unique<zaridid::OffersConfig>(zaridid::OffersConfig::Load());
    } catch (const ConfigError& e) {
        *r.GameData = zaridid::GameData();
        return stop(e);
    }
    Step("GameData.Init");
    r.UserDataManager = CreateInstance<zaridid::UserDataManager>();
    // A function and not a pointer, because SetPlayer can swap the player while the saver lives
    // on.
    r.UserDataManager->playerSource = [] { return Core::Player(); };
    Step("UserDataManager");
    r.AuthManager = std::make_unique<zaridid::AuthManager>();
    Step("AuthManager");
    r.GlobalEvents = CreateInstance<GlobalEvents>();
    Step("GlobalEvents");
    r.Audio = CreateInstance<AudioManager>();
    Step("AudioManager");
    r.Time = CreateInstance<TimeManager>();
    // The handle is already set, but SetTime also gives the context its clock and installs
    // playerReady.
    SetTime(r.Time.Get());
    Step("TimeManager");
    r.AdNetwork = CreateInstance<SimulatedAdNetwork>();
    r.AdNetwork->settings = SimulatedAdNetwork::ReadSettings(engine::DataFolder::File("ad_network.json"));
    r.Ads = CreateInstance<AdsMediationManager>();
    // The network, the unit ids and the mute hook are in place before Ads()->Init() runs near the
    // end of this function.
    r.Ads->SetNetwork(r.AdNetwork.Get());
    ReadAdUnits(*r.Ads.Get());
    r.Ads->setMuted = MuteForAdvertisement;
    // The handler holds no pointer. It looks the mediation up at each pause or resume and does
    // nothing while the registry has none, for example after a reset.
    engine::Engine::Get().onPause.Add([](bool paused) {
        if (AdsMediationManager* ads = Core::Ads()) ads->OnApplicationPause(paused);
    });
    Step("AdsMediationManager");
    r.Timers = CreateInstance<TimersManager>();
    Step("TimersManager");
    r.PeriodicAds = CreateInstance<zaridid::PeriodicAds>();
    // The mediation is handed over as a plain pointer and so has to be created first. The rest are
    // functions, so PeriodicAds sees a player, a scene state or a timeout that changes later.
    r.PeriodicAds->Bind({.mediation = r.Ads.Get(),
                         .player = [] { return Core::Player(); },
                         .defaultTimeout = [] { return RemoteDefaultTimeout(); },
                         .inGameScene = [] { return Core::Initialized(); },
                         .tutorialShowing = [] { return TutorialShowing(); },
                         .openFirstInterstitialPopup = [] { OpenFirstInterstitialPopup(); }});
    Step("PeriodicAds");
    r.Analytics = CreateInstance<AnalyticsManager>();
    r.context.analytics = r.Analytics;
    r.Ads->analytics = r.Analytics.Get();
    r.Analytics->SetGroupNameSource([] { return RemoteSettingsManager::RemoteConfigs().groupName; });
    Step("AnalyticsManager");
    // This service comes from a loaded scene instead of CreateInstance. Its absence is only
    // logged, and the hook below then drops the report of a watched ad.
    r.Attribution = engine::Engine::Get().Scenes().FindObjectOfType<AttributionManager>(true);
    if (!r.Attribution) Log::Error("[!!!] no AttributionManager in the loaded scenes");
    r.Ads->attributionWatched = [] {
        if (AttributionManager* a = Core::Attribution()) a->TrackAdWatched();
    };
    Step("AttributionManager");
    r.Banner = CreateInstance<BannerManager>();
    r.Banner->Bind({.mediation = r.Ads.Get(),
                    .player = [] { return Core::Player(); },
                    .popupShowing = [] { return Core::Screens() && Core::Screens()->PopupShowing(); }});
    Step("BannerManager");
    // Only a return from the background counts the reminders delivered while away.
    engine::Prefs::DeleteKey(NotificationsManager::pushChestReadyCode);
    engine::Prefs::DeleteKey(NotificationsManager::pushAdsBoosterReadyCode);
    r.Notifications = CreateInstance<NotificationsManager>();
    r.Notifications->Bind({.player = [] { return Core::Player(); },
                           .serverNow = [] {
                               // Before its first sample the game clock is the device's.
                               TimeManager* t = Core::Time();
                               return t && t->Initialized() ? t->serverTime() : engine::Clock::UtcNowTicks();
                           }},
                          std::make_unique<RecordedNotifications>(engine::DataFolder::File(RecordedNotifications::FileName)));
    Step("NotificationsManager");
    r.Vibro = CreateInstance<Vibrator>();
    // The vibrator stores this raw pointer, so LocalSettings must exist by now and must outlive
    // the vibrator's use of it. With a null pointer the player's preference would not be followed.
    r.Vibro->Init(r.LocalSettings.get());
    Step("Vibrator");
    // The dispatcher is Core's own member, and the offers configuration and GlobalEvents are
    // passed as pointers, so both must have been made above. The player is looked up on demand.
    r.OffersManager = std::make_unique<zaridid::OffersManager>(
        _uiDispatcher, zaridid::OffersManager::Links{.player = [] { return Core::Player(); },
                                                     .config = r.OffersConfig.get(),
                                                     .frames = r.GlobalEvents.Get(),
                                                     .gameNow = {}});
    // Looked up when raised: the manager of a later start-up replaces this one.
    if (r.offersPlayer == r.Player.get()) r.Player->InitializedEvent.Remove(r.offersPlayerToken);
    // Remembered together with the token, so that a second run of PreloadStep with the same player
    // first removes the earlier hook and the offers manager is not called twice for one event.
    r.offersPlayer = r.Player.get();
    // Added before LoadLocal, so a player that becomes initialised while the save loads already
    // reaches OnPlayerReady. The cast gives null for a different implementation of IOffersManager,
    // which is then left alone.
    r.offersPlayerToken = r.Player->InitializedEvent.Add([] {
        auto* offers = dynamic_cast<zaridid::OffersManager*>(Core::OffersManager());
        if (offers && Core::Player()) offers->OnPlayerReady(*Core::Player());
    });
    Step("OffersManager");
    r.RewardSpriteProvider = std::make_unique<zaridid::RewardSpriteProvider>(r.GameSettings.get());
    Step("RewardSpriteProvider");
    // The Init calls start only when every service above exists, since one may look up another
    // through Core.
    Ads()->Init();
    Step("Ads.Init");
    Screens()->Init();
    Step("UI.Init");
    Audio()->Init(GameSettings(), LocalSettings());
    Step("Audio.Init");
    Timers()->Init();
    Step("Timers.Init");
    UserDataManager()->LoadLocal();
    if (const std::string& refusal = UserDataManager()->LoadRefusal(); !refusal.empty()) {
        // A save that is there but cannot be read now is never played over: stop, touching
        // neither file (the player data stays uninitialised, so nothing is saved either).
        r.startupError = refusal;
        // The early return also skips the pending receipts, which need a loaded save to be
        // compared with. The list of steps then ends at "Timers.Init", and the caller does not
        // connect.
        engine::Engine::Get().RequestQuit();
        return;
    }
    // Purchases the store confirmed that the save does not hold yet.
    Purchases::GrantPendingReceipts();
    Step("UserDataManager.LoadLocal");
}

// Clears the flags of an earlier attempt and passes false, so the Game scene loads at once without
// waiting for a login.
void Core::Connect() {
    auto& r = R();
    r.authCallbackRecieved = false;
    r.connectedRemote = false;
    r.ConnectionCompleted = false;
    CheckConnection(false);
}

void Core::CheckConnection(bool check) {
    auto& r = R();
    if (r.ConnectionCompleted) return;
    if (check && !Connected()) return;
    // Set before LoadScene, so a call that comes while the scene is still loading returns at the
    // top instead of loading it again. Only Connect or a reset of the registry clears it.
    r.ConnectionCompleted = true;
    if (Screens()) Screens()->LoadingComplete();
    Step("loading Game");
    Loader()->LoadScene(ScenesLoader::Game, [this] { onGameSceneLoaded(); }, 0);
}

void Core::onGameSceneLoaded() {
    Screens()->ShowGame();
    // Set before OnGameStarted below, because PeriodicAds reads this flag through its inGameScene
    // function.
    R().Initialized = true;
    Audio()->PlayLobbyTheme();
    ConsentFlow::TryShow();
    Banner()->Activate();
    PeriodicAds()->OnGameStarted();
    Step("Game loaded");
}

void Core::authRemote() {
    if (!AuthManager()) return;
    // The token is stored before Authenticate is called, so OnAuthComplete can unsubscribe even if
    // the answer comes during that call.
    authToken_ = AuthManager()->AddAuthComplete([this](bool ok) { OnAuthComplete(ok); });
    AuthManager()->Authenticate();
    // The wait is not cancelled by an answer. If one arrives after 2 seconds, the check at 5
    // seconds finds the flag set and only logs; with no answer by then, the login counts as
    // failed.
    WaitBefore(authTimeout, [this] {
        Log::Info("time out check");
        if (!authCallbackRecieved()) {
            Log::Warning("auth time out");
            OnAuthComplete(false);
        }
    });
}

void Core::OnAuthComplete(bool success) {
    // Unsubscribing first means an answer that comes after the timeout no longer gets here and
    // cannot change the result.
    if (AuthManager()) AuthManager()->RemoveAuthComplete(authToken_);
    R().connectedRemote = success;
    R().authCallbackRecieved = true;
    if (!success) {
        // A failed login does not keep the player out: false skips the test for a connection and
        // the Game scene loads anyway.
        CheckConnection(false);
        return;
    }
    // Comes before the check because Connected() asks for an initialised clock as well as a
    // successful login.
    Time()->Init();
    CheckConnection(true);
}

// ---- deferred calls ----

void Core::WaitBefore(float seconds, std::function<void()> action) {
    StartRoutine(engine::Routines::WaitSeconds(seconds, std::move(action)));
}

void Core::WaitBeforeEndOfFrame(std::function<void()> action) { RunAtEndOfFrame(std::move(action)); }

// ---- pools ----

void Core::CreatePool(const engine::Prefab& prefab, int number) {
    auto& r = R();
    // A live pool is kept as it is, even when a different number is asked for. If the pool object
    // has been destroyed, its handle is null, and the code below makes a new pool and overwrites
    // the entry.
    if (auto it = r.pools.find(prefab.name); it != r.pools.end() && it->second) return;
    auto& scene = engine::Engine::Get().Scenes();
    // The pool belongs to the active scene and shares its lifetime; the persistent scene serves
    // only when none is active.
    engine::Scene* target = scene.ActiveScene() ? scene.ActiveScene() : &scene.PersistentScene();
    engine::GameObject& obj = target->CreateObject("pool___" + prefab.name);
    auto& pool = obj.AddComponent<PoolController>();
    pool.Init(prefab, number);
    r.pools[prefab.name] = &pool;
}

// Null means either that the name was never registered or that its pool has been destroyed. The
// search uses find, so asking for an unknown name adds no entry.
PoolController* Core::FindPool(const std::string& name) {
    auto it = R().pools.find(name);
    return it == R().pools.end() ? nullptr : it->second.Get();
}

engine::GameObject* Core::GetFromPool(const std::string& name) {
    PoolController* pool = FindPool(name);
    if (!pool) {
        Log::Error("there is no pool with the name {}", name);
        return nullptr;
    }
    return pool->Get();
}

// The pool is found by the object's own name, so an object must still carry its prefab's name when
// it comes back. One renamed in the meantime is logged and left where it is.
void Core::ReturnToPool(engine::GameObject* obj) {
    if (!obj) return;
    PoolController* pool = FindPool(obj->Name());
    if (!pool) {
        Log::Error("there is no pool with the name {}", obj->Name());
        return;
    }
    pool->Return(obj);
}

}  // namespace zaridid
