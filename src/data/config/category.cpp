/*
 * Fills a table from its text, one JSON record to a line, and answers lookups from the result.
 * `BeginInit` must run before the lookups, which only read `dict`.
 */
#include "data/config/category.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "core/errors.h"
#include "data/config/config_helper.h"
#include "data/packed_text.h"
#include "engine/base/quote.h"

namespace OrvModel {

void ACategory::BeginInit() {
    dict.clear();
    for (const std::string& line : PackedText::Split(ConfigHelper::GetText(std::string(Kind())), '\n')) {
        const std::string_view json = PackedText::Trim(line);
        // Skips blank lines, such as the one after a final line break.
        if (json.empty())
            continue;
        try {
            const ConfigPtr record = ParseRecord(json);
            // `emplace` keeps the earlier record when the id is taken. Throwing inside the `try`
            // nests this message under the one that quotes the line.
            if (!dict.emplace(record->Id, record).second) {
                throw FormatError(fmt::format("the {} table has id {} twice", Kind(), record->Id));
            }
        } catch (const std::exception&) {
            std::throw_with_nested(
                FormatError("parser json fail: " + engine::Bounded(line, engine::kLongestQuote)));
        }
    }
}

ConfigPtr ACategory::GetOne() const {
    if (dict.empty())
        throw InvalidOperationError(fmt::format("the {} table is empty", Kind()));
    return dict.front().second;
}

std::vector<ConfigPtr> ACategory::GetAll() const {
    std::vector<ConfigPtr> records;
    records.reserve(dict.size());
    // An ordered map iterates in order of insertion, which is the order of the lines.
    for (const auto& [id, record] : dict)
        records.push_back(record);
    return records;
}

ConfigPtr ACategory::TryGet(int type) const {
    const auto found = dict.find(type);
    return found == dict.end() ? nullptr : found->second;
}

}  // namespace OrvModel
