#pragma once

#include "kessal/protobuf/syntax/VersionTable.hpp"

// Nested-version tables: for each version of an outer record, the range of versions that a nested record
// of one type may have. Each accessor returns the same constant table on every call, from any thread, and
// never throws. The accessors and their tables are listed in NestedVersionTables.def.

namespace kessal::protobuf::syntax
{
// clang-format off
#define KESSAL_NESTED_VERSIONS(accessor, nested, ...) [[nodiscard]] auto accessor() noexcept -> const VersionTable&;
// clang-format on
#include "kessal/protobuf/syntax/NestedVersionTables.def"
#undef KESSAL_NESTED_VERSIONS
} // namespace kessal::protobuf::syntax
