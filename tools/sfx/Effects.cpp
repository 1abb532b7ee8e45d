// The game's sound effects. A cartoon lab: taps are bubbles and blips, purchases and
// rewards ring like glass and coins on the C major pentatonic (C D E G A), so any two
// effects that overlap, or an effect over the lobby music, stay consonant.
#include <algorithm>

#include "tools/sfx/Clips.h"
#include "tools/sfx/Voices.h"

namespace sfx {

namespace {

constexpr int R = kEffectRate;

// MIDI numbers of the notes used below.
constexpr int G4 = 67, A4 = 69, C5 = 72, D5 = 74, E5 = 76, G5 = 79, C6 = 84, D6 = 86, E6 = 88, G6 = 91,
              A6 = 93, C7 = 96, D7 = 98, E7 = 100, G7 = 103;

auto Const(double v) {
    return [v](double) { return v; };
}

// [SECTION] taps

// A round bubble pop with a tiny tick on top for definition.
Signal Click1() {
    Signal s = MakeSignal(R, 0.075);
    Mix(s, Bubble(R, NoteHz(C5), 0.075, 1.9), 0.0);
    Mix(s, Noise(R, 0.006, 11, NoiseBand::Band, 1.5, Const(3500), [](double t) { return Perc(t, 0.0004, 0.0012); }),
        0.0, 0.35);
    return s;
}

// A short plastic blip that drops a little in pitch, like a soft key.
Signal Click2() {
    Signal s = MakeSignal(R, 0.06);
    Osc osc;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = s.Time(i);
        double f = NoteHz(E6) * (1.0 + 0.06 * Exp(-t / 0.004));
        double ph = osc.Phase();
        double v = osc.Sine(f, R) + 0.25 * Sin(2.0 * kTwoPi * ph);
        s[i] = v * Perc(t, 0.001, 0.012);
    }
    return s;
}

// A squish: a falling triangle behind a closing resonant low-pass, like pressing jelly.
Signal Click3() {
    Signal s = MakeSignal(R, 0.09);
    Osc osc;
    Svf lp;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = s.Time(i);
        double v = osc.Tri(ExpRamp(t, 0.0, 0.05, 660.0, 400.0), R);
        v = lp.Low(v, ExpRamp(t, 0.0, 0.07, 3200.0, 700.0), 3.5, R);
        s[i] = v * Perc(t, 0.002, 0.02);
    }
    return s;
}

// [SECTION] popups

// A window rising into view: an upward FM bloop, a small bubble on top and a breath of air.
Signal PopupShow() {
    Signal s = MakeSignal(R, 0.26);
    Osc car, mod;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = s.Time(i);
        double f = ExpRamp(t, 0.0, 0.12, NoteHz(G4), NoteHz(G5));
        double m = mod.Sine(f, R) * 0.8 * Exp(-t / 0.06);
        double ph = car.Phase();
        car.Sine(f, R);
        s[i] = Sin(kTwoPi * ph + m) * Adsr(t, 0.01, 0.06, 0.35, 0.14, 0.03);
    }
    Mix(s, Bubble(R, NoteHz(C6), 0.12, 1.3), 0.09, 0.5);
    Mix(s, Noise(R, 0.15, 21, NoiseBand::Band, 1.2, [](double t) { return ExpRamp(t, 0.0, 0.12, 800.0, 5000.0); },
                 [](double t) { return Perc(t, 0.05, 0.04); }),
        0.0, 0.5);
    return s;
}

// The same gesture turned round: falling and closing.
Signal PopupHide() {
    Signal s = MakeSignal(R, 0.2);
    Osc osc;
    Svf lp;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = s.Time(i);
        double v = osc.Tri(ExpRamp(t, 0.0, 0.12, NoteHz(C6), NoteHz(C5)), R);
        v = lp.Low(v, ExpRamp(t, 0.0, 0.14, 5000.0, 900.0), 0.9, R);
        s[i] = v * Adsr(t, 0.005, 0.05, 0.3, 0.1, 0.03);
    }
    Mix(s, Noise(R, 0.14, 22, NoiseBand::Band, 1.2, [](double t) { return ExpRamp(t, 0.0, 0.12, 4000.0, 700.0); },
                 [](double t) { return Perc(t, 0.02, 0.035); }),
        0.0, 0.4);
    return s;
}

