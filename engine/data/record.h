#pragma once

#include <limits>
#include <type_traits>

#include "engine/data/json.h"

/// Lists a record's fields, once, at the end of its body. Their names are its JSON keys, in this order.
///
///     struct Collectible {
///         int id = 0;
///         int amount = 0;
///         PLUME_FIELDS(id, amount)
///     };
///
/// A field may be a number, boolean, enum, string, record or `RawJson`; a vector, string-keyed map, optional or
/// `shared_ptr` of those; or a type with `WriteJson(json::Writer&) const` and `ReadJson(json::Value)`. A record whose
/// keys are not its field names writes the list out: `void Fields(auto& visit) { visit("_id", id); }`.
#define PLUME_FIELDS(...)                                             \
    void Fields(auto& visit) {                                        \
        ::plume::json::VisitFields(visit, #__VA_ARGS__, __VA_ARGS__); \
    }

/// The same for a derived record; the fields of `Base` come first.
#define PLUME_FIELDS_AFTER(Base, ...)                                 \
    void Fields(auto& visit) {                                        \
        Base::Fields(visit);                                          \
        ::plume::json::VisitFields(visit, #__VA_ARGS__, __VA_ARGS__); \
    }

namespace plume::json {

/// Takes the first name off a list such as "id, amount".
inline std::string_view TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    while (!names.empty() && (names.front() == ',' || names.front() == ' ')) names.remove_prefix(1);
    return name;
}

void VisitFields(auto& visit, std::string_view names, auto&... fields) {
    (visit(TakeName(names), fields), ...);
}

template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept List = requires(T list) {
    list.emplace_back();
};
template <class T>
concept Optional = requires(T optional) {
    optional.has_value();
};
template <class T>
concept Pointer = requires {
    typename T::element_type;
};

template <class T>
void Write(Writer& out, const T& value) {
    if constexpr (requires { value.WriteJson(out); }) {
        value.WriteJson(out);
    } else if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        out.Integer(static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        out.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        out.Double(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        out.String(value);
    } else if constexpr (Optional<T> || Pointer<T>) {
        value ? Write(out, *value) : out.Null();
    } else if constexpr (List<T>) {
        out.BeginArray();
        for (const auto& element : value) Write(out, element);
        out.EndArray();
    } else {
        const auto member = [&out](std::string_view key, const auto& field) {
            out.Key(key);
            Write(out, field);
        };
        out.BeginObject();
        if constexpr (Map<T>) {
            for (const auto& [key, mapped] : value) member(key, mapped);
        } else {
            const_cast<T&>(value).Fields(member);  // one list serves reading and writing; this visitor only reads
        }
        out.EndObject();
    }
}

/// Fills `value` from `in`. A member that is missing or null leaves its field as it is; unknown ones are skipped.
template <class T>
void Read(Value in, T& value) {
    if constexpr (requires { value.ReadJson(in); }) {
        value.ReadJson(in);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = in.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Read(in, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        constexpr int64_t kMax = sizeof(T) < sizeof(int64_t) ? std::numeric_limits<T>::max() : INT64_MAX;
        value = static_cast<T>(in.AsInteger(std::numeric_limits<T>::min(), kMax));
    } else if constexpr (std::is_same_v<T, float>) {
        value = in.AsFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        value = in.AsDouble();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = in.AsString();
    } else if constexpr (Optional<T>) {
        value.reset();
        if (!in.IsNull()) Read(in, value.emplace());
    } else if constexpr (Pointer<T>) {
        value = std::make_shared<typename T::element_type>();
        Read(in, *value);
    } else if constexpr (List<T>) {
        value.clear();
        for (const Value& element : in.Elements()) Read(element, value.emplace_back());
    } else if constexpr (Map<T>) {
        value.clear();
        for (const auto& [key, member] : in.Members()) {
            if (!member.IsNull()) Read(member, value[key]);
        }
    } else {
        const auto field = [in](std::string_view key, auto& target) {
            const Value member = in.Member(key);
            try {
                if (!member.IsNull()) Read(member, target);
            } catch (const Error& error) {
                throw Error(std::string(key) + ": " + error.what());
            }
        };
        value.Fields(field);
    }
}

}  // namespace plume::json

namespace plume {

/// A field that holds any JSON value, as its text.
struct RawJson {
    std::string text = "null";

    void WriteJson(json::Writer& out) const { out.Raw(text); }
    void ReadJson(json::Value in) { text = in.Text(); }
};

template <class T>
std::string ToJson(const T& record) {
    json::Writer out;
    json::Write(out, record);
    return out.Take();
}

/// Throws `json::Error`, naming the field at fault, when the text is malformed or of another shape.
template <class T>
T FromJson(std::string_view text) {
    T record{};
    json::Read(json::Document(text).Root(), record);
    return record;
}

}  // namespace plume
