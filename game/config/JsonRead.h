// JsonRead.h — how every configuration record is read from its JSON text, in one place.
//
//   const FieldTable<RangedValue>& RangedValue::JsonFields() {
//       static const FieldTable<RangedValue> t{{"min", &RangedValue::min}, {"max", &RangedValue::max}};
//       return t;
//   }
//   auto data = LoadJsonData<GameplayData>("Data/Gameplay", false);   // throws ConfigError
//
// A record lists its file members in a FieldTable; ReadValue walks the JSON object in
// document order and fills the member whose name matches without regard to case (so for a
// member given twice, the later one wins). Members the table lacks are ignored, members the
// file lacks keep the constructor's value, and a JSON null reads as absent for texts, lists
// and objects. When the whole object has been read, the record's AfterRead(ctx) runs, so
// inner records finish before their owner. Numbers, booleans and texts must have their own
// JSON type: a text where a number belongs is an error, never a conversion. Enumerations
// are their numbers. Every failure is a ConfigError naming the resource and the member path.
//
// It does not write JSON: writers fill the text mirrors (BeforeWrite) and build documents
// themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/config/ConfigError.h"
#include "game/config/JsonFwd.h"
#include "game/numbers/BigInt.h"

namespace zaridid {

class IReward;

// Document order matters: of two spellings of one member, the later one is applied.
using Json = nlohmann::ordered_json;

class ReadContext {
public:
    explicit ReadContext(std::string resource, bool useConverter = false)
        : resource_(std::move(resource)), useConverter_(useConverter) {}

    const std::string& Resource() const { return resource_; }
    // Whether lists declared as IReward are placed by the reward-type rule.
    bool UseConverter() const { return useConverter_; }
    // The member being read, as "manufactures[3].price[0]".
    std::string Path() const;

    [[noreturn]] void Fail(const std::string& message) const;
    // The same for a member of the record being read (AfterRead steps name their text).
    [[noreturn]] void FailAt(std::string_view member, const std::string& message) const;
    // Parses the decimal text of an amount; a bad text fails naming `member`.
    BigInt ParseAmount(const std::string& text, std::string_view member) const;

    // Adds a path segment for as long as it lives. A member name is kept as a view: it must
    // outlive the scope (the document's keys and literals do). Nothing is formatted unless
    // a read fails, so reading a large file allocates no paths.
    class Scope {
    public:
        Scope(ReadContext& ctx, std::string_view member) : ctx_(ctx) { ctx_.segments_.push_back({member, 0, false}); }
        Scope(ReadContext& ctx, size_t index) : ctx_(ctx) { ctx_.segments_.push_back({{}, index, true}); }
        ~Scope() { ctx_.segments_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& ctx_;
    };
    Scope Member(std::string_view name) { return Scope(*this, name); }
    Scope Index(size_t i) { return Scope(*this, i); }

private:
    struct Segment {
        std::string_view member;
        size_t index;
        bool isIndex;
    };
    std::string resource_;
    bool useConverter_;
    std::vector<Segment> segments_;
};

// Describes a JSON value's type for messages ("string", "number", ...).
const char* JsonTypeName(const Json& j);
// Case-insensitive comparison of ASCII member names.
bool SameMemberName(std::string_view a, std::string_view b);

// ---- value readers; the record and list readers below build on these ----
void ReadValue(const Json& j, int32_t& out, ReadContext& ctx);
void ReadValue(const Json& j, int64_t& out, ReadContext& ctx);
void ReadValue(const Json& j, float& out, ReadContext& ctx);
void ReadValue(const Json& j, double& out, ReadContext& ctx);
void ReadValue(const Json& j, bool& out, ReadContext& ctx);
void ReadValue(const Json& j, std::string& out, ReadContext& ctx);
// A reward of a list declared as IReward: placed by the reward-type rule when the context
// allows it (JsonKnownTypeConverter.cpp), otherwise an error, as an interface has no instance.
void ReadValue(const Json& j, std::shared_ptr<IReward>& out, ReadContext& ctx);

int64_t ReadEnumNumber(const Json& j, ReadContext& ctx);

template <class E>
    requires std::is_enum_v<E>
void ReadValue(const Json& j, E& out, ReadContext& ctx) {
    out = static_cast<E>(ReadEnumNumber(j, ctx));
}

template <class T>
void ReadValue(const Json& j, std::vector<T>& out, ReadContext& ctx);

template <class T>
concept JsonRecord = requires { T::JsonFields(); };

template <JsonRecord T>
void ReadValue(const Json& j, T& out, ReadContext& ctx);

// One member of a record's file form: its name and how it is read into the record.
template <class T>
struct Field {
    using Reader = std::function<void(const Json&, T&, ReadContext&)>;

