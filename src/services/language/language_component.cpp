/*
 * Finds a text in two steps: the row by its number, then the column whose code equals the one from
 * `SystemLanguageWrapper`.
 */
#include "services/language/language_component.h"

#include <algorithm>
#include <array>

#include "data/config/config.h"
#include "services/language/system_language_wrapper.h"

namespace OrvModel {
namespace {

struct Column {
    std::string_view code;
    // A pointer to member, which names a field of the row without needing a row.
    std::string Language::*text;
};

// The codes must be spelled as in the `table` entries and the fallback of `SystemLanguageWrapper`;
// one without a column here yields an empty text.
constexpr auto kColumns = std::to_array<Column>({
    {"zh", &Language::Zh},
    {"zh_TW", &Language::Zh_TW},
    {"en", &Language::En},
    {"de", &Language::De},
    {"ko_KR", &Language::Ko_KR},
    {"tr", &Language::Tr},
    {"ja", &Language::Ja},
    {"pl", &Language::Pl},
    {"fr", &Language::Fr},
    {"it", &Language::It},
    {"es", &Language::Es},
    {"ar", &Language::Ar},
    {"pt", &Language::Pt},
    {"iw", &Language::Iw},
    {"ru", &Language::Ru},
});

}  // namespace

std::string LanguageComponent::GetLanguage(int id) const {
    const Record<Language> row = GetConfig<Language>(id);
    if (!row) {
        return {};
    }
    const auto column =
        std::ranges::find(kColumns, SystemLanguageWrapper::GetSystemLanguage(), &Column::code);
    // `->` binds before `.*`, so for "de" this reads the row's `De` field.
    return column == kColumns.end() ? std::string() : (*row).*column->text;
}

}  // namespace OrvModel
