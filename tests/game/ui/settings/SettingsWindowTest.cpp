// The settings window as a player uses it, headless, over the real game and a data folder of
// its own: every setting changed survives a quit; the reset starts a new game and keeps the
// settings; the save taken out as text comes back byte for byte, and a bad text changes
// nothing.
#include <gtest/gtest.h>

#include "engine/core/Input.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDriver.h"
#include "game/model/PlayerData.h"
#include "game/numbers/NUtils.h"
#include "game/save/UserDataManager.h"
#include "game/services/LocalSettings.h"
#include "game/services/Localization.h"
#include "game/services/Vibrator.h"
#include "game/startup/PoolController.h"
#include "game/ui/FlyEffect.h"
#include "game/config/GameSettings.h"
#include "game/ui/GameManager.h"
#include "game/ui/SoundComponents.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "tests/support/FolderGameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

// The trailing slash is part of the prefix: a row and its option are added straight to it, so
// "Sound" and "/On" give UI/SettingsWindow/Frame/Content/Sound/On.
const std::string kWindow = "UI/SettingsWindow/Frame/Content/";

// Runs the game over folder_, which holds the save, the preferences and the transfer files alike,
// so a test can stop the game, read what it left on disk and start it again on the same data.
class SettingsWindowTest : public testing_support::FolderGameTest {
protected:
    // The base SetUp must come first because folder_ is used right after it. The preferences are
    // opened before StartGame so that the game starts on this folder's prefs.json, and the first
    // offer is dismissed last so that it does not cover the main screen's buttons.
    void SetUp() override {
        FolderGameTest::SetUp();
        engine::Prefs::Open(folder_->Path("prefs.json"));
        StartGame();
        PastTheFirstOffer();
    }
    // The vibration requests are kept statically, outside the game that made them, so they are
    // emptied here or the next test would find them.
    void TearDown() override {
        FolderGameTest::TearDown();
        Vibrator::ClearRequests();
    }
    // From the main screen's settings button to the settings window.
    void OpenSettingsWindow() {
        // The way in has two steps: the small settings popup, then its More button. The 30 frames
        // after each tap give the opened window time to come up before a player could tap in it.
        ASSERT_TRUE(TapAsPlayer("UI/Game/TopPanel/Settings"));
        Frames(30);
        ASSERT_TRUE(TapAsPlayer("UI/Settings/Frame/Content/More"));
        Frames(30);
        ASSERT_TRUE(Shown("UI/SettingsWindow"));
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test runs on
    // and the path in the message tells which tap went wrong. The two frames let the game react
    // before the next check.
    void Tap(const std::string& path) {
        ASSERT_TRUE(TapAsPlayer(path)) << path << " is not there for a player to tap";
        Frames(2);
    }
    // Looked up on every call instead of being kept, so that after StopGame and StartGame a test
    // reads the settings of the game now running.
    LocalSettings& settings() { return *Core::LocalSettings(); }
    std::string Loc(const char* key) { return Core::Localizator()->Get(key); }
};

// Checks each change three times: in the running game, in the text of prefs.json after the quit,
// and in a second game started from that file.
TEST_F(SettingsWindowTest, EverySettingChangedInTheWindowIsKeptAfterAQuit) {
    OpenSettingsWindow();
    for (const char* row : {"Sound", "Music", "Vibration"}) {
        EXPECT_TRUE(Shown(kWindow + row + "/On")) << row << " starts on";
        EXPECT_FALSE(Shown(kWindow + row + "/Off")) << row;
    }
    // A switch row shows only the option in force, and tapping that one flips it: Sound/On is
    // tapped to turn the sound off, after which Sound/Off is what shows.
    Tap(kWindow + "Sound/On");
    Tap(kWindow + "Music/On");
    Tap(kWindow + "Vibration/On");
    // Reduced motion starts off, so this tap on Off turns it on; the window shows Motion/On
    // afterwards.
    Tap(kWindow + "Motion/Off");
    // Unlike the switches, the Numbers and TextSize rows are tapped on the option that is wanted.
    Tap(kWindow + "Numbers/Scientific");
    Tap(kWindow + "TextSize/Large");
    EXPECT_TRUE(Shown(kWindow + "Sound/Off"));
    EXPECT_FALSE(Shown(kWindow + "Sound/On"));

    // What each one does, at once.
    EXPECT_FALSE(settings().Sound());
    // Empties the record first, so that the tap on Short is the only thing that could have made a
    // sound.
    audio_.ClearPlayed();
    Tap(kWindow + "Numbers/Short");
    EXPECT_TRUE(audio_.PlayedSounds().empty()) << "no click with sounds off";
    // Puts the notation back to Scientific, which both the money caption below and the stored
    // "NOTATION": 1 rely on.
    Tap(kWindow + "Numbers/Scientific");
    EXPECT_EQ(audio_.Volume(engine::AudioGroup::Music), 0.0f);
    // The taps above may have left requests of their own; without this the empty list would say
    // nothing about the one Vibrate call below.
    Vibrator::ClearRequests();
    Core::Vibro()->Vibrate();
    EXPECT_TRUE(Vibrator::Requests().empty());
    EXPECT_TRUE(settings().ReducedMotion());
    EXPECT_EQ(engine::Text::TextScale(), LocalSettings::kLargeTextScale);
    // 123456 is 1.23456e5 and the caption keeps two decimals, hence 1.23e5. The few frames let the
    // top panel take up the new amount.
    player()->SetMoneySoft(BigInt(123456));
    Frames(5);
    EXPECT_EQ(UI::TextOf(*UI::Find("UI/Game/TopPanel/SoftMoney/Caption")), "1.23e5");

    ASSERT_TRUE(TapAsPlayer("UI/SettingsWindow/Frame/Close"));
    Frames(30);
    // The player leaves through the back key (closing what is still open first) and its
    // confirmation.
    for (int i = 0; i < 3 && !Shown("UI/Quit"); ++i) {
        // Each press closes one open window, or brings up the quit confirmation when none is left.
        // The loop looks before each press, because one more press would close the confirmation
        // again, and it gives up after three.
        engine::Input::Get().OnBack();
        Frames(40);
    }
    ASSERT_TRUE(TapAsPlayer("UI/Quit/Frame/Content/YesButton"));
    EXPECT_TRUE(engine_->QuitRequested());
    StopGame();
    // Read once the game has stopped, so this is the file as the quit left it. The switches store
    // 0 for off, and the notation stores its number, 1 for Scientific.
    const std::string stored = folder_->Get("prefs.json");
    for (const char* kv : {"\"SOUND\": 0", "\"MUSIC\": 0", "\"VIBRO\": 0", "\"REDUCED_MOTION\": 1", "\"NOTATION\": 1",
                           "\"LARGE_TEXT\": 1"})
        EXPECT_NE(stored.find(kv), std::string::npos) << kv << " in " << stored;
    // Closing and opening again makes the preferences come from the file; otherwise the second
    // game could be reading values still held in memory.
    engine::Prefs::Close();
    engine::Prefs::Open(folder_->Path("prefs.json"));

    StartGame();
    EXPECT_FALSE(settings().Sound());
    EXPECT_FALSE(settings().Music());
    EXPECT_FALSE(settings().Vibro());
    EXPECT_TRUE(settings().ReducedMotion());
    EXPECT_EQ(settings().Notation(), MoneyNotation::Scientific);
    EXPECT_TRUE(settings().LargeText());
    // The stored switch has to be applied to the audio at the start as well, not just read back:
    // the music group is silent before anybody opens the settings window.
    EXPECT_EQ(audio_.Volume(engine::AudioGroup::Music), 0.0f);
    EXPECT_EQ(NUtils::FormatMoney(BigInt(123456)), "1.23e5");
    OpenSettingsWindow();
    for (const char* row : {"Sound", "Music", "Vibration"}) EXPECT_TRUE(Shown(kWindow + row + "/Off")) << row;
    EXPECT_TRUE(Shown(kWindow + "Motion/On"));
}

// Gives the player money and moves every setting off its default, then answers the reset with No
// and with Yes. After Yes the money must be gone and the settings must not.
TEST_F(SettingsWindowTest, TheResetStartsANewGameAndKeepsTheSettings) {
    player()->AddMoney(MoneyType::Hard, BigInt(500), false);
    player()->SetMoneySoft(BigInt(99999));
    OpenSettingsWindow();
    // Each entry differs from what a fresh start has, so a reset that also cleared the settings
    // would be caught on any of them.
    for (const char* change : {"Sound/On", "Music/On", "Vibration/On", "Motion/Off", "Numbers/Engineering", "TextSize/Large"})
        Tap(kWindow + change);
    Tap(kWindow + "Reset");
    Frames(30);
    ASSERT_TRUE(Shown("UI/Reset"));
    Tap("UI/Reset/Frame/Content/No");
    Frames(30);
    EXPECT_FALSE(Shown("UI/Reset"));
    EXPECT_EQ(player()->MoneyHard(), BigInt(500)) << "no keeps the game";

    Tap(kWindow + "Reset");
    Frames(30);
    Tap("UI/Reset/Frame/Content/Yes");
    // Checked only the two frames of Tap after the answer: the game has already gone back to
    // loading and has taken both settings windows down with it.
    EXPECT_EQ(Core::UI()->state(), UIState::Loading);
    EXPECT_FALSE(Shown("UI/SettingsWindow"));
    EXPECT_FALSE(Shown("UI/Settings"));
    // Waits for the game state and the loaded flag together. The limit of 400 frames makes a load
    // that never ends fail at the checks below instead of hanging the run.
    for (int i = 0; i < 400 && !(Core::UI()->state() == UIState::Game && GameManager::IsGameLoaded); ++i) Frames(1);
    Frames(10);
    EXPECT_EQ(Core::UI()->state(), UIState::Game);
    EXPECT_EQ(player()->MoneyHard(), BigInt(0));
    EXPECT_TRUE(player()->DefaultData) << "a new game";
    EXPECT_TRUE(Shown("UI/Game"));
    // The device's settings outlive the reset, in the service and in the preferences.
    EXPECT_EQ(settings().Notation(), MoneyNotation::Engineering);
    EXPECT_FALSE(settings().Sound());
    EXPECT_FALSE(settings().Music());
    EXPECT_FALSE(settings().Vibro());
    EXPECT_TRUE(settings().ReducedMotion());
    EXPECT_TRUE(settings().LargeText());
    // The default of -1 tells a key that was deleted from one that holds 0, so a reset that wiped
    // the preferences cannot pass as "off".
    for (const char* key : {LocalSettings::SOUND_KEY, LocalSettings::MUSIC_KEY, LocalSettings::VIBRO_KEY})
        EXPECT_EQ(engine::Prefs::GetInt(key, -1), 0) << key;
    for (const char* key : {LocalSettings::REDUCED_MOTION_KEY, LocalSettings::LARGE_TEXT_KEY})
        EXPECT_EQ(engine::Prefs::GetInt(key, -1), 1) << key;
    // Engineering is stored as 2, where Scientific was 1 in the quit test.
    EXPECT_EQ(engine::Prefs::GetInt(LocalSettings::NOTATION_KEY, -1), 2);
    EXPECT_EQ(audio_.Volume(engine::AudioGroup::Music), 0.0f) << "and the music stays off in the new game";
}

TEST_F(SettingsWindowTest, TheExportedSaveImportedAgainGivesTheSameSaveBytes) {
    // A game saved and loaded again: a new game's first save is migrated once more by any
    // load (its version goes up), an import included.
    Frames(120);
    // By now the game has run for two seconds; stopping writes its save and the next start loads
    // it, which gets the version step over with before the export.
    StopGame();
    StartGame();
    PastTheFirstOffer();
    OpenSettingsWindow();
    // No frame between the tap and the look: the saved clock would move on.
    ASSERT_TRUE(TapAsPlayer(kWindow + "Save/Export"));
    // The export is read from the folder and compared with the live game before any frame runs, so
    // both texts carry the same clock.
    const std::string exported = folder_->Get(UserDataManager::ExportFileName);
    ASSERT_FALSE(exported.empty());
    // Compared inside EXPECT_TRUE, so a mismatch does not print two whole saves into the log.
    EXPECT_TRUE(exported == Core::UserDataManager()->ExportText()) << "the file holds the save as it is";
    Frames(30);
    ASSERT_TRUE(Shown("UI/SaveTransfer"));
    EXPECT_NE(UI::TextOf(*UI::Find("UI/SaveTransfer/Frame/Content/Message")).find(folder_->Path("save-export.txt")),
              std::string::npos)
        << "the window says where the file is";
    // rfind with position 0 can match only at the very start, so this asks whether the export
    // begins with the first 40 characters of the preview. The preview need not hold the whole
    // save.
    EXPECT_EQ(exported.rfind(UI::TextOf(*UI::Find("UI/SaveTransfer/Frame/Content/PreviewBox/Preview")).substr(0, 40), 0),
              0u);
    ASSERT_TRUE(TapAsPlayer("UI/SaveTransfer/Frame/Close"));
    Frames(30);

    // Play on, then bring the exported progress back.
    const BigInt gemsAtExport = player()->MoneyHard();
    // These 777 gems exist only after the export, so the import has to take them away again: the
    // balance must return to gemsAtExport.
    player()->AddMoney(MoneyType::Hard, BigInt(777), false);
    Frames(60);
    // Makes sure that the game has really moved on; importing a text equal to the current save
    // would prove nothing.
    ASSERT_TRUE(Core::UserDataManager()->ExportText() != exported);
    // Export and import use different file names, so the exported text has to be put under the
    // import name, as a player would do by hand.
    folder_->Put(UserDataManager::ImportFileName, exported);
    Tap(kWindow + "Save/Import");
    Frames(30);
    ASSERT_TRUE(Shown("UI/SaveTransfer/Frame/Content/Import"));
    // TapAsPlayer and not Tap, which would step two frames: the save on disk is compared byte for
    // byte below, before the game's clock can change it.
    ASSERT_TRUE(TapAsPlayer("UI/SaveTransfer/Frame/Content/Import"));
    EXPECT_EQ(UI::TextOf(*UI::Find("UI/SaveTransfer/Frame/Content/Message")), Loc("save_import_done"));
    EXPECT_TRUE(folder_->Get("save") == exported) << "saved at once, byte for byte";
    EXPECT_EQ(player()->MoneyHard(), gemsAtExport) << "the gems got after the export are gone with it";
}

// Every bad text goes through the same open window one after the other, and each time the message,
// the save file and the live game are checked.
TEST_F(SettingsWindowTest, ABrokenImportIsRefusedAndChangesNothing) {
    Frames(60);
    // The save on disk and the text of the live game are equal here because no frame runs between
    // the two. They are the reference for all the cases.
    ASSERT_TRUE(Core::UserDataManager()->SaveLocal());
    const std::string save = folder_->Get("save");
    const std::string exported = Core::UserDataManager()->ExportText();
    ASSERT_TRUE(save == exported);
    std::string old = exported;
    // The key is searched with its colon, so the version's value begins right after the match.
    const size_t version = old.find("\"GlobalVersion\":");
    ASSERT_NE(version, std::string::npos);
    // Replaces from the key up to the next comma or closing brace, which stays in place, so the
    // text is still good JSON and only the version is wrong: "GlobalVersion":N, becomes
    // "GlobalVersion":50, with its comma.
    old.replace(version, old.find_first_of(",}", version) - version, "\"GlobalVersion\":50");
    std::string nul = exported;
    // The NUL goes into the middle, and std::string carries it along with all that follows; code
    // that read the text as a C string would see only the first half.
    nul.insert(nul.size() / 2, 1, '\0');
    // The cases range from no text at all to well-formed JSON of the wrong shape or age, so a
    // parser that merely accepts the text is not enough to pass.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not JSON", "my progress, please"},
        {"cut in half", exported.substr(0, exported.size() / 2)},
        {"a NUL byte", nul},
        {"an empty object", "{}"},
        {"a save too old to play", old},
        {"an array", "[1, 2, 3]"},
    };
    OpenSettingsWindow();
    Tap(kWindow + "Save/Import");
    Frames(30);
    for (const auto& c : cases) {
        folder_->Put(UserDataManager::ImportFileName, c.text);
        // Taken anew for each case, because the two frames at the end of the last round may have
        // moved the live game on. The save file, in contrast, must stay equal to the one written
        // before the window was opened.
        const std::string before = Core::UserDataManager()->ExportText();
        ASSERT_TRUE(TapAsPlayer("UI/SaveTransfer/Frame/Content/Import")) << c.what;
        EXPECT_EQ(UI::TextOf(*UI::Find("UI/SaveTransfer/Frame/Content/Message")), Loc("save_import_bad")) << c.what;
        EXPECT_TRUE(folder_->Get("save") == save) << c.what << ": the save file is untouched";
        EXPECT_TRUE(Core::UserDataManager()->ExportText() == before) << c.what << ": so is the game";
        // Stepped only after the comparisons. The next case then needs the Import button still to
        // be there, since the window is not opened again.
        Frames(2);
        EXPECT_TRUE(Shown("UI/SaveTransfer/Frame/Content/Import")) << c.what << ": the player may try again";
    }
    // The last case leaves its file behind, so it is removed to get the answer for a missing file,
    // which differs from the one for a bad file.
    std::remove(folder_->Path(UserDataManager::ImportFileName).c_str());
    Tap("UI/SaveTransfer/Frame/Content/Import");
    EXPECT_NE(UI::TextOf(*UI::Find("UI/SaveTransfer/Frame/Content/Message")).find(folder_->Path("save-import.txt")),
              std::string::npos)
        << "no file: the window says where it should be";
}

