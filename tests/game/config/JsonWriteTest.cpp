// The streaming writer against the JSON library: the same values in the same order give the
// same bytes as the library's dump of a tree holding them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "game/config/JsonRead.h"
#include "game/config/JsonWrite.h"

using namespace zaridid;

namespace {

std::string LibraryText(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Every byte but NUL, then the classic broken sequences: a cut one, stray continuation
// bytes, an overlong form, a surrogate and a code point past U+10FFFF.
std::string EveryByte() {
    std::string s;
    for (int b = 1; b < 256; ++b) s += char(b);
    return s + "|\xE3\x81|\x80\xBF|\xC0\xAF|\xED\xA0\x80|\xF4\x90\x80\x80|\xF0\x9F\x98\x80";
}

TEST(JsonWriterTest, EveryKindOfValueComesOutAsTheLibraryWritesIt) {
    using L = std::numeric_limits<int64_t>;
    const float tiny = 1e-7f, third = 1.0f / 3.0f;
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    const std::string bytes = EveryByte();

    JsonWriter w;
    Json tree = Json::object();
    auto both = [&](const char* key, auto value) {
        w.Field(key, value);
        tree[key] = value;
    };
    w.BeginObject();
    both("zero", 0);
    both("int_min", std::numeric_limits<int>::min());
    both("int64_min", L::min());
    both("int64_max", L::max());
    both("uint64_max", std::numeric_limits<uint64_t>::max());
    both("signed_char", static_cast<signed char>(-5));
    both("unsigned_char", static_cast<unsigned char>(250));
    both("true", true);
    both("false", false);
    both("float_tiny", tiny);
    both("float_third", third);
    both("double", 2.5);
    both("whole_double", 3.0);
    both("minus_zero", -0.0);
    both("big_double", 1.7976931348623157e308);
    both("nan", nan);
    both("inf", inf);
    both("empty_text", std::string());
    both("plain_text", std::string("Spores 12"));
    both("every_byte", bytes);
    w.Key(bytes).Value("a key of every byte");
    tree[bytes] = "a key of every byte";
    w.Key("null").Null();
    tree["null"] = nullptr;
    w.Key("empty_list").BeginArray().EndArray();
    tree["empty_list"] = Json::array();
    w.Key("empty_object").BeginObject().EndObject();
    tree["empty_object"] = Json::object();
    w.Key("nested").BeginArray().BeginObject().Key("a").Array(std::vector<int>{1, 2}).EndObject().Value(7).EndArray();
    tree["nested"] = Json::array({Json{{"a", Json::array({1, 2})}}, 7});
    w.EndObject();

    EXPECT_EQ(w.Text(), LibraryText(tree));
}

}  // namespace
