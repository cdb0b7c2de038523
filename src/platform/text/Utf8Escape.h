#pragma once
// Text that must be valid UTF-8 (JSON reports): bytes that do not form UTF-8 are written as
// the visible escape "\xHH", so nothing is lost and nothing aborts the writer.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace wr {

/// `text` with every byte that is not part of a well-formed UTF-8 sequence written as "\xHH".
std::string escapeInvalidUtf8(std::string_view text);

/// Applies escapeInvalidUtf8 to every string and object key inside `doc`.
void escapeInvalidUtf8(nlohmann::json& doc);

} // namespace wr
