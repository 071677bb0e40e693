#include "kessal/api/network/VQDHT.hpp"

#include <source_location>

#include "kessal/api/network/VQDHT.factory.hpp"
#include "kessal/api/network/VQDHT.internal.hpp"
#include "kessal/util/Invariant.hpp"

namespace kessal::factory
{
auto VQDHT(const api::internal::Session&, const kessal::network::zeromq::Context&,
           const api::session::Endpoints&, const api::network::Blockchain&) noexcept(false)
    -> std::unique_ptr<api::network::internal::VQDHT>
{
    // The library runs no data-distribution node yet: a session's entry to it is the blank services.
    return api::network::internal::VQDHT::Blank();
}
} // namespace kessal::factory

namespace kessal::api::network
{
VQDHT::VQDHT(std::unique_ptr<internal::VQDHT> imp) noexcept
    : imp_(std::move(imp))
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

auto VQDHT::Null() noexcept -> const VQDHT&
{
    static const auto blank = VQDHT{internal::VQDHT::Blank()};

    return blank;
}

auto VQDHT::Internal() const noexcept -> const internal::VQDHT&
{
    return *imp_;
}

auto VQDHT::Internal() noexcept -> internal::VQDHT&
{
    return *imp_;
}

VQDHT::~VQDHT() = default;
} // namespace kessal::api::network

namespace kessal::api::network::internal
{
auto VQDHT::Blank() noexcept(false) -> std::unique_ptr<VQDHT>
{
    return std::make_unique<VQDHT>();
}

auto VQDHT::Start(std::shared_ptr<const api::internal::Session>) noexcept -> void {}
} // namespace kessal::api::network::internal
