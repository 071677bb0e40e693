#pragma once

#include <memory>

#include "kessal/rpc/message/Types.hpp"

namespace kessal::rpc::message::internal
{
class Response;
} // namespace kessal::rpc::message::internal

namespace kessal::rpc::message
{
/// The answer to an RPC request. The invalid response has command type error.
class Response
{
public:
    [[nodiscard]] auto Internal() const noexcept -> const internal::Response&;
    [[nodiscard]] auto Type() const noexcept -> CommandType;

    /// The blank object.
    Response() noexcept;
    /// A null implementation is a broken invariant.
    explicit Response(std::shared_ptr<const internal::Response> imp) noexcept;
    Response(const Response&) noexcept;
    Response(Response&&) noexcept;
    auto operator=(const Response&) noexcept -> Response&;
    auto operator=(Response&&) noexcept -> Response&;

    ~Response();

private:
    std::shared_ptr<const internal::Response> imp_;
};
} // namespace kessal::rpc::message
