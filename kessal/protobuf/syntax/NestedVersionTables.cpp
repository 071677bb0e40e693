#include "kessal/protobuf/syntax/NestedVersionTables.hpp"

#include <cstdint>

#include "kessal/util/ConstantMap.hpp"

namespace kessal::protobuf::syntax
{
// clang-format off
#define KESSAL_NESTED_VERSIONS(accessor, nested, ...)                                                        \
    auto accessor() noexcept -> const VersionTable&                                                            \
    {                                                                                                        \
        static constexpr auto rows = util::make_constant_map<std::uint32_t, VersionRange>({__VA_ARGS__});    \
        static constexpr auto table = VersionTable{rows};                                                    \
        static_assert(well_formed(table));                                                                   \
                                                                                                             \
        return table;                                                                                        \
    }
// clang-format on
#include "kessal/protobuf/syntax/NestedVersionTables.def"
#undef KESSAL_NESTED_VERSIONS
} // namespace kessal::protobuf::syntax
