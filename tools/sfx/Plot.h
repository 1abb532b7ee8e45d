// Plot.h — a picture of a clip, since the people tuning these sounds look before they
// listen: the waveform on top, a spectrogram below (log frequency, 40 Hz to Nyquist, with
// faint lines at 100 Hz, 1 kHz and 10 kHz), written as an uncompressed PNG.
//
//   WritePlotPng("/tmp/store_buy.png", pcm);
//
// A development aid only; nothing in the game reads these files.
#pragma once

#include <string>

#include "tools/sfx/Master.h"

namespace sfx {

bool WritePlotPng(const std::string& path, const Pcm& pcm, int width = 900, int height = 420);

}  // namespace sfx
