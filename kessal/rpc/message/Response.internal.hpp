#pragma once

#include "kessal/rpc/message/Response.hpp"

namespace kessal::rpc::message::internal
{
/// The implementation interface; its own answers are those of the blank object.
class Response
{
public:
    [[nodiscard]] virtual auto Type() const noexcept -> CommandType { return CommandType::error; }

    Response() = default;
    Response(const Response&) = delete;
    Response(Response&&) = delete;
    auto operator=(const Response&) -> Response& = delete;
    auto operator=(Response&&) -> Response& = delete;

    virtual ~Response() = default;
};
} // namespace kessal::rpc::message::internal
