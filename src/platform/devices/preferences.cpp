/*
 * Keeps the values in memory beside a copy of what was last stored, and writes them out as a whole
 * when the two differ. While a batch is open, a save is just noted, and the batch's end carries it
 * out.
 */
#include "platform/devices/preferences.h"

#include <stdexcept>

#include "platform/saturate.h"

namespace clicker {

Preferences::Batch::Batch(Preferences& preferences) : preferences(preferences) {
    ++preferences.openBatches;
}

Preferences::Batch::~Batch() {
    // Must drop first, or Save would hold itself back again. With nested batches the inner end
    // passes the save on to the outer one.
    --preferences.openBatches;
    if (preferences.isSaveHeldBack) {
        preferences.Save();
    }
}

Preferences::Preferences(PreferenceStorage& storage, const Log& log)
    : storage(storage), log(log), values(storage.Load()), savedValues(values) {}

template <typename T>
T Preferences::Get(const std::string& key, const T& fallback) const {
    const auto entry = values.find(key);
    // A value of another kind gives a null pointer here, and so the fallback.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value != nullptr ? *value : fallback;
}

int32_t Preferences::GetInt(const std::string& key, int32_t fallback) const {
    return Saturate(Get<int64_t>(key, fallback));
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    return static_cast<float>(Get<double>(key, fallback));
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

void Preferences::Save() {
    isSaveHeldBack = openBatches > 0;
    if (isSaveHeldBack || values == savedValues) {
        return;
    }
    try {
        storage.Write(values);
        // Reached only if the write did not throw, so after a failure the values still differ and
        // the next save tries again.
        savedValues = values;
    } catch (const std::runtime_error& failure) {
        log.Error("Progress could not be saved, and is kept for the next save: {}", failure.what());
    }
}

}  // namespace clicker
