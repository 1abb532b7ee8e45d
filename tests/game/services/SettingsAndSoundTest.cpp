// The device's settings, the audio sources they switch, and the vibrator that follows them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/null/NullAudio.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "game/config/GameSettings.h"
#include "game/numbers/NUtils.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalSettings.h"
#include "game/services/Vibrator.h"
#include "tests/support/EngineFixture.h"

using namespace zaridid;

namespace {

TEST(LocalSettingsTest, AFirstStartHasEverythingOnAtSixtyFramesAndTheShortNotation) {
    // Prefs has to be open before LocalSettings is built, because the constructor already reads
    // the settings and applies the frame rate. These tests have no fixture, so each opens and
    // closes it by itself.
    engine::Prefs::Open("");
    LocalSettings s;
    EXPECT_TRUE(s.FPS60());
    EXPECT_EQ(engine::Screen::TargetFrameRate(), 60);
    EXPECT_TRUE(s.Music());
    EXPECT_TRUE(s.Sound());
    EXPECT_TRUE(s.Vibro());
    EXPECT_EQ(s.Notation(), MoneyNotation::Short);
    EXPECT_FALSE(s.LargeText());
    EXPECT_FALSE(s.ReducedMotion());
    engine::Prefs::Close();
}

TEST(LocalSettingsTest, EachChangeIsStoredAnnouncedAndReadBackByTheNextRun) {
    engine::Prefs::Open("");
    struct Case {
        const char* key;
        // Plain function pointers are enough, because the lambdas in the table capture nothing.
        void (*change)(LocalSettings&);
        int stored;
        bool (*readBack)(const LocalSettings&);
    };
    const Case cases[] = {
        {"FPS60", [](LocalSettings& s) { s.SetFPS60(false); }, 0, [](const LocalSettings& s) { return !s.FPS60(); }},
        {"MUSIC", [](LocalSettings& s) { s.SetMusic(false); }, 0, [](const LocalSettings& s) { return !s.Music(); }},
        {"SOUND", [](LocalSettings& s) { s.SetSound(false); }, 0, [](const LocalSettings& s) { return !s.Sound(); }},
        {"VIBRO", [](LocalSettings& s) { s.SetVibro(false); }, 0, [](const LocalSettings& s) { return !s.Vibro(); }},
        {"NOTATION", [](LocalSettings& s) { s.SetNotation(MoneyNotation::Engineering); }, 2,
         [](const LocalSettings& s) { return s.Notation() == MoneyNotation::Engineering; }},
        {"LARGE_TEXT", [](LocalSettings& s) { s.SetLargeText(true); }, 1,
         [](const LocalSettings& s) { return s.LargeText(); }},
        {"REDUCED_MOTION", [](LocalSettings& s) { s.SetReducedMotion(true); }, 1,
         [](const LocalSettings& s) { return s.ReducedMotion(); }},
    };
    for (const Case& c : cases) {
        {
            // This object is gone at the end of the block, so the LocalSettings built after it can
            // know the change only from Prefs.
            LocalSettings s;
            int raised = 0;
            s.onSettingsChanged.Add([&] {
                // Runs inside the setter. The fallback of -1 is no case's stored value, so a key
                // not yet written fails here.
                ++raised;
                EXPECT_EQ(engine::Prefs::GetInt(c.key, -1), c.stored) << c.key << ": stored before it is announced";
            });
            c.change(s);
            // Exactly one announcement for one change; zero would also mean that the check inside
            // the callback never ran.
            EXPECT_EQ(raised, 1) << c.key;
        }
        EXPECT_TRUE(c.readBack(LocalSettings())) << c.key;
    }
    engine::Prefs::Close();
}

TEST(LocalSettingsTest, WhatTheSettingsDriveFollowsThemAndOnlyAStoredOneReadsTrue) {
    engine::Prefs::Open("");
    // The values are written straight to Prefs, past the setters, to imitate stored data that the
    // setters would not produce.
    engine::Prefs::SetInt("SOUND", 2);      // only 1 is true
    engine::Prefs::SetInt("NOTATION", 7);   // unknown: the default
    engine::Prefs::SetInt("FPS60", 0);
    {
        // The block ends the life of the settings, so the lines after it can check that the
        // notation and the text scale go back to their defaults: 45600 reads 4.56e4 inside and 45K
        // outside.
        LocalSettings s;
        EXPECT_FALSE(s.Sound());
        EXPECT_EQ(s.Notation(), MoneyNotation::Short);
        EXPECT_EQ(engine::Screen::TargetFrameRate(), 30);
        s.SetNotation(MoneyNotation::Scientific);
        EXPECT_EQ(NUtils::FormatMoney(BigInt(45600)), "4.56e4");
        s.SetLargeText(true);
        EXPECT_EQ(engine::Text::TextScale(), LocalSettings::kLargeTextScale);
    }
    // Gone with its settings: the engine shows amounts and texts as it did.
    EXPECT_EQ(NUtils::FormatMoney(BigInt(45600)), "45K");
    EXPECT_EQ(engine::Text::TextScale(), 1.0f);
    engine::Prefs::Close();
}

// Runs the audio manager against a mixer that records what it is told, so the tests can read
// volumes and clip names without a sound device. The fixture prepares the clip names, and Make
// then builds the settings and the manager, which gives a test the chance to write Prefs first.
class AudioManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine_->SetAudio(&mixer_);
        // One clip for clicks and one for the lobby, so whichever way the manager picks from a
        // list, the result is known.
        settings_.Audio.Clicks = {"Audio/click"};
        settings_.Audio.StoreBuy = "Audio/buy";
        settings_.Audio.LobbyClips = {"Audio/Music/theme"};
    }
    AudioManager& Make() {
        // Built here and not in SetUp, so that preferences written at the start of a test are the
        // ones it reads.
        local_ = std::make_unique<LocalSettings>();
        AudioManager& audio = ActiveScene().CreateObject("Audio").AddComponent<AudioManager>();
        audio.Init(&settings_, local_.get());
        return audio;
    }
    float Music() const { return mixer_.Volume(engine::AudioGroup::Music); }

    engine::NullAudioMixer mixer_;
    // Init receives plain pointers to these two, so the fixture owns them and keeps them until the
    // engine has been taken down.
    GameSettings settings_;
    std::unique_ptr<LocalSettings> local_;
};

