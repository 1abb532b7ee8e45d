#include "game/config/JsonWrite.h"

#include "game/config/JsonRead.h"

namespace zaridid {

// Floating-point numbers are rare in a document; the library's own shortest round-trip form
// keeps them identical to what it would write.
JsonWriter& JsonWriter::Number(double d) {
    Separate();
    out_ += Json(d).dump();
    return *this;
}

void JsonWriter::AppendString(std::string_view text) {
    // Nearly every text of a document is plain printable ASCII and goes out as it is; anything
    // else (escapes, control characters, UTF-8, bytes that are not UTF-8) takes the library's
    // escaping with replacement characters.
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F || c == '"' || c == '\\') {
            out_ += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
    }
    out_ += '"';
    out_ += text;
    out_ += '"';
}

}  // namespace zaridid
