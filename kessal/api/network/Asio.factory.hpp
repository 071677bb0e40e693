#pragma once

#include <memory>

namespace kessal::api::network::internal
{
class Asio;
} // namespace kessal::api::network::internal

namespace kessal::network::zeromq::internal
{
class Context;
} // namespace kessal::network::zeromq::internal

namespace kessal::factory
{
/// The working asio services over `zmq`, which must outlive them. Nothing runs until `Init`.
[[nodiscard]] auto AsioAPI(const network::zeromq::internal::Context& zmq, bool test) noexcept(false)
    -> std::unique_ptr<api::network::internal::Asio>;
} // namespace kessal::factory
