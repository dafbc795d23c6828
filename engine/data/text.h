#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plume {

/// Empty pieces are kept, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Without the white space at either end.
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string ToLower(std::string_view text);

/// The whole text as a decimal number, whatever the locale; nothing when it is none, or too large.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// The shortest digits that `ParseDouble` reads back as `value`.
std::string NumberText(double value);

/// Fit for a path segment or a query value: all but letters, digits and "-._~" is escaped.
std::string PercentEncode(std::string_view text);
/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// Takes the first character off a UTF-8 text that is not empty. A byte that starts none reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t character);

}  // namespace plume
