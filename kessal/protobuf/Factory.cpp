#include "kessal/protobuf/Factory.hpp"

#include <source_location>

#include "kessal/protobuf/Write.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::protobuf::implementation
{
auto factory_accepts(std::size_t size) noexcept -> bool
{
    if (size <= max_record_size) { return true; }

    util::LogError()(std::source_location::current())("attempted to construct protobuf from ")(
        size)(" byte array")
        .Flush();

    return false;
}

auto dynamic_factory_accepts(std::size_t size) noexcept -> bool
{
    if (size <= max_record_size) { return true; }

    util::LogError()(std::source_location::current())("input too large").Flush();

    return false;
}
} // namespace kessal::protobuf::implementation
