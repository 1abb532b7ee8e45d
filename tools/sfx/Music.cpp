// The lobby music: a calm chiptune loop in C major, 96 beats a minute, 16 bars (40 s).
//
//   bars  1-4   pad, bass, kick and hats: the lab humming along
//   bars  5-8   a square-wave arpeggio enters, with a dotted-eighth echo; soft snaps on 2 and 4
//   bars  9-16  a glassy bell tune over a turn to E minor; bar 16 ends on G7 with a run of
//               bubbles, which resolves into the C major seventh of bar 1
//
// Seamless by construction: everything is rendered into a buffer a few seconds longer than
// the loop, and what rings past the end (pad releases, echoes, the room) is folded back onto
// the start, exactly what the listener hears when the loop comes round. Slow modulations
// run on whole divisions of the loop length for the same reason.
#include "tools/sfx/Clips.h"
#include "tools/sfx/Voices.h"

namespace sfx {

namespace {

constexpr int R = kMusicRate;
constexpr double kBeat = 60.0 / 96.0;
constexpr double kBar = 4 * kBeat;
constexpr int kBars = 16;
constexpr double kLoop = kBars * kBar;
constexpr double kTail = 6.0;  // the room and the echoes are 60 dB down well before this

struct Chord {
    int bass;
    int tones[4];
};

// Cmaj7 Am7 Fmaj7 G6 twice, then Em7 Am7 Dm7 G7sus4, Fmaj7 Em7 Dm7 G7.
const Chord kChords[kBars] = {
    {48, {60, 64, 67, 71}}, {45, {57, 60, 64, 67}}, {41, {53, 57, 60, 64}}, {43, {55, 59, 62, 64}},
    {48, {60, 64, 67, 71}}, {45, {57, 60, 64, 67}}, {41, {53, 57, 60, 64}}, {43, {55, 59, 62, 64}},
    {40, {52, 55, 59, 62}}, {45, {57, 60, 64, 67}}, {38, {53, 57, 60, 62}}, {43, {55, 60, 62, 65}},
    {41, {53, 57, 60, 64}}, {40, {52, 55, 59, 62}}, {38, {53, 57, 60, 62}}, {43, {55, 59, 62, 65}},
};

struct MelodyNote {
    int bar;  // 0-based
    double beat, beats;
    int note;
};

// The bell tune of bars 9-16, on chord tones with passing notes from the pentatonic.
const MelodyNote kMelody[] = {
    {8, 0, 1.5, 83},  {8, 1.5, 0.5, 81},  {8, 2, 1, 79},    {8, 3, 1, 76},
    {9, 0, 1.5, 76},  {9, 1.5, 0.5, 79},  {9, 2, 2, 81},
    {10, 0, 1, 81},   {10, 1, 1, 84},     {10, 2, 1.5, 86}, {10, 3.5, 0.5, 84},
    {11, 0, 2.5, 86}, {11, 3, 1, 79},
    {12, 0, 1.5, 88}, {12, 1.5, 0.5, 86}, {12, 2, 1, 84},   {12, 3, 1, 81},
    {13, 0, 1.5, 83}, {13, 1.5, 0.5, 81}, {13, 2, 2, 79},
    {14, 0, 1, 81},   {14, 1, 1, 84},     {14, 2, 1, 86},   {14, 3, 1, 84},
    {15, 0, 2, 86},   {15, 2, 1, 83},     {15, 3, 1, 79},
};

struct Mixdown {
    Signal dry = MakeSignal(R, kLoop + kTail);
    Signal room = MakeSignal(R, kLoop + kTail);  // reverb send
    Signal echo = MakeSignal(R, kLoop + kTail);  // dotted-eighth echo send

    void Add(const Signal& note, double at, double gain, double roomSend = 0.0, double echoSend = 0.0) {
        Mix(dry, note, at, gain);
        if (roomSend > 0) Mix(room, note, at, gain * roomSend);
        if (echoSend > 0) Mix(echo, note, at, gain * echoSend);
    }
};

// Two saws a few cents apart behind a low-pass that breathes once every 10 s.
Signal PadNote(int midi, double start, double hold) {
    Signal s = MakeSignal(R, hold + 2.5);
    Osc a(0.0), b(0.37);
    Svf lp;
    const double lowHz = NoteHz(midi - 0.07), highHz = NoteHz(midi + 0.07);
    double cutoff = 0.0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = s.Time(i);
        // The sweep is slow: a new cutoff every 64 samples saves most of the filter's cost.
        if (i % 64 == 0) cutoff = 1100.0 + 350.0 * Sin(kTwoPi * (start + t) / 10.0);
        double v = a.Saw(lowHz, R) + b.Saw(highHz, R);
        s[i] = lp.Low(v, cutoff, 0.7, R) * Adsr(t, 0.6, 1.0, 0.8, hold, 0.5);
    }
    FadeTail(s);
    return s;
}

Signal BassNote(int midi, double hold) {
    Signal s = MakeSignal(R, hold + 0.4);
    Osc osc;
    const double hz = NoteHz(midi);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = s.Time(i);
        double ph = osc.Phase();
        double v = osc.Sine(hz, R) + 0.25 * Sin(2.0 * kTwoPi * ph) + 0.08 * Sin(3.0 * kTwoPi * ph);
        s[i] = v * Adsr(t, 0.006, 0.3, 0.6, hold, 0.06);
    }
    FadeTail(s);
    return s;
}

