#pragma once

#include <source_location>

#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::api::session
{
class Crypto;
class Factory;
class Storage;
class Wallet;
} // namespace kessal::api::session

namespace kessal
{
/// The session's password callback, in the form the cryptographic libraries use: fills up to `size` bytes of
/// `buffer` with the password and returns how many it wrote, below 1 on failure. `rwflag` is 0 when reading a
/// password; `userdata` points at the `kessal::PasswordPrompt` that asks.
using PasswordCallback = int (*)(char* buffer, int size, int rwflag, void* userdata);
} // namespace kessal

namespace kessal::api::internal
{
/// What a session offers the library's own code. An interface object without implementation ends the process
/// when asked for its crypto services, its factory, its storage or its wallet, and has no password callback.
class Session
{
public:
    [[nodiscard]] virtual auto Crypto() const noexcept -> const api::session::Crypto&
    {
        util::broken_invariant("a session that offers this service overrides it");
    }
    [[nodiscard]] virtual auto Factory() const noexcept -> const api::session::Factory&
    {
        util::broken_invariant("a session that offers this service overrides it");
    }
    /// The session's storage facade.
    [[nodiscard]] virtual auto Storage() const noexcept -> const api::session::Storage&
    {
        util::broken_invariant("a session that offers this service overrides it");
    }
    /// The session's wallet of nyms, contracts and credentials.
    [[nodiscard]] virtual auto Wallet() const noexcept -> const api::session::Wallet&
    {
        util::broken_invariant("a session that offers this service overrides it");
    }
    /// Null when no callback is installed.
    [[nodiscard]] virtual auto GetInternalPasswordCallback() const noexcept -> PasswordCallback
    {
        return nullptr;
    }
    /// The public facade of this session.
    [[nodiscard]] virtual auto Self() const noexcept -> const api::Session& = 0;

    virtual ~Session() = default;

protected:
    Session() noexcept = default;
    Session(const Session&) = delete;
    Session(Session&&) = delete;
    auto operator=(const Session&) -> Session& = delete;
    auto operator=(Session&&) -> Session& = delete;
};
} // namespace kessal::api::internal
