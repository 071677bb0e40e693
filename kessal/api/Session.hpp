#pragma once

namespace kessal::api::internal
{
class Session;
} // namespace kessal::api::internal

namespace kessal::api::session
{
class Crypto;
class Factory;
class Wallet;
} // namespace kessal::api::session

namespace kessal::api
{
/// A session: the facade that services and hosts hold. Forwards to the session's implementation, which owns
/// it and outlives every reference to it.
class Session
{
public:
    [[nodiscard]] auto Crypto() const noexcept -> const session::Crypto&;
    [[nodiscard]] auto Factory() const noexcept -> const session::Factory&;
    [[nodiscard]] auto Internal() const noexcept -> const internal::Session&;
    [[nodiscard]] auto Wallet() const noexcept -> const session::Wallet&;

    /// A null implementation is a broken invariant.
    explicit Session(const internal::Session* imp) noexcept;
    Session(const Session&) = delete;
    Session(Session&&) = delete;
    auto operator=(const Session&) -> Session& = delete;
    auto operator=(Session&&) -> Session& = delete;

    virtual ~Session();

private:
    const internal::Session* imp_;
};
} // namespace kessal::api
