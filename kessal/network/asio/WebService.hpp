#pragma once

#include <string>
#include <string_view>

namespace kessal::network::asio::internal
{
/// The services one-shot requests connect to: "http" and "https" unless changed here. Tests point them at the
/// ports of their own loopback servers; an empty text restores the default.
auto SetWebServices(std::string_view http, std::string_view https) noexcept -> void;
[[nodiscard]] auto WebService(bool secure) -> std::string;
} // namespace kessal::network::asio::internal
