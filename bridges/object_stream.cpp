/*
 * Wraps a text in a fixed opening, a length of variable size and an end byte, and unwraps it
 * again. Both directions share the constants below, so a change to one of them makes streams
 * already written unreadable.
 */
#include "bridges/object_stream.h"

#include <stdexcept>

namespace plume::object_stream {
namespace {

using namespace std::string_view_literals;

/// The stream header (root object 1, no header object, version 1.0), then the start of string object 1.
constexpr std::string_view kOpening =
    "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"
    "\x06\x01\x00\x00\x00"sv;
constexpr char kEndRecord = 0x0B;

// The text's length comes in groups of seven bits, lowest first.
constexpr unsigned kGroupBits = 7;
constexpr unsigned kMoreFollows = 0x80;
// Five groups carry 35 bits, enough for any 32-bit length.
constexpr unsigned kMaxGroups = 5;

size_t TakeLength(std::string_view& stream) {
    size_t length = 0;
    for (unsigned group = 0; group < kMaxGroups && !stream.empty(); ++group) {
        const auto byte = static_cast<unsigned char>(stream.front());
        stream.remove_prefix(1);
        // The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
        length |= size_t{byte & ~kMoreFollows} << (group * kGroupBits);
        if (byte < kMoreFollows) return length;
    }
    // Reached when the input ends early or the fifth byte still announces another.
    throw std::runtime_error("the text's length is malformed");
}

}  // namespace

std::string Encode(std::string_view text) {
    std::string stream(kOpening);
    size_t length = text.size();
    // The cast keeps the low eight bits: 300 writes 0xAC, and 2 remains for the last byte.
    for (; length >= kMoreFollows; length >>= kGroupBits) stream += static_cast<char>(length | kMoreFollows);
    stream += static_cast<char>(length);
    return stream.append(text) + kEndRecord;
}

std::string Decode(std::string_view stream) {
    if (!stream.starts_with(kOpening)) throw std::runtime_error("the stream does not hold a text");
    stream.remove_prefix(kOpening.size());
    const size_t length = TakeLength(stream);
    // Equality fails too, because the end byte must follow the text.
    if (length >= stream.size() || stream[length] != kEndRecord) throw std::runtime_error("the stream is cut short");
    return std::string(stream.substr(0, length));
}

}  // namespace plume::object_stream
