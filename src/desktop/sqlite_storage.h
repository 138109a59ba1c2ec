// The preferences in an SQLite file, with a last good copy to fall back on.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/devices/preferences.h"

namespace clicker {

enum class Recovery { NotNeeded, FromLastGoodCopy, FromDefaults };

// Holds no connection between operations, so a disk that was full or read-only for a while needs no reopening.
class SqliteStorage final : public PreferenceStorage {
public:
    SqliteStorage(std::filesystem::path file, const Log& log);

    // Moves a damaged file aside and replaces it. Throws for one that is merely locked or unreadable.
    PreferenceValues Load() override;
    void Write(const PreferenceValues& values) override;

    Recovery RecoveryAtLoad() const { return recovery; }

private:
    void RefreshLastGoodCopy(const PreferenceValues& values) const;
    std::optional<PreferenceValues> ReadLastGoodCopy() const;
    PreferenceValues Recover(const std::string& damage);

    std::filesystem::path file;
    std::filesystem::path lastGoodCopy;
    const Log& log;
    Recovery recovery = Recovery::NotNeeded;
};

}  // namespace clicker