Signal ArpNote(int midi) {
    Signal s = MakeSignal(R, 0.5);
    Osc sq, sine;
    Svf lp;
    const double hz = NoteHz(midi);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = s.Time(i);
        double v = lp.Low(sq.Square(hz, R, 0.25), 2200.0, 0.8, R) + 0.5 * sine.Sine(hz, R);
        s[i] = v * Perc(t, 0.003, 0.11);
    }
    FadeTail(s);
    return s;
}

// A kalimba-like bell: harmonic FM for the strike over a plain sine body.
Signal MelodyBell(int midi, double beats) {
    double len = beats * kBeat + 0.8;
    const double hz = NoteHz(midi);
    Signal s = Bell(R, hz, len, 3.0, 0.9);
    Osc body;
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.6 * s[i] + 0.6 * body.Sine(hz, R) * Perc(s.Time(i), 0.005, 0.25 * len);
    FadeTail(s);
    return s;
}

Signal Kick() {
    Signal s = Thump(R, 0.35, 140.0, 48.0, 0.13);
    Mix(s, Noise(R, 0.01, 7, NoiseBand::Low, 0.7, [](double) { return 3000.0; },
                 [](double t) { return Perc(t, 0.0003, 0.002); }),
        0.0, 0.3);
    return s;
}

Signal Snap(uint64_t seed) {
    Signal s = Noise(R, 0.2, seed, NoiseBand::Band, 1.2, [](double) { return 1800.0; },
                     [](double t) { return Perc(t, 0.001, 0.045); });
    Mix(s, Thump(R, 0.1, 260.0, 180.0, 0.03), 0.0, 0.4);
    return s;
}

Signal Hat(uint64_t seed) {
    return Noise(R, 0.08, seed, NoiseBand::High, 0.7, [](double) { return 7000.0; },
                 [](double t) { return Perc(t, 0.0005, 0.018); });
}

void Drums(Mixdown& mix, int bar, Rng& rng) {
    double t0 = bar * kBar;
    mix.Add(Kick(), t0, 0.35);
    mix.Add(Kick(), t0 + 2 * kBeat, 0.32);
    if (bar >= 4) {
        mix.Add(Snap(2000 + bar * 2), t0 + kBeat, 0.35, 0.35);
        mix.Add(Snap(2001 + bar * 2), t0 + 3 * kBeat, 0.35, 0.35);
    }
    // Hats on the eighths, the off-beats leaning forward; sixteenths fill the last beat
    // of the loop.
    bool fill = bar == kBars - 1;
    int steps = fill ? 10 : 8;
    for (int k = 0; k < steps; ++k) {
        bool sixteenth = fill && k >= 6;
        double beat = sixteenth ? 3.0 + 0.25 * (k - 6) : 0.5 * k;
        double gain = sixteenth ? 0.11 + 0.035 * (k - 6) : (k % 2 == 1 ? 0.21 : 0.125);
        gain *= 0.85 + 0.3 * rng.Uniform();
        mix.Add(Hat(3000 + uint64_t(bar) * 16 + uint64_t(k)), t0 + beat * kBeat, gain);
    }
}

}  // namespace

Signal MakeLobbyLoop() {
    Mixdown mix;
    Rng rng(96);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kChords[bar];
        double t0 = bar * kBar;
        for (int tone : c.tones) mix.Add(PadNote(tone, t0, kBar), t0, 0.05, 0.5);

        // Root, a pickup on the and of two, the fifth, and an octave leading on.
        struct Step { double beat, beats; int offset; };
        const Step bass[] = {{0, 1.5, 0}, {1.5, 0.5, 0}, {2, 1.5, 7}, {3.5, 0.5, 12}};
        for (const Step& st : bass) mix.Add(BassNote(c.bass + st.offset, st.beats * kBeat * 0.9), t0 + st.beat * kBeat, 0.14);

        Drums(mix, bar, rng);

        if (bar >= 4) {
            const int pattern[8] = {0, 1, 2, 3, 2, 3, 1, 2};
            for (int k = 0; k < 8; ++k) {
                double accent = k % 2 == 0 ? 1.0 : 0.75;
                mix.Add(ArpNote(c.tones[pattern[k]] + 12), t0 + k * 0.5 * kBeat, 0.11 * accent, 0.3, 0.5);
            }
        }

        // A lab bubble now and then, on a chord tone.
        if (bar % 2 == 1 && bar != kBars - 1)
            mix.Add(Bubble(R, NoteHz(c.tones[(bar / 2) % 4] + 24), 0.12, 1.6), t0 + 3.5 * kBeat, 0.22, 0.4, 0.6);
    }
    for (const MelodyNote& m : kMelody)
        mix.Add(MelodyBell(m.note, m.beats), m.bar * kBar + m.beat * kBeat, 0.2, 0.5, 0.2);

    // The turnaround: bubbles up the G7 chord into the top of the loop.
    const int run[] = {67, 71, 74, 77};
    for (int k = 0; k < 4; ++k)
        mix.Add(Bubble(R, NoteHz(run[k] + 12), 0.1, 1.4), (kBars - 1) * kBar + (3 + 0.25 * k) * kBeat, 0.2, 0.4);

    Reverb room(0.7, 0.5, R);
    Echo echo(0.75 * kBeat, 0.35, 2500.0, R);
    Signal& out = mix.dry;
    for (size_t i = 0; i < out.size(); ++i) out[i] += 0.35 * room.Process(mix.room[i]) + 0.3 * echo.Process(mix.echo[i]);

    size_t loop = out.Frame(kLoop);
    for (size_t i = loop; i < out.size(); ++i) out[i - loop] += out[i];
    out.s.resize(loop);
    return out;
}

}  // namespace sfx
