/*
 * Reads SVG text tag by tag in a single pass and turns what it finds into a list of readable
 * problems. Scanner hands CheckSvgText one opening or closing tag at a time, with the line it
 * starts on. CheckSvgText keeps a stack of open elements and a set of the gradient ids met so far,
 * so order matters: a reference is judged against what came before it. A broken tag, a mismatched
 * closing tag or a wrong root ends the pass, while other findings add up.
 */
#include "tools/contact_sheet/SvgCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <utility>

namespace tools {

namespace {

// Elements nanosvg skips (with everything inside them).
const std::set<std::string, std::less<>> kIgnoredElements{
    "filter", "mask", "clipPath", "pattern", "text", "tspan", "textPath", "style",
    "use",    "image", "foreignObject", "symbol", "marker", "switch"};
// Attributes nanosvg skips; a shape relying on one of them is drawn without it.
const std::set<std::string, std::less<>> kIgnoredAttributes{"class", "filter", "mask", "clip-path"};
const std::set<std::string, std::less<>> kGradientGeometry{"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};

// One tag as written. Attributes keep their order and any duplicates, an attribute without '=' has
// an empty value, and line is where the '<' stands.
struct Tag {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    bool closing = false;
    bool selfClosing = false;
    size_t line = 1;
};

bool NameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.'; }

// A plain number that is not zero: in object-bounding-box units nanosvg wants "50%".
bool PlainNonZeroNumber(const std::string& v) {
    // A percent sign anywhere rules the value out, so "50%" is accepted by the gradient check.
    if (v.empty() || v.find('%') != std::string::npos) return false;
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    while (end && *end == ' ') ++end;
    // The whole value must be the number, apart from trailing spaces: "0.5 " counts, "0.5px" does
    // not, and "0" is let through because zero is the same point in either unit.
    return end && *end == '\0' && d != 0.0;
}

// Forward-only reader over text it does not own, so the text must outlive it. pos_ and line_ move
// together; code that steps over characters that may include newlines has to go through Advance or
// SkipSpace, or later line numbers drift.
class Scanner {
public:
    explicit Scanner(std::string_view text) : s_(text) {}

    // The next tag, skipping text, comments, declarations and processing instructions.
    // False at the end; `error` is set when the text ends inside a tag.
    bool Next(Tag& tag, std::string& error) {
        for (;;) {
            size_t lt = s_.find('<', pos_);
            if (lt == std::string_view::npos) return false;
            Advance(lt);
            // Must be tested before "<!", which also matches a comment and would end it at the
            // first '>' inside.
            if (Starts("<!--")) {
                if (!SkipPast("-->", error, "a comment")) return false;
                continue;
            }
            if (Starts("<?")) {
                if (!SkipPast("?>", error, "a processing instruction")) return false;
                continue;
            }
            if (Starts("<!")) {
                if (!SkipPast(">", error, "a declaration")) return false;
                continue;
            }
            return ReadTag(tag, error);
        }
    }

private:
    bool Starts(std::string_view p) const { return s_.substr(pos_, p.size()) == p; }

    // Moves to an absolute position at or after pos_, counting the newlines passed on the way.
    void Advance(size_t to) {
        line_ += size_t(std::count(s_.begin() + pos_, s_.begin() + to, '\n'));
        pos_ = to;
    }

    // On failure the position stays put and error is set, which is how the caller of Next tells
    // broken text from a normal end.
    bool SkipPast(std::string_view end, std::string& error, const char* what) {
        size_t e = s_.find(end, pos_);
        if (e == std::string_view::npos) {
            error = std::string("the file ends inside ") + what;
            return false;
        }
        Advance(e + end.size());
        return true;
    }

    void SkipSpace() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) {
            if (s_[pos_] == '\n') ++line_;
            ++pos_;
        }
    }

    std::string ReadName() {
        size_t b = pos_;
        while (pos_ < s_.size() && NameChar(s_[pos_])) ++pos_;
        return std::string(s_.substr(b, pos_ - b));
    }

    // Expects pos_ on the '<'. The tag is reset first because CheckSvgText passes the same object
    // for every call.
    bool ReadTag(Tag& tag, std::string& error) {
        tag = Tag{};
        tag.line = line_;
        ++pos_;  // '<'
        if (pos_ < s_.size() && s_[pos_] == '/') {
            tag.closing = true;
            ++pos_;
        }
        tag.name = ReadName();
        if (tag.name.empty()) {
            error = "line " + std::to_string(tag.line) + ": a '<' that starts no tag";
            return false;
        }
        for (;;) {
            SkipSpace();
            if (pos_ >= s_.size()) break;
            char c = s_[pos_];
            if (c == '>') {
                ++pos_;
                return true;
            }
            if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '>') {
                tag.selfClosing = true;
                pos_ += 2;
                return true;
            }
            std::string name = ReadName();
            // An empty name means no character was consumed, so going on would loop here forever.
            if (name.empty()) {
                error = "line " + std::to_string(line_) + ": unexpected '" + std::string(1, c) + "' in <" + tag.name + ">";
                return false;
            }
            SkipSpace();
            std::string value;
            if (pos_ < s_.size() && s_[pos_] == '=') {
                ++pos_;
                SkipSpace();
                if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\'')) {
                    error = "line " + std::to_string(line_) + ": the value of " + name + " is not quoted";
                    return false;
                }
                // Only the quote that opened the value closes it, so the value may hold the other
                // quote or a '>'.
                char q = s_[pos_++];
                size_t e = s_.find(q, pos_);
                // Leaves the loop for the shared "ends inside" error below, as running out of text
                // between attributes does.
                if (e == std::string_view::npos) break;
                value = std::string(s_.substr(pos_, e - pos_));
                Advance(e + 1);
            }
            tag.attributes.emplace_back(std::move(name), std::move(value));
        }
        error = "the file ends inside <" + tag.name + ">";
        return false;
    }

    std::string_view s_;
    size_t pos_ = 0;
    size_t line_ = 1;
};

