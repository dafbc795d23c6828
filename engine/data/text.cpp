/*
 * Text helpers that behave the same in every locale: splitting, trimming, replacing, number
 * parsing, escaping and UTF-8. They keep no state and work on bytes; only TakeCodePoint and
 * AppendCodePoint know about characters of several bytes. The number readers share one template,
 * which reports failure as an empty optional rather than by throwing.
 */
#include "engine/data/text.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>

namespace plume {
namespace {

// Accepts a number only if it fills the whole trimmed text: "12px" stops early and gives nothing,
// as does an empty text.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus, so one is dropped. "+-5" keeps its plus and therefore
    // fails, instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    // from_chars reads the range up to `end`, so the view needs no terminator.
    const auto [stop, error] =
        std::from_chars(text.data(), end, number);  // NOLINT(bugprone-suspicious-stringview-data-usage)
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator, even when empty: "a,b," gives "a", "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    // Without this, text of nothing but white space would make substr throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` is found at 0 forever, hence the test. Replaced text is not searched again:
    // "aaa" with "aa" turned into "a" gives "aa".
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Bytes of 0x80 and above are left alone, so UTF-8 survives.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto number = Parse<double>(text);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string NumberText(double value) {
    return fmt::format("{}", value);
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Works byte by byte, so U+00E9 becomes "%C3%A9". The cast matters where char is signed: a
        // byte above 0x7F would otherwise format as a negative number.
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string ToHex(std::string_view bytes) {
    std::string digits;
    for (const char byte : bytes) digits += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return digits;
}

// The text must not be empty. U+00E9 is C3 A9: the lead leaves 3, and 3 << 6 | 0x29 is 0xE9.
char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    constexpr std::array<char32_t, 4> kLeastWithFollowers = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF can only follow a lead, and leads above 0xF4 would pass U+10FFFF.
    if (lead < 0xC0 || lead > 0xF4) return kReplacement;

    const size_t followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t character = lead & (0x3FU >> followers);
    for (size_t i = 0; i < followers; ++i) {
        // The offending byte stays in the text, so the next call starts on it and no valid
        // character is swallowed.
        if (text.empty() || (static_cast<unsigned char>(text.front()) & 0xC0U) != 0x80) return kReplacement;
        character = character << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses a character written with more bytes than it needs: C0 80 decodes to 0, below the
    // 0x80 that one follower requires.
    return character < kLeastWithFollowers[followers] || character > 0x10FFFF || isSurrogate ? kReplacement : character;
}

// Expects a value up to 0x10FFFF and does not check it. U+20AC has two followers and gives E2 82
// AC.
void AppendCodePoint(std::string& text, char32_t character) {
    constexpr std::array<unsigned, 4> kLeadMarks = {0, 0xC0, 0xE0, 0xF0};
    const unsigned followers = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    text += static_cast<char>(kLeadMarks[followers] | character >> (6 * followers));
    for (unsigned left = followers; left-- > 0;) text += static_cast<char>(0x80U | (character >> (6 * left) & 0x3FU));
}

}  // namespace plume
