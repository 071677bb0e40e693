#include "kessal/api/network/Blockchain.hpp"

#include <source_location>

#include "kessal/api/network/Blockchain.factory.hpp"
#include "kessal/api/network/Blockchain.internal.hpp"
#include "kessal/util/Invariant.hpp"

namespace kessal::factory
{
auto BlockchainNetworkAPI(const api::session::Endpoints&,
                          const kessal::network::zeromq::Context&) noexcept(false)
    -> std::unique_ptr<api::network::internal::Blockchain>
{
    // The library runs no chain nodes yet: a client session's chains are the blank services.
    return api::network::internal::Blockchain::Blank();
}
} // namespace kessal::factory

namespace kessal::api::network
{
Blockchain::Blockchain(std::unique_ptr<internal::Blockchain> imp) noexcept
    : imp_(std::move(imp))
{
    if (nullptr == imp_) { util::broken_invariant("the handle holds its implementation"); }
}

auto Blockchain::Null() noexcept -> const Blockchain&
{
    static const auto blank = Blockchain{internal::Blockchain::Blank()};

    return blank;
}

auto Blockchain::Internal() const noexcept -> const internal::Blockchain&
{
    return *imp_;
}

auto Blockchain::Internal() noexcept -> internal::Blockchain&
{
    return *imp_;
}

Blockchain::~Blockchain() = default;
} // namespace kessal::api::network

namespace kessal::api::network::internal
{
auto Blockchain::Blank() noexcept(false) -> std::unique_ptr<Blockchain>
{
    return std::make_unique<Blockchain>();
}

auto Blockchain::Init(std::shared_ptr<const api::session::internal::Client>, const api::crypto::Blockchain&,
                      const api::internal::Paths&, const std::filesystem::path&, const api::Options&) noexcept
    -> void
{}

auto Blockchain::Disable(blockchain::Type) const noexcept -> bool
{
    return false;
}

auto Blockchain::RestoreNetworks(util::alloc::Strategy&) const noexcept -> void {}

auto Blockchain::Shutdown(util::alloc::Strategy&) noexcept -> void {}
} // namespace kessal::api::network::internal
