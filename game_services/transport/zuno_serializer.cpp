/*
 * Lets a reply pass as text only if it is valid UTF-8, and logs replies that fail to decode.
 */
#include "game_services/transport/zuno_serializer.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/data/text.h"

namespace plume::zuno {

std::string ZunoSerializer::AsText(const std::string& bytes) {
    for (std::string_view rest = bytes; !rest.empty();) {
        // `TakeCodePoint` yields U+FFFD for malformed bytes, but also for a properly spelled
        // U+FFFD, so the spelling is checked before the character is consumed.
        const bool spellsReplacement = rest.starts_with("\uFFFD");
        if (TakeCodePoint(rest) == U'\uFFFD' && !spellsReplacement) return "";
    }
    return bytes;
}

void ZunoSerializer::LogFailure(const std::type_info& type, const std::exception& error) {
    // The demangled name comes from `malloc`, hence `free`; it is null if demangling fails, and
    // the raw name is logged.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    log::Error("Failed to ZunoSerializer Deserialize {} error: ${}", name ? name.get() : type.name(), error.what());
}

}  // namespace plume::zuno
