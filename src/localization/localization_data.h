// The translation table of one language, as it was authored.
#pragma once

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/ref.h"

namespace clicker {

struct TranslationEntry {
    std::string key;
    std::string value;
};

// What stands on screen in place of a text that no row holds.
std::string MissingKeyText(const std::string& key);

class LocalizationData final : public Referent {
public:
    std::string languageName;
    std::vector<TranslationEntry> entries;

    // The first row with the key counts.
    std::string GetTranslation(const std::string& key, const Log& log) const;
};

}  // namespace clicker
