#pragma once

#include "kessal/api/Session.internal.hpp"

namespace kessal::api::session::internal
{
/// What a client session offers the library's own code beyond any session's services. The library context
/// keeps its client sessions through it.
class Client : virtual public api::internal::Session
{
public:
    Client(const Client&) = delete;
    Client(Client&&) = delete;
    auto operator=(const Client&) -> Client& = delete;
    auto operator=(Client&&) -> Client& = delete;

    ~Client() override = default;

protected:
    Client() noexcept = default;
};
} // namespace kessal::api::session::internal
