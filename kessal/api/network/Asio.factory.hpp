#pragma once

#include <memory>
#include <vector>

#include "kessal/util/alloc/Strategy.hpp"
#include "kessal/util/pmr/Deleter.hpp"

namespace kessal::api::network
{
namespace asio
{
struct Site;
} // namespace asio

namespace internal
{
class Asio;
} // namespace internal
} // namespace kessal::api::network

namespace kessal::network::zeromq::internal
{
class Context;
} // namespace kessal::network::zeromq::internal

namespace kessal::factory
{
/// The working asio services over `zmq`, which must outlive them, made in the strategy's result allocator
/// (the handle that holds them must use the same one: they cannot be copied). Nothing runs until `Init`.
/// Public-address discovery asks `sites`, in order of preference; with none it asks nobody.
[[nodiscard]] auto AsioAPI(const kessal::network::zeromq::internal::Context& zmq, bool test,
                           std::vector<api::network::asio::Site> sites,
                           util::alloc::Strategy alloc) noexcept(false)
    -> std::unique_ptr<api::network::internal::Asio, util::pmr::Deleter>;
} // namespace kessal::factory