// [SECTION] manufactures

// Tapping a vat: two gloops, the second higher and softer.
Signal ManufactureClick() {
    Signal s = MakeSignal(R, 0.16);
    Mix(s, Bubble(R, NoteHz(D5 - 12), 0.1, 2.2), 0.0);
    Mix(s, Bubble(R, NoteHz(A4), 0.09, 1.8), 0.045, 0.6);
    return s;
}

// Production starts: a quick run of bubbles up the chord.
Signal ManufactureProduce() {
    Signal s = MakeSignal(R, 0.32);
    const int notes[] = {C5, E5, G5, C6};
    const double gains[] = {0.8, 0.75, 0.7, 0.85};
    for (int k = 0; k < 4; ++k) Mix(s, Bubble(R, NoteHz(notes[k]), 0.1, 1.5), 0.055 * k, gains[k]);
    AddReverb(s, 0.15, 0.3, 0.5);
    return s;
}

// Experience collected: three glass chimes up a C major triad, with a little pop first.
Signal ManufactureGetXp() {
    Signal s = MakeSignal(R, 0.38);
    Mix(s, Bubble(R, NoteHz(C6), 0.05, 1.5), 0.0, 0.3);
    const int notes[] = {E6, G6, C7};
    const double gains[] = {0.55, 0.55, 0.75};
    for (int k = 0; k < 3; ++k) Mix(s, Bell(R, NoteHz(notes[k]), 0.26, 2.0, 1.2), 0.045 * k, gains[k]);
    AddReverb(s, 0.2, 0.4, 0.5);
    return s;
}

// [SECTION] purchases

// "Ka-ching": a metallic tick, then two bright coin chimes a major third apart.
Signal StoreBuy() {
    Signal s = MakeSignal(R, 0.52);
    Mix(s, Noise(R, 0.03, 31, NoiseBand::Band, 3.0, Const(5000), [](double t) { return Perc(t, 0.0005, 0.006); }),
        0.0, 0.7);
    Mix(s, Bell(R, NoteHz(C6), 0.06, 1.41, 1.0), 0.0, 0.25);
    Mix(s, Bell(R, NoteHz(C7), 0.44, 2.76, 1.4), 0.03, 0.5);
    Mix(s, Bell(R, NoteHz(E7), 0.42, 2.76, 1.4), 0.09, 0.45);
    AddReverb(s, 0.25, 0.45, 0.4);
    return s;
}

// Swapping one currency for another: two coin tings a fifth apart with a swish between.
Signal ExchangeBuy() {
    Signal s = MakeSignal(R, 0.4);
    Mix(s, Bell(R, NoteHz(A6), 0.22, 1.41, 1.4), 0.0, 0.55);
    Mix(s, Noise(R, 0.09, 41, NoiseBand::Band, 1.5, [](double t) { return ExpRamp(t, 0.0, 0.08, 2000.0, 6000.0); },
                 [](double t) { return Perc(t, 0.03, 0.02); }),
        0.05, 0.35);
    Mix(s, Bell(R, NoteHz(E7), 0.3, 1.41, 1.4), 0.1, 0.55);
    AddReverb(s, 0.2, 0.4, 0.5);
    return s;
}

// [SECTION] time rewind

