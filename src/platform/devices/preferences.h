// The key/value store that holds all of the player's progress.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "platform/log.h"

namespace clicker {

// The empty alternative stands for a stored value of no kind that the game writes.
using PreferenceValue = std::variant<std::monostate, int64_t, double, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue>;

// Where the values last between runs. Both operations throw std::runtime_error when they fail.
class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;

    virtual PreferenceValues Load() = 0;
    // Replaces all stored values durably, or none.
    virtual void Write(const PreferenceValues& values) = 0;
};

// Works in memory; only Save reaches the storage. A value of the wrong kind reads as the default.
class Preferences {
public:
    // Holds saves back until its end, so that one action of the player is stored whole or not at all.
    class Batch {
    public:
        explicit Batch(Preferences& preferences);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Preferences& preferences;
    };

    Preferences(PreferenceStorage& storage, const Log& log);

    const PreferenceValues& Values() const { return values; }
    bool HasKey(const std::string& key) const { return values.contains(key); }
    int32_t GetInt(const std::string& key, int32_t fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, int32_t value) { values[key] = int64_t{value}; }
    void SetFloat(const std::string& key, float value) { values[key] = double{value}; }
    void SetString(const std::string& key, const std::string& value) { values[key] = value; }
    void DeleteAll() { values.clear(); }

    // A failure is logged and loses nothing: the next save writes everything again.
    void Save();

private:
    template <typename T>
    T Get(const std::string& key, const T& fallback) const;

    PreferenceStorage& storage;
    const Log& log;
    PreferenceValues values;
    PreferenceValues savedValues;
    int openBatches = 0;
    bool isSaveHeldBack = false;
};

}  // namespace clicker
