#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <iostream>
#include <thread>
#include <utility>
#include <vector>

#include "bench/kessal/util/eventloop/Owner.hpp"
#include "kessal/network/zeromq/Context.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/network/zeromq/socket/Types.hpp"

namespace
{
namespace util_actor_actor_bench
{
namespace zmq = kessal::network::zeromq;
using zmq::socket::Direction;
using zmq::socket::Type;

auto tagged(std::uint16_t type) -> zmq::Message
{
    return zmq::tagged_message(&type, sizeof(type), true);
}

auto work(std::uint16_t type) -> zmq::Message
{
    auto out = tagged(type);
    out.AddFrame("payload-of-a-typical-size", 25u);

    return out;
}

// One request into an actor's pull socket and its answer out of the actor's dealer socket; compare with
// BM_BarePairRoundTrip, the same ping-pong through a bare PAIR pair and an echo thread.
void BM_ActorRoundTrip(benchmark::State& state)
{
    auto owner = bench::Owner{};
    const auto context = zmq::Context{owner.Shared()};
    const auto pull = zmq::MakeArbitraryInproc();
    const auto dealer = zmq::MakeArbitraryInproc();
    auto peer = owner.ZeroMQ().MakeSocket(Type::Dealer);
    auto in = owner.ZeroMQ().MakeSocket(Type::Push);
    auto started = std::atomic<bool>{false};

    if ((false == peer.Bind(dealer)) || (false == in.Connect(pull))) {
        state.SkipWithError("no sockets for the actor");

        return;
    }

    const auto batch = context.StartEventLoop(
        owner, "bench actor",
        [&](const kessal::util::alloc::Strategy&) {
            started.store(true);

            return false;
        },
        {},
        [](std::uint64_t, std::uint16_t, zmq::Message&&, const kessal::util::alloc::Strategy&) {
            auto out = zmq::ActorOutput{};
            out.emplace_back(2u, std::vector<zmq::Message>{});
            out.back().second.emplace_back(work(2));

            return out;
        },
        {}, {}, {{pull, Direction::Bind}}, {{dealer, Direction::Connect}}, {}, {}, {});

    if (zmq::internal::Context::invalid_batch_ == batch) {
        state.SkipWithError("the actor did not start");

        return;
    }

    // Messages that arrive before init are dropped: the first request waits for startup.
    while (false == started.load()) {
        std::this_thread::yield();
    }

    for (auto _ : state) {
        zmq::send_from_message(work(1), in.Native(), 0);
        auto reply = zmq::Message{};
        zmq::receive_to_message(std::cerr, peer.Native(), reply, 0, {});
    }

    state.SetItemsProcessed(state.iterations());
    // Work type 0 from an internal socket ends the actor.
    zmq::send_from_message(tagged(0), in.Native(), 0);
}

BENCHMARK(BM_ActorRoundTrip)->UseRealTime();
} // namespace util_actor_actor_bench
} // namespace
