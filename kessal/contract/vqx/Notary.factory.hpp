#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "kessal/contract/vqx/Endpoint.hpp"

namespace kessal
{
class PasswordPrompt;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::contract::vqx::internal
{
class Notary;
} // namespace kessal::contract::vqx::internal

namespace kessal::identity
{
class Nym;
} // namespace kessal::identity

namespace kessal::protobuf
{
class ServerContract;
} // namespace kessal::protobuf

// Notary contracts. Whatever fails is logged with its reason and answered with the blank contract.
namespace kessal::factory
{
/// A new contract, signed by `signer`, whose transport key it carries.
[[nodiscard]] auto ServerContract(const api::Session& api, const identity::Nym& signer,
                                  std::span<const contract::vqx::Endpoint> endpoints, std::string_view terms,
                                  std::string_view name, std::uint32_t version,
                                  const PasswordPrompt& reason) noexcept
    -> std::shared_ptr<contract::vqx::internal::Notary>;
/// A contract from its record, checked against `signer`, the nym the record names.
[[nodiscard]] auto ServerContract(const api::Session& api, const identity::Nym& signer,
                                  const protobuf::ServerContract& serialized) noexcept
    -> std::shared_ptr<contract::vqx::internal::Notary>;
} // namespace kessal::factory
