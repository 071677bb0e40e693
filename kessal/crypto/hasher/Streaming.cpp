#include "kessal/crypto/hasher/Streaming.hpp"

#include <source_location>
#include <utility>

#include "kessal/core/Writer.hpp"
#include "kessal/crypto/hasher/Handle.imp.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal::crypto::hasher::internal
{
Streaming::Streaming(allocator_type alloc) noexcept
    : util::pmr::Allocated(alloc)
{}

Streaming::Streaming(const Streaming&, allocator_type alloc) noexcept
    : Streaming(alloc)
{}

auto Streaming::Blank(allocator_type alloc) noexcept -> Pointer
{
    try {
        return Pointer{util::pmr::construct<Streaming>(alloc)};
    } catch (...) {
        util::broken_invariant("the blank hasher is made");
    }
}

auto Streaming::clone(allocator_type alloc) const noexcept -> Pointer
{
    return Blank(alloc);
}

auto Streaming::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Streaming::operator()(std::string_view) noexcept -> bool
{
    return false;
}

auto Streaming::operator()(Writer&&) noexcept -> bool
{
    return false;
}

auto Streaming::reader(const Buffer& buffer) noexcept -> std::string_view
{
    if (buffer.empty()) { return {}; }

    return {reinterpret_cast<const char*>(buffer.data()), buffer.size()};
}

auto Streaming::writer(Buffer& buffer) noexcept -> Writer
{
    // The writer's own bookkeeping uses the default memory resource.
    return Writer{[&buffer](std::size_t size) -> WriteBuffer {
                      buffer.resize(size, std::byte{0});

                      return std::span<std::byte>{buffer.data(), buffer.size()};
                  },
                  [&buffer](std::size_t size) -> bool {
                      buffer.resize(size, std::byte{0});

                      return true;
                  },
                  {}};
}

auto Streaming::Reset(std::optional<std::string_view>) noexcept -> bool
{
    return true;
}
} // namespace kessal::crypto::hasher::internal

namespace kessal::crypto::hasher
{
template class Handle<internal::Streaming>;

Streaming::Streaming(internal::Streaming::Pointer&& imp, allocator_type alloc) noexcept
    : Handle(std::move(imp), alloc)
{}

Streaming::Streaming(allocator_type alloc) noexcept
    : Handle(alloc)
{}

Streaming::Streaming(const Streaming& rhs, allocator_type alloc) noexcept
    : Handle(rhs, alloc)
{}

Streaming::Streaming(Streaming&& rhs) noexcept
    : Handle(std::move(rhs))
{}

Streaming::Streaming(Streaming&& rhs, allocator_type alloc) noexcept
    : Handle(std::move(rhs), alloc)
{}

auto Streaming::operator=(Streaming&& rhs) noexcept -> Streaming&
{
    Handle::operator=(std::move(rhs));

    return *this;
}

auto Streaming::get_deleter() noexcept -> delete_function
{
    return util::pmr::Deleter::Factory(this);
}

auto Streaming::operator()(std::string_view input) noexcept -> bool
{
    return imp()(input);
}

auto Streaming::operator()(Writer&& output) noexcept -> bool
{
    return imp()(std::move(output));
}

auto Streaming::Reset(std::optional<std::string_view> key) noexcept -> bool
{
    return imp().Reset(key);
}

Streaming::~Streaming() = default;
} // namespace kessal::crypto::hasher
