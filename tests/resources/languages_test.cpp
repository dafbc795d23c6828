/*
 * Checks the language tables against English and against the fonts, then switches the language in
 * a running app. The first test reads the JSON tables through TableOf, takes the first language as
 * the reference, compares keys and placeholders, and looks up the characters used in the fonts.
 * The second changes the language while labels exist and reads the choice back after a restart.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/data/record.h"
#include "engine/platform/assets.h"
#include "engine/text/glyphs.h"
#include "tests/support/app_test.h"
#include "widgets/basics.h"

namespace plume {
namespace {

using Table = std::map<std::string, std::string>;
using Languages = EngineTest;

Table TableOf(const Language& language) {
    return FromJson<Table>(assets::Read(fmt::format("resources/texts/{}.json", language.isoCode)).value_or("{}"));
}

/// Every "{0}" and colour tag, whatever their order.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    // A token runs from its opening sign up to, not including, the closing one: "<b>{0}</b>"
    // yields "<b", "{0" and "</b". Repeats count, as the result is a multiset.
    for (size_t at = text.find_first_of("{<"); at != std::string::npos; at = text.find_first_of("{<", at + 1)) {
        found.insert(text.substr(at, text.find_first_of("}>", at) - at));
    }
    return found;
}

TEST_F(Languages, EachHasEveryKeyWithTheSamePlaceholdersAndTheFontsHaveEveryCharacter) {
    const Table english = TableOf(localization::kLanguages[0]);
    for (const Language& language : localization::kLanguages) {
        const Table table = TableOf(language);
        std::string everything(language.name);
        EXPECT_EQ(table.size(), english.size()) << language.code;
        for (const auto& [key, original] : english) {
            const auto text = table.find(key);
            // Stops the test because text is dereferenced next. With equal sizes, finding all
            // English keys also rules out extra ones.
            ASSERT_NE(text, table.end()) << language.code << " lacks " << key;
            EXPECT_EQ(Placeholders(text->second), Placeholders(original)) << language.code << " " << key;
            everything += text->second;
        }
        const std::u32string characters = DecodeUtf8(everything);
        for (const char32_t character : std::set(characters.begin(), characters.end())) {
            EXPECT_TRUE(character == '\n' || glyphs::Exists(character))
                << fmt::format("{} needs U+{:04X}", language.code, static_cast<unsigned>(character));
        }
    }
}

TEST_F(Languages, AChoiceChangesOpenLabelsAtOnceAndIsRemembered) {
    // The argument is itself localized, so both the row's text and the item name inside it must
    // change.
    const auto shown = ui::AddLabel(Scene(), Localized("txt_collection_row", Localized("name_7_1_1"), 2, 5));
    const auto hidden = ui::AddLabel(Scene(), Localized("txt_cancel")).Hidden();
    localization::SetLanguage("DE");
    EXPECT_EQ(shown->GetText(), "Ei (2/5)");
    EXPECT_EQ(hidden->GetText(), "Abbrechen");
    Restart();
    EXPECT_EQ(Translate("txt_cancel"), "Abbrechen");
}

}  // namespace
}  // namespace plume
