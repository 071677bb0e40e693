#include "kessal/network/zeromq/ListenCallback.hpp"

#include <mutex>
#include <utility>

#include "kessal/network/zeromq/Message.hpp"

namespace kessal::network::zeromq::implementation
{
namespace
{
auto null_callback(Message&&) noexcept -> void {}
} // namespace

class ListenCallback final : public zeromq::ListenCallback
{
public:
    auto Deactivate() noexcept -> void final { Replace({}); }

    auto Process(Message&& message) noexcept(false) -> void final
    {
        auto running = std::lock_guard{execute_lock_};
        auto callback = [this] {
            auto lock = std::lock_guard{callback_lock_};

            return callback_;
        }();
        callback(std::move(message));
    }

    auto Replace(ReceiveCallback callback) noexcept -> void final
    {
        auto running = std::lock_guard{execute_lock_};
        auto lock = std::lock_guard{callback_lock_};

        if (callback) {
            callback_.swap(callback);
        } else {
            callback_ = &null_callback;
        }
    }

    auto clone() const noexcept(false) -> std::unique_ptr<zeromq::ListenCallback> final
    {
        auto lock = std::lock_guard{callback_lock_};

        return std::make_unique<ListenCallback>(callback_);
    }

    explicit ListenCallback(ReceiveCallback callback) noexcept
        : callback_(callback ? std::move(callback) : ReceiveCallback{&null_callback})
    {}

private:
    std::recursive_mutex execute_lock_;
    mutable std::mutex callback_lock_;
    ReceiveCallback callback_;
};
} // namespace kessal::network::zeromq::implementation

namespace kessal::network::zeromq
{
auto ListenCallback::Factory(ReceiveCallback callback) noexcept(false) -> std::unique_ptr<ListenCallback>
{
    return std::make_unique<implementation::ListenCallback>(std::move(callback));
}

auto ListenCallback::Factory() noexcept(false) -> std::unique_ptr<ListenCallback>
{
    return Factory(ReceiveCallback{});
}
} // namespace kessal::network::zeromq
