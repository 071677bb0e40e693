#include "kessal/api/crypto/Blockchain.hpp"

#include <utility>

#include "kessal/api/crypto/Blockchain.factory.hpp"
#include "kessal/api/crypto/Blockchain.internal.hpp"
#include "kessal/util/Invariant.hpp"

namespace kessal::api::crypto
{
Blockchain::Blockchain(std::shared_ptr<internal::Blockchain> imp) noexcept
    : lock_()
    , imp_(std::move(imp))
{
    if (nullptr == imp_) { util::broken_invariant("a blockchain handle has an implementation"); }
}

auto Blockchain::Internal() const noexcept -> std::shared_ptr<internal::Blockchain>
{
    auto lock = util::Lock{lock_};

    return imp_;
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
    // The copy is taken before the target's lock, so a handle given as its own source cannot deadlock, and
    // the released implementation is destroyed outside the lock.
    auto next = source.Internal();

    {
        auto lock = util::Lock{target.lock_};
        target.imp_.swap(next);
    }
}

auto Blockchain::Shutdown(api::crypto::Blockchain& handle) noexcept -> void
{
    auto previous = Null();

    {
        auto lock = util::Lock{handle.lock_};
        handle.imp_.swap(previous);
    }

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
