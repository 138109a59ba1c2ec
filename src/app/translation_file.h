// Reads a translation table from its JSON file.
#pragma once

#include "desktop/assets.h"
#include "localization/localization_data.h"

namespace clicker {

// The language is one like "en". Throws an AssetError for a file that is missing or malformed.
void LoadTranslationFile(const Assets& assets, const std::string& language, LocalizationData& table);

}  // namespace clicker
