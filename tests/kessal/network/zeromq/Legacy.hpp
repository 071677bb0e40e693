#pragma once

#include <gtest/gtest.h>
#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kessal/api/Options.hpp"
#include "kessal/network/zeromq/Context.factory.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/ListenCallback.hpp"
#include "kessal/network/zeromq/Message.hpp"

// What the tests of the legacy sockets share: a real context and a listen callback that records what it gets.
namespace test::legacy
{
namespace zmq = kessal::network::zeromq;
using namespace std::chrono_literals;

inline auto thread_name() -> std::string
{
    char name[32]{};
    ::pthread_getname_np(::pthread_self(), name, sizeof(name));

    return name;
}

inline auto message(std::initializer_list<std::string_view> frames) -> zmq::Message
{
    auto out = zmq::Message{};

    for (const auto frame : frames) {
        out.AddFrame(frame);
    }

    return out;
}

/// Records every message as its frames joined by "|" and the name of the thread that delivered it.
struct Inbox
{
    std::mutex lock_{};
    std::condition_variable cv_{};
    std::vector<std::string> items_{};
    std::vector<std::string> threads_{};
    std::unique_ptr<zmq::ListenCallback> callback_{zmq::ListenCallback::Factory([this](zmq::Message&& in) {
        auto text = std::string{};

        for (const auto& frame : in.get()) {
            if (false == text.empty()) { text.append("|"); }

            text.append(frame.Bytes());
        }

        add(std::move(text));
    })};

    auto add(std::string item) -> void
    {
        // Notified under the lock: a waiter that returns may free this object as soon as it can lock.
        auto guard = std::lock_guard{lock_};
        items_.emplace_back(std::move(item));
        threads_.emplace_back(thread_name());
        cv_.notify_all();
    }

    auto wait(std::size_t count, std::chrono::milliseconds limit = 10s) -> std::vector<std::string>
    {
        auto guard = std::unique_lock{lock_};
        cv_.wait_for(guard, limit, [&] { return items_.size() >= count; });

        return items_;
    }

    auto threads() -> std::vector<std::string>
    {
        auto guard = std::lock_guard{lock_};

        return threads_;
    }
};

class Fixture : public ::testing::Test
{
protected:
    std::shared_ptr<const zmq::internal::Context> context_{
        kessal::factory::ZMQContext(kessal::api::Options{}, 1)};

    ~Fixture() override
    {
        context_->Stop();
        auto watch = std::weak_ptr{context_};
        context_.reset();

        for (auto i = 0; (i < 500) && (false == watch.expired()); ++i) {
            std::this_thread::sleep_for(10ms);
        }
    }
};
} // namespace test::legacy
