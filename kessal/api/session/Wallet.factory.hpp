#pragma once

#include <memory>

#include "kessal/util/alloc/Strategy.hpp"

namespace kessal::api::session
{
class Client;
namespace internal
{
class Wallet;
} // namespace internal
} // namespace kessal::api::session

namespace kessal::factory
{
/// The wallet of the client session `api`, which outlives it.
[[nodiscard]] auto WalletAPI(const api::session::Client& api, util::alloc::Strategy alloc) noexcept(false)
    -> std::unique_ptr<api::session::internal::Wallet>;
} // namespace kessal::factory
