#pragma once

#include "kessal/rpc/message/Push.hpp"

namespace kessal::rpc::message::internal
{
/// The implementation interface; its own answers are those of the blank object.
class Push
{
public:
    [[nodiscard]] virtual auto Type() const noexcept -> PushType { return PushType::error; }

    Push() = default;
    Push(const Push&) = delete;
    Push(Push&&) = delete;
    auto operator=(const Push&) -> Push& = delete;
    auto operator=(Push&&) -> Push& = delete;

    virtual ~Push() = default;
};
} // namespace kessal::rpc::message::internal
