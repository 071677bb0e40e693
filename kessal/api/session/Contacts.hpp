#pragma once

namespace kessal::api::session::internal
{
class Contacts;
} // namespace kessal::api::session::internal

namespace kessal::api::session
{
/// The contacts of a client session: people, organisations and the nyms, payment codes and addresses that
/// belong to them. Any thread while the session lives.
class Contacts
{
public:
    [[nodiscard]] virtual auto Internal() const noexcept -> const internal::Contacts& = 0;
    [[nodiscard]] virtual auto Internal() noexcept -> internal::Contacts& = 0;

    Contacts(const Contacts&) = delete;
    Contacts(Contacts&&) = delete;
    auto operator=(const Contacts&) -> Contacts& = delete;
    auto operator=(Contacts&&) -> Contacts& = delete;

    virtual ~Contacts() = default;

protected:
    Contacts() noexcept = default;
};
} // namespace kessal::api::session
