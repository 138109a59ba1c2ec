/*
 * Parses one language's JSON into the caller's table, appending to its entries in file order
 * rather than replacing them.
 */
#include "app/translation_file.h"

#include <nlohmann/json.hpp>

namespace clicker {

void LoadTranslationFile(const Assets& assets, const std::string& language, LocalizationData& table) {
    const std::string name = "translations/" + language + ".json";
    try {
        const auto document = nlohmann::json::parse(assets.Read(name));
        document.at("languageName").get_to(table.languageName);
        for (const auto& row : document.at("entries")) {
            table.entries.push_back({row.at("key").get<std::string>(), row.at("value").get<std::string>()});
        }
    } catch (const nlohmann::json::exception& failure) {
        // Bad syntax and absent or wrongly typed fields surface as an AssetError; rows read before
        // the failure stay in the table.
        throw AssetError(assets.PathOf(name), failure.what());
    }
}

}  // namespace clicker
