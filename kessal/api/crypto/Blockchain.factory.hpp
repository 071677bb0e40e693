#pragma once

#include <memory>

namespace kessal::api
{
class Options;
} // namespace kessal::api

namespace kessal::api::crypto::internal
{
class Blockchain;
} // namespace kessal::api::crypto::internal

namespace kessal::api::session
{
class Activity;
class Client;
class Contacts;
} // namespace kessal::api::session

namespace kessal::factory
{
/// The blockchain accounts of the client session `api`, recording to `activity`, naming people through
/// `contacts` and following the session's `options`; all outlive them.
[[nodiscard]] auto BlockchainAPI(const api::session::Client& api, const api::session::Activity& activity,
                                 const api::session::Contacts& contacts,
                                 const api::Options& options) noexcept(false)
    -> std::shared_ptr<api::crypto::internal::Blockchain>;
} // namespace kessal::factory