// Runs the same flight and pulse twice, first with full motion and then with reduced motion, and
// compares what each takes from the pool, when it lands and whether the label changes size.
TEST_F(SettingsWindowTest, WithReducedMotionNothingFliesOrPulsesAndWhatWouldFlyLandsAtOnce) {
    engine::GameObject* layer = UI::Find("UI");
    ASSERT_NE(layer, nullptr);
    PoolController* pool = Core::FindPool(GameManager::SoftEffect);
    ASSERT_NE(pool, nullptr);
    // Counts the pool's items not in use. A flight takes one and gives it back when it ends, so
    // the count shows whether anything flies at all.
    const auto free = [pool] { return std::count(pool->isFree.begin(), pool->isFree.end(), true); };
    const auto freeAtFirst = free();
    for (bool reduced : {false, true}) {
        settings().SetReducedMotion(reduced);
        int landed = 0;
        // The call must return true in both modes: with reduced motion the effect is not refused,
        // it just lands without a flight.
        ASSERT_TRUE(FlyEffect(GameManager::SoftEffect, *layer, {10, 10}, {200, 200}, 0.6f, [&] { ++landed; }));
        // Full motion has one item out of the pool right after the call and reduced motion none.
        // The second round also needs the first flight's item to be back, as both compare with the
        // same starting count.
        EXPECT_EQ(free(), reduced ? freeAtFirst : freeAtFirst - 1) << "reduced " << reduced;
        Frames(1);
        EXPECT_EQ(landed, reduced ? 1 : 0) << "reduced " << reduced;
        // The flight lasts 0.6 s, about 36 frames at 60 a second, so it is over well within these
        // 60. The count must still be 1: landing is reported once, neither twice nor never.
        Frames(60);
        EXPECT_EQ(landed, 1) << "reduced " << reduced;
        engine::GameObject& label = *UI::Find("UI/Game/TopPanel/Level");
        PulseOnce(label, 1.5f, 0.2f);
        // The pulse takes 0.2 s, about 12 frames, so after 6 it is in full swing and the scale is
        // away from 1. With reduced motion the scale stays at exactly 1.
        Frames(6);
        EXPECT_EQ(label.rect.scale.x != 1.0f, !reduced) << "reduced " << reduced;
        // Lets the pulse run out, so that the next round finds the label at its normal size.
        Frames(30);
    }
}

