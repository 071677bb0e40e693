#pragma once

#include <span>
#include <string_view>

namespace kessal::protobuf
{
enum ContactItemType : int;
} // namespace kessal::protobuf

namespace kessal::protobuf::contact::internal
{
/// One item type and its English display text.
struct ItemTypeName
{
    ContactItemType type_;
    std::string_view text_;
};

/// Every item type that has an English text, in ascending order, each once.
[[nodiscard]] auto ItemTypeNames() noexcept -> std::span<const ItemTypeName>;
} // namespace kessal::protobuf::contact::internal
