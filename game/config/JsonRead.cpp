/*
 * Turns JSON text into typed values and reports each failure as a ConfigError. Text is loaded,
 * checked for nesting depth and parsed into a tree; the readers then convert single values while
 * the templates in the header walk records and lists. The shared ReadContext holds the segments of
 * the current position, which become a path when something fails. Fail always throws, so code
 * after a failed check can rely on the condition it tested.
 */
#include "game/config/JsonRead.h"

#include <cmath>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/platform/Resources.h"

namespace zaridid {

namespace {

// Far deeper than any configuration record nests; stops hostile text early.
constexpr int kMaxDepth = 64;

template <class I>
I ReadInteger(const Json& j, ReadContext& ctx) {
    constexpr auto lo = std::numeric_limits<I>::min();
    constexpr auto hi = std::numeric_limits<I>::max();
    // Unsigned numbers are tested first because is_number_integer is true for them too. Read as
    // int64_t, 18446744073709551615 would turn into -1 and pass the range check.
    if (j.is_number_unsigned()) {
        auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(hi)) ctx.Fail("the number " + std::to_string(v) + " is out of range");
        return static_cast<I>(v);
    }
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        if (v < lo || v > hi) ctx.Fail("the number " + std::to_string(v) + " is out of range");
        return static_cast<I>(v);
    }
    if (j.is_number_float()) {
        // Tools that write 3.0 for 3 are common; a fraction is a real mistake.
        double d = j.get<double>();
        // The upper bound is exclusive and built as a power of two, 2^31 or 2^63, since the
        // largest int64_t has no exact double and would round up to 2^63. So 3.0 reads as 3, while
        // 3.5 and 2147483648.0 for an int32_t fail.
        if (!std::isfinite(d) || d != std::trunc(d) || d < double(lo) ||
            d >= std::ldexp(1.0, std::numeric_limits<I>::digits))
            ctx.Fail("expected an integer, got " + j.dump());
        return static_cast<I>(d);
    }
    ctx.Fail(std::string("expected an integer, got ") + JsonTypeName(j));
}

}  // namespace

std::string ReadContext::Path() const {
    std::string s;
    for (const Segment& seg : segments_) {
        if (seg.isIndex) {
            s += '[' + std::to_string(seg.index) + ']';
        } else {
            // Only a member name after something else gets a dot; an index attaches directly to
            // its list. At the root the path is empty.
            if (!s.empty()) s += '.';
            s += seg.member;
        }
    }
    return s;
}

void ReadContext::Fail(const std::string& message) const { throw ConfigError(resource_, Path(), message); }

void ReadContext::FailAt(std::string_view member, const std::string& message) const {
    // AfterRead runs once the scopes of the record's members have ended, so the path stops at the
    // record itself and the member is appended here.
    std::string path = Path();
    if (!path.empty()) path += '.';
    path += member;
    throw ConfigError(resource_, path, message);
}

BigInt ReadContext::ParseAmount(const std::string& text, std::string_view member) const {
    BigInt out;
    if (!BigInt::TryParse(text, out)) FailAt(member, "Input string was not in the correct format");
    return out;
}

const char* JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "a list";
        case Json::value_t::string: return "a text";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        default: return "an unsupported value";
    }
}

bool SameMemberName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Only A to Z are folded, independent of the locale; other bytes must match exactly.
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

void ReadValue(const Json& j, int32_t& out, ReadContext& ctx) { out = ReadInteger<int32_t>(j, ctx); }
void ReadValue(const Json& j, int64_t& out, ReadContext& ctx) { out = ReadInteger<int64_t>(j, ctx); }

void ReadValue(const Json& j, double& out, ReadContext& ctx) {
    if (!j.is_number()) ctx.Fail(std::string("expected a number, got ") + JsonTypeName(j));
    out = j.get<double>();
}

void ReadValue(const Json& j, float& out, ReadContext& ctx) {
    double d = 0;
    ReadValue(j, d, ctx);
    // Checked before the cast, because converting a double beyond the float range is undefined.
    // 1e39 fails here.
    if (std::fabs(d) > double(std::numeric_limits<float>::max())) ctx.Fail("the number " + j.dump() + " is out of range");
    out = static_cast<float>(d);
}

void ReadValue(const Json& j, bool& out, ReadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail(std::string("expected true or false, got ") + JsonTypeName(j));
    out = j.get<bool>();
}

void ReadValue(const Json& j, std::string& out, ReadContext& ctx) {
    // Null leaves the text as it was, which for a fresh record is its default.
    if (j.is_null()) return;
    if (!j.is_string()) ctx.Fail(std::string("expected a text, got ") + JsonTypeName(j));
    out = j.get<std::string>();
}

int64_t ReadEnumNumber(const Json& j, ReadContext& ctx) {
    // Floating-point numbers are let through so that 2.0 works as 2; ReadInteger then rejects
    // fractions and anything outside 32 bits.
    if (!j.is_number_integer() && !j.is_number_float())
        ctx.Fail(std::string("expected the number of an enumeration value, got ") + JsonTypeName(j));
    return ReadInteger<int32_t>(j, ctx);
}

namespace {
// Whether brackets outside strings nest deeper than `limit`. A scan of the text is much
// cheaper than the parser's per-value callback, which slows every load by a third.
bool NestsDeeperThan(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skipping the character after a backslash keeps an escaped quote from ending the
            // string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 64, the 64th open bracket is accepted and the 65th stops the scan.
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            // Bracket kinds are not paired here; mismatched or stray ones are left for the parser
            // to reject.
            --depth;
        }
    }
    return false;
}
}  // namespace

Json ParseJsonDocument(const std::string& text, const std::string& resource) {
    if (NestsDeeperThan(text, kMaxDepth))
        throw ConfigError(resource, "", "the document nests deeper than " + std::to_string(kMaxDepth));
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        // Library exceptions are translated so that callers meet one error type. The path is empty
        // because no member is being read yet.
        throw ConfigError(resource, "", std::string("malformed JSON: ") + e.what());
    }
}

std::string LoadResourceText(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) throw ConfigError(path, "", "resource not found under " + engine::Resources::Root());
    // The explicit move is needed, as returning the dereferenced result would copy the whole text.
    return std::move(*text);
}

}  // namespace zaridid
