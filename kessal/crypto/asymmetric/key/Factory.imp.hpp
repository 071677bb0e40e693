#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <memory_resource>
#include <source_location>
#include <utility>

#include "kessal/api/Session.hpp"
#include "kessal/api/crypto/Symmetric.hpp"
#include "kessal/api/session/Crypto.hpp"
#include "kessal/crypto/symmetric/Key.hpp"
#include "kessal/util/Logger.hpp"
#include "kessal/util/alloc/Aware.hpp"
#include "kessal/util/pmr/Construct.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

// What the factories of the concrete key kinds share.
namespace kessal::crypto::asymmetric::key::implementation
{
// The key of kind `Handle` built as an `Imp` from `args` in `alloc`; a failed construction gives a blank key
// after an error line.
template <typename Imp, typename Handle, typename... Args>
auto make_key(util::alloc::Default alloc, Args&&... args) noexcept -> Handle
{
    try {
        return Handle{util::pmr::construct<Imp>(alloc, std::forward<Args>(args)...)};
    } catch (const std::exception& e) {
        util::LogError()(std::source_location::current())(e.what()).Flush();

        return Handle{alloc};
    }
}

// A session key made in a monotonic arena over a stack buffer, released when the factory returns.
struct TemporarySessionKey
{
    std::array<std::byte, 512> buffer_{};
    std::pmr::monotonic_buffer_resource arena_;
    crypto::symmetric::Key key_;

    TemporarySessionKey(const api::Session& api, const PasswordPrompt& reason) noexcept
        : arena_(buffer_.data(), buffer_.size(), std::pmr::get_default_resource())
        , key_(api.Crypto().Symmetric().Key(reason, util::alloc::Default{&arena_}))
    {}
};

// The key of kind `Handle` built as an `Imp` from `api`, `args`, then a session key of its own and `reason`:
// the session key, locked by the password `reason` obtains, protects the new key's private key.
template <typename Imp, typename Handle, typename... Args>
auto protected_key(util::alloc::Default alloc, const api::Session& api, const PasswordPrompt& reason,
                   Args&&... args) noexcept -> Handle
{
    auto session = TemporarySessionKey{api, reason};

    return make_key<Imp, Handle>(alloc, api, std::forward<Args>(args)..., session.key_, reason);
}
} // namespace kessal::crypto::asymmetric::key::implementation