TEST_F(SettingsWindowTest, SoundComponentsPlayTheirSoundsAndSayWhatTheyLack) {
    const AudioSettings& clips = Core::GameSettings()->Audio;
    engine::GameObject& root = *UI::Find("UI");
    engine::GameObject& buy = Widgets::TextButton(root, "BuyForTest", "Buy").gameObject();
    buy.AddComponent<ClickSound>()._soundType = UISoundType::StoreBuy;
    // The button's own click is switched off; otherwise it would be recorded beside StoreBuy and
    // the exact list below would not match.
    buy.GetComponent<engine::Button>()->playClickSound = false;
    engine::GameObject& dialog = root.CreateChild("DialogForTest");
    // Made inactive before the component is added, so that the later SetActive(true) is the moment
    // that plays the sound.
    dialog.SetActive(false);
    dialog.AddComponent<PlayAudioOnEnable>()._soundType = UISoundType::DialogAppear;
    // This object has neither a button nor a window, so each of the two sound components logs an
    // error about what it misses instead of failing silently.
    engine::GameObject& lone = root.CreateChild("NoButtonForTest");
    lone.AddComponent<ClickSound>();
    lone.AddComponent<PopupSound>();
    Frames(2);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "No button component"));
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "no ui component"));

    audio_.ClearPlayed();
    ASSERT_TRUE(UI::Click("UI/BuyForTest"));
    dialog.SetActive(true);
    // The order counts: first the sound of the click, then the one of the dialog being enabled.
    EXPECT_EQ(audio_.PlayedSounds(), (std::vector<std::string>{clips.StoreBuy, clips.DialogAppear}));

    // A window with PopupSound (one that plays no popup sound of its own).
    engine::GameObject& windowObj = root.CreateChild("WindowForTest");
    // The window component is added before PopupSound, which needs one on the same object; the
    // lone object above shows what happens without it.
    UIBase& window = windowObj.AddComponent<UIBase>();
    windowObj.AddComponent<PopupSound>();
    Frames(1);
    audio_.ClearPlayed();
    window.Show();
    ASSERT_EQ(audio_.PlayedSounds().size(), 1u);
    // The clip can be any one of those listed in PopupShow, so the test asks for membership and
    // not for one name. The same goes for PopupHide.
    EXPECT_NE(std::find(clips.PopupShow.begin(), clips.PopupShow.end(), audio_.PlayedSounds()[0]), clips.PopupShow.end());
    window.Hide();
    ASSERT_EQ(audio_.PlayedSounds().size(), 2u);
    EXPECT_NE(std::find(clips.PopupHide.begin(), clips.PopupHide.end(), audio_.PlayedSounds()[1]), clips.PopupHide.end());
}

TEST_F(SettingsWindowTest, LeavingTheGameRecordsTheRemindersInTheDataFolder) {
    // Raising the pause with true stands for the player leaving and with false for coming back.
    // The record is read right after each, with no frame between.
    engine_->onPause.Raise(true);
    const std::string record = folder_->Get("notifications.json");
    EXPECT_NE(record.find(Loc("push_help_us")), std::string::npos) << record;
    engine_->onPause.Raise(false);
    // An empty JSON array: the return takes out all reminders but leaves the file in place.
    EXPECT_EQ(folder_->Get("notifications.json"), "[]\n") << "cancelled at the return";
}

}  // namespace
