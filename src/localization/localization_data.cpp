/*
 * Searches the rows in order for a key; when none matches, it logs a warning and returns a visible
 * marker with the key instead of failing.
 */
#include "localization/localization_data.h"

#include <algorithm>

namespace clicker {

std::string MissingKeyText(const std::string& key) {
    return "MISSING KEY: " + key;
}

std::string LocalizationData::GetTranslation(const std::string& key, const Log& log) const {
    const auto entry = std::ranges::find(entries, key, &TranslationEntry::key);
    if (entry == entries.end()) {
        log.Warning("Translation key '{}' not found for language '{}'!", key, languageName);
        return MissingKeyText(key);
    }
    return entry->value;
}

}  // namespace clicker