TEST_F(AudioManagerTest, UiSoundsTakeTheFourSourcesInTurnAndStayWhenSoundIsOff) {
    AudioManager& audio = Make();
    // Five sounds for four sources: the fifth goes back to the first source. lastUiSource keeps
    // counting past the number of sources, so it reads 5 and not 1.
    for (int i = 0; i < 5; ++i) audio.PlayUI(UISoundType::StoreBuy);
    EXPECT_EQ(audio.lastUiSource, 5);
    EXPECT_EQ(mixer_.PlayedSounds().size(), 5u);
    EXPECT_EQ(audio.uiSources[0].clip, "Audio/buy");
    audio.PlayUI(UISoundType::DialogTalk);  // no clip for it: the turn passes, nothing plays
    EXPECT_EQ(audio.lastUiSource, 6);
    EXPECT_EQ(mixer_.PlayedSounds().size(), 5u);

    local_->SetSound(false);
    audio.PlayUI(UISoundType::Click);
    EXPECT_EQ(audio.lastUiSource, 6) << "a disabled source does not advance the counter";
    EXPECT_EQ(mixer_.PlayedSounds().size(), 5u);
    // Switching the setting back on makes the existing sources usable again, with no new Init.
    local_->SetSound(true);
    audio.PlayUI(UISoundType::Click);
    EXPECT_EQ(mixer_.PlayedSounds().back(), "Audio/click");
}

TEST_F(AudioManagerTest, TheMusicSettingAndTheMuteAreTwoLayers) {
    AudioManager& audio = Make();
    audio.PlayLobbyTheme();
    EXPECT_EQ(mixer_.CurrentMusic(), "Audio/Music/theme");
    EXPECT_EQ(Music(), 1.0f);
    local_->SetMusic(false);
    EXPECT_FALSE(audio.themeSource.enabled);
    EXPECT_EQ(Music(), 0.0f);
    // The mute is set while the setting is off, and switching the setting on again must not lift
    // it. Music is heard only when the setting is on and the mute is off.
    audio.MuteMusic(true);
    local_->SetMusic(true);
    EXPECT_EQ(Music(), 0.0f) << "enabled but muted";
    audio.MuteMusic(false);
    EXPECT_EQ(Music(), 1.0f);
    // The mute is remembered as a stored volume, which is back at 1 once it is lifted; -1 would
    // mean that nothing had been stored.
    EXPECT_EQ(engine::Prefs::GetFloat(AudioManager::MusicVolumeKey, -1), 1.0f);
}

TEST_F(AudioManagerTest, TheThemeFadesToItsTargetAndOutWhenPaused) {
    AudioManager& audio = Make();
    audio.PlayLobbyTheme();
    audio.SetThemeVolume(0.5f);
    // The twelve frames make 1.2 seconds, well beyond the quarter second needed, so this also
    // shows that the fade stops at its target instead of running past it.
    Frames(12, 0.1f);  // down at 2 per second: 0.5 below in a quarter second
    EXPECT_FLOAT_EQ(audio.themeSource.volume, 0.5f);
    EXPECT_FALSE(audio.adjustThemeVol);
    audio.SetThemeVolume(1.0f);
    // 0.3 seconds at 1 per second takes the volume from 0.5 to 0.8; the five frames after that
    // would lead to 1.3 but stop at 1.
    Frames(3, 0.1f);  // up at 1 per second
    EXPECT_NEAR(audio.themeSource.volume, 0.8f, 1e-4);
    Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(audio.themeSource.volume, 1.0f);

    audio.PauseLobbyTheme();
    // One second takes the volume from 1 to 0.5 with the clip still playing. The next 1.2 seconds
    // cover the remaining second, and only then is the music stopped.
    Frames(10, 0.1f);  // out at half a unit per second
    EXPECT_NEAR(Music(), 0.5f, 1e-4);
    EXPECT_FALSE(mixer_.CurrentMusic().empty());
    Frames(12, 0.1f);
    EXPECT_EQ(Music(), 0.0f);
    EXPECT_TRUE(mixer_.CurrentMusic().empty()) << "stopped once silent";
}

