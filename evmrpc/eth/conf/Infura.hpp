#pragma once

#include <string>
#include <string_view>

namespace redezevado::eth::conf::infura
{
inline constexpr auto API_VERSION = std::string_view{"v3"};

/// Request target of the node provider's JSON-RPC POST for a project key, which is the deployment's setting:
/// "/v3/<key>".
[[nodiscard]] auto node_path(std::string_view api_key) -> std::string;
/// Target of its websocket upgrade: "/ws" + node_path.
[[nodiscard]] auto ws_path(std::string_view api_key) -> std::string;
} // namespace redezevado::eth::conf::infura
