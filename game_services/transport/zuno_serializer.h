#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/data/record.h"
#include "game_services/core/models.h"
#include "game_services/transport/message_pack.h"

namespace plume::zuno {

/// The decoded body of a successful reply.
template <class T>
struct Reply {
    /// Nothing when the body was empty, or did not decode.
    std::optional<T> value;
    /// Why it did not decode.
    std::string error;

    /// Throws when there is no value, which the transport reports as status 500.
    const T& Required() const {
        if (!value) throw std::runtime_error(error.empty() ? "The reply is empty" : error);
        return *value;
    }
    /// Accepts an empty body, and throws for one that did not decode.
    const std::optional<T>& Optional() const {
        if (!error.empty()) throw std::runtime_error(error);
        return value;
    }
};

/// Decodes a reply in the way its type calls for: a text as it is, the login reply as MessagePack, all else as JSON.
class ZunoSerializer {
public:
    template <class T>
    static Reply<T> Deserialize(const std::string& buffer) {
        try {
            if constexpr (std::is_same_v<T, std::string>) {
                return {AsText(buffer)};
            } else if constexpr (std::is_same_v<T, LoginResponse>) {
                return {FromMessagePack<T>(buffer)};
            } else {
                return {buffer.empty() ? std::nullopt : FromJson<std::optional<T>>(buffer)};
            }
        } catch (const std::exception& error) {
            LogFailure(typeid(T), error);
            return {.error = error.what()};
        }
    }

private:
    /// Empty when the bytes are no UTF-8.
    static std::string AsText(const std::string& bytes);
    static void LogFailure(const std::type_info& type, const std::exception& error);
};

}  // namespace plume::zuno
