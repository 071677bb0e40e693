#include "kessal/network/zeromq/Pipeline.hpp"

#include <source_location>
#include <stdexcept>
#include <utility>
#include <variant>

#include "kessal/base/Secret.factory.hpp"
#include "kessal/base/Secret.hpp"
#include "kessal/core/Writer.hpp"
#include "kessal/network/zeromq/Pipeline.factory.hpp"
#include "kessal/network/zeromq/Pipeline.imp.hpp"
#include "kessal/network/zeromq/Socket.internal.hpp"
#include "kessal/network/zeromq/ZeroMQ.hpp"
#include "kessal/util/Bytes.hpp"
#include "kessal/util/Invariant.hpp"
#include "kessal/util/Logger.hpp"

namespace kessal::network::zeromq
{
namespace
{
constexpr auto subscribe_ = std::size_t{0};
constexpr auto pull_ = std::size_t{1};
constexpr auto dealer_ = std::size_t{2};
constexpr auto loopback_ = std::size_t{3};
constexpr auto fixed_ = std::size_t{6};

auto apply(Socket& socket, const socket::EndpointArgs& endpoints) noexcept -> void
{
    for (const auto& [endpoint, direction] : endpoints) {
        if (socket::Direction::Connect == direction) {
            util::require(socket.Connect(endpoint));
        } else {
            util::require(socket.Bind(endpoint));
        }
    }
}

// A secret key as the 32 raw bytes a server socket takes; Z85 text is decoded. Anything else stays as it is,
// and the socket refuses it.
auto raw_key(const base::Secret& key) noexcept(false) -> base::Secret
{
    constexpr auto raw = std::size_t{32};
    constexpr auto z85 = std::size_t{40};

    if (z85 != key.size()) { return key; }

    auto out = kessal::factory::Secret(raw);

    if (false == Z85ToRaw(key.Bytes(), util::preallocated(out.size(), out.data()))) { return key; }

    return out;
}

auto kinds(const std::vector<socket::SocketData>& extra) noexcept(false) -> std::vector<socket::Type>
{
    using enum socket::Type;
    auto out = std::vector<socket::Type>{Subscribe, Pull, Dealer, Push};

    for (const auto& data : extra) {
        out.emplace_back(data.type_);
    }

    out.emplace_back(Pull);
    out.emplace_back(Pull);

    return out;
}
} // namespace

GuardedSocket::GuardedSocket() noexcept
    : socket_()
    , socket_lock_()
    , pending_(false)
    , queue_lock_()
    , queue_()
{}

auto GuardedSocket::drain() noexcept -> void
{
    if (false == pending_.exchange(false)) { return; }

    auto queued = std::vector<Message>{};
    {
        auto lock = std::lock_guard{queue_lock_};
        queued.swap(queue_);
    }

    for (auto& message : queued) {
        socket_.Internal().SendDeferred(std::move(message), std::source_location::current(), true);
    }
}

auto GuardedSocket::Send(Message&& message) noexcept -> void
{
    if (socket_lock_.try_lock()) {
        drain();
        socket_.Internal().SendDeferred(std::move(message), std::source_location::current(), true);
    } else {
        try {
            auto lock = std::lock_guard{queue_lock_};
            queue_.emplace_back(std::move(message));
        } catch (...) {
            return;
        }

        pending_.store(true);

        if (false == socket_lock_.try_lock()) {
            // The holder checks the flag after it lets the socket go.
            return;
        }

        drain();
    }

    // Messages queued while this thread held the socket go out before it is released for good.
    while (true) {
        socket_lock_.unlock();

        if ((false == pending_.load()) || (false == socket_lock_.try_lock())) { return; }

        drain();
    }
}

Pipeline::Imp::Imp(const internal::Context& context, ReceiveCallback callback,
                   const socket::EndpointArgs& subscribe, const socket::EndpointArgs& pull,
                   const socket::EndpointArgs& dealer, const std::vector<socket::SocketData>& extra,
                   std::string_view name, std::optional<zeromq::BatchID> preallocated) noexcept
    : context_(context)
    , count_(fixed_ + extra.size())
    , gate_()
    , closed_(false)
    , handle_([&] {
        if (preallocated.has_value()) { return context.MakeBatch(*preallocated, kinds(extra), name); }

        return context.MakeBatch(kinds(extra), name);
    }())
    , callback_([&]() -> ListenCallback& {
        auto& list = handle_.batch_.listen_callbacks_;
        list.emplace_back(ListenCallback::Factory(std::move(callback)));

        return *list.back();
    }())
    , send_socket_()
    , push_socket_()
    , external_()
    , thread_(nullptr)
{
    auto& sockets = handle_.batch_.sockets_;
    util::require(count_ == sockets.size());
    const auto internal = MakeArbitraryInproc();
    const auto send = MakeArbitraryInproc();
    const auto here = std::source_location::current();
    util::require(sockets[subscribe_].Internal().ClearSubscriptions(here));
    apply(sockets[subscribe_], subscribe);
    apply(sockets[pull_], pull);
    apply(sockets[dealer_], dealer);
    util::require(sockets[loopback_].Connect(internal));
    auto& sendReceiver = sockets[count_ - 2u];
    auto& internalReceiver = sockets[count_ - 1u];
    util::require(sendReceiver.Bind(send));
    util::require(internalReceiver.Bind(internal));
    send_socket_.socket_ = context_.MakeSocket(socket::Type::Push);
    util::require(send_socket_.socket_.Connect(send));
    push_socket_.socket_ = context_.MakeSocket(socket::Type::Push);
    util::require(push_socket_.socket_.Connect(internal));

    auto& dealerSocket = sockets[dealer_];
    // The poll thread may still run these after this object is gone, until the batch leaves it: they hold
    // only what the batch owns.
    const auto deliver = [callback = &callback_](Socket& socket) -> ReceiveCallback {
        return [callback, id = socket.ID()](Message&& message) {
            message.Prepend(id);
            callback->Process(std::move(message));
        };
    };
    auto args = StartArgs{};
    args.emplace_back(sendReceiver.ID(), &sendReceiver, [&dealerSocket](Message&& message) {
        dealerSocket.Internal().SendDeferred(std::move(message), std::source_location::current(), true);
    });

    for (const auto index : {count_ - 1u, dealer_, pull_, subscribe_}) {
        auto& socket = sockets[index];
        args.emplace_back(socket.ID(), &socket, deliver(socket));
    }

    for (auto i = std::size_t{0}; i < extra.size(); ++i) {
        auto& socket = sockets[loopback_ + 1u + i];
        const auto& data = extra[i];
        const auto* client = std::get_if<socket::CurveClient>(&data.curve_);
        const auto* server = std::get_if<socket::CurveServer>(&data.curve_);

        if ((socket::Policy::External == data.policy_) || (nullptr != client) || (nullptr != server)) {
            util::require(socket.Internal().SetExposedUntrusted(here));
            external_.emplace(socket.ID());
        }

        if (nullptr != client) {
            util::require(nullptr != client->secret_key_);
            util::require(socket.EnableCurveClient(client->server_key_, client->public_key_,
                                                   client->secret_key_->Bytes()));
            // libzmq refuses an empty domain, which is its default anyway.
            if (false == client->zap_domain_.empty()) {
                util::require(socket.SetZAPDomain(client->zap_domain_));
            }

            util::require(socket.SetRoutingID(client->public_key_));
        } else if (nullptr != server) {
            util::require(nullptr != server->secret_key_);
            util::require(socket.EnableCurveServer(raw_key(*server->secret_key_).Bytes()));
            if (false == server->zap_domain_.empty()) {
                util::require(socket.SetZAPDomain(server->zap_domain_));
            }

            if (false == server->routing_id_.empty()) {
                util::require(socket.SetRoutingID(server->routing_id_));
            }
        }

        apply(socket, data.endpoints_);

        if (socket.CanReceive()) { args.emplace_back(socket.ID(), &socket, deliver(socket)); }
    }

    thread_ = context_.Start(handle_.batch_.id_, std::move(args));
    util::require(nullptr != thread_);
}

Pipeline::Imp::~Imp()
{
    Close();
}

auto Pipeline::Imp::Close() noexcept -> bool
{
    gate_.shutdown();

    if (false == closed_.exchange(true)) { handle_.Release(); }

    return true;
}

auto Pipeline::Imp::Connect(socket::ID id, std::string_view endpoint, Startup startup) noexcept -> bool
{
    const auto ticket = gate_.get();

    if (ticket) { return false; }

    try {
        context_.Modify(id, [endpoint = std::string{endpoint}, startup = std::move(startup),
                             callback = &callback_](Socket& socket) {
            const auto connected = socket.Connect(endpoint);

            if (startup) { callback->Process(startup(connected)); }
        });

        return true;
    } catch (...) {
        return false;
    }
}

auto Pipeline::Imp::ID(std::size_t index) const noexcept -> socket::ID
{
    return handle_.batch_.sockets_[index].ID();
}

auto Pipeline::Imp::InternalID() const noexcept -> socket::ID
{
    return ID(count_ - 1u);
}

auto Pipeline::Imp::Push(Message&& message) noexcept -> bool
{
    const auto ticket = gate_.get();

    if (ticket) { return false; }

    push_socket_.Send(std::move(message));

    return true;
}

auto Pipeline::Imp::Send(Message&& message) noexcept -> bool
{
    const auto ticket = gate_.get();

    if (ticket) { return false; }

    send_socket_.Send(std::move(message));

    return true;
}

auto Pipeline::Imp::IsExternal(socket::ID id) const noexcept -> bool
{
    return external_.contains(id);
}

auto Pipeline::Imp::ExtraSocket(std::size_t index) noexcept(false) -> zeromq::Socket&
{
    if (index >= (count_ - fixed_)) { throw std::out_of_range{"invalid extra socket index"}; }

    return handle_.batch_.sockets_[loopback_ + 1u + index];
}

auto Pipeline::Imp::SetCallback(ReceiveCallback callback) const noexcept -> void
{
    callback_.Replace(std::move(callback));
}

auto Pipeline::Imp::PullFromThread(std::string_view endpoint) noexcept -> bool
{
    return handle_.batch_.sockets_[pull_].Connect(endpoint);
}

auto Pipeline::Imp::Send(const util::Logger& log, std::string_view name,
                         util::eventloop::GuardedMessageQueues& queues) noexcept -> bool
{
    return util::eventloop::send(log, name, queues, Sockets(), external_);
}

auto Pipeline::Imp::SendFromThread(Message&& message) noexcept -> bool
{
    return handle_.batch_.sockets_[dealer_].Internal().SendDeferred(std::move(message),
                                                                    std::source_location::current(), true);
}

auto Pipeline::Imp::SubscribeFromThread(std::string_view endpoint) noexcept -> bool
{
    return handle_.batch_.sockets_[subscribe_].Connect(endpoint);
}

auto Pipeline::Imp::Sockets() noexcept -> std::span<zeromq::Socket>
{
    return std::span<zeromq::Socket>{handle_.batch_.sockets_}.first(count_ - 2u);
}

Pipeline::Pipeline(std::unique_ptr<Imp> imp) noexcept
    : imp_(std::move(imp))
{
    util::require(nullptr != imp_);
}

Pipeline::Pipeline(Pipeline&& rhs) noexcept = default;

Pipeline::~Pipeline() = default;

auto Pipeline::BatchID() const noexcept -> zeromq::BatchID
{
    return imp_->BatchID();
}

auto Pipeline::Close() const noexcept -> bool
{
    return imp_->Close();
}

auto Pipeline::ConnectDealer(std::string_view endpoint, Startup startup) const noexcept -> bool
{
    return imp_->Connect(imp_->ID(dealer_), endpoint, std::move(startup));
}

auto Pipeline::ConnectionIDDealer() const noexcept -> socket::ID
{
    return imp_->ID(dealer_);
}

auto Pipeline::ConnectionIDInternal() const noexcept -> socket::ID
{
    return imp_->InternalID();
}

auto Pipeline::ConnectionIDPull() const noexcept -> socket::ID
{
    return imp_->ID(pull_);
}

auto Pipeline::ConnectionIDSubscribe() const noexcept -> socket::ID
{
    return imp_->ID(subscribe_);
}

auto Pipeline::Internal() const noexcept -> internal::Pipeline&
{
    return *imp_;
}

auto Pipeline::Push(Message&& message) const noexcept -> bool
{
    return imp_->Push(std::move(message));
}

auto Pipeline::Send(Message&& message) const noexcept -> bool
{
    return imp_->Send(std::move(message));
}

auto Pipeline::SubscribeTo(std::string_view endpoint) const noexcept -> bool
{
    return imp_->Connect(imp_->ID(subscribe_), endpoint, {});
}
} // namespace kessal::network::zeromq

