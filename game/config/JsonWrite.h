// JsonWrite.h — a JSON document written straight into a string, without building a tree.
//
//   JsonWriter w;
//   w.BeginObject();
//   w.Field("id", 3).Field("name", "coins").Field("open", true);
//   w.Key("items").BeginArray().Value(1).Value(2).EndArray();
//   w.EndObject();
//   std::string text = w.Take();     // {"id":3,"name":"coins","open":true,"items":[1,2]}
//
// The text is byte for byte what Json::dump() makes of the same values in the same order
// (compact, UTF-8 as is, text that is not UTF-8 with replacement characters, numbers in the
// library's forms), so a document can move from one to the other without changing a byte.
// The caller writes a well-formed sequence: every Key is followed by one value, every Begin
// by its End.
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace zaridid {

class JsonWriter {
public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }

    JsonWriter& Key(std::string_view key) {
        Separate();
        AppendString(key);
        out_ += ':';
        needComma_ = false;
        return *this;
    }

    JsonWriter& Value(std::string_view text) {
        Separate();
        AppendString(text);
        return *this;
    }
    JsonWriter& Value(const char* text) { return Value(std::string_view(text)); }
    JsonWriter& Value(const std::string& text) { return Value(std::string_view(text)); }
    // Only a real bool is written as true/false (a pointer never converts to one here).
    template <class B, std::enable_if_t<std::is_same_v<B, bool>, int> = 0>
    JsonWriter& Value(B b) {
        Separate();
        out_ += b ? "true" : "false";
        return *this;
    }
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    JsonWriter& Value(I i) {
        Separate();
        char buf[24];
        auto end = std::to_chars(buf, buf + sizeof buf, i).ptr;
        out_.append(buf, end);
        return *this;
    }
    // A float or double as the library writes a floating-point number (a value that is not
    // a number becomes null, as there). Nothing else converts to one: an enumeration must
    // say which integer it is written as.
    template <class F, std::enable_if_t<std::is_floating_point_v<F>, int> = 0>
    JsonWriter& Value(F f) {
        return Number(double(f));
    }
    JsonWriter& Null() {
        Separate();
        out_ += "null";
        return *this;
    }

    template <class T>
    JsonWriter& Field(std::string_view key, const T& value) {
        Key(key);
        return Value(value);
    }
    // A list of plain values as an array.
    template <class List>
    JsonWriter& Array(const List& list) {
        BeginArray();
        for (const auto& v : list) Value(v);
        return EndArray();
    }

    const std::string& Text() const { return out_; }
    std::string Take() { return std::move(out_); }
    void Reserve(size_t bytes) { out_.reserve(bytes); }

private:
    JsonWriter& Open(char c) {
        Separate();
        out_ += c;
        needComma_ = false;
        return *this;
    }
    JsonWriter& Close(char c) {
        out_ += c;
        needComma_ = true;
        return *this;
    }
    void Separate() {
        if (needComma_) out_ += ',';
        needComma_ = true;
    }
    JsonWriter& Number(double d);
    void AppendString(std::string_view text);

    std::string out_;
    bool needComma_ = false;
};

}  // namespace zaridid
