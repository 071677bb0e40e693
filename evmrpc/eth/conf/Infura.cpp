#include "evmrpc/eth/conf/Infura.hpp"

#include "evmrpc/common/algorithm/Join.hpp"

namespace redezevado::eth::conf::infura
{
auto node_path(std::string_view api_key) -> std::string
{
    return common::algorithm::join("/", API_VERSION, "/", api_key);
}

auto ws_path(std::string_view api_key) -> std::string
{
    return common::algorithm::join("/ws", node_path(api_key));
}
} // namespace redezevado::eth::conf::infura
