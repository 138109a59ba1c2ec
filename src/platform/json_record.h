// Reads the members of a small JSON object that came from outside.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace clicker {

class JsonRecord {
public:
    // Yields nothing unless the text is one JSON object.
    static std::optional<JsonRecord> Parse(std::string_view text);

    // Fills the field from the member of that name, and leaves it alone if there is none (or it is null).
    // Returns false if the member does not fit the field.
    template <typename T>
    bool Read(const std::string& name, T& field) const {
        const auto member = members.find(name);
        if (member == members.end()) {
            return true;
        }
        const T* value = std::get_if<T>(&member->second);
        if (value != nullptr) {
            field = *value;
        }
        return value != nullptr;
    }

private:
    struct FitsNoField {};

    std::map<std::string, std::variant<FitsNoField, int32_t, std::string>> members;
};

}  // namespace clicker