namespace kessal::factory
{
auto Pipeline(const network::zeromq::internal::Context& context, network::zeromq::ReceiveCallback callback,
              const network::zeromq::socket::EndpointArgs& subscribe,
              const network::zeromq::socket::EndpointArgs& pull,
              const network::zeromq::socket::EndpointArgs& dealer,
              const std::vector<network::zeromq::socket::SocketData>& extra, std::string_view name,
              std::optional<network::zeromq::BatchID> preallocated) noexcept -> network::zeromq::Pipeline
{
    try {
        return network::zeromq::Pipeline{std::make_unique<network::zeromq::Pipeline::Imp>(
            context, std::move(callback), subscribe, pull, dealer, extra, name, preallocated)};
    } catch (const std::exception& e) {
        kessal::util::broken_invariant(e.what());
    }
}

auto Pipeline(const network::zeromq::internal::Context& context, network::zeromq::ReceiveCallback callback,
              const network::zeromq::socket::EndpointArgs& subscribe,
              const network::zeromq::socket::EndpointArgs& pull,
              const network::zeromq::socket::EndpointArgs& dealer,
              const std::vector<network::zeromq::socket::SocketData>& extra,
              const std::vector<network::zeromq::socket::CurveClientData>& curveClient,
              const std::vector<network::zeromq::socket::CurveServerData>& curveServer, std::string_view name,
              std::optional<network::zeromq::BatchID> preallocated) noexcept -> network::zeromq::Pipeline
{
    namespace socket = network::zeromq::socket;
    auto all = std::vector<socket::SocketData>{};

    try {
        const auto secret = [](std::string_view key) {
            return std::make_shared<const base::Secret>(Secret(key, true));
        };
        all.reserve(extra.size() + curveClient.size() + curveServer.size());
        all.insert(all.end(), extra.begin(), extra.end());

        for (const auto& data : curveClient) {
            all.push_back({data.type_, socket::Policy::External, data.endpoints_,
                           socket::CurveClient{secret(data.secret_key_), data.public_key_, data.server_key_,
                                               data.zap_domain_}});
        }

        for (const auto& data : curveServer) {
            all.push_back(
                {data.type_, socket::Policy::External, data.endpoints_,
                 socket::CurveServer{secret(data.secret_key_), data.routing_id_, data.zap_domain_}});
        }
    } catch (const std::exception& e) {
        kessal::util::broken_invariant(e.what());
    }

    return Pipeline(context, std::move(callback), subscribe, pull, dealer, all, name, preallocated);
}
} // namespace kessal::factory
