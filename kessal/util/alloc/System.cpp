#include "kessal/util/alloc/System.hpp"

namespace kessal::util::alloc
{
auto System() noexcept -> std::pmr::memory_resource*
{
    return std::pmr::new_delete_resource();
}
} // namespace kessal::util::alloc
