#pragma once

#include <functional>
#include <memory>

namespace kessal::network::zeromq
{
class Message;

/// Hands each message a receiving socket gets to the code that wants it. The function can be replaced or
/// switched off while messages keep arriving, from another thread and from inside the function itself.
/// Replace and Deactivate from another thread wait for a running Process to return, so the old function is
/// never called again once they return. Any thread.
class ListenCallback
{
public:
    using ReceiveCallback = std::function<void(Message&&)>;

    /// An empty function is replaced by one that drops every message.
    [[nodiscard]] static auto Factory(ReceiveCallback callback) noexcept(false)
        -> std::unique_ptr<ListenCallback>;
    [[nodiscard]] static auto Factory() noexcept(false) -> std::unique_ptr<ListenCallback>;

    /// Later messages are accepted and dropped.
    virtual auto Deactivate() noexcept -> void = 0;
    virtual auto Process(Message&& message) noexcept(false) -> void = 0;
    /// An empty function deactivates.
    virtual auto Replace(ReceiveCallback callback) noexcept -> void = 0;
    /// A new callback holding a copy of the current function.
    [[nodiscard]] virtual auto clone() const noexcept(false) -> std::unique_ptr<ListenCallback> = 0;

    ListenCallback() = default;
    ListenCallback(const ListenCallback&) = delete;
    ListenCallback(ListenCallback&&) = delete;
    auto operator=(const ListenCallback&) -> ListenCallback& = delete;
    auto operator=(ListenCallback&&) -> ListenCallback& = delete;

    virtual ~ListenCallback() = default;
};
} // namespace kessal::network::zeromq
