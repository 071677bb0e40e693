#pragma once

#include <memory>

#include "kessal/api/session/Contacts.hpp"

namespace kessal::api::session::internal
{
class Client;
} // namespace kessal::api::session::internal

namespace kessal::api::crypto
{
class Blockchain;
} // namespace kessal::api::crypto

namespace kessal::api::session::internal
{
/// What the client session drives of its contacts. An object of this class itself is the blank service a
/// session holds while it keeps no contacts: nothing to bind, start or stop.
class Contacts : public api::session::Contacts
{
public:
    [[nodiscard]] auto Internal() const noexcept -> const internal::Contacts& final { return *this; }
    [[nodiscard]] auto Internal() noexcept -> internal::Contacts& final { return *this; }

    /// Binds the session's blockchain accounts; called once when the session initialises.
    virtual auto Init(const api::crypto::Blockchain& /*accounts*/) noexcept -> void {}
    /// Starts the contact actor; called once when the session starts.
    virtual auto Start(std::shared_ptr<const api::session::internal::Client> /*client*/) noexcept -> void {}
    /// Stops the contact actor; called once when the session cleans up.
    virtual auto Shutdown() noexcept -> void {}

    Contacts() noexcept = default;
    Contacts(const Contacts&) = delete;
    Contacts(Contacts&&) = delete;
    auto operator=(const Contacts&) -> Contacts& = delete;
    auto operator=(Contacts&&) -> Contacts& = delete;

    ~Contacts() override = default;
};
} // namespace kessal::api::session::internal
