/*
 * Converts stamps to dates, splits a countdown into hours, minutes and seconds, and scrambles text
 * with a repeating key. The parts of a countdown belong together: 3725 seconds give 1, 2 and 5.
 */
#include "game_services/utils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "engine/data/text.h"

namespace plume::zuno::Utils {
namespace {

constexpr char32_t kFirstOfTwoUnits = 0x10000;

// Casting a float beyond the range of `int` is undefined, so such values give `INT_MIN`, and so
// does NaN, for which the comparison is false.
int Truncated(float value) {
    return std::abs(value) < 0x1p31F ? static_cast<int>(value) : INT_MIN;
}

bool IsAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

}  // namespace

DateTime ConvertFromUnixTime(double stamp) {
    const auto date = DateTime::FromStamp(stamp);
    if (!date) throw std::out_of_range("the stamp lies beyond the calendar");
    return *date;
}

int GetHours(float seconds) {
    return Truncated(seconds / 3600);
}

int GetMinutes(float seconds) {
    return Truncated(std::fmod(seconds / 60, 60.0F));
}

int GetSeconds(float seconds) {
    return Truncated(std::fmod(seconds, 60.0F));
}

std::string XOROperator(std::string_view input, std::string_view key) {
    if (key.empty() || !std::ranges::all_of(key, IsAscii)) throw std::invalid_argument("the key must be ASCII text");
    size_t position = 0;
    const auto nextKeyUnit = [&] {
        if (position == key.size()) position = 0;
        return key[position++];
    };

    std::string output;
    output.reserve(input.size());
    while (!input.empty()) {
        // Two ASCII values XOR to another ASCII value, so one byte stays one byte: 'A' with the
        // key unit 'B' gives 0x03.
        if (IsAscii(input.front())) {
            output += static_cast<char>(input.front() ^ nextKeyUnit());
            input.remove_prefix(1);
            continue;
        }
        char32_t character = TakeCodePoint(input);
        // A character from U+10000 up is two UTF-16 units and uses two key units, one here and one
        // below. U+1F600 with the key "ab" has the distance 0xF600, which becomes 0x17200, then
        // U+27200 and finally U+27262.
        if (character >= kFirstOfTwoUnits) {
            // The first unit of a pair carries bits 10 and up of the character's distance from U+10000.
            character =
                ((character - kFirstOfTwoUnits) ^ static_cast<char32_t>(nextKeyUnit()) << 10U) + kFirstOfTwoUnits;
        }
        AppendCodePoint(output, character ^ static_cast<char32_t>(nextKeyUnit()));
    }
    return output;
}

}  // namespace plume::zuno::Utils
