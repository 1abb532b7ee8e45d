// SaveJson.cpp — the save's JSON: the scan, the one-pass parser and the bridges to the
// JSON library's values.
//
// [SECTION] the scan
// [SECTION] the parser
// [SECTION] values
#include "game/save/SaveJson.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

namespace zaridid::SaveJson {

// ---------------------------------------------------------------------------------------
// [SECTION] the scan
// ---------------------------------------------------------------------------------------

void ScanText(const std::string& text, const std::string& resource, int maxDepth) {
    // Brackets and braces share one counter and are not matched against each other; pairing them
    // is left to the parser. With a maxDepth of 2, "[[" passes and "[[[" throws at its third
    // bracket.
    int depth = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Tested before the string state is looked at, so a raw NUL inside a text fails just like
        // one between values.
        if (c == '\0') throw ConfigError(resource, "", fmt::format("a NUL byte at offset {}", i));
        if (inString) {
            // The byte after a backslash is passed over whatever it is. In "a\\" the first
            // backslash sets the flag, the second clears it, and the quote then closes the text;
            // in "a\"" the inner quote does not.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                throw ConfigError(resource, "", fmt::format("the document nests deeper than {}", maxDepth));
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

// ---------------------------------------------------------------------------------------
// [SECTION] the parser
// ---------------------------------------------------------------------------------------

// Recursive descent, bounded by the depth limit. Every fault first lets the scan speak: a
// NUL byte or too deep a nesting anywhere in the text is the error, as when the scan ran
// before the parser; only then is the text malformed.
// The bytes a text may hold as they are: not the quote, the backslash, a control character
// or the start of a multi-byte sequence.
constexpr auto kPlain = [] {
    // ParseString runs over ordinary bytes with one lookup each. Entries start false and the loop
    // touches only 0x20 to 0x7F, so bytes from 0x80 up end the run and go to StepUtf8.
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[size_t(c)] = c != '"' && c != '\\';
    return plain;
}();

// Appends tokens in document order, a container's before those of its contents, and fills in its
// `end` once the contents are parsed, so that a reader can step over a whole value. {"a":[1,2]}
// gives 0 object, 1 key, 2 list, 3 and 4 numbers; object and list both end at 5, and the key's
// value is 2.
class Document::Parser {
public:
    Parser(Document& doc, const std::string& text, const std::string& resource, int maxDepth)
        : doc_(doc), text_(text), resource_(resource), maxDepth_(maxDepth), p_(text.data()),
          end_(text.data() + text.size()) {}

    void Run() {
        // Some editors put a byte order mark in front of the text.
        if (p_ != end_ && uint8_t(*p_) == 0xEF) {
            // The length is tested first, so p_[1] and p_[2] are read only when they exist.
            if (end_ - p_ < 3 || uint8_t(p_[1]) != 0xBB || uint8_t(p_[2]) != 0xBF) Fail("a broken byte order mark");
            p_ += 3;
        }
        // About one value in every eight bytes of a save.
        doc_.tokens_.reserve(text_.size() / 8 + 16);
        // The outermost value must become token 0, because Document::Root returns that index;
        // nothing may be pushed before it.
        ParseValue(0);
        SkipSpace();
        if (p_ != end_) Fail("more text after the document");
    }

private:
    // Callers rely on this not returning: the code after a failed check goes on as if the check
    // had held. The reported offset is wherever p_ stands at the call, counted from the start of
    // the text with any byte order mark included.
    [[noreturn]] void Fail(const char* what) {
        ScanText(text_, resource_, maxDepth_);
        throw ConfigError(resource_, "",
                          fmt::format("malformed JSON: {} at byte {}", what, size_t(p_ - text_.data())));
    }

    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // Returns an index, not a reference, because growing the vector moves the tokens. The limit
    // keeps each index, and the `end` one past it, within 32 bits.
    uint32_t Push(Kind kind) {
        if (doc_.tokens_.size() >= UINT32_MAX - 1) Fail("too many values");
        doc_.tokens_.emplace_back().kind = kind;
        return uint32_t(doc_.tokens_.size() - 1);
    }
    // The reference holds only until the next Push, which may reallocate; across nested parsing
    // keep the index and call this again.
    Token& At(uint32_t i) { return doc_.tokens_[i]; }

    // `depth` is the number of containers already open around the value. On return p_ is just past
    // the value, and any white space after it is left to the caller.
    void ParseValue(int depth) {
        SkipSpace();
        if (p_ == end_) Fail("the text ends where a value belongs");
        switch (*p_) {
            case '{': return ParseObject(depth + 1);
            case '[': return ParseList(depth + 1);
            case '"': {
                uint32_t t = Push(Kind::String);
                ParseString(t);
                // A scalar takes a single token, so its end is its own index plus one; iteration
                // over lists and members depends on this being set for scalars too.
                At(t).end = t + 1;
                return;
            }
            case 't': return ParseLiteral("true", Kind::Boolean, true);
            case 'f': return ParseLiteral("false", Kind::Boolean, false);
            case 'n': return ParseLiteral("null", Kind::Null, false);
            default:
                if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) return ParseNumber();
                Fail("an unexpected character where a value belongs");
        }
    }

    // Must run before the contents are parsed: it is what bounds the recursion through ParseValue,
    // and so the stack used. The outermost container has depth 1, so with a limit of 32 the 32nd
    // nested bracket is accepted and the 33rd fails.
    void EnterContainer(int depth) {
        // The scan reports it (or a NUL byte before it) exactly as it always did.
        if (depth > maxDepth_) {
            ScanText(text_, resource_, maxDepth_);
            throw ConfigError(resource_, "", fmt::format("the document nests deeper than {}", maxDepth_));
        }
    }

    void ParseLiteral(std::string_view word, Kind kind, bool value) {
        // The length test keeps memcmp inside the text. What follows the word is not looked at
        // here: in [truex] the literal is taken and ParseList then fails at the x.
        if (size_t(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0)
            Fail("an unexpected word where a value belongs");
        uint32_t t = Push(kind);
        At(t).boolean = value;
        At(t).end = t + 1;
        p_ += word.size();
    }

    bool Digit() const { return p_ != end_ && *p_ >= '0' && *p_ <= '9'; }

    void ParseNumber() {
        const char* start = p_;
        bool negative = *p_ == '-';
        if (negative) ++p_;
        if (!Digit()) Fail("a number without digits");
        // The library's rule: whatever fits 64 bits stays an integer.
        uint64_t magnitude = 0;
        bool overflow = false;
        // A leading zero stands alone. For 007 the number ends after the first 0, and the caller
        // fails at the next digit.
        if (*p_ == '0') {
            ++p_;
        } else {
            for (; Digit(); ++p_) {
                const uint64_t digit = uint64_t(*p_ - '0');
                // True exactly when magnitude * 10 + digit would pass UINT64_MAX. With
                // 1844674407370955161 so far, a 5 still fits (the result is UINT64_MAX itself) and
                // a 6 does not. The wrapped magnitude is never used afterwards, but the loop goes
                // on so that p_ ends up behind the number.
                if (magnitude > (UINT64_MAX - digit) / 10) overflow = true;
                magnitude = magnitude * 10 + digit;
            }
        }
        bool isFloat = false;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            if (!Digit()) Fail("a number without digits after its point");
            while (Digit()) ++p_;
            isFloat = true;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!Digit()) Fail("a number without digits in its exponent");
            while (Digit()) ++p_;
            // The notation decides, not the value: 1e2 and 100.0 become doubles although both are
            // whole.
            isFloat = true;
        }
        // Float is the fallback; the integer branches below replace it and return early.
        uint32_t t = Push(Kind::Float);
        At(t).end = t + 1;
        if (!isFloat) {
            if (!overflow && !negative) {
                At(t).kind = Kind::Unsigned;
                At(t).u = magnitude;
                return;
            }
            // The negative range reaches one further than the positive, to a magnitude of 2^63.
            // That one cannot be held as a positive int64_t to be negated, so INT64_MIN is
            // assigned directly. -0 arrives here as the signed integer 0, and anything below
            // INT64_MIN falls through to a double.
            if (!overflow && magnitude <= uint64_t(INT64_MAX) + 1) {
                At(t).kind = Kind::Integer;
                At(t).i = magnitude == uint64_t(INT64_MAX) + 1 ? INT64_MIN : -int64_t(magnitude);
                return;
            }
        }
        At(t).d = ToDouble(start, size_t(p_ - start));
        // strtod gives infinity for something like 1e999. A number too small for a double is not
        // an error and comes out as zero or close to it.
        if (!std::isfinite(At(t).d)) Fail("a number too large for a double");
    }

    // strtod reads the C library's decimal point, which a locale may have changed.
    static double ToDouble(const char* s, size_t n) {
        char buffer[64];
        std::string longer;
        char* copy = buffer;
        // The number is copied because strtod needs a terminator and the document's text goes on
        // after it. Up to 63 characters fit the buffer with their terminator; from 64 on the
        // string is used, whose data()[n] may be set to NUL.
        if (n >= sizeof buffer) {
            longer.resize(n);
            copy = longer.data();
        }
        std::memcpy(copy, s, n);
        copy[n] = '\0';
        const char point = *std::localeconv()->decimal_point;
        if (point != '.') std::replace(copy, copy + n, '.', point);
        return std::strtod(copy, nullptr);
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // The four hex digits after "\u" at `s`; -1 when they are not there.
    int CodeUnit(const char* s) const {
        // Compares the distance left instead of reading ahead, so it can be called close to the
        // end of the text. A valid result lies between 0 and 0xFFFF and cannot be mistaken for -1.
        if (end_ - s < 4) return -1;
        int v = 0;
        for (int k = 0; k < 4; ++k) {
            int h = Hex(s[k]);
            if (h < 0) return -1;
            v = v * 16 + h;
        }
        return v;
    }

    // Checks one UTF-8 sequence at p_ (its first byte is 0x80 or above) and steps over it.
    void StepUtf8() {
        const uint8_t b0 = uint8_t(*p_);
        int more;
        // Narrowing the second byte shuts out forms longer than needed (after E0 and F0),
        // surrogates (ED A0 and up) and code points above U+10FFFF (F4 90 and up). First bytes 80
        // to C1 and F5 to FF match no branch and fail.
        uint8_t lo = 0x80, hi = 0xBF;  // the range of the second byte
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            more = 1;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            more = 2;
            if (b0 == 0xE0) lo = 0xA0;
            if (b0 == 0xED) hi = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            more = 3;
            if (b0 == 0xF0) lo = 0x90;
            if (b0 == 0xF4) hi = 0x8F;
        } else {
            Fail("a text that is not UTF-8");
        }
        ++p_;
        // The narrowed range applies to the second byte only; the step expression restores 80 to
        // BF for the rest. p_ moves one byte at a time, so the error offset points at the
        // offending byte.
        for (int k = 0; k < more; ++k, lo = 0x80, hi = 0xBF) {
            if (p_ == end_ || uint8_t(*p_) < lo || uint8_t(*p_) > hi) Fail("a text that is not UTF-8");
            ++p_;
        }
    }

    // A text at p_ (on its opening quote) into token t: a view into the document's text, or
    // into a decoded copy when it has escapes.
    void ParseString(uint32_t t) {
        const char* start = ++p_;
        bool escapes = false;
        for (;;) {
            const char* q = p_;
            while (q != end_ && kPlain[uint8_t(*q)]) ++q;
            p_ = q;
            if (p_ == end_) Fail("a text without its closing quote");
            const uint8_t c = uint8_t(*p_);
            if (c == '"') break;
            if (c < 0x20) Fail("a control character inside a text");
            if (c == '\\') {
                escapes = true;
                ++p_;
                if (p_ == end_) Fail("a text without its closing quote");
                switch (*p_) {
                    case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': ++p_; break;
                    case 'u': {
                        // p_ is on the "u", so the digits start one further, and the step of 5
                        // covers the letter and its four digits.
                        int unit = CodeUnit(p_ + 1);
                        if (unit < 0) Fail("a \\u escape without four hex digits");
                        p_ += 5;
                        if (unit >= 0xDC00 && unit <= 0xDFFF) Fail("a low surrogate without its high one");
                        if (unit >= 0xD800 && unit <= 0xDBFF) {
                            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') Fail("a high surrogate alone");
                            int low = CodeUnit(p_ + 2);
                            // One test covers two faults: digits that are missing give -1, which
                            // is also below 0xDC00.
                            if (low < 0xDC00 || low > 0xDFFF) Fail("a high surrogate without its low one");
                            p_ += 6;
                        }
                        break;
                    }
                    default: Fail("an unknown escape in a text");
                }
            } else if (c >= 0x80) {
                StepUtf8();
            } else {
                ++p_;
            }
        }
        const char* stop = p_++;
        // No token is pushed from here to the end of the method, so this reference stays good.
        Token& token = At(t);
        if (!escapes) {
            token.text.data = start;
            token.text.size = uint32_t(stop - start);
            return;
        }
        // decoded_ is a deque because adding at its end leaves the earlier strings where they are.
        // In a vector they would move, and views into short strings, whose characters may sit
        // inside the string object, would dangle.
        std::string& out = doc_.decoded_.emplace_back();
        Decode(start, stop, out);
        // The view is taken only after decoding has finished, since appending could have moved the
        // characters.
        token.text.data = out.data();
        token.text.size = uint32_t(out.size());
    }

    // The text between start and stop, checked above, with its escapes decoded.
    void Decode(const char* s, const char* stop, std::string& out) const {
        out.reserve(size_t(stop - s));
        while (s != stop) {
            if (*s != '\\') {
                out += *s++;
                continue;
            }
            ++s;
            char e = *s++;
            switch (e) {
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t cp = uint32_t(CodeUnit(s));
                    s += 4;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        uint32_t low = uint32_t(CodeUnit(s + 2));
                        s += 6;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    AppendUtf8(cp, out);
                    break;
                }
                default: out += e; break;  // '"', '\\', '/'
            }
        }
    }