TEST_F(AudioManagerTest, AThemeStartedMutedStaysSilent) {
    // Written before Make, so the manager starts with the mute already stored, as after a restart
    // of the app.
    engine::Prefs::SetFloat(AudioManager::MusicVolumeKey, 0);
    AudioManager& audio = Make();
    audio.PlayLobbyTheme();
    // Six seconds, far longer than the one second a rise to full volume would take, so a fade that
    // ignored the mute would show.
    Frames(60, 0.1f);
    EXPECT_EQ(audio.themeSource.volume, 0.0f);
    EXPECT_EQ(Music(), 0.0f);
}

TEST_F(AudioManagerTest, TheGlobalMuteSilencesBothGroupsAndATouchEndsItAfterASecond) {
    AudioManager& audio = Make();
    audio.PlayLobbyTheme();
    audio.Mute();
    EXPECT_EQ(Music(), 0.0f);
    EXPECT_EQ(mixer_.Volume(engine::AudioGroup::Sounds), 0.0f);
    engine::Input::Get().OnPointerDown({10, 10});
    // 0.3 seconds after the mute the touch is still ignored; ten more frames bring the total to
    // 1.3 seconds, past the second. The pointer is down all the while, so the press itself need
    // not come after the second.
    Frames(3, 0.1f);
    EXPECT_EQ(audio.ListenerVolume(), 0.0f) << "a touch within the second leaves it";
    Frames(10, 0.1f);
    EXPECT_EQ(audio.ListenerVolume(), 1.0f);
    // The pointer is lifted before the second mute, so that Unmute is what brings the sound back
    // and not the touch still held.
    engine::Input::Get().OnPointerUp({10, 10});
    audio.Mute();
    audio.Unmute();
    EXPECT_EQ(mixer_.Volume(engine::AudioGroup::Sounds), 1.0f);
}

class VibratorTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // The platform and the list of requests belong to the class and not to an object, so they
        // would carry over into the next test if they were not reset.
        Vibrator::SetPlatformForTests(nullptr);
        Vibrator::ClearRequests();
        EngineTest::TearDown();
    }
};

TEST_F(VibratorTest, ItFollowsThePreferenceAndTheDevice) {
    struct Case {
        const char* what;
        bool vibro;
        const char* model;
        const char* os;
        bool haptics;
        std::vector<Vibrator::Request> expected;
    };
    // The Samsung rows show that only the plain vibration is held back on Android 8.x: haptics
    // still work there, and version 9 vibrates again. The model is written in capitals once and in
    // small letters twice, so the match must ignore case. A haptic request has 0 milliseconds, a
    // plain one 10.
    const Case cases[] = {
        {"an ordinary phone", true, "Pixel 7", "Android 14", false, {{false, 10}}},
        {"vibration off", false, "Pixel 7", "Android 14", true, {}},
        {"haptics", true, "iPhone", "iOS 17", true, {{true, 0}}},
        {"a Samsung on 8.x", true, "SAMSUNG SM-G950F", "Android OS 8.0.0", false, {}},
        {"a Samsung on 8.x with haptics", true, "samsung SM-G950F", "Android OS 8.0.0", true, {{true, 0}}},
        {"a Samsung on 9", true, "samsung SM-G950F", "Android OS 9", false, {{false, 10}}},
    };
    for (const Case& c : cases) {
        // Stored before LocalSettings is built, since it reads the preference when it starts.
        engine::Prefs::SetInt("VIBRO", c.vibro ? 1 : 0);
        LocalSettings local;
        int impacts = 0;
        std::vector<int64_t> vibrated;
        Vibrator::Platform p{c.model, c.os, c.haptics, [&] { ++impacts; }, [&](int64_t ms) { vibrated.push_back(ms); }};
        // Set before the component is created, so it meets the case's device from its first step.
        // The request list is emptied as well, because it would still hold the request of the case
        // before.
        Vibrator::SetPlatformForTests(&p);
        Vibrator::ClearRequests();
        Vibrator& v = ActiveScene().CreateObject(c.what).AddComponent<Vibrator>();
        v.Init(&local);
        v.Vibrate();
        // Stops the test on a wrong count, because the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(Vibrator::Requests().size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(Vibrator::Requests()[i].haptic, c.expected[i].haptic) << c.what;
            EXPECT_EQ(Vibrator::Requests()[i].milliseconds, c.expected[i].milliseconds) << c.what;
        }
        // The requests are only a record; this checks that the device functions were really
        // called, once for each request and not at all where none is expected.
        EXPECT_EQ(impacts + int(vibrated.size()), int(c.expected.size())) << c.what << ": the device did it";
    }
}

}  // namespace
