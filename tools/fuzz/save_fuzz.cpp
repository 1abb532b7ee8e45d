// save_fuzz.cpp — libFuzzer target for the save file reader.
//
// Any bytes: the save's JSON reader takes them exactly when the scan (NUL bytes, nesting) and
// then the JSON library do, with the library's values; the document reader either rejects
// them with an exception or gives a player data that migrates and writes back into a
// document that reads again to the same bytes, and that the JSON library would write byte
// for byte the same. A crash, a hang, a sanitizer report, a disagreement with the library or
// a document we wrote that we cannot read is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "game/config/JsonRead.h"
#include "game/model/PlayerData.h"
#include "game/save/PlayerDataMergeTool.h"
#include "game/save/SaveDocument.h"
#include "game/save/SaveJson.h"

namespace {

// Equal as trees, member order and number kinds included.
bool SameTree(const zaridid::Json& a, const zaridid::Json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
            if (x.key() != y.key() || !SameTree(x.value(), y.value())) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameTree(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

// A NUL byte (which the library takes for the end of the text) or nesting deeper than a
// save: the scan refuses the text before any parser sees it.
bool ScanRefuses(const std::string& text) {
    try {
        zaridid::SaveJson::ScanText(text, "fuzz", zaridid::SaveDocument::kMaxDepth);
    } catch (const zaridid::ConfigError&) {
        return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    using Json = zaridid::Json;
    {
        const bool theirs = !ScanRefuses(text) && Json::accept(text);
        try {
            zaridid::SaveJson::Document doc(text, "fuzz", zaridid::SaveDocument::kMaxDepth);
            if (!theirs || !SameTree(zaridid::SaveJson::ToJson(doc.Root()), Json::parse(text))) std::abort();
        } catch (const zaridid::ConfigError&) {
            if (theirs) std::abort();
        }
    }
    zaridid::PlayerData loaded;
    try {
        zaridid::SaveDocument::Read(text, loaded);
        zaridid::PlayerDataMergeTool::MergeSaves(loaded);
    } catch (const std::exception&) {
        return 0;
    }
    std::string written = zaridid::SaveDocument::Write(loaded);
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
