#pragma once

#include <memory>

#include "kessal/rpc/message/Types.hpp"

namespace kessal::rpc::message::internal
{
class Push;
} // namespace kessal::rpc::message::internal

namespace kessal::rpc::message
{
/// An RPC message the library sends to its RPC clients unasked. The blank push has type error.
class Push
{
public:
    [[nodiscard]] auto Internal() const noexcept -> const internal::Push&;
    [[nodiscard]] auto Type() const noexcept -> PushType;

    /// The blank object.
    Push() noexcept;
    /// A null implementation is a broken invariant.
    explicit Push(std::shared_ptr<const internal::Push> imp) noexcept;
    Push(const Push&) noexcept;
    Push(Push&&) noexcept;
    auto operator=(const Push&) noexcept -> Push&;
    auto operator=(Push&&) noexcept -> Push&;

    ~Push();

private:
    std::shared_ptr<const internal::Push> imp_;
};
} // namespace kessal::rpc::message
