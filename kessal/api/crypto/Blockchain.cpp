#include "kessal/api/crypto/Blockchain.hpp"

#include <utility>

#include "kessal/api/crypto/Blockchain.factory.hpp"
#include "kessal/api/crypto/Blockchain.internal.hpp"
#include "kessal/util/Invariant.hpp"

namespace kessal::api::crypto
{
Blockchain::Blockchain(std::shared_ptr<internal::Blockchain> imp) noexcept
    : imp_(std::move(imp))
{
    if (nullptr == imp_.load()) { util::broken_invariant("a blockchain handle has an implementation"); }
}

auto Blockchain::Internal() const noexcept -> std::shared_ptr<internal::Blockchain>
{
    return imp_.load();
}

Blockchain::~Blockchain() = default;
} // namespace kessal::api::crypto

namespace kessal::api::crypto::internal
{
auto Blockchain::Null() noexcept -> std::shared_ptr<Blockchain>
{
    static const auto null = std::make_shared<Blockchain>();

    return null;
}

auto Blockchain::Init(api::crypto::Blockchain& target, const api::crypto::Blockchain& source) noexcept -> void
{
    target.imp_.store(source.imp_.load());
}

auto Blockchain::Shutdown(api::crypto::Blockchain& handle) noexcept -> void
{
    const auto previous = handle.imp_.exchange(Null());
    previous->Shutdown();
}
} // namespace kessal::api::crypto::internal

namespace kessal::factory
{
auto BlockchainAPI(const api::session::Client&, const api::session::Activity&, const api::session::Contacts&,
                   const api::Options&) noexcept(false) -> std::shared_ptr<api::crypto::internal::Blockchain>
{
    // The library keeps no blockchain accounts yet: a client session's accounts are the blank service.
    return std::make_shared<api::crypto::internal::Blockchain>();
}
} // namespace kessal::factory
