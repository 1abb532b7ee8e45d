// SaveJson.h — the save file's JSON read in one pass into a flat list of values, not a tree.
//
//   SaveJson::Document doc(text, "save", SaveDocument::kMaxDepth);   // throws ConfigError
//   SaveJson::Value root = doc.Root();
//   for (SaveJson::Member m : root.Members()) Use(m.key, m.value);
//   if (SaveJson::Value tag = root.Find("$type")) ...
//
// It accepts exactly the JSON the JSON library accepts (UTF-8 checked, a leading byte order
// mark skipped) and gives the values the library would: a number without sign, fraction or
// exponent that fits 64 bits is unsigned, a negative one that fits is signed, any other is
// a double (infinite is malformed); a member named twice (byte for byte, after escapes) keeps
// the place of its first and the value of its last. Texts are views into `text`, which must
// outlive the document; only a text with escapes is decoded, once, when it is parsed. A NUL
// byte anywhere or nesting past the limit fails the document before any other fault does.
// Records of the configuration (rewards, mission goals) are read by the configuration's own
// rules: ToJson hands them a library value of their part of the document.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/JsonRead.h"

namespace zaridid::SaveJson {

enum class Kind : uint8_t { Null, Boolean, Unsigned, Integer, Float, String, List, Object };

// One pass over the raw text: a NUL byte anywhere and brackets (outside texts) nesting past
// `maxDepth` fail with the error the reader reports for them.
void ScanText(const std::string& text, const std::string& resource, int maxDepth);

class Document;
struct Member;

// A value of a document, valid while the document lives; a default one is "not there".
class Value {
public:
    Value() = default;
    explicit operator bool() const { return doc_ != nullptr; }

    Kind kind() const;
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsString() const { return kind() == Kind::String; }
    bool IsList() const { return kind() == Kind::List; }
    bool IsObject() const { return kind() == Kind::Object; }

    std::string_view Text() const;  // a text
    bool Boolean() const;
    uint64_t Unsigned() const;  // a number of its kind
    int64_t Integer() const;
    // Items of a list, distinct members of an object.
    size_t Size() const;

    class ItemRange;
    class MemberRange;
    ItemRange Items() const;      // a list's
    MemberRange Members() const;  // an object's, in document order
    // The member of an object with exactly this name.
    Value Find(std::string_view key) const;

private:
    friend class Document;
    friend Json ToJson(Value v);
    friend Json ScalarJson(Value v);
    Value(const Document* doc, uint32_t index) : doc_(doc), index_(index) {}
    const Document* doc_ = nullptr;
    uint32_t index_ = 0;
};

struct Member {
    std::string_view key;
    Value value;
};

// What a value is, in the words of the configuration's messages ("a text", "a list", ...).
const char* TypeName(Value v);
// The value as the JSON library's tree, for records read by the configuration's rules.
Json ToJson(Value v);
// A null, boolean or number as the library's value; a text, list or object as an empty one
// of its type, which is all a number's or a boolean's reader looks at before it fails.
Json ScalarJson(Value v);

class Document {
public:
    // Throws ConfigError(resource, "", ...) for text that is not one JSON value.
    Document(const std::string& text, const std::string& resource, int maxDepth);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Value Root() const { return Value(this, 0); }

private:
    friend class Value;
    friend class Value::ItemRange;
    friend class Value::MemberRange;
    friend Json ToJson(Value v);
    friend Json ScalarJson(Value v);

    struct Token {
        Kind kind = Kind::Null;
        bool boolean = false;
        bool hidden = false;  // a key named again later in its object
        uint32_t end = 0;     // one past the value's last token; a key's own index + 1
        uint32_t count = 0;   // items of a list, distinct members of an object
        uint32_t value = 0;   // a key's value: the one of its last occurrence
        union {
            struct {
                const char* data;
                uint32_t size;
            } text;
            uint64_t u;
            int64_t i;
            double d;
        };
        Token() : u(0) {}
    };

    class Parser;
    std::vector<Token> tokens_;
    std::deque<std::string> decoded_;  // the texts that had escapes, decoded
};

class Value::ItemRange {
public:
    class iterator {
    public:
        iterator(const Document* doc, uint32_t index) : doc_(doc), index_(index) {}
        Value operator*() const { return Value(doc_, index_); }
        iterator& operator++() {
            index_ = doc_->tokens_[index_].end;
            return *this;
        }
        bool operator!=(const iterator& o) const { return index_ != o.index_; }

    private:
        const Document* doc_;
        uint32_t index_;
    };
    iterator begin() const { return {doc_, first_}; }
    iterator end() const { return {doc_, last_}; }

private:
    friend class Value;
    ItemRange(const Document* doc, uint32_t first, uint32_t last) : doc_(doc), first_(first), last_(last) {}
    const Document* doc_;
    uint32_t first_, last_;
};

class Value::MemberRange {
public:
    class iterator {
    public:
        iterator(const Document* doc, uint32_t index, uint32_t last) : doc_(doc), index_(index), last_(last) {
            SkipHidden();
        }
        Member operator*() const {
            const Document::Token& key = doc_->tokens_[index_];
            return {std::string_view(key.text.data, key.text.size), Value(doc_, key.value)};
        }
        iterator& operator++() {
            index_ = doc_->tokens_[index_ + 1].end;
            SkipHidden();
            return *this;
        }
        bool operator!=(const iterator& o) const { return index_ != o.index_; }

    private:
        void SkipHidden() {
            while (index_ != last_ && doc_->tokens_[index_].hidden) index_ = doc_->tokens_[index_ + 1].end;
        }
        const Document* doc_;
        uint32_t index_, last_;
    };
    iterator begin() const { return {doc_, first_, last_}; }
    iterator end() const { return {doc_, last_, last_}; }

private:
    friend class Value;
    MemberRange(const Document* doc, uint32_t first, uint32_t last) : doc_(doc), first_(first), last_(last) {}
    const Document* doc_;
    uint32_t first_, last_;
};

inline Kind Value::kind() const { return doc_->tokens_[index_].kind; }
inline std::string_view Value::Text() const {
    const auto& t = doc_->tokens_[index_];
    return {t.text.data, t.text.size};
}
inline bool Value::Boolean() const { return doc_->tokens_[index_].boolean; }
inline uint64_t Value::Unsigned() const { return doc_->tokens_[index_].u; }
inline int64_t Value::Integer() const { return doc_->tokens_[index_].i; }
inline size_t Value::Size() const { return doc_->tokens_[index_].count; }
inline Value::ItemRange Value::Items() const { return {doc_, index_ + 1, doc_->tokens_[index_].end}; }
inline Value::MemberRange Value::Members() const { return {doc_, index_ + 1, doc_->tokens_[index_].end}; }

}  // namespace zaridid::SaveJson