// Time runs backwards: a swelling whoosh (a reversed envelope) with a wobbling tape-like
// tone racing upwards, landing on a soft open fifth.
Signal TimeRewind() {
    Signal s = MakeSignal(R, 0.85);
    constexpr double kLand = 0.62;
    auto swell = [](double t) { return t < kLand ? Exp((t - kLand) / 0.18) : Exp(-(t - kLand) / 0.04); };
    Mix(s, Noise(R, 0.85, 51, NoiseBand::Band, 2.0, [](double t) { return ExpRamp(t, 0.0, kLand, 600.0, 4000.0); },
                 swell),
        0.0, 0.9);
    Osc tone, wobble;
    Svf lp;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = s.Time(i);
        double f = ExpRamp(t, 0.0, kLand, 200.0, 1600.0) * (1.0 + 0.06 * wobble.Sine(18.0, R));
        double v = lp.Low(tone.Square(f, R, 0.5), 3000.0, 0.8, R);
        s[i] += 0.2 * v * swell(t);
    }
    Mix(s, Bell(R, NoteHz(C6), 0.23, 2.0, 0.8), kLand, 0.6);
    Mix(s, Bell(R, NoteHz(G6), 0.23, 2.0, 0.8), kLand, 0.45);
    AddReverb(s, 0.2, 0.5, 0.5);
    return s;
}

// [SECTION] chests and rewards

// A chest lands with a wooden thud, then sparkles fall out of it.
Signal ChestRewardDrop() {
    Signal s = MakeSignal(R, 1.15);
    Mix(s, Thump(R, 0.4, 125.0, 45.0, 0.11), 0.0, 1.0);
    Mix(s, Noise(R, 0.15, 61, NoiseBand::Low, 0.7, Const(350), [](double t) { return Perc(t, 0.001, 0.025); }), 0.0,
        0.9);
    Mix(s, Noise(R, 0.2, 62, NoiseBand::Band, 4.0, Const(220), [](double t) { return Perc(t, 0.001, 0.05); }), 0.0,
        1.5);
    Signal sparkle = MakeSignal(R, 1.15);
    const int scale[] = {C6, D6, E6, G6, A6, C7, D7, E7, G7};
    Rng rng(63);
    double at = 0.12;
    for (int k = 0; k < 8; ++k) {
        // Mostly upwards through the scale, as if the sparks were thrown out of the lid.
        int note = scale[std::min(8, k + rng.Below(2))];
        double gain = 0.45 - 0.025 * k;
        Mix(sparkle, Bell(R, NoteHz(note), 0.35, 2.0, 0.8), at, gain);
        at += 0.055 + 0.03 * rng.Uniform();
    }
    AddReverb(sparkle, 0.3, 0.6, 0.4);
    Mix(s, sparkle, 0.0);
    return s;
}

// The reward flies away: a closing puff of air with a last glint going down.
Signal ChestRewardDisappear() {
    Signal s = MakeSignal(R, 0.45);
    Mix(s, Noise(R, 0.45, 71, NoiseBand::Low, 0.8, [](double t) { return ExpRamp(t, 0.0, 0.25, 7000.0, 400.0); },
                 [](double t) { return Perc(t, 0.01, 0.07); }),
        0.0, 0.8);
    const int notes[] = {G7, E7, C7};
    for (int k = 0; k < 3; ++k) Mix(s, Bell(R, NoteHz(notes[k]), 0.25, 2.0, 0.6), 0.03 + 0.05 * k, 0.22);
    AddReverb(s, 0.2, 0.45, 0.5);
    return s;
}

// [SECTION] cards and upgrades

// A game-like "power up" on a soft square wave: C E G C, sixteenths.
Signal CardUpgradeClick() {
    Signal s = MakeSignal(R, 0.28);
    const int notes[] = {C5, E5, G5, C6};
    for (int k = 0; k < 4; ++k) {
        Signal n = MakeSignal(R, k == 3 ? 0.15 : 0.09);
        Osc osc;
        Svf lp;
        double tau = k == 3 ? 0.05 : 0.025;
        for (size_t i = 0; i < n.size(); ++i)
            n[i] = lp.Low(osc.Square(NoteHz(notes[k]), R, 0.3), 3500.0, 0.8, R) * Perc(n.Time(i), 0.002, tau);
        FadeTail(n);
        Mix(s, n, 0.04 * k, 0.5);
    }
    AddEcho(s, 0.2, 0.07, 0.25, 3000.0);
    return s;
}

