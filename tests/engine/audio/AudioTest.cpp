/*
 * Exercises the two audio mixers: the silent one, which only records what it was asked to play,
 * and the SDL one, whose effect is read back through SDL_mixer's own functions. The SDL tests need
 * no sound hardware: one plays a generated clip, the other asks for a driver that does not exist.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>
#include "engine/audio/null/NullAudio.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
using namespace engine;

// Writes a tenth of a second of 16-bit mono sine: 2205 samples, so 4410 bytes of data and a RIFF
// size of 36 + 4410 = 4446. Integers go out in the machine's byte order, which must be
// little-endian for a valid WAV.
static void WriteWav(const std::string& path) {
    const int rate = 22050, n = rate / 10;
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<char*>(&v), 2); };
    f << "RIFF"; u32(36 + n * 2); f << "WAVEfmt "; u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    f << "data"; u32(n * 2);
    for (int i = 0; i < n; ++i) u16(uint16_t(int16_t(8000 * std::sin(i * 0.1))));
}

TEST(NullAudio, VolumesClampAndMusicIsKept) {
    NullAudioMixer m;
    EXPECT_TRUE(m.IsSilent());
    m.SetVolume(AudioGroup::Music, 2.0f);
    // NAN fails every comparison, so a plain clamp could let it through; it has to end up as 0.
    m.SetVolume(AudioGroup::Sounds, NAN);
    EXPECT_EQ(m.Volume(AudioGroup::Music), 1.0f);
    EXPECT_EQ(m.Volume(AudioGroup::Sounds), 0.0f);
    m.PlayMusic("Audio/a", true);
    EXPECT_EQ(m.CurrentMusic(), "Audio/a");
    m.StopMusic();
    EXPECT_EQ(m.CurrentMusic(), "");
    m.PlaySound("x"); m.PlaySound("y");
    EXPECT_EQ(m.PlayedSounds(), (std::vector<std::string>{"x", "y"}));
}

TEST(SdlAudio, OpensOnDummyAndPlaysClips) {
    std::string dir = testing::TempDir() + "audio_fixture";
    mkdir(dir.c_str(), 0755);
    WriteWav(dir + "/beep.wav");
    std::string old = Resources::Root();
    // Set before anything plays, since the clip "beep" is looked up below this root.
    Resources::SetRoot(dir);
    {
        ScopedLogCapture log;
        auto m = SdlAudioMixer::Open();
        ASSERT_FALSE(m->IsSilent());
        m->PlaySound("beep");
        EXPECT_GE(Mix_Playing(-1), 1);
        // Asked for twice, yet one warning is expected, so a missing clip cannot flood the log.
        m->PlaySound("nothere"); m->PlaySound("nothere");
        int warnings = 0;
        for (auto& e : log->entries) if (e.text.find("nothere") != std::string::npos) ++warnings;
        EXPECT_EQ(warnings, 1);
        m->PlayMusic("beep", true);
        EXPECT_EQ(m->CurrentMusic(), "beep");
        EXPECT_TRUE(Mix_PlayingMusic());
        // A missing track still ends the one that was playing and leaves no current music.
        m->PlayMusic("nomusic", true);
        EXPECT_EQ(m->CurrentMusic(), "");
        EXPECT_FALSE(Mix_PlayingMusic());
        m->SetVolume(AudioGroup::Music, 0.5f);
        // SDL_mixer volumes run from 0 to 128, so 0.5 becomes 64 and 0.25 becomes 32. Passing -1
        // reads a volume without changing it.
        EXPECT_EQ(Mix_VolumeMusic(-1), 64);
        m->SetVolume(AudioGroup::Sounds, 0.25f);
        EXPECT_EQ(Mix_Volume(3, -1), 32);
    }
    Resources::SetRoot(old);
}

TEST(SdlAudio, NoDeviceFallsBackToSilent) {
    ScopedLogCapture log;
    setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
    auto m = SdlAudioMixer::Open();
    // The variable belongs to the whole process, so it is set back to the dummy driver for
    // whatever opens audio next.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(m->IsSilent());
    EXPECT_TRUE(log->Contains(LogLevel::Info, "running silent"));
    for (auto& e : log->entries) printf("  log: %s\n", e.text.c_str());
}
