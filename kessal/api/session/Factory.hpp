#pragma once

#include "kessal/api/Factory.hpp"

namespace kessal::api::session::internal
{
class Factory;
} // namespace kessal::api::session::internal

namespace kessal::api::session
{
/// The session's object factory: everything the library factory makes, plus the objects bound to a session.
/// Handed out by the session, which owns the implementation.
class Factory : public api::Factory
{
public:
    [[nodiscard]] auto Internal() const noexcept -> const internal::Factory&;

    /// A null implementation is a broken invariant.
    explicit Factory(internal::Factory* imp) noexcept;
    Factory(const Factory&) = delete;
    Factory(Factory&&) = delete;
    auto operator=(const Factory&) -> Factory& = delete;
    auto operator=(Factory&&) -> Factory& = delete;

    ~Factory() override;

private:
    internal::Factory* session_;
};
} // namespace kessal::api::session