// Level up: a rising arpeggio into a shimmering major chord.
Signal UpgradeSfx() {
    Signal s = MakeSignal(R, 1.2);
    const int run[] = {C5, E5, G5, C6, E6};
    for (int k = 0; k < 5; ++k) {
        double at = 0.06 * k;
        Mix(s, Bell(R, NoteHz(run[k]), 0.3, 2.0, 1.0), at, 0.35);
        Signal sq = MakeSignal(R, 0.12);
        Osc osc;
        Svf lp;
        for (size_t i = 0; i < sq.size(); ++i)
            sq[i] = lp.Low(osc.Square(NoteHz(run[k]), R, 0.25), 2500.0, 0.7, R) * Perc(sq.Time(i), 0.002, 0.03);
        FadeTail(sq);
        Mix(s, sq, at, 0.2);
    }
    Mix(s, Noise(R, 0.4, 81, NoiseBand::Band, 1.0, [](double t) { return ExpRamp(t, 0.0, 0.32, 1000.0, 8000.0); },
                 [](double t) { return t < 0.32 ? Ramp(t, 0.0, 0.32, 0.0, 1.0) : Exp(-(t - 0.32) / 0.03); }),
        0.0, 0.2);
    constexpr double kChord = 0.32;
    const int chord[] = {C6, E6, G6, C7};
    const double gains[] = {0.4, 0.35, 0.35, 0.25};
    for (int k = 0; k < 4; ++k) Mix(s, Bell(R, NoteHz(chord[k]), 0.86, 2.0, 1.2), kChord, gains[k]);
    // Twinkles over the chord, high in the same triad.
    const int twinkle[] = {G7, E7, C7 + 12};
    for (int k = 0; k < 3; ++k) Mix(s, Bell(R, NoteHz(twinkle[k]), 0.3, 2.0, 0.7), kChord + 0.09 + 0.1 * k, 0.15);
    // A detuned saw pair under the chord, trembling, for a sense of warmth and size.
    Signal pad = MakeSignal(R, 0.86);
    Osc a, b, trem;
    Svf lp;
    for (size_t i = 0; i < pad.size(); ++i) {
        double t = pad.Time(i);
        double v = a.Saw(NoteHz(C5 - 0.08), R) + b.Saw(NoteHz(G5 + 0.08), R);
        v = lp.Low(v, 2500.0, 0.7, R) * (0.8 + 0.2 * trem.Sine(7.0, R));
        pad[i] = v * Adsr(t, 0.03, 0.2, 0.5, 0.5, 0.12);
    }
    FadeTail(pad);
    Mix(s, pad, kChord, 0.12);
    AddReverb(s, 0.3, 0.65, 0.4);
    return s;
}

// [SECTION] the lab robot

// The robot switches on: a "bweep" up a fifth, then a "bip" an octave over the start.
Signal DialogAppear() {
    Signal s = MakeSignal(R, 0.3);
    Osc car, mod;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = s.Time(i);
        double f = ExpRamp(t, 0.0, 0.09, NoteHz(C5), NoteHz(G5));
        double m = mod.Sine(2.0 * f, R) * Exp(-t / 0.05);
        double ph = car.Phase();
        car.Sine(f, R);
        s[i] = Sin(kTwoPi * ph + m) * Adsr(t, 0.006, 0.05, 0.5, 0.1, 0.02);
    }
    Mix(s, Bell(R, NoteHz(C6), 0.12, 3.0, 0.6), 0.13, 0.7);
    return s;
}

// Vowel formants a little higher than a grown-up's: the lab robot is small.
constexpr Vowel kA{1000, 1500}, kE{650, 2300}, kI{450, 2900}, kO{650, 1100};

// A syllable at a fixed RMS, so a note far from the formants is not lost.
Signal Syllable(double seconds, double hz0, double hz1, Vowel v, double wobble, double wobbleHz, double rms) {
    Signal s = RobotSyllable(R, seconds, hz0, hz1, v, wobble, wobbleHz);
    LevelTo(s, rms);
    return s;
}

