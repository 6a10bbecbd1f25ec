#include "core/helpers/util.h"

#include <charconv>
#include <ranges>

#include <boost/algorithm/string/trim.hpp>

#include "engine/device/preferences.h"

namespace OrvModel::Util {
namespace {

/// White space around the number and a plus sign are allowed.
int ParseOrZero(std::string text) {
    boost::trim(text, std::locale::classic());
    const bool hasPlus = text.starts_with('+') && !text.starts_with("+-");
    const char* end = text.data() + text.size();
    int number = 0;
    return std::from_chars(text.data() + (hasPlus ? 1 : 0), end, number).ptr == end ? number : 0;
}

}  // namespace

std::string PrefsGetString(std::string_view key, std::string defaultStr) {
    return engine::GetPreferences().GetString(key, std::move(defaultStr));
}

void PrefsSetString(std::string_view key, std::string value) {
    engine::GetPreferences().SetString(key, std::move(value));
    engine::GetPreferences().Save();
}

std::vector<std::string> StrToStrList(std::string_view str, char separator) {
    std::vector<std::string> parts;
    for (const auto part : std::views::split(str, separator)) {
        parts.emplace_back(part.begin(), part.end());
    }
    return parts;
}

std::vector<int> StrToIntList(std::string_view str, char separator) {
    std::vector<int> numbers;
    for (std::string& part : StrToStrList(str, separator)) {
        numbers.push_back(ParseOrZero(std::move(part)));
    }
    return numbers;
}

}  // namespace OrvModel::Util