    // A plain member, possibly of a base class of T.
    template <class M, class Owner>
        requires std::is_base_of_v<Owner, T>
    Field(const char* n, M Owner::*member)
        : name(n), read([member](const Json& j, T& obj, ReadContext& ctx) { ReadValue(j, obj.*member, ctx); }) {}
    // A member reached through a setter or with a rule of its own.
    Field(const char* n, Reader r) : name(n), read(std::move(r)) {}

    const char* name;
    Reader read;
};

template <class T>
struct FieldTable {
    FieldTable(std::initializer_list<Field<T>> f) : fields(f) {}
    // Builds a derived record's table from its base's table and its own members.
    template <class Base>
    FieldTable(const FieldTable<Base>& base, std::initializer_list<Field<T>> own) {
        for (const auto& f : base.fields)
            fields.push_back(Field<T>(f.name, [r = f.read](const Json& j, T& obj, ReadContext& ctx) { r(j, obj, ctx); }));
        fields.insert(fields.end(), own);
    }

    const Field<T>* Find(std::string_view key) const {
        for (const auto& f : fields)
            if (SameMemberName(f.name, key)) return &f;
        return nullptr;
    }

    std::vector<Field<T>> fields;
};

template <class T>
void ReadValue(const Json& j, std::vector<T>& out, ReadContext& ctx) {
    if (j.is_null()) return;
    if (!j.is_array()) ctx.Fail(std::string("expected a list, got ") + JsonTypeName(j));
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx.Index(i);
        ReadValue(j[i], out[i], ctx);
    }
}

template <JsonRecord T>
void ReadValue(const Json& j, T& out, ReadContext& ctx) {
    if (j.is_null()) return;
    if (!j.is_object()) ctx.Fail(std::string("expected an object, got ") + JsonTypeName(j));
    const FieldTable<T>& table = T::JsonFields();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const Field<T>* field = table.Find(it.key());
        if (!field) continue;
        auto scope = ctx.Member(it.key());
        field->read(it.value(), out, ctx);
    }
    if constexpr (requires { out.AfterRead(ctx); }) out.AfterRead(ctx);
}

// Parses a whole document; malformed or too deeply nested text is a ConfigError.
Json ParseJsonDocument(const std::string& text, const std::string& resource);

// Reads a record from a document's text; the document must be one JSON object.
template <JsonRecord T>
void ReadJsonText(const std::string& text, const std::string& resource, bool useConverter, T& out) {
    Json doc = ParseJsonDocument(text, resource);
    ReadContext ctx(resource, useConverter);
    if (!doc.is_object()) ctx.Fail(std::string("expected a JSON object, got ") + JsonTypeName(doc));
    ReadValue(doc, out, ctx);
}

// The text of a resource; a missing one is a ConfigError.
std::string LoadResourceText(const std::string& path);

// Reads the text resource at `path` into a T; with `useConverter` the reward-type rule
// places the rewards of lists declared as IReward.
template <JsonRecord T>
T LoadJsonData(const std::string& path, bool useConverter) {
    T out{};
    ReadJsonText(LoadResourceText(path), path, useConverter, out);
    return out;
}

}  // namespace zaridid