// Robot chatter: four little syllables, the last one lifting like a question.
Signal DialogTalk() {
    Signal s = MakeSignal(R, 0.34);
    struct Syl { double at, len; int note; Vowel v; };
    const Syl syls[] = {{0.0, 0.07, C5, kA}, {0.08, 0.07, E5, kI}, {0.165, 0.065, D5, kO}, {0.245, 0.09, G5, kE}};
    for (const Syl& y : syls) {
        double lift = y.note == G5 ? 2.0 : 0.5;  // semitones of glide within the syllable
        Mix(s, Syllable(y.len, NoteHz(y.note), NoteHz(y.note + lift), y.v, 0.02, 25.0, 0.2), y.at);
    }
    return s;
}

// The robot giggles: "hee-hee-hee" stepping down the scale, each one wobbling, the last
// drawn out.
Signal DialogLaugh() {
    Signal s = MakeSignal(R, 0.62);
    const int notes[] = {G5, E5, D5, C5, A4};
    for (int k = 0; k < 5; ++k) {
        bool last = k == 4;
        double len = last ? 0.14 : 0.075;
        Mix(s, Syllable(len, NoteHz(notes[k] + 2), NoteHz(notes[k] - (last ? 2 : 0)), kI, 0.04, 30.0, last ? 0.24 : 0.2),
            0.105 * k);
    }
    return s;
}

// [SECTION] experience

// An experience orb reaching the counter: a tiny glass tink with a pop. It plays many
// times in a row, so it is light and short.
Signal ExperienceCollision() {
    Signal s = MakeSignal(R, 0.14);
    Mix(s, Bell(R, NoteHz(C7), 0.13, 2.0, 0.7), 0.0, 0.6);
    Mix(s, Bubble(R, NoteHz(G5), 0.05, 1.6), 0.0, 0.5);
    return s;
}

}  // namespace

const std::vector<ClipDef>& AllClips() {
    static const std::vector<ClipDef> clips = {
        {"LobbyClips", "Music/lobby", true, true, 30.0, 45.0, MakeLobbyLoop},
        {"Clicks", "Sfx/clicks_1", false, true, 0.05, 0.6, Click1},
        {"Clicks", "Sfx/clicks_2", false, true, 0.05, 0.6, Click2},
        {"Clicks", "Sfx/clicks_3", false, true, 0.05, 0.6, Click3},
        {"PopupShow", "Sfx/popup_show", false, true, 0.05, 0.6, PopupShow},
        {"PopupHide", "Sfx/popup_hide", false, true, 0.05, 0.6, PopupHide},
        {"ManufactureClick", "Sfx/manufacture_click", false, false, 0.05, 0.6, ManufactureClick},
        {"ManufactureProduceBtnClick", "Sfx/manufacture_produce_btn_click", false, false, 0.05, 0.6, ManufactureProduce},
        {"ManufactureGetXPClick", "Sfx/manufacture_get_xp_click", false, false, 0.05, 0.6, ManufactureGetXp},
        {"StoreBuy", "Sfx/store_buy", false, false, 0.05, 0.6, StoreBuy},
        {"ExchangeBuy", "Sfx/exchange_buy", false, false, 0.05, 0.6, ExchangeBuy},
        {"TimeRewind", "Sfx/time_rewind", false, false, 0.05, 1.2, TimeRewind},
        {"ChestRewardDrop", "Sfx/chest_reward_drop", false, false, 0.05, 1.2, ChestRewardDrop},
        {"ChestRewardDisappear", "Sfx/chest_reward_disappear", false, false, 0.05, 0.6, ChestRewardDisappear},
        {"CardUpgradeBtnClick", "Sfx/card_upgrade_btn_click", false, false, 0.05, 0.6, CardUpgradeClick},
        {"UpgradeSfx", "Sfx/upgrade_sfx", false, false, 0.05, 1.2, UpgradeSfx},
        {"DialogAppear", "Sfx/dialog_appear", false, false, 0.05, 0.6, DialogAppear},
        {"DialogTalk", "Sfx/dialog_talk", false, false, 0.05, 0.6, DialogTalk},
        {"DialogLaugth", "Sfx/dialog_laugth", false, false, 0.05, 0.65, DialogLaugh},
        {"ExperienceCollision", "Sfx/experience_collision", false, false, 0.05, 0.6, ExperienceCollision},
    };
    return clips;
}

}  // namespace sfx
