#pragma once

#include <string_view>

#include "kessal/util/pmr/Allocated.hpp"

namespace kessal::api
{
class Context;
} // namespace kessal::api

namespace kessal::rpc::internal
{
/// What the RPC processor does for the library; its own answers are those of the blank processor, which
/// listens nowhere and needs nothing to start.
class Processor : public util::pmr::Allocated
{
public:
    [[nodiscard]] auto get_deleter() noexcept -> delete_function override;
    [[nodiscard]] virtual auto Listen(std::string_view /*endpoint*/) const noexcept -> bool { return false; }
    /// Called once by the library context, last in its start-up, with its facade. False when the processor
    /// could not start.
    [[nodiscard]] virtual auto Start(const api::Context& /*context*/) noexcept -> bool { return true; }

    explicit Processor(allocator_type alloc) noexcept
        : util::pmr::Allocated(alloc)
    {}
    Processor(const Processor&) = delete;
    Processor(Processor&&) = delete;
    auto operator=(const Processor&) -> Processor& = delete;
    auto operator=(Processor&&) -> Processor& = delete;

    ~Processor() override = default;
};
} // namespace kessal::rpc::internal
