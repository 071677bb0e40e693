#pragma once

#include <string>

namespace redezevado::common::datatypes
{
/// One remote service: where it is, what it is asked at, what it is trusted with.
struct Endpoint2
{
    std::string host;           // DNS name, TLS server name and HTTP Host
    std::string port;           // decimal service port, "443"
    std::string path;           // HTTP request target (node) or base path of the queries (explorer)
    std::string ws_path;        // websocket upgrade target (node only)
    std::string ca_certificate; // PEM roots trusted besides the system store; may be empty
    std::string chain_id;       // decimal chain id: JSON-RPC id, signing chain id, explorer "chainid"
    std::string api_key;        // explorer "apikey"
};
} // namespace redezevado::common::datatypes
