/*
 * Turns records into MessagePack arrays and back by walking each record's own list of fields.
 * Packing and unpacking share that walk, so a position means the same field in both directions.
 * Enums travel as integers, and lists and nested records as arrays. Other sources can link only
 * against the instantiations at the end, so a further record type needs its lines there.
 */
#include "game_services/transport/message_pack.h"

#define MSGPACK_NO_BOOST
// At -Og g++ 12 misreads the library's own operator new, which does call malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <msgpack/adaptor/bool.hpp>
#include <msgpack/adaptor/int.hpp>
#include <msgpack/adaptor/string.hpp>
#include <msgpack/object.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

#include "game_services/core/models.h"
#include "game_services/player/zuno_mail_box.h"

namespace plume::zuno {
namespace {

constexpr size_t kMaxDepth = 16;
/// Room for a batch of ten records.
constexpr size_t kUsualBytes = 4096;

// The stream behind the packer, which needs nothing of it but a `write` with this signature.
struct Bytes {
    void write(const char* data, size_t size) { text.append(data, size); }
    std::string text;
};
using Packer = msgpack::packer<Bytes>;

// The order of the visit is the layout of the bytes, so reordering a record's fields changes the
// format. Of a `MailBoxItem` only the `MailContent` part takes part; what its own list may add is
// neither written nor read.
template <class T>
void VisitPacked(T& record, auto visitField) {
    const auto visit = [&](std::string_view /*name*/, auto& field) { visitField(field); };
    if constexpr (std::is_same_v<T, MailBoxItem>) {
        record.MailContent::Fields(visit);
    } else {
        record.Fields(visit);
    }
}

template <class T>
void Pack(Packer& out, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        out.pack(static_cast<int>(value));
    } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        out.pack(value);
    } else if constexpr (json::List<T>) {
        // An empty parameter list becomes a nil, whereas other empty lists become an array of
        // length 0.
        if (std::is_same_v<T, std::vector<Parameter>> && value.empty()) {
            out.pack_nil();
            return;
        }
        out.pack_array(static_cast<uint32_t>(value.size()));
        for (const auto& element : value) Pack(out, element);
    } else {
        T& record = const_cast<T&>(value);  // one list serves reading and writing; these visitors only read
        // The length of an array precedes its elements, so one walk counts the fields and a second
        // writes them: three fields give a header for 3 and then three values.
        uint32_t count = 0;
        VisitPacked(record, [&](const auto& /*field*/) { ++count; });
        out.pack_array(count);
        VisitPacked(record, [&](const auto& field) { Pack(out, field); });
    }
}

const msgpack::object_array& AsArray(const msgpack::object& in) {
    if (in.type != msgpack::type::ARRAY) throw msgpack::type_error();
    return in.via.array;
}

template <class T>
void Unpack(const msgpack::object& in, T& value) {
    // A nil leaves the value as it was, which in a newly made record is its default.
    if (in.is_nil()) return;
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(in.as<int>());
    } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        in.convert(value);
    } else if constexpr (json::List<T>) {
        // The size comes from the bytes, but the limits set in `FromMessagePack` have already
        // bounded it.
        value.resize(AsArray(in).size);
        for (size_t i = 0; i < value.size(); ++i) Unpack(in.via.array.ptr[i], value[i]);
    } else {
        const msgpack::object_array& elements = AsArray(in);
        uint32_t next = 0;
        VisitPacked(value, [&](auto& field) {
            // With two elements for four fields, the first two are filled and the others left
            // alone; surplus elements are not looked at.
            if (next < elements.size) Unpack(elements.ptr[next++], field);
        });
    }
}

}  // namespace

template <class T>
std::string ToMessagePack(const T& record) {
    Bytes bytes;
    bytes.text.reserve(kUsualBytes);
    Packer out(bytes);
    Pack(out, record);
    // A member of a local variable is not moved implicitly on return, so without the move the text
    // would be copied.
    return std::move(bytes.text);
}

template <class T>
std::optional<T> FromMessagePack(std::string_view bytes) {
    // A header may claim billions of elements, but nothing holds more of them than there are bytes.
    const size_t most = bytes.size();
    const msgpack::unpack_limit limit(most, most, most, most, most, kMaxDepth);
    // The handle owns the storage of the parsed tree, so it has to live until `Unpack` is done.
    const msgpack::object_handle parsed = msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr, limit);
    if (parsed->is_nil()) return std::nullopt;
    T record;
    Unpack(parsed.get(), record);
    // What a login record says of the hardware is always about the device that holds it.
    if constexpr (std::is_same_v<T, LoginInfo>) {
        // Only these five fields survive from the bytes; the constructor sets up the rest anew.
        return LoginInfo(record.appId, record.deviceId, record.version, record.os, record.pkName);
    }
    return record;
}

template std::string ToMessagePack(const LoginInfo&);
template std::string ToMessagePack(const LoginResponse&);
template std::string ToMessagePack(const std::vector<EventItem>&);
template std::string ToMessagePack(const std::vector<MailBoxItem>&);
template std::optional<LoginInfo> FromMessagePack(std::string_view);
template std::optional<LoginResponse> FromMessagePack(std::string_view);
template std::optional<std::vector<EventItem>> FromMessagePack(std::string_view);
template std::optional<std::vector<MailBoxItem>> FromMessagePack(std::string_view);

}  // namespace plume::zuno
