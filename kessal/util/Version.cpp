#include "kessal/util/Version.hpp"

namespace kessal::util
{
auto version_minor() noexcept -> int
{
    return 246;
}

auto version_string() noexcept -> std::string_view
{
    return "1.246.0-0-83ac18ebe4";
}
} // namespace kessal::util
