// Checkers of HDPath records: the seed and child indices from which an HD key is derived.
#include <cstddef>

#include "kessal/protobuf/HDPath.pb.h"
#include "kessal/protobuf/Identifier.pb.h"
#include "kessal/protobuf/syntax/NestedVersionTables.hpp"
#include "kessal/protobuf/syntax/Rules.hpp"

namespace kessal::protobuf::syntax
{
namespace
{
/// A path holds at most this many child indices.
constexpr auto maximum_path_depth = std::size_t{255};
} // namespace

auto version_1(const HDPath& input, const util::Logger& log) noexcept -> bool
{
    const auto rules = Rules{input, log};

    if (false == rules.required("seed", input.has_seed())) { return false; }

    if (false == rules.nested("seed", input.seed(), HDPathAllowedIdentifier())) { return false; }

    // The indices themselves (hardened or not, repeated, in any order) are not judged.
    if (static_cast<std::size_t>(input.child_size()) > maximum_path_depth) {
        return rules.fail("path too long");
    }

    return true;
}

KESSAL_SYNTAX_UNDEFINED(2, 20, HDPath)
} // namespace kessal::protobuf::syntax