// Every "url(#id)" in an attribute value.
std::vector<std::string> UrlRefs(const std::string& value) {
    std::vector<std::string> ids;
    // For "url('#sky')" b skips the quote and lands on '#', the search stops at the second quote,
    // and "sky" is stored. A reference without '#' is passed over, and an unterminated one takes
    // the rest of the value.
    for (size_t p = value.find("url("); p != std::string::npos; p = value.find("url(", p + 4)) {
        size_t b = p + 4;
        while (b < value.size() && (value[b] == ' ' || value[b] == '\'' || value[b] == '"')) ++b;
        if (b >= value.size() || value[b] != '#') continue;
        size_t e = value.find_first_of(")'\" ", b + 1);
        ids.push_back(value.substr(b + 1, e == std::string::npos ? std::string::npos : e - b - 1));
    }
    return ids;
}

}  // namespace

std::vector<std::string> CheckSvgText(std::string_view text) {
    std::vector<std::string> problems;
    // Names of the elements still open, innermost last; a closing tag must match the last one.
    std::vector<std::string> open;
    std::set<std::string> gradients;
    bool sawRoot = false;
    Scanner scanner(text);
    Tag tag;
    std::string error;
    while (scanner.Next(tag, error)) {
        const std::string at = "line " + std::to_string(tag.line) + ": ";
        if (tag.closing) {
            if (open.empty() || open.back() != tag.name) {
                problems.push_back(at + "</" + tag.name + "> closes " +
                                   (open.empty() ? std::string("nothing") : "<" + open.back() + ">"));
                return problems;  // everything after it would be misread
            }
            open.pop_back();
            continue;
        }
        // The first opening tag is taken as the root, and nothing else is checked if it is not
        // svg.
        if (!sawRoot) {
            sawRoot = true;
            if (tag.name != "svg") {
                problems.push_back(at + "the root element is <" + tag.name + ">, not <svg>");
                return problems;
            }
            bool hasViewBox = std::any_of(tag.attributes.begin(), tag.attributes.end(),
                                          [](const auto& a) { return a.first == "viewBox"; });
            if (!hasViewBox) problems.push_back(at + "<svg> has no viewBox, so its size is a guess");
        } else if (open.empty()) {
            problems.push_back(at + "<" + tag.name + "> stands after the closing </svg>");
        }
        if (kIgnoredElements.count(tag.name)) problems.push_back(at + "nanosvg does not draw <" + tag.name + ">");

        bool gradient = tag.name == "linearGradient" || tag.name == "radialGradient";
        bool userSpace = false;
        // Units are settled in a pass of their own because gradientUnits may be written after the
        // coordinates it governs. Without that attribute the gradient counts as bounding-box.
        for (const auto& [name, value] : tag.attributes)
            if (name == "gradientUnits") userSpace = value == "userSpaceOnUse";
        for (const auto& [name, value] : tag.attributes) {
            if (kIgnoredAttributes.count(name))
                problems.push_back(at + "nanosvg ignores the attribute " + name + " on <" + tag.name + ">");
            // In bounding-box units x1="0.5" is reported, while x1="50%" and x1="0" are not.
            if (gradient && !userSpace && kGradientGeometry.count(name) && PlainNonZeroNumber(value))
                problems.push_back(at + "gradient " + name + "=\"" + value +
                                   "\" is read as pixels in bounding-box units; write it as a percentage");
            for (const std::string& id : UrlRefs(value))
                if (!gradients.count(id))
                    problems.push_back(at + "url(#" + id + ") names no gradient defined before it");
        }
        // The id is added after the tag's own references were checked, so a gradient does not
        // count as defined before itself.
        if (gradient) {
            for (const auto& [name, value] : tag.attributes)
                if (name == "id") gradients.insert(value);
        }
        // A self-closing tag has no closing partner and must stay off the stack.
        if (!tag.selfClosing) open.push_back(tag.name);
    }
    // A scan error is reported without the two end-of-file checks, since the stack and root flag
    // are incomplete when reading stopped early.
    if (!error.empty()) problems.push_back(error);
    if (!sawRoot && error.empty()) problems.push_back("there is no <svg> element");
    if (!open.empty() && error.empty()) problems.push_back("<" + open.back() + "> is never closed");
    return problems;
}

}  // namespace tools