    // The first byte's high bits tell the length, and each later byte carries 6 bits. 0x20AC
    // becomes E2 82 AC. ParseString has already refused lone surrogates, so none arrive here.
    static void AppendUtf8(uint32_t cp, std::string& out) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    void ParseList(int depth) {
        EnterContainer(depth);
        uint32_t list = Push(Kind::List);
        ++p_;
        SkipSpace();
        uint32_t count = 0;
        // Only here may the closing bracket stand in place of an item. After a comma ParseValue
        // demands a value, so [1,] fails at the bracket.
        if (p_ != end_ && *p_ == ']') {
            ++p_;
        } else {
            for (;;) {
                ParseValue(depth);
                ++count;
                SkipSpace();
                if (p_ == end_) Fail("a list without its closing bracket");
                if (*p_ == ',') {
                    ++p_;
                    continue;
                }
                if (*p_ == ']') {
                    ++p_;
                    break;
                }
                Fail("an unexpected character in a list");
            }
        }
        // Written through the index, since parsing the items may have moved the token. An empty
        // list ends at its own index plus one, which makes its item range empty.
        At(list).count = count;
        At(list).end = uint32_t(doc_.tokens_.size());
    }

    void ParseObject(int depth) {
        EnterContainer(depth);
        uint32_t object = Push(Kind::Object);
        ++p_;
        SkipSpace();
        // keys_ is a stack shared by all open objects. A nested object adds its keys above this
        // mark and removes them before it returns, so everything from base on belongs to this
        // object.
        const size_t base = keys_.size();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
        } else {
            for (;;) {
                SkipSpace();
                if (p_ == end_ || *p_ != '"') Fail("a member without a quoted name");
                uint32_t key = Push(Kind::String);
                ParseString(key);
                At(key).end = key + 1;
                // The value's first token directly follows its key's. MemberRange counts on that
                // when it steps on from index + 1, and a merge may later point `value` at another
                // occurrence.
                At(key).value = key + 1;
                keys_.push_back(key);
                SkipSpace();
                if (p_ == end_ || *p_ != ':') Fail("a member name without its colon");
                ++p_;
                ParseValue(depth);
                SkipSpace();
                if (p_ == end_) Fail("an object without its closing brace");
                if (*p_ == ',') {
                    ++p_;
                    continue;
                }
                if (*p_ == '}') {
                    ++p_;
                    break;
                }
                Fail("an unexpected character in an object");
            }
        }
        // The merge has to come before the resize, which drops the keys it works on.
        // {"a":1,"b":2,"a":3} counts 3 - 1 = 2 members.
        At(object).count = uint32_t(keys_.size() - base) - MergeRepeatedNames(base);
        keys_.resize(base);
        At(object).end = uint32_t(doc_.tokens_.size());
    }

    std::string_view KeyText(uint32_t key) { return {At(key).text.data, At(key).text.size}; }

    // Of the keys since `base`, each name given again keeps its first place and takes the
    // value of its last; the later keys are hidden. Returns how many were hidden.
    uint32_t MergeRepeatedNames(size_t base) {
        const size_t n = keys_.size() - base;
        uint32_t hidden = 0;
        // Called in document order for each name, so the last occurrence wins. The replaced
        // value's tokens stay in the list; they are merely no longer reached through a key.
        auto merge = [&](uint32_t first, uint32_t later) {
            At(first).value = At(later).value;
            At(later).hidden = true;
            ++hidden;
        };
        if (n < 2) return 0;
        // The bound must match the size of `tags`. Comparing all pairs costs at most 2016 tag
        // tests here, but would grow with the square of the count for longer objects.
        if (n <= 64) {
            // Names of one object differ mostly in length or their ends: those are compared
            // first.
            uint32_t tags[64];
            for (size_t i = 0; i < n; ++i) {
                std::string_view k = KeyText(keys_[base + i]);
                // Packs the length, first and last byte: "id" gives 0x00026964. Equal names always
                // have equal tags, so differing tags settle the matter; equal tags still need the
                // full comparison.
                tags[i] = k.empty() ? 0 : uint32_t(k.size()) << 16 | uint32_t(uint8_t(k.front())) << 8 | uint8_t(k.back());
            }
            for (size_t i = 1; i < n; ++i)
                for (size_t j = 0; j < i; ++j)
                    if (tags[j] == tags[i] && !At(keys_[base + j]).hidden &&
                        KeyText(keys_[base + j]) == KeyText(keys_[base + i])) {
                        merge(keys_[base + j], keys_[base + i]);
                        break;
                    }
            return hidden;
        }
        // A long object (nothing the game writes): sorted by name, then by place.
        std::vector<uint32_t> order(keys_.begin() + long(base), keys_.end());
        std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            // Token indices rise with the place in the document, so among equal names the first
            // occurrence leads its group and the others follow in order, as merge needs.
            auto ka = KeyText(a), kb = KeyText(b);
            return ka != kb ? ka < kb : a < b;
        });
        for (size_t i = 0; i < order.size();) {
            size_t j = i + 1;
            while (j < order.size() && KeyText(order[j]) == KeyText(order[i])) merge(order[i], order[j++]);
            i = j;
        }
        return hidden;
    }

    Document& doc_;
    const std::string& text_;
    const std::string& resource_;
    const int maxDepth_;
    // The next unread byte. It may equal end_, so compare the two before reading through it.
    const char* p_;
    const char* const end_;
    std::vector<uint32_t> keys_;  // the keys of the objects being parsed, innermost last
};

