#include <benchmark/benchmark.h>
#include <zmq.h>

#include <atomic>
#include <cstdint>
#include <iostream>
#include <memory>
#include <thread>

#include "kessal/api/Options.hpp"
#include "kessal/network/zeromq/Context.factory.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Pipeline.factory.hpp"
#include "kessal/network/zeromq/Pipeline.hpp"
#include "kessal/network/zeromq/Pipeline.internal.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"

namespace
{
namespace network_zeromq_pipeline_bench
{
namespace zmq = kessal::network::zeromq;
constexpr auto batch_ = 1000;

auto context() -> const std::shared_ptr<const zmq::internal::Context>&
{
    // One context for every benchmark of the run, as in the library; never stopped.
    static const auto out = kessal::factory::ZMQContext(kessal::api::Options{}, 1);

    return out;
}

auto work(std::uint16_t type) -> zmq::Message
{
    auto out = zmq::tagged_message(&type, sizeof(type), true);
    out.AddFrame("payload-of-a-typical-size", 25u);

    return out;
}

// Messages per second from one thread into a pipeline's callback.
void BM_PipelinePush(benchmark::State& state)
{
    auto received = std::atomic<std::int64_t>{0};
    auto pipeline = kessal::factory::Pipeline(
        *context(), [&](zmq::Message&&) { received.fetch_add(1, std::memory_order_release); }, {}, {}, {}, {},
        "bench push");
    auto sent = std::int64_t{0};

    for (auto _ : state) {
        for (auto i = 0; i < batch_; ++i) {
            pipeline.Push(work(1));
        }

        sent += batch_;

        while (received.load(std::memory_order_acquire) < sent) {
            std::this_thread::yield();
        }
    }

    state.SetItemsProcessed(sent);
}

// The same through a bare libzmq PAIR pair over inproc, with a thread receiving.
void BM_BarePairPush(benchmark::State& state)
{
    auto* ctx = static_cast<void*>(*context());
    auto* in = ::zmq_socket(ctx, ZMQ_PAIR);
    auto* out = ::zmq_socket(ctx, ZMQ_PAIR);
    const auto endpoint = zmq::MakeArbitraryInproc();
    ::zmq_bind(in, endpoint.c_str());
    ::zmq_connect(out, endpoint.c_str());
    auto received = std::atomic<std::int64_t>{0};
    auto stop = std::atomic<bool>{false};
    auto reader = std::thread{[&] {
        while (false == stop.load()) {
            auto item = ::zmq_pollitem_t{in, 0, ZMQ_POLLIN, 0};

            if (0 < ::zmq_poll(&item, 1, 100)) {
                auto message = zmq::Message{};

                if (zmq::receive_to_message(std::cerr, in, message, ZMQ_DONTWAIT, {})) {
                    received.fetch_add(1, std::memory_order_release);
                }
            }
        }
    }};
    auto sent = std::int64_t{0};

    for (auto _ : state) {
        for (auto i = 0; i < batch_; ++i) {
            zmq::send_from_message(work(1), out, 0);
        }

        sent += batch_;

        while (received.load(std::memory_order_acquire) < sent) {
            std::this_thread::yield();
        }
    }

    stop = true;
    reader.join();
    ::zmq_close(in);
    ::zmq_close(out);
    state.SetItemsProcessed(sent);
}

// One request into a pipeline and its answer out of the pipeline's dealer socket: the hop every actor makes.
void BM_PipelineRoundTrip(benchmark::State& state)
{
    auto peer = context()->MakeSocket(zmq::socket::Type::Dealer);
    const auto endpoint = zmq::MakeArbitraryInproc();
    peer.Bind(endpoint);
    auto* pipeline = static_cast<zmq::Pipeline*>(nullptr);
    auto owned = kessal::factory::Pipeline(
        *context(), [&](zmq::Message&&) { pipeline->Internal().SendFromThread(work(2)); }, {}, {},
        {{endpoint, zmq::socket::Direction::Connect}}, {}, "bench round trip");
    pipeline = &owned;

    for (auto _ : state) {
        pipeline->Push(work(1));
        auto reply = zmq::Message{};
        zmq::receive_to_message(std::cerr, peer.Native(), reply, 0, {});
    }

    state.SetItemsProcessed(state.iterations());
}

// The same ping-pong through a bare PAIR pair with an echo thread.
void BM_BarePairRoundTrip(benchmark::State& state)
{
    auto* ctx = static_cast<void*>(*context());
    auto* near = ::zmq_socket(ctx, ZMQ_PAIR);
    auto* far = ::zmq_socket(ctx, ZMQ_PAIR);
    const auto endpoint = zmq::MakeArbitraryInproc();
    ::zmq_bind(far, endpoint.c_str());
    ::zmq_connect(near, endpoint.c_str());
    auto stop = std::atomic<bool>{false};
    auto echo = std::thread{[&] {
        while (false == stop.load()) {
            auto item = ::zmq_pollitem_t{far, 0, ZMQ_POLLIN, 0};

            if (0 < ::zmq_poll(&item, 1, 100)) {
                auto message = zmq::Message{};

                if (zmq::receive_to_message(std::cerr, far, message, ZMQ_DONTWAIT, {})) {
                    zmq::send_from_message(work(2), far, 0);
                }
            }
        }
    }};

    for (auto _ : state) {
        zmq::send_from_message(work(1), near, 0);
        auto reply = zmq::Message{};
        zmq::receive_to_message(std::cerr, near, reply, 0, {});
    }

    stop = true;
    echo.join();
    ::zmq_close(near);
    ::zmq_close(far);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_PipelinePush)->UseRealTime();
BENCHMARK(BM_BarePairPush)->UseRealTime();
BENCHMARK(BM_PipelineRoundTrip)->UseRealTime();
BENCHMARK(BM_BarePairRoundTrip)->UseRealTime();
} // namespace network_zeromq_pipeline_bench
} // namespace
