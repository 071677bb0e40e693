#pragma once

#include <memory>

namespace kessal::api::session
{
class Client;
} // namespace kessal::api::session

namespace kessal::api::session::internal
{
class ZeroMQ;
} // namespace kessal::api::session::internal

namespace kessal::factory
{
/// The notary connections of the client session `api`, which outlives them.
[[nodiscard]] auto SessionZMQ(const api::session::Client& api) noexcept(false)
    -> std::unique_ptr<api::session::internal::ZeroMQ>;
} // namespace kessal::factory
