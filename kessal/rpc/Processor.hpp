#pragma once

#include <string_view>

#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::rpc::internal
{
class Processor;
} // namespace kessal::rpc::internal

namespace kessal::rpc
{
/// The library's RPC processor: answers RPC commands from other processes and from code in this one. The
/// library context makes one when it starts and keeps it for its whole life; a context that has none answers
/// with the null processor, which takes no requests.
class Processor final : public util::pmr::Allocated
{
public:
    /// One process-wide processor over the blank implementation.
    [[nodiscard]] static auto Null() noexcept -> const Processor&;

    [[nodiscard]] auto Internal() const noexcept -> const internal::Processor& { return *imp_; }
    [[nodiscard]] auto Internal() noexcept -> internal::Processor& { return *imp_; }
    /// Accepts requests on the ZeroMQ endpoint; true once it listens there.
    [[nodiscard]] auto Listen(std::string_view endpoint) const noexcept -> bool;

    [[nodiscard]] auto get_deleter() noexcept -> delete_function final;

    /// Takes ownership. A null implementation, or one built with another allocator, is a broken invariant.
    Processor(internal::Processor* imp, allocator_type alloc) noexcept;
    Processor(const Processor&) = delete;
    Processor(Processor&&) = delete;
    auto operator=(const Processor&) -> Processor& = delete;
    auto operator=(Processor&&) -> Processor& = delete;

    ~Processor() final;

private:
    internal::Processor* imp_;
};
} // namespace kessal::rpc
