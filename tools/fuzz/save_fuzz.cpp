// save_fuzz.cpp — libFuzzer target for the save file reader.
//
// Any bytes: the reader either rejects them with an exception or gives a player data that
// migrates and writes back into a document that reads again to the same bytes, and that
// the JSON library would write byte for byte the same. A crash, a hang, a sanitizer report
// or a document we wrote that we cannot read is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "game/config/JsonRead.h"
#include "game/model/PlayerData.h"
#include "game/save/PlayerDataMergeTool.h"
#include "game/save/SaveDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    zaridid::PlayerData loaded;
    try {
        zaridid::SaveDocument::Read(text, loaded);
        zaridid::PlayerDataMergeTool::MergeSaves(loaded);
    } catch (const std::exception&) {
        return 0;
    }
    std::string written = zaridid::SaveDocument::Write(loaded);
    using Json = zaridid::Json;
    if (Json::parse(written).dump(-1, ' ', false, Json::error_handler_t::replace) != written) std::abort();
    zaridid::PlayerData again;
    try {
        zaridid::SaveDocument::Read(written, again);
    } catch (const std::exception&) {
        std::abort();
    }
    if (zaridid::SaveDocument::Write(again) != written) std::abort();
    return 0;
}
