#include "kessal/util/alloc/ThreadPool.hpp"

#include <utility>

namespace kessal::util::alloc
{
struct ThreadPool::Buffer
{
    // Allocated without initialisation: nothing ever fills the 7 MiB.
    std::unique_ptr<std::byte[]> bytes_{new std::byte[buffer_size_]};
};

namespace
{
// The calling thread's spare buffer, freed when the thread ends.
thread_local auto spare_ = std::unique_ptr<ThreadPool::Buffer>{};

auto take_buffer() noexcept(false) -> std::unique_ptr<ThreadPool::Buffer>
{
    if (spare_) { return std::move(spare_); }

    return std::make_unique<ThreadPool::Buffer>();
}

auto return_buffer(std::unique_ptr<ThreadPool::Buffer> buffer) noexcept -> void
{
    if (false == static_cast<bool>(spare_)) { spare_ = std::move(buffer); }
}
} // namespace

ThreadPool::ThreadPool(Default upstream)
    : buffer_(take_buffer())
    , resource_(buffer_->bytes_.get(), buffer_size_, upstream.resource())
{}

auto ThreadPool::buffer() const noexcept -> const std::byte*
{
    return buffer_->bytes_.get();
}

auto ThreadPool::do_allocate(std::size_t bytes, std::size_t alignment) -> void*
{
    return resource_.allocate(bytes, alignment);
}

auto ThreadPool::do_deallocate(void* p, std::size_t bytes, std::size_t alignment) -> void
{
    resource_.deallocate(p, bytes, alignment);
}

auto ThreadPool::do_is_equal(const std::pmr::memory_resource& other) const noexcept -> bool
{
    return this == &other;
}

auto ThreadPool::release() noexcept -> void
{
    resource_.release();
}

ThreadPool::~ThreadPool()
{
    resource_.release();
    return_buffer(std::move(buffer_));
}
} // namespace kessal::util::alloc
