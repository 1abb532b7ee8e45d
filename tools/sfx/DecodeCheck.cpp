// zaridid_sfx_decode_check — opens the mixer as the game does and loads every .wav under a
// folder with SDL_mixer: each must decode to the length its header promises and must not
// be silent; files under Music/ must also open as music.
//
//   SDL_AUDIODRIVER=dummy zaridid_sfx_decode_check data/Audio
//
// Prints one line per file; exit status 1 when any file fails or none is found.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Header {
    uint32_t rate = 0;
    uint32_t frames = 0;
};

uint32_t Le(const std::vector<char>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint32_t(uint8_t(b[at + i])) << (8 * i);
    return v;
}

// The rate and frame count of a mono 16-bit file, read independently of SDL; a file
// shorter than its data chunk says is refused (SDL would quietly play what is there).
bool ReadHeader(const fs::path& path, Header& h) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::string(b.data(), 4) != "RIFF" || std::string(b.data() + 8, 4) != "WAVE") return false;
    uint32_t channels = 0, bits = 0, dataBytes = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id(b.data() + at, 4);
        uint32_t len = Le(b, at + 4, 4);
        if (id == "fmt " && at + 24 <= b.size()) {
            channels = Le(b, at + 10, 2);
            h.rate = Le(b, at + 12, 4);
            bits = Le(b, at + 22, 2);
        } else if (id == "data") {
            if (len > b.size() - at - 8) return false;
            dataBytes = len;
        }
        at += 8 + len + (len & 1);
    }
    if (channels != 1 || bits != 16 || h.rate == 0) return false;
    h.frames = dataBytes / 2;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zaridid_sfx_decode_check DIR\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "cannot open audio: %s\n", SDL_GetError());
        return 1;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;

    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(argv[1]))
        if (e.is_regular_file() && e.path().extension() == ".wav") files.push_back(e.path());
    std::sort(files.begin(), files.end());

    int failures = 0;
    for (const fs::path& file : files) {
        std::string name = fs::relative(file, argv[1]).generic_string();
        Header h;
        if (!ReadHeader(file, h)) {
            std::printf("FAIL %s: not a whole mono 16-bit PCM WAV\n", name.c_str());
            ++failures;
            continue;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk) {
            std::printf("FAIL %s: %s\n", name.c_str(), Mix_GetError());
            ++failures;
            continue;
        }
        double expected = double(h.frames) * rate / h.rate * channels * bytesPerSample;
        bool lengthOk = std::abs(double(chunk->alen) - expected) <= 0.01 * expected + 64;
        int peak = 0;
        if (format == AUDIO_S16SYS)
            for (Uint32 i = 0; i + 1 < chunk->alen; i += 2) {
                Sint16 v;
                SDL_memcpy(&v, chunk->abuf + i, 2);
                peak = std::max(peak, std::abs(int(v)));
            }
        bool audible = format != AUDIO_S16SYS || peak > 1000;
        bool musicOk = true;
        if (name.rfind("Music/", 0) == 0) {
            Mix_Music* music = Mix_LoadMUS(file.string().c_str());
            musicOk = music != nullptr;
            if (music) Mix_FreeMusic(music);
        }
        std::printf("%s %s: %u frames at %u Hz -> %u bytes (expected %.0f), peak %d%s\n",
                    lengthOk && audible && musicOk ? "ok  " : "FAIL", name.c_str(), h.frames, h.rate, chunk->alen,
                    expected, peak, musicOk ? "" : ", does not open as music");
        if (!(lengthOk && audible && musicOk)) ++failures;
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_Quit();
    if (files.empty()) {
        std::printf("FAIL no .wav files under %s\n", argv[1]);
        return 1;
    }
    return failures ? 1 : 0;
}
