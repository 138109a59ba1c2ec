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

    // Both move a damaged file aside and replace it, and throw for one that is merely locked or unreadable.
    PreferenceValues Load() override;
    void Write(const PreferenceValues& values) override;

    // A failure is logged, and leaves the earlier copy.
    void RefreshLastGoodCopy(const PreferenceValues& values) const;

    Recovery RecoveryAtLoad() const { return recovery; }

private:
    std::optional<PreferenceValues> ReadLastGoodCopy() const;
    PreferenceValues Recover(const std::string& fault);

    std::filesystem::path file;
    std::filesystem::path lastGoodCopy;
    const Log& log;
    Recovery recovery = Recovery::NotNeeded;
};

}  // namespace clicker
