#pragma once

#include <string>
#include <unordered_map>

namespace redezevado::eth::conf
{
namespace errorMessage
{
extern const std::string REPLACEMENT_TRANSACTION_UNDERPRICED;
} // namespace errorMessage

/// Node error messages, matched whole and case-sensitively, and the text shown to the user instead.
extern const std::unordered_map<std::string, std::string> error_message_mapping;
} // namespace redezevado::eth::conf
