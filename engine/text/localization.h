#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/signal.h"

namespace plume {

struct Language {
    /// The game's own code: "EN", "CN".
    std::string_view code;
    /// The code that systems use, which also names its file in `resources/texts/`.
    std::string_view isoCode;
    /// In its own script.
    std::string_view name;
};

/// Texts by key. Only the chosen language is loaded; a key that it lacks falls back to English.
namespace localization {

inline constexpr std::array<Language, 12> kLanguages{{
    {"EN", "en", "English"},
    {"FR", "fr", "Français"},
    {"ID", "id", "Bahasa Indonesia"},
    {"DE", "de", "Deutsch"},
    {"ES", "es", "Español"},
    {"IT", "it", "Italiano"},
    {"CN", "zh", "简体中文"},
    {"KR", "ko", "한국어"},
    {"JP", "ja", "日本語"},
    {"RU", "ru", "Русский"},
    {"PT", "pt", "Português"},
    {"VN", "vi", "Tiếng Việt"},
}};

/// The language with either of its codes; English when there is none.
const Language& FindLanguage(std::string_view code);
const Language& CurrentLanguage();
/// Switches every label that shows a `Localized` text at once, and remembers the choice for the next launch.
void SetLanguage(std::string_view code);
Signal<>& OnLanguageChanged();

bool HasText(std::string_view key);

}  // namespace localization

/// What a label shows: a text as it stands, or a key that follows the language.
class Text {
public:
    // NOLINTBEGIN(google-explicit-constructor): any text can be shown
    Text() = default;
    Text(std::string literal) : value_(std::move(literal)) {}
    Text(std::string_view literal) : value_(literal) {}
    Text(const char* literal) : value_(literal) {}
    Text(int number) : value_(std::to_string(number)) {}
    // NOLINTEND(google-explicit-constructor)
    Text(std::string key, std::vector<Text> arguments)
        : value_(std::move(key)), arguments_(std::move(arguments)), isKey_(true) {}

    /// In the current language, with "{0}", "{1}" and so on filled in. A missing key is reported and reads as itself.
    std::string Resolve() const;
    bool operator==(const Text&) const = default;

private:
    std::string value_;
    std::vector<Text> arguments_;
    bool isKey_ = false;
};

/// The text of a key, for a label: `Localized("txt_player_level", level)`. Arguments are numbers, strings or texts.
template <class... Args>
Text Localized(std::string key, Args&&... arguments) {
    return Text(std::move(key), std::vector<Text>{Text(std::forward<Args>(arguments))...});
}

/// The same as a plain string, which does not follow a change of language.
template <class... Args>
std::string Translate(std::string key, Args&&... arguments) {
    return Localized(std::move(key), std::forward<Args>(arguments)...).Resolve();
}

}  // namespace plume
