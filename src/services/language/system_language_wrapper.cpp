/*
 * Translates the device's locale code into one of the codes that the text table has columns for.
 * The lists are searched from the top, and the first that contains the code decides. A code in
 * none of them gives the fallback.
 */
#include "services/language/system_language_wrapper.h"

#include <algorithm>
#include <array>

#include "data/packed_text.h"
#include "engine/device/device.h"

namespace OrvModel::SystemLanguageWrapper {
namespace {

struct LanguageCodes {
    // The result for the whole line; it has to match a column code in `LanguageComponent`.
    std::string_view table;
    /// The device's codes that mean it, separated by spaces.
    std::string_view device;
};

constexpr std::string_view kFallback = "en";

// English needs no line, since every other code gives it too.
constexpr auto kLanguages = std::to_array<LanguageCodes>({
    {"es",
     "es es_AR es_BO es_CL es_CO es_CR es_DO es_EC es_EE es_ES es_ES_EURO es_GT es_HN es_MX es_PA es_PE "
     "es_PR "
     "es_PY es_UY es_VE"},
    {"de", "de de_AT de_AT_EURO de_CH de_DE de_DE_EURO de_LU de_LU_EURO"},
    {"fr", "fr fr_FR fr_FR_EURO fr_LU fr_LU_EURO"},
    {"it", "it it_CH it_IT it_IT_EURO"},
    {"pt", "pt pt_BR pt_PT pt_PT_EURO"},
    {"ar",
     "ar ar_AE ar_BH ar_DZ ar_EG ar_IQ ar_JO ar_KW ar_LB ar_LY ar_MA ar_OM ar_QA ar_SA ar_SD ar_SY ar_TN "
     "ar_YE"},
    {"ru", "ru ru_RU"},
    {"ja", "ja ja_JP"},
    {"pl", "pl pl_PL"},
    {"tr", "tr tr_TR"},
    {"iw", "iw iw_IL"},
    {"ko_KR", "ko_KR"},
    {"zh", "zh zh-Hans-CN"},
    {"zh_TW", "zh-Hans-HK zh-Hans-MO zh-Hans-TW"},
});

}  // namespace

const engine::Device& CurrentActivity() {
    return engine::GetDevice();
}

std::string_view GetSystemLanguage() {
    const std::string code = CurrentActivity().LocaleLanguage().value_or("");
    for (const LanguageCodes& language : kLanguages) {
        // Whole codes are compared, not their beginnings: pt_BR is listed and gives "pt", but
        // de_LI is not and ends up as "en". A new region therefore needs an entry of its own.
        if (std::ranges::count(PackedText::Split(language.device, ' '), code) > 0) {
            // The view points into a string literal, so it stays valid after the return, unlike
            // one into the local `code`.
            return language.table;
        }
    }
    return kFallback;
}

}  // namespace OrvModel::SystemLanguageWrapper
