#pragma once

#include <memory>

namespace kessal::api
{
class Crypto;
} // namespace kessal::api

namespace kessal::api::internal
{
class Factory;
} // namespace kessal::api::internal

namespace kessal::factory
{
/// The library's object factory over `crypto`, which must outlive it.
[[nodiscard]] auto FactoryAPI(const api::Crypto& crypto) noexcept(false)
    -> std::shared_ptr<api::internal::Factory>;
} // namespace kessal::factory
