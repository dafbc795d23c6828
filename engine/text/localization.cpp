/*
 * Finds texts by key in JSON tables and fills in their placeholders. One shared `Texts` holds the
 * chosen language and reads each table at the first lookup that needs it. `SetLanguage` changes
 * the choice and has every label resolve its text again, while `Text::Resolve` does the lookup and
 * calls itself for the arguments.
 */
#include "engine/text/localization.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/scenes.h"
#include "engine/core/shared.h"
#include "engine/platform/assets.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/text/label.h"

namespace plume {
namespace localization {
namespace {

constexpr std::string_view kChosenLanguage = "language_code";
// `Find` recognises English by this address, so a `Language` must be an element of `kLanguages`
// and not a copy.
constexpr const Language& kEnglish = kLanguages[0];

using Table = std::map<std::string, std::string, std::less<>>;

Table ReadTable(const Language& language) {
    const std::string file = fmt::format("resources/texts/{}.json", language.isoCode);
    try {
        // A missing file parses as empty text, which throws just like damaged JSON. The empty
        // table returned then counts as loaded, so the error is not logged at every lookup.
        return nlohmann::json::parse(assets::Read(file).value_or("")).get<Table>();
    } catch (const nlohmann::json::exception& error) {
        log::Error("Cannot read {}: {}", file, error.what());
        return {};
    }
}

class Texts {
public:
    const Language& Current() const { return *language_; }

    void Choose(const Language& language) {
        language_ = &language;
        // The next `Find` reads the new table; pointers into the old one end here.
        chosen_.reset();
    }

    const std::string* Find(std::string_view key) {
        const std::string* text = language_ != &kEnglish ? Find(key, chosen_, *language_) : nullptr;
        return text != nullptr ? text : Find(key, english_, kEnglish);
    }

    Signal<> onChanged;

private:
    static const std::string* Find(std::string_view key, std::optional<Table>& table, const Language& language) {
        if (!table) table = ReadTable(language);
        const auto found = table->find(key);
        return found != table->end() ? &found->second : nullptr;
    }

    const Language* language_ = &FindLanguage(prefs::GetString(kChosenLanguage, device::Language()));
    std::optional<Table> chosen_;
    std::optional<Table> english_;
};

}  // namespace

const Language& FindLanguage(std::string_view code) {
    for (const Language& language : kLanguages) {
        // Codes must match exactly: "CN" and "zh" find Chinese, while "zh-TW" gives English.
        if (language.code == code || language.isoCode == code) return language;
    }
    return kEnglish;
}

const Language& CurrentLanguage() {
    return Shared<Texts>().Current();
}

void SetLanguage(std::string_view code) {
    Shared<Texts>().Choose(FindLanguage(code));
    // Saves the code of the language found, so "zh" is stored as "CN" and an unknown code as "EN".
    prefs::SetString(kChosenLanguage, std::string(CurrentLanguage().code));
    for (Label* label : FindAllByType<Label>(Search::All)) label->Refresh();
    // Comes last, so listeners find the labels already changed.
    OnLanguageChanged().Emit();
}

Signal<>& OnLanguageChanged() {
    return Shared<Texts>().onChanged;
}

bool HasText(std::string_view key) {
    return Shared<Texts>().Find(key) != nullptr;
}

}  // namespace localization

std::string Text::Resolve() const {
    if (!isKey_) return value_;
    const std::string* pattern = Shared<localization::Texts>().Find(value_);
    if (pattern == nullptr) {
        log::Missing("text", value_);
        return value_;
    }
    std::string text;
    for (size_t i = 0; i < pattern->size(); ++i) {
        const std::string_view next = std::string_view(*pattern).substr(i, 3);
        const bool isPlaceholder = next.size() == 3 && next[0] == '{' && next[2] == '}';
        // Anything but a placeholder becomes the largest `size_t`, so one comparison also rejects
        // numbers without an argument: with two arguments, "{5}" is copied as it stands.
        if (const auto number = static_cast<size_t>(isPlaceholder ? next[1] - '0' : -1); number < arguments_.size()) {
            text += arguments_[number].Resolve();
            // The loop adds the third step. Inserted text is not searched, so a "{0}" inside an
            // argument stays.
            i += 2;
        } else {
            text += next[0];
        }
    }
    return text;
}

}  // namespace plume
