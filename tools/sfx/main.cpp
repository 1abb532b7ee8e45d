// zaridid_sfx — synthesises every sound of the game and the lobby music, the same bytes on
// every run, and checks each clip before writing it.
//
//   zaridid_sfx --out data/Audio                   refresh the committed clips
//   zaridid_sfx --report [--only store_buy]        measure without writing
//   zaridid_sfx --png /tmp/sfx --only lobby        waveform + spectrogram pictures
//   zaridid_sfx --names /tmp/audio-names.json      settings member -> resource path
//
// Clips go to <out>/Sfx/<name>.wav (mono, 16-bit, 44.1 kHz) and <out>/Music/lobby.wav
// (mono, 16-bit, 22.05 kHz). A clip that breaks a rule (length out of its bounds, a peak
// above -1 dBFS, DC offset, not starting and ending on zero, a loop that jumps at its
// seam, a level far below the others) is named on stderr and not written; the exit status
// is then 1 (2 for a bad command line).
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/sfx/Clips.h"
#include "tools/sfx/Master.h"
#include "tools/sfx/Plot.h"

using namespace sfx;

namespace {

struct Options {
    std::string out, png, names, only;
    bool report = false;
};

int Usage(const char* why) {
    if (why) std::fprintf(stderr, "zaridid_sfx: %s\n", why);
    std::fprintf(stderr,
                 "usage: zaridid_sfx [--out DIR] [--report] [--png DIR] [--names FILE.json] [--only NAME]\n");
    return 2;
}

std::string BaseName(const std::string& file) { return file.substr(file.rfind('/') + 1); }

std::vector<std::string> Problems(const ClipDef& def, const ClipStats& st, bool peakLimited) {
    std::vector<std::string> out;
    char buf[160];
    if (st.seconds < def.minSeconds || st.seconds > def.maxSeconds) {
        std::snprintf(buf, sizeof buf, "lasts %.3f s, outside %.2f..%.2f s", st.seconds, def.minSeconds, def.maxSeconds);
        out.push_back(buf);
    }
    if (st.peakDb > kPeakCeilingDb) {
        std::snprintf(buf, sizeof buf, "peaks at %.2f dBFS, above %.1f", st.peakDb, kPeakCeilingDb);
        out.push_back(buf);
    }
    if (std::fabs(st.dc) > 0.001) {
        std::snprintf(buf, sizeof buf, "DC offset %.4f", st.dc);
        out.push_back(buf);
    }
    if (def.loop) {
        // The seam is one more step of the waveform; it must look like any other.
        if (st.seamStep > 4.0 * st.rmsStep + 16.0) {
            std::snprintf(buf, sizeof buf, "jumps by %d at the loop seam (typical step %.0f)", st.seamStep, st.rmsStep);
            out.push_back(buf);
        }
    } else if (st.first != 0 || st.last != 0) {
        std::snprintf(buf, sizeof buf, "starts at %d and ends at %d instead of 0", st.first, st.last);
        out.push_back(buf);
    }
    double target = def.loop ? kMusicLoudness : kEffectLoudness;
    // The peak cap may leave a very spiky clip quieter, but never much quieter than the rest.
    double allowedBelow = peakLimited ? 6.0 : 0.5;
    if (st.loudnessDb < target - allowedBelow || st.loudnessDb > target + 0.5) {
        std::snprintf(buf, sizeof buf, "loudness %.1f dB, target %.1f", st.loudnessDb, target);
        out.push_back(buf);
    }
    return out;
}

std::string NamesJson() {
    std::string json = "{\n";
    const auto& clips = AllClips();
    for (size_t i = 0; i < clips.size();) {
        const ClipDef& def = clips[i];
        json += "  \"" + std::string(def.member) + "\": ";
        std::vector<std::string> paths;
        for (; i < clips.size() && std::string(clips[i].member) == def.member; ++i)
            paths.push_back("\"Audio/" + std::string(clips[i].file) + "\"");
        if (def.list) {
            json += "[";
            for (size_t k = 0; k < paths.size(); ++k) json += (k ? ", " : "") + paths[k];
            json += "]";
        } else {
            json += paths.front();
        }
        json += i < clips.size() ? ",\n" : "\n";
    }
    return json + "}\n";
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (a == "--report") opt.report = true;
        else if (a == "--out") { if (!value(opt.out)) return Usage("--out needs a folder"); }
        else if (a == "--png") { if (!value(opt.png)) return Usage("--png needs a folder"); }
        else if (a == "--names") { if (!value(opt.names)) return Usage("--names needs a file"); }
        else if (a == "--only") { if (!value(opt.only)) return Usage("--only needs a clip name"); }
        else return Usage(("unknown argument " + a).c_str());
    }
    if (opt.out.empty() && opt.png.empty() && opt.names.empty() && !opt.report)
        return Usage("nothing to do");

    int failures = 0;
    if (!opt.names.empty() && !WriteBytes(opt.names, [] {
            std::string j = NamesJson();
            return std::vector<uint8_t>(j.begin(), j.end());
        }())) {
        std::fprintf(stderr, "zaridid_sfx: cannot write %s\n", opt.names.c_str());
        ++failures;
    }

    bool any = false;
    if (opt.report)
        std::printf("%-36s %6s %7s %7s %7s %7s %8s %s\n", "clip", "rate", "ms", "peak", "rms", "loud", "dc", "ends");
    for (const ClipDef& def : AllClips()) {
        std::string name = BaseName(def.file);
        if (!opt.only.empty() && opt.only != name && opt.only != def.file) continue;
        any = true;
        if (opt.out.empty() && opt.png.empty() && !opt.report) continue;

        bool limited = false;
        Pcm pcm = def.loop ? FinishLoop(def.make(), kMusicLoudness, &limited)
                           : FinishEffect(def.make(), kEffectLoudness, &limited);
        ClipStats st = Measure(pcm, def.loop);
        std::vector<std::string> problems = Problems(def, st, limited);
        if (opt.report)
            std::printf("%-36s %6d %7.0f %7.2f %7.2f %7.2f %8.5f %d/%d%s%s\n", def.file, pcm.rate, st.seconds * 1000.0,
                        st.peakDb, st.rmsDb, st.loudnessDb, st.dc, st.first, st.last, limited ? "  peak-limited" : "",
                        def.loop ? ("  seam " + std::to_string(st.seamStep) + " vs step " +
                                    std::to_string(int(std::lround(st.rmsStep)))).c_str()
                                 : "");
        for (const std::string& p : problems) std::fprintf(stderr, "%s: %s\n", def.file, p.c_str());
        if (!problems.empty()) {
            ++failures;
            continue;
        }
        if (!opt.out.empty() && !WriteBytes(opt.out + "/" + def.file + ".wav", EncodeWav(pcm))) {
            std::fprintf(stderr, "zaridid_sfx: cannot write %s/%s.wav\n", opt.out.c_str(), def.file);
            ++failures;
        }
        if (!opt.png.empty() && !WritePlotPng(opt.png + "/" + name + ".png", pcm)) {
            std::fprintf(stderr, "zaridid_sfx: cannot write %s/%s.png\n", opt.png.c_str(), name.c_str());
            ++failures;
        }
    }
    if (!opt.only.empty() && !any) return Usage(("no clip named " + opt.only).c_str());
    return failures ? 1 : 0;
}
