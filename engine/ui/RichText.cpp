/*
 * Turns tagged text into plain text plus styled spans in one pass. ParseRichText copies bytes into
 * the parser's plain text and offers each possible tag to Parser::Apply, which updates the open
 * styles and lets Restyle start or continue a span at the current length. A refused tag is copied
 * as text. Finish must come last: it closes the final span, moves boundaries off grapheme clusters
 * and hands the buffers over.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

#include "engine/render/TextUnicode.h"

namespace engine {

namespace {

// Counted in bytes between the angle brackets; a longer stretch is treated as text.
constexpr size_t kMaxTagLength = 40;

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strips one pair of matching quotes. With mismatched quotes the value stays as it is, and the
// colour and size parsers then refuse it.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<Color> ParseColor(std::string_view v) {
    v = Unquote(v);
    if (!v.empty() && v[0] == '#') {
        v.remove_prefix(1);
        if (v.size() != 3 && v.size() != 4 && v.size() != 6 && v.size() != 8) return std::nullopt;
        int digits[8];
        for (size_t i = 0; i < v.size(); ++i)
            if ((digits[i] = HexDigit(v[i])) < 0) return std::nullopt;
        // In the short forms one digit stands for two equal ones, and 17 does that: F gives 15 *
        // 17 = 255 and 8 gives 136, the same as 88 in the long form.
        auto channel = [&](int k) {
            return v.size() <= 4 ? uint8_t(digits[k] * 17) : uint8_t(digits[2 * k] * 16 + digits[2 * k + 1]);
        };
        bool alpha = v.size() == 4 || v.size() == 8;
        return Color{channel(0), channel(1), channel(2), alpha ? channel(3) : uint8_t(255)};
    }
    struct Named {
        const char* name;
        uint32_t rgb;
    };
    static constexpr Named kNames[] = {
        {"black", 0x000000},  {"white", 0xFFFFFF},  {"red", 0xFF0000},     {"green", 0x008000},
        {"blue", 0x0000FF},   {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF},    {"aqua", 0x00FFFF},
        {"magenta", 0xFF00FF}, {"fuchsia", 0xFF00FF}, {"orange", 0xFFA500}, {"purple", 0x800080},
        {"grey", 0x808080},   {"gray", 0x808080},   {"silver", 0xC0C0C0},  {"lime", 0x00FF00},
        {"brown", 0xA52A2A},  {"maroon", 0x800000}, {"navy", 0x000080},    {"olive", 0x808000},
        {"teal", 0x008080},   {"darkblue", 0x0000A0}, {"lightblue", 0xADD8E6},
    };
    for (const auto& n : kNames)
        if (EqualsNoCase(v, n.name)) return Color::Hex(n.rgb);
    return std::nullopt;
}

// A positive number of reference units, or a percentage of `current`.
std::optional<float> ParseSize(std::string_view v, float current) {
    v = Unquote(v);
    bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    // The percent sign is already gone here, so a lone "%" is refused as empty and the limit of 8
    // counts just digits and the dot.
    if (v.empty() || v.size() > 8) return std::nullopt;
    int dots = 0;
    for (char c : v) {
        if (c == '.') ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    if (dots > 1 || v == ".") return std::nullopt;
    float value = std::strtof(std::string(v).c_str(), nullptr);
    // With 48 around it, 150% gives 72. The range check below applies to this result, so 1% of 48,
    // which is 0.48, is refused.
    if (percent) value = current * value / 100.0f;
    if (!(value >= 1.0f && value <= 1000.0f)) return std::nullopt;
    return value;
}

class Parser {
public:
    // Starts with an empty span in the base style, so spans_.back() is valid from the first tag
    // on. Restyle and Finish both keep at least one span.
    explicit Parser(float baseSize) : base_(baseSize) { spans_.push_back(Current()); }

    // True when `tag` (without the angle brackets) is a tag we understand; it is applied.
    bool Apply(std::string_view tag) {
        // Each refusal below returns before any style state changes, so the caller can keep the
        // tag as text. The presence of '=' matters as well as the name: "<b=1>" and "<color>" are
        // both refused.
        size_t eq = tag.find('=');
        std::string_view name = tag.substr(0, eq);
        std::string_view value = eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
        bool hasValue = eq != std::string_view::npos;
        if (!hasValue && EqualsNoCase(name, "b")) {
            // Bold has no value to restore, so a depth count replaces the stack used for colours
            // and sizes.
            ++bold_;
        } else if (!hasValue && EqualsNoCase(name, "/b")) {
            if (bold_ == 0) return false;
            --bold_;
        } else if (hasValue && EqualsNoCase(name, "color")) {
            auto c = ParseColor(value);
            if (!c) return false;
            colors_.push_back(*c);
        } else if (!hasValue && EqualsNoCase(name, "/color")) {
            if (colors_.empty()) return false;
            colors_.pop_back();
        } else if (hasValue && EqualsNoCase(name, "size")) {
            // Percentages build on the innermost open size: with base 48, a 50% tag inside another
            // 50% tag gives 12.
            auto s = ParseSize(value, CurrentSize());
            if (!s) return false;
            sizes_.push_back(*s);
        } else if (!hasValue && EqualsNoCase(name, "/size")) {
            if (sizes_.empty()) return false;
            sizes_.pop_back();
        } else {
            return false;
        }
        Restyle();
        return true;
    }

    std::string& Plain() { return plain_; }

    // Moves the text and spans out, so the parser is spent afterwards. A trailing tag can leave an
    // empty last span, which is dropped unless it is the only one.
    RichText Finish() {
        spans_.back().end = plain_.size();
        if (spans_.back().begin == spans_.back().end && spans_.size() > 1) spans_.pop_back();
        KeepClustersWhole();
        return RichText{std::move(plain_), std::move(spans_)};
    }

private:
    float CurrentSize() const { return sizes_.empty() ? base_ : sizes_.back(); }
    RichSpan Current() const {
        RichSpan s;
        s.begin = s.end = plain_.size();
        if (!colors_.empty()) s.color = colors_.back();
        s.size = CurrentSize();
        s.bold = bold_ > 0;
        return s;
    }

    // Ends the running span here and opens one in the new style. A span that received no text is
    // removed first, so adjacent tags such as "<b><size=20>" produce one span rather than two.
    void Restyle() {
        RichSpan next = Current();
        spans_.back().end = plain_.size();
        if (spans_.back().begin == spans_.back().end) spans_.pop_back();
        if (!spans_.empty() && spans_.back().SameStyle(next)) return;  // back to the style before: continue it
        spans_.push_back(next);
    }

    void KeepClustersWhole() {
        for (size_t k = 0; k + 1 < spans_.size(); ++k) {
            // Pushes the boundary past code points that extend the cluster before it. With spans
            // [0,3), [3,6), [6,9) and a mark at bytes 3 to 6, the first becomes [0,6), the second
            // is swallowed and the third still begins at 6.
            size_t b = spans_[k].end;
            while (b < plain_.size()) {
                size_t next = b;
                if (!unicode::IsClusterExtend(unicode::Decode(plain_, next))) break;
                b = next;
            }
            if (b == spans_[k].end) continue;
            spans_[k].end = b;
            while (k + 1 < spans_.size() && spans_[k + 1].end <= b) spans_.erase(spans_.begin() + long(k) + 1);
            if (k + 1 < spans_.size()) spans_[k + 1].begin = b;
        }
        // Swallowing a span can bring two spans of equal style together, so they are joined here.
        // The index stays after a join, since the grown span may match its next neighbour too.
        for (size_t k = 0; k + 1 < spans_.size();) {
            if (spans_[k].SameStyle(spans_[k + 1])) {
                spans_[k].end = spans_[k + 1].end;
                spans_.erase(spans_.begin() + long(k) + 1);
            } else {
                ++k;
            }
        }
    }

    float base_;
    std::string plain_;
    std::vector<RichSpan> spans_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int bold_ = 0;
};

}  // namespace

RichText ParseRichText(std::string_view text, float baseSize, bool tags) {
    Parser parser(baseSize);
    std::string& plain = parser.Plain();
    // Tags only remove bytes, so the plain text cannot outgrow the input.
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (tags && text[i] == '<') {
            size_t close = text.find('>', i + 1);
            // A '<' before the next '>' means this one opens no tag: in "a < b <b>c" the first
            // stays text and the second is parsed. With no further '<' the search gives npos,
            // which is larger than any close.
            size_t open = text.find('<', i + 1);
            if (close != std::string_view::npos && close - i - 1 <= kMaxTagLength && open > close &&
                parser.Apply(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // Only one byte is consumed after a refused tag, so a real tag further on is still found.
        plain.push_back(text[i++]);
    }
    return parser.Finish();
}

}  // namespace engine
