#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "evmrpc/common/utils/Result.hpp"

namespace spdlog
{
class logger;
} // namespace spdlog

namespace redezevado::common::rpc
{
/// The longest one exchange may take, from the name lookup to the last byte of the reply.
inline constexpr auto default_request_timeout = std::chrono::milliseconds{30'000};

/// One HTTPS GET on a connection of its own: the reply body whatever its status, or an error text. The
/// server's certificate must chain to `root_certificates` (PEM, may be empty) or the system store and be
/// issued for `host`. Blocks the calling thread for at most `timeout`.
[[nodiscard]] auto http_get_request_ssl(const std::shared_ptr<spdlog::logger>& logger,
                                        const std::string& host, const std::string& port,
                                        const std::string& target, const std::string& root_certificates,
                                        const std::string& authorization,
                                        std::chrono::milliseconds timeout = default_request_timeout)
    -> utils::Result<std::string, std::string>;

/// One HTTPS POST of a JSON text, as http_get_request_ssl otherwise.
[[nodiscard]] auto http_post_request_ssl(const std::shared_ptr<spdlog::logger>& logger,
                                         const std::string& host, const std::string& port,
                                         const std::string& target, const std::string& root_certificates,
                                         std::string&& body,
                                         std::chrono::milliseconds timeout = default_request_timeout)
    -> utils::Result<std::string, std::string>;
} // namespace redezevado::common::rpc
