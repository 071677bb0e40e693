#pragma once

#include <memory>

namespace kessal
{
class Signature;
} // namespace kessal

namespace kessal::api
{
class Session;
} // namespace kessal::api

namespace kessal::factory
{
/// An empty signature with empty metadata. The session must outlive it.
[[nodiscard]] auto Signature(const api::Session& api) -> std::unique_ptr<kessal::Signature>;
} // namespace kessal::factory
