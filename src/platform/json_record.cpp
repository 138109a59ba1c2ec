/*
 * Sorts the members of one JSON object into 32-bit integers, strings and a marker for the rest,
 * for Read to match against the type of a field.
 */
#include "platform/json_record.h"

#include <nlohmann/json.hpp>

namespace clicker {
namespace {

// A double holds each 32-bit integer exactly, so the range test is exact at both ends. Without it,
// get would silently narrow a larger number.
bool IsInt32(const nlohmann::json& value) {
    return value.is_number_integer() && value.get<double>() >= INT32_MIN && value.get<double>() <= INT32_MAX;
}

}  // namespace

std::optional<JsonRecord> JsonRecord::Parse(std::string_view text) {
    const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) {
        return std::nullopt;
    }
    JsonRecord record;
    for (const auto& [name, value] : document.items()) {
        if (IsInt32(value)) {
            record.members[name] = value.get<int32_t>();
        } else if (value.is_string()) {
            record.members[name] = value.get<std::string>();
        } else if (!value.is_null()) {
            // The marker makes Read return false, whereas a null is left out and so reads like a
            // missing member.
            record.members[name] = FitsNoField{};
        }
    }
    return record;
}

}  // namespace clicker
