#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "bench/kessal/util/eventloop/Owner.hpp"
#include "kessal/network/zeromq/Context.internal.hpp"
#include "kessal/network/zeromq/Message.hpp"
#include "kessal/network/zeromq/Socket.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/EventLoop.hpp"
#include "kessal/util/eventloop/Processor2.hpp"

namespace
{
namespace util_eventloop_processor_bench
{
namespace zmq = kessal::network::zeromq;
namespace eventloop = kessal::util::eventloop;
constexpr auto batch_ = 1000;

// A loop with one pull socket that counts what it is handed.
class Counter final : public kessal::util::EventLoop
{
public:
    static constexpr auto internal_ = std::array{SocketType::Pull};

    const std::string endpoint_{zmq::MakeArbitraryInproc()};
    std::atomic<std::int64_t> received_{0};

    auto Description() const noexcept -> std::string_view final { return "bench loop"; }
    auto RequestedInternalSockets() const noexcept -> std::span<const SocketType> final { return internal_; }

    auto Run(const Basic&, const eventloop::state::PreInit& state, eventloop::Socket,
             std::span<eventloop::Socket> internal, std::span<eventloop::Socket>,
             Strategy alloc) noexcept(false) -> bool final
    {
        internal[0].Bind(state, endpoint_, alloc);

        return true;
    }
    auto Run(const Basic&, const eventloop::state::ProcessMessage&, eventloop::SocketIndex, WorkType,
             Message&&, Strategy) noexcept(false) -> bool final
    {
        received_.fetch_add(1, std::memory_order_release);

        return true;
    }
};

auto work(std::uint16_t type) -> zmq::Message
{
    auto out = zmq::tagged_message(&type, sizeof(type), true);
    out.AddFrame("payload-of-a-typical-size", 25u);

    return out;
}

// Messages per second from one thread into an event loop's message hook; compare with BM_BarePairPush, which
// sends the same messages through a bare PAIR pair to a receiving thread.
void BM_ProcessorPush(benchmark::State& state)
{
    auto owner = bench::Owner{};
    auto loop = std::make_shared<Counter>();
    auto processor = eventloop::Processor2::Make(owner, loop);

    if (nullptr == processor) {
        state.SkipWithError("the event loop did not start");

        return;
    }

    auto in = owner.ZeroMQ().MakeSocket(zmq::socket::Type::Push);

    if (false == in.Connect(loop->endpoint_)) {
        state.SkipWithError("no connection to the event loop");
        processor->Stop();

        return;
    }

    auto sent = std::int64_t{0};

    for (auto _ : state) {
        for (auto i = 0; i < batch_; ++i) {
            zmq::send_from_message(work(1), in.Native(), 0);
        }

        sent += batch_;

        while (loop->received_.load(std::memory_order_acquire) < sent) {
            std::this_thread::yield();
        }
    }

    state.SetItemsProcessed(sent);
    in.Internal().Close();
    processor->Stop();
}

BENCHMARK(BM_ProcessorPush)->UseRealTime();
} // namespace util_eventloop_processor_bench
} // namespace
