#include "data/config/table_error.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "resources/asset_path_util.h"

namespace OrvModel {
namespace {

/// The kinds of file that a text asset may be, in the order in which the assets look for them.
constexpr std::string_view kTextExtensions[] = {".jsonl", ".txt", ".bytes"};
constexpr std::string_view kTemplateExtension = ".json";

std::string ConfigTemplateFile() {
    return AssetPathUtil::GetNormalConfigPath("Config") + std::string(kTemplateExtension);
}

/// Each table's key and the asset path that the template gives for it. The template is read as the plain
/// text it is: once one of its files is missing, it no longer loads as a whole.
std::vector<std::pair<std::string, std::string>> ListedTables() {
    std::vector<std::pair<std::string, std::string>> tables;
    const std::optional<std::string> text = engine::GetAssets().Files().Read(ConfigTemplateFile());
    if (!text)
        return tables;
    const nlohmann::json config = nlohmann::json::parse(*text, nullptr, false);
    if (!config.is_object())
        return tables;
    const auto collector = config.find("ReferenceCollector");
    if (collector == config.end() || !collector->is_object() || !collector->contains("data") ||
        !(*collector)["data"].is_array())
        return tables;
    for (const nlohmann::json& entry : (*collector)["data"]) {
        if (entry.is_object() && entry.value("key", nlohmann::json()).is_string() &&
            entry.value("text", nlohmann::json()).is_string()) {
            tables.emplace_back(entry["key"].get<std::string>(), entry["text"].get<std::string>());
        }
    }
    return tables;
}

/// The name of the file that holds the text at `path`, if there is one.
std::optional<std::string> ExistingFile(const std::string& path) {
    for (const std::string_view extension : kTextExtensions) {
        std::string file = path + std::string(extension);
        if (engine::GetAssets().Files().Read(file))
            return file;
    }
    return std::nullopt;
}

std::string InAssetFolder(const std::string& file) {
    return engine::AssetFolder().empty() ? file : fmt::format("{}/{}", engine::AssetFolder(), file);
}

}  // namespace

TableError::TableError(std::string_view kind, const std::string& file, std::string_view problem)
    : std::runtime_error(fmt::format("the {} table ({}) {}", kind, file, problem)),
      kind_(kind),
      file_(file) {}

std::string TableFile(std::string_view kind) {
    for (const auto& [key, path] : ListedTables()) {
        if (key == kind)
            return InAssetFolder(ExistingFile(path).value_or(path + std::string(kTextExtensions[0])));
    }
    return InAssetFolder(ConfigTemplateFile());
}

TableError UnreadableTable(std::string_view kind) {
    for (const auto& [key, path] : ListedTables()) {
        if (!ExistingFile(path)) {
            return TableError(key, InAssetFolder(path + std::string(kTextExtensions[0])), "is missing");
        }
    }
    return TableError(kind, TableFile(kind), "cannot be read");
}

}  // namespace OrvModel