// The parser lives for this one statement and fills tokens_ and decoded_ directly. If it throws,
// construction fails, so no half-read document can be seen.
Document::Document(const std::string& text, const std::string& resource, int maxDepth) {
    Parser(*this, text, resource, maxDepth).Run();
}

// ---------------------------------------------------------------------------------------
// [SECTION] values
// ---------------------------------------------------------------------------------------

Value Value::Find(std::string_view key) const {
    // A linear search, and only for objects: the kind is not checked, and a list's items would be
    // taken for keys. A missing name gives a default Value, which tests false, whereas a member
    // that is null tests true.
    for (Member m : Members())
        if (m.key == key) return m.value;
    return {};
}

// The value must be there, since kind() reads through its document pointer.
const char* TypeName(Value v) {
    switch (v.kind()) {
        case Kind::Null: return "null";
        case Kind::Object: return "an object";
        case Kind::List: return "a list";
        case Kind::String: return "a text";
        case Kind::Boolean: return "a boolean";
        case Kind::Unsigned:
        case Kind::Integer: return "an integer";
        case Kind::Float: return "a number";
    }
    return "an unsupported value";
}

Json ScalarJson(Value v) {
    // The kind decides which member of the token's union was written, so each case reads only its
    // own.
    const Document::Token& t = v.doc_->tokens_[v.index_];
    switch (t.kind) {
        case Kind::Null: return Json(nullptr);
        case Kind::Boolean: return Json(t.boolean);
        case Kind::Unsigned: return Json(t.u);
        case Kind::Integer: return Json(t.i);
        case Kind::Float: return Json(t.d);
        case Kind::String: return Json(Json::value_t::string);
        case Kind::List: return Json(Json::value_t::array);
        case Kind::Object: return Json(Json::value_t::object);
    }
    return Json();
}

Json ToJson(Value v) {
    switch (v.kind()) {
        // Texts are copied, so the result no longer depends on the document or its text.
        case Kind::String: return Json(std::string(v.Text()));
        case Kind::List: {
            Json list = Json::array();
            for (Value item : v.Items()) list.push_back(ToJson(item));
            return list;
        }
        case Kind::Object: {
            Json object = Json::object();
            // Repeated names were merged while parsing, so emplace, which keeps an existing entry,
            // meets each name once. The recursion goes no deeper than the nesting limit the
            // document was parsed with.
            for (Member m : v.Members()) object.emplace(std::string(m.key), ToJson(m.value));
            return object;
        }
        default: return ScalarJson(v);
    }
}

}  // namespace zaridid::SaveJson
